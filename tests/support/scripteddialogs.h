#pragma once

// The dialogs of the tests, the tools and the benchmarks: answers come from a queue, so that
// nothing ever waits for a person. Not part of the program, which only ever shows QtDialogs.

#include "widgets/dialogs.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <deque>
#include <initializer_list>
#include <iosfwd>
#include <optional>
#include <vector>

// What a queued answer gives the dialog or question box that takes it.
struct DialogAnswer {
    enum class Kind { Open, Save, Yes, No, Cancel, Font, PrintSetup };
    Kind kind = Kind::Cancel;
    // Open, PrintSetup: the chosen path as written; Save: the same, empty to confirm the
    // proposed name. A relative path is taken from the dialogs' start folder.
    QString path;
    // Font only.
    FontChoice fontChoice;

    // Presses Yes, or the OK of OK/Cancel.
    static DialogAnswer yes() { return {Kind::Yes, {}, {}}; }
    static DialogAnswer no() { return {Kind::No, {}, {}}; }
    // Presses Cancel, or closes a file, font, print set-up or program's own dialog unconfirmed.
    static DialogAnswer cancel() { return {Kind::Cancel, {}, {}}; }
    static DialogAnswer open(const QString& path) { return {Kind::Open, path, {}}; }
    static DialogAnswer save(const QString& path = {}) { return {Kind::Save, path, {}}; }
    static DialogAnswer font(const FontChoice& font) { return {Kind::Font, {}, font}; }
    // Confirms the PDF file printer writing to path.
    static DialogAnswer printSetup(const QString& path) { return {Kind::PrintSetup, path, {}}; }
};

// The answer's kind as the padkeys script names it: "open", "save", "yes"...
QString answerName(DialogAnswer::Kind kind);

struct DialogCall {
    Dialogs::Kind kind;
    QString text; // as shown: the error report's text ends with the "."
    QString caption;
    unsigned flags = 0;
    // What the call returned: the IDxxx of a message box or error report, the QDialog::DialogCode
    // of a dialog of the program's own, the chosen path or FontChoice; nothing when cancelled.
    QVariant answer;
    QString filter; // a file dialog's filter list
};

// Records every call and answers it from one queue of answers, taken in order by whatever
// dialog or question box opens next. Message boxes that offer only OK, error reports and the
// help window take no answer.
//
// A dialog that finds an answer of the wrong kind, or none when the dialogs were made to fail
// then, is called from deep inside Qt's event handling, which an exception must not cross. So
// it records the failure and answers as cancelled, and so does every dialog after it; the
// caller checks failure() afterwards.
//
// Once end() was called (the program is ending) nobody answers: queued answers stay queued, a
// message box answers what changes least, every other dialog is cancelled.
class ScriptedDialogs : public Dialogs {
public:
    // What a dialog does when the queue is empty: answer as Enter or Escape would (a message
    // box its default button, a dialog of the program's own Accepted, the others cancelled), or
    // fail.
    enum class WhenEmpty { Defaults, Fail };

    // A relative path in an answer is taken from startDir; without one, paths stay as given.
    explicit ScriptedDialogs(WhenEmpty whenEmpty = WhenEmpty::Defaults,
                             const QString& startDir = {})
        : whenEmpty_(whenEmpty), startDir_(startDir) {}

    void queue(const DialogAnswer& answer) { answers_.push_back(answer); }
    void queue(std::initializer_list<DialogAnswer> answers) {
        answers_.insert(answers_.end(), answers);
    }

    // Records the text with its ".", the title as caption; takes no answer.
    void errorReport(const QString& message) override;
    // Yes, No and Cancel press their buttons; Yes is also the OK of OK/Cancel. After a failure
    // it answers what changes least: Cancel, No, Abort, Ignore or OK, never Retry.
    int messageBox(const QString& text, const QString& caption, unsigned flags) override;
    // Records the dialog's window title as the caption; Cancel rejects it.
    int execModal(QDialog& dialog) override;
    // Records path as the text; takes no answer.
    void showHelp(const QString& path) override;
    // Records "Print Setup" as the caption.
    bool printSetup(QPrinter& printer) override;
    // Record the request's title as the caption and its file name as the text.
    std::optional<QString> openFileName(const FileDialogRequest& request) override;
    std::optional<QString> saveFileName(const FileDialogRequest& request) override;
    // Records the starting face as the text, "Font" as the caption.
    std::optional<FontChoice> chooseFont(const FontChoice& font) override;

    const std::vector<DialogCall>& calls() const { return calls_; }
    // The texts of the error reports so far, each with its ".".
    QStringList errorReports() const;
    // Forgets the calls and the answers still queued; a failure stays.
    void clear();

    // The first dialog that found no fitting answer, as "the Font dialog opened with no answer
    // queued"; nothing while all went well.
    const std::optional<QString>& failure() const { return failure_; }

private:
    // Whether the next dialog answers its default: no answer queued, no failure, and the
    // dialogs made to answer defaults then.
    bool answersDefault() const;
    // The next answer if it is one of kinds; else records the failure of the dialog named what
    // and gives nothing. An empty queue gives nothing, a failure only when made to fail then.
    std::optional<DialogAnswer> take(const QString& what,
                                     const std::vector<DialogAnswer::Kind>& kinds);
    QString resolve(const QString& path) const;
    void record(Dialogs::Kind kind, const QString& text, const QString& caption, unsigned flags,
                const QVariant& answer);

    WhenEmpty whenEmpty_;
    QString startDir_;
    std::deque<DialogAnswer> answers_;
    std::vector<DialogCall> calls_;
    std::optional<QString> failure_;
};

// Names the kind in test messages.
std::ostream& operator<<(std::ostream& os, Dialogs::Kind kind);
