#pragma once

#include "common/inifile.h"
#include "conversion/conversion.h"
#include "widgets/menutable.h"

#include <QMainWindow>
#include <QString>

#include <functional>
#include <vector>

class CalculatorPanel;
class ConversionPanel;
class Dialogs;
class MenuKeyRouter;
class QAction;
class QCloseEvent;
class QKeyEvent;
class QMenu;
class ScratchpadPane;

// The main window. It composes the three areas, each a pane that owns its controls, state and
// handlers (CalculatorPanel, ConversionPanel, ScratchpadPane), and keeps what links them: the
// menu bar and the Options menu, the keyboard focus returning to the calculator's "=", Enter
// for "=", the settings, the close question, files dropped anywhere on it, the session.
class TForm1 : public QMainWindow, private ConversionDisplay {
    Q_OBJECT
public:
    // dialogs answers every modal interaction of the window and must outlive it.
    explicit TForm1(Dialogs& dialogs, QWidget* parent = nullptr);
    ~TForm1() override;

    Dialogs& dialogs() const { return dialogs_; }
    CalculatorPanel& calculator() const { return *calculator_; }
    ConversionPanel& conversions() const { return *conversions_; }
    ScratchpadPane& scratchpad() const { return *scratchpad_; }

    // The start-up directory with a trailing "/", where the settings file lives.
    QString WorkDir;
    static inline const QString SettingsFileName = settingskeys::FileName.toString();
    // The help file the Help command asks for; "Zarvel.hlp" until its first use.
    QString HelpFile = QStringLiteral("Zarvel.hlp");

    // WorkDir followed by SettingsFileName.
    QString settingsPath() const;
    // Writes the document name under Filename in the settings file.
    void RememberDocumentName(QString name);

    // Runs step once the window is on screen and painted (at once when it already is, or is
    // not shown), after the steps given before it: the start-up restore, then a file named on
    // the command line. A step that throws is reported.
    void whenShown(std::function<void()> step);

    // Keeps a recovery copy of unsaved notes in folder, and offers a copy that a program which
    // ended without saving left there, before the start-up restore. Called before the window is
    // first shown.
    void keepRecoveryCopies(const QString& folder);
    // Keeps the calculation tape in the file at path (tapeFilePath() in calculator/tapefile.h):
    // what it holds comes back now; a file that is ignored is told of once the window is
    // shown. Called before the window is first shown.
    void keepTape(const QString& path);
    // The program must end now and nobody can be asked (a signal, a session that ends without
    // letting us ask): unsaved notes go into their recovery copy, the tape into its file.
    // Returns whether the notes are safe.
    bool keepNotesForNextStart();
    // The session is ending; mayAsk: the session manager lets the window ask. Returns false
    // when the user cancelled (the session should not end).
    bool sessionEnds(bool mayAsk);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate(QObject* Sender);
    // Asked whenever the window is to close (close box, Alt+F4, Exit); CanClose starts true.
    void FormCloseQuery(QObject* Sender, bool& CanClose);
    void calcfocusClick(QObject* Sender);
    void edfocusClick(QObject* Sender);
    void showhintsClick(QObject* Sender);
    void showtapeClick(QObject* Sender);
    void stayontopClick(QObject* Sender);
    // Keeps the window above other windows, or no longer; the window system learns it at once.
    void keepOnTop(bool on);
    void Help1Click(QObject* Sender);
    void About1Click(QObject* Sender);
    void exiteClick(QObject* Sender);
    // The last step of every conversion: the keyboard focus goes to "=".
    void focusReturn();

    // What the conversions act on: the calculator's display, and its tape.
    float GetDisplayValue() const override;
    void ShowValue(float value) override;
    void MakeConversion(std::string_view made, const std::function<void()>& step) override;

    void buildMenus();
    void setFocusOrder();
    void acceptFileDrops();
    void waitUntilShown();
    void runShownSteps();

    Dialogs& dialogs_;
    // The client area, laid out for 506 x 424 pixels; the panes cover it.
    QWidget* client;
    CalculatorPanel* calculator_;
    ConversionPanel* conversions_;
    ScratchpadPane* scratchpad_;
    QMenu *File1, *Edit1, *EditEditor1, *Options1;
    QAction *exite, *calcfocus, *edfocus, *showhints, *stayontop, *showtape, *Help1, *About1;
    MenuKeyRouter* menuKeys_;
    std::vector<std::function<void()>> shownSteps_;
};
