#pragma once

#include "tools/padkeys/script.h"
#include "widgets/dialogs.h"

#include <QDir>
#include <QStringList>

#include <deque>
#include <optional>
#include <vector>

// The dialogs of a scripted run: one queue of answers, taken in order by whatever modal dialog
// or question box opens next. Message boxes with only OK and error reports take none and are
// kept for the step's report.
//
// A dialog that finds no answer, or one of the wrong kind, must end the run; yet it is called
// from deep inside Qt's event handling, which an exception must not cross. So the dialog only
// records the failure and answers as cancelled (so does every dialog after it); the run checks
// failure() once the step has returned and stops there.
class PadDialogs : public Dialogs {
public:
    using Answer = padscript::Answer;

    // Paths in answers are relative to startDir.
    explicit PadDialogs(const QString& startDir) : startDir_(startDir) {}

    void queue(const Answer& answer) { answers_.push_back(answer); }

    struct Message {
        QString caption;
        QString text;
    };
    // What was shown since the last clearShown().
    const std::vector<Message>& messages() const { return messages_; }
    const QStringList& errors() const { return errors_; }
    void clearShown();

    // Why the run must end: the first dialog that found no fitting answer.
    const std::optional<QString>& failure() const { return failure_; }

    void errorReport(const QString& message) override;
    int messageBox(const QString& text, const QString& caption, unsigned flags) override;
    // The program's own dialogs (the About box) are closed by "answer cancel".
    int execModal(QDialog& dialog) override;
    // The help window does not wait for the user and asks nothing.
    void showHelp(const QString&) override {}
    // "answer printsetup PATH" confirms the PDF file printer writing to PATH; "answer cancel"
    // cancels.
    bool printSetup(QPrinter& printer) override;
    std::optional<QString> openFileName(const FileDialogRequest& request) override;
    std::optional<QString> saveFileName(const FileDialogRequest& request) override;
    std::optional<FontChoice> chooseFont(const FontChoice& font) override;

private:
    // The next answer if it is one of kinds; else records the failure for the dialog named
    // what and gives nothing.
    std::optional<Answer> take(const QString& what, const std::vector<Answer::Kind>& kinds);
    QString resolve(const QString& path) const;

    QDir startDir_;
    std::deque<Answer> answers_;
    std::vector<Message> messages_;
    QStringList errors_;
    std::optional<QString> failure_;
};
