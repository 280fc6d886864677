#pragma once

#include "widgets/guard.h"

#include <QColor>
#include <QString>
#include <QWidget>

#include <optional>
#include <vector>

class QDialog;
class QPrinter;

// What a file dialog is asked to show.
struct FileDialogRequest {
    QString title;
    QString filter;        // in Qt's form, e.g. "Rich text files (*.rtf);;All files (*)"
    QString fileName;      // the name the dialog starts on: a path or a bare name
    QString defaultSuffix; // the save dialog adds it to a chosen name without an extension
};

// A font as the font dialog shows and returns it.
struct FontChoice {
    QString face;
    double pointSize = 10;
    bool bold = false, italic = false, underline = false, strikeOut = false;
    QColor colour; // invalid: the automatic text colour
    friend bool operator==(const FontChoice&, const FontChoice&) = default;
};

// Every modal interaction of the program goes through one object of this interface, owned by
// the main window: QtDialogs (qtdialogs.h) on screen. The tests, tools and benchmarks use
// ScriptedDialogs instead, which answers from a queue so that nothing ever blocks on a dialog
// there; it lives in their own support library (tests/support/scripteddialogs.h), never in the
// program. A new dialog is one more virtual and one more Kind here, its QMessageBox/QDialog code
// in QtDialogs, and a few lines in ScriptedDialogs (record the call, take the next answer).
class Dialogs {
public:
    // Message box styles and answers keep the values of the Win32 MessageBox call, so handler
    // code reads as it was designed.
    enum : unsigned {
        MB_OK = 0x0,
        MB_OKCANCEL = 0x1,
        MB_ABORTRETRYIGNORE = 0x2,
        MB_YESNOCANCEL = 0x3,
        MB_YESNO = 0x4,
        MB_RETRYCANCEL = 0x5,
        MB_ICONERROR = 0x10,
        MB_ICONSTOP = MB_ICONERROR,
        MB_ICONQUESTION = 0x20,
        MB_ICONWARNING = 0x30,
        MB_ICONEXCLAMATION = MB_ICONWARNING,
        MB_ICONINFORMATION = 0x40,
        MB_DEFBUTTON1 = 0x000,
        MB_DEFBUTTON2 = 0x100,
        MB_DEFBUTTON3 = 0x200,
        MB_TYPEMASK = 0x00F,
        MB_ICONMASK = 0x0F0,
        MB_DEFMASK = 0xF00,
    };
    enum : int {
        IDOK = 1,
        IDCANCEL = 2,
        IDABORT = 3,
        IDRETRY = 4,
        IDIGNORE = 5,
        IDYES = 6,
        IDNO = 7
    };

    // The kinds of interaction, one for each virtual below, as a record of calls names them.
    enum class Kind { ErrorReport, MessageBox, Modal, Help, Open, Save, Font, PrintSetup };

    virtual ~Dialogs() = default;

    // The program is ending and nobody is there to answer (a signal asked it to end): every
    // dialog open now closes unconfirmed, and from now on none is shown. A message box answers
    // at once what changes least (leastChange), every other dialog as cancelled, the help window
    // does not open, and an error report goes to the standard error.
    virtual void end() { ending_ = true; }
    bool ending() const { return ending_; }

    // The error report: the message with "." appended, caption title(), stop icon, OK.
    virtual void errorReport(const QString& message);
    // Returns the IDxxx of the pressed button; flags combine one MB_ button set, one icon and
    // one MB_DEFBUTTONn.
    virtual int messageBox(const QString& text, const QString& caption, unsigned flags) = 0;
    // Shows a dialog of the program's own modally; returns its result (QDialog::DialogCode).
    virtual int execModal(QDialog& dialog) = 0;
    // Opens the help window on the help file at path (found by the caller; it may not exist,
    // and then the window says so). Does not wait for the window to close.
    virtual void showHelp(const QString& path) = 0;
    // The printer set-up dialog on printer: confirming leaves the chosen printer and its paper
    // and orientation in printer for later prints; cancelling leaves printer as it was. Prints
    // nothing. Returns whether it was confirmed.
    virtual bool printSetup(QPrinter& printer) = 0;
    // The file dialogs: the chosen path, or nothing when the user cancelled. The open dialog
    // accepts the name of a file that does not exist (opening it then fails); the save dialog
    // adds the extension of its filter to a name without one and asks before it lets an
    // existing file be overwritten.
    virtual std::optional<QString> openFileName(const FileDialogRequest& request) = 0;
    virtual std::optional<QString> saveFileName(const FileDialogRequest& request) = 0;
    // The font dialog, modal, starting on font: the font chosen, or nothing when cancelled.
    virtual std::optional<FontChoice> chooseFont(const FontChoice& font) = 0;

    // The application title, caption of every error report: "Zarvel Converter" in the user's
    // language unless set.
    QString title() const;
    void setTitle(const QString& title) { title_ = title; }

    static QString errorReportText(const QString& message) { return message + QLatin1Char('.'); }
    // A chosen file name as a save dialog returns it: with "." and suffix added when the name
    // has no extension (and suffix is not empty).
    static QString withDefaultSuffix(const QString& path, const QString& suffix);
    // The answers a flags value offers, left to right.
    static std::vector<int> answersOf(unsigned flags);
    // What Enter would answer: the MB_DEFBUTTONn button, the first when out of range.
    static int defaultAnswer(unsigned flags);
    // The answer that changes least, never Retry (a handler may ask again on Retry): Cancel, No,
    // Abort, Ignore or OK, the first of them that flags offers.
    static int leastChange(unsigned flags);
    // Makes printer the PDF file printer writing to path, as choosing "Print to File (PDF)"
    // in the print set-up dialog does.
    static void choosePdfFile(QPrinter& printer, const QString& path);

    // Makes dialogs the one that handlers inside owner (usually the main window) report to.
    // The layer's own widgets and timers find it through their parent chain, so their
    // callbacks are guarded without being told. dialogs must outlive owner's children.
    static void attach(QObject* owner, Dialogs* dialogs);
    // The Dialogs attached to object or its nearest ancestor; nullptr if none.
    static Dialogs* of(const QObject* object);

private:
    QString title_; // empty: the default
    bool ending_ = false;
};
