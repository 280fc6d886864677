#pragma once

#include "calculator/calculator.h"
#include "scratchpad/notesedit.h"

#include <QKeySequence>
#include <QMainWindow>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

class QAction;
class QCloseEvent;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTextEdit;
class QFrame;
class QPrinter;
class Dialogs;
class MenuKeyRouter;
class TSpeedButton;
class TTimer;
class TUpDown;
class ScratchpadDocument;
class RecoveryCopy;
class TFindDialog;
class TReplaceDialog;

// The conversion buttons, in the order of their boxes and from top to bottom; each has a
// field, a mouse-down handler and a click handler named after it.
// clang-format off
#define ZARVEL_CONVERSION_BUTTONS(X)                                                               \
    X(incm) X(ftm) X(ydm) X(mikm) X(fc)                                                            \
    X(sqin) X(sqft) X(sqyd) X(sqmi) X(sqac)                                                        \
    X(cuin) X(cuft) X(cuyd)                                                                        \
    X(ounces) X(lbs) X(cwt) X(tons)                                                                \
    X(pints) X(quarts) X(gallons)                                                                  \
    X(horse)
// clang-format on

// The main window. One field per component, under the component's name; every handler under
// its given name. Each area (calculator, conversions, Scratchpad) builds its controls, wires
// them and defines its handlers in its own folder; its private helpers live there too.
class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    // dialogs answers every modal interaction of the window and must outlive it.
    explicit TForm1(Dialogs& dialogs, QWidget* parent = nullptr);
    ~TForm1() override;

    Dialogs& dialogs() const { return dialogs_; }

    // ---- Shell: the client area, the menu bar, start-up, settings, Options (src/shell)
    // The client area, laid out for 506 x 424 pixels.
    QWidget* client;
    QMenu *File1, *Edit1, *EditEditor1, *Options1;
    QAction *exite, *calcfocus, *edfocus, *showhints, *Help1, *About1;
    // The start-up directory with a trailing "/", where the settings file lives.
    QString WorkDir;
    static inline const QString SettingsFileName = QStringLiteral("brimola.ini");
    // The help file the Help command asks for; "Zarvel.hlp" until its first use.
    QString HelpFile = QStringLiteral("Zarvel.hlp");

    // WorkDir followed by SettingsFileName.
    QString settingsPath() const;
    // Writes the document name under Filename in the settings file.
    void RememberDocumentName(QString name);

    // One item of a menu as the area that owns it lists it. The handler gets the item as
    // Sender; a checkable item's mark is the handler's to set, as Qt's own flip is undone first.
    struct MenuItem {
        QMenu* TForm1::*menu;
        QAction* TForm1::*field;
        const char* caption;
        QKeySequence key; // empty: none
        void (TForm1::*handler)(QObject*);
        bool checkable = false;
    };
    // Adds the items to their menus in order, each wired to its handler through the guard and
    // its key routed through the window's menu keys. The areas add theirs while the window is
    // built, in menu order: the Scratchpad's File items come before the shell's Exit.
    void addMenuItems(std::span<const MenuItem> items);

    void FormCreate(QObject* Sender);
    // Runs step once the window is on screen and painted (at once when it already is, or is
    // not shown), after the steps given before it: the start-up restore, then a file named on
    // the command line. A step that throws is reported.
    void whenShown(std::function<void()> step);
    void calcfocusClick(QObject* Sender);
    void edfocusClick(QObject* Sender);
    void showhintsClick(QObject* Sender);
    void Help1Click(QObject* Sender);
    void About1Click(QObject* Sender);
    void exiteClick(QObject* Sender);

    // ---- Calculator (src/calculator/calcform.cpp)
    QLabel* display;
    QPushButton *back, *ce, *squroot, *oneover, *equal, *negate;
    TSpeedButton *zero, *one, *two, *three, *four, *five, *six, *seven, *eight, *nine;
    TSpeedButton *dot, *plus, *minus, *mult, *divide, *percent, *clear;
    QPushButton *mc, *mr, *ms, *mplus, *mminus, *mmult, *mdivide;
    QGroupBox* GroupBox1;
    QLabel* memlabel;
    QAction *Copym, *Pastem;
    TTimer* buttimer;
    Calculator calculator;
    bool KeyFlash = false;

    void zeroClick(QObject* Sender);
    void oneClick(QObject* Sender);
    void twoClick(QObject* Sender);
    void threeClick(QObject* Sender);
    void fourClick(QObject* Sender);
    void fiveClick(QObject* Sender);
    void sixClick(QObject* Sender);
    void sevenClick(QObject* Sender);
    void eightClick(QObject* Sender);
    void nineClick(QObject* Sender);
    void dotClick(QObject* Sender);
    void plusClick(QObject* Sender);
    void minusClick(QObject* Sender);
    void multClick(QObject* Sender);
    void divideClick(QObject* Sender);
    void equalClick(QObject* Sender);
    void negateClick(QObject* Sender);
    void squrootClick(QObject* Sender);
    void oneoverClick(QObject* Sender);
    void percentClick(QObject* Sender);
    void backClick(QObject* Sender);
    void ceClick(QObject* Sender);
    void clearClick(QObject* Sender);
    void mcClick(QObject* Sender);
    void mrClick(QObject* Sender);
    void msClick(QObject* Sender);
    void mplusClick(QObject* Sender);
    void mminusClick(QObject* Sender);
    void mmultClick(QObject* Sender);
    void mdivideClick(QObject* Sender);
    // Returns whether the character was a calculator key.
    bool equalKeyPress(QObject* Sender, QChar& Key);
    void equalEnter(QObject* Sender);
    void buttimerTimer(QObject* Sender);
    void CopymClick(QObject* Sender);
    void PastemClick(QObject* Sender);
    // The last step of every calculator action and conversion: the keyboard focus goes to "=".
    void focusReturn();
    // Shows the calculator's display text and memory text.
    void showCalculator();

    // ---- Conversions (src/conversion/convform.cpp)
    QGroupBox *grplinear, *grparea, *grpvolume, *grpweight, *grpfluids, *grppower;
#define ZARVEL_FIELD(name) TSpeedButton* name;
    ZARVEL_CONVERSION_BUTTONS(ZARVEL_FIELD)
#undef ZARVEL_FIELD
    TTimer* convtimer;
    std::uint8_t ConversionGroup = 0;

#define ZARVEL_HANDLERS(name)                                                                      \
    void name##MouseDown(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift,     \
                         int X, int Y);                                                            \
    void name##Click(QObject* Sender);
    ZARVEL_CONVERSION_BUTTONS(ZARVEL_HANDLERS)
#undef ZARVEL_HANDLERS
    void convtimerTimer(QObject* Sender);

    // ---- Scratchpad (src/scratchpad/padform.cpp)
    QLabel* Label1;
    QFrame* editpanel;
    TSpeedButton *boldbut, *italicbut, *underlinebut, *bulletbut, *leftjusbut, *centjusbut,
        *rightjusbut;
    QPushButton* colorbut;
    QLineEdit* fontsize;
    TUpDown* fontupdn;
    QGroupBox* edgroup;
    NotesEdit* editor;
    QAction *opene, *savee, *savease, *closee, *printe, *PrintSetup1;
    QAction *undoe, *cute, *copye, *pastee, *deletee, *selectalle, *fonte, *finde, *findnexte,
        *replacee;
    QMenu *colorpop, *editpop;
    QAction *cutp, *copyp, *pastep, *deletep, *selectallp;
    // The Scratchpad's document: its name, caption and file commands.
    std::unique_ptr<ScratchpadDocument> document;
    // The notes' recovery copy (src/scratchpad/recovery.h), kept by the program once
    // keepRecoveryCopies is called; none in tests and tools that do not ask for it.
    std::unique_ptr<RecoveryCopy> recovery;
    TFindDialog* finddlg;
    TReplaceDialog* replacedlg;
    QAction *Red1, *Green1, *Lime1, *Blue1, *Black1, *White1; // colorpop's items
    // The current printer and its settings, for the program's life; made at the first Print or
    // Print Setup (src/scratchpad/printing.h).
    std::unique_ptr<QPrinter> Printer;

    void openeClick(QObject* Sender);
    void saveeClick(QObject* Sender);
    void saveaseClick(QObject* Sender);
    void closeeClick(QObject* Sender);
    // Asked whenever the window is to close (close box, Alt+F4, Exit); CanClose starts true.
    void FormCloseQuery(QObject* Sender, bool& CanClose);
    // Keeps a recovery copy of unsaved notes in folder, and offers a copy that a program which
    // ended without saving left there, before the start-up restore. Called before the window is
    // first shown.
    void keepRecoveryCopies(const QString& folder);
    // The program must end now and nobody can be asked (a signal, a session that ends without
    // letting us ask): unsaved notes go into their recovery copy. Returns whether they are safe.
    bool keepNotesForNextStart();
    // The session is ending; mayAsk: the session manager lets the window ask. Returns false
    // when the user cancelled (the session should not end).
    bool sessionEnds(bool mayAsk);
    void EditEditor1Click(QObject* Sender);
    void editpopPopup(QObject* Sender);
    void undoeClick(QObject* Sender);
    void cuteClick(QObject* Sender);
    void copyeClick(QObject* Sender);
    void pasteeClick(QObject* Sender);
    void deleteeClick(QObject* Sender);
    void selectalleClick(QObject* Sender);
    void cutpClick(QObject* Sender);
    void copypClick(QObject* Sender);
    void pastepClick(QObject* Sender);
    void deletepClick(QObject* Sender);
    void selectallpClick(QObject* Sender);
    void editorEnter(QObject* Sender);
    void findeClick(QObject* Sender);
    void replaceeClick(QObject* Sender);
    // Sender: either dialog (its Find Next button) or findnexte, which searches on from behind
    // the selection.
    void finddlgFind(QObject* Sender);
    void replacedlgReplace(QObject* Sender);
    // Formatting (src/scratchpad/padform.cpp, over src/scratchpad/format.h)
    void boldbutClick(QObject* Sender);
    void italicbutClick(QObject* Sender);
    void underlinebutClick(QObject* Sender);
    void bulletbutClick(QObject* Sender);
    void justifybutClick(QObject* Sender);
    void colorbutClick(QObject* Sender);
    void Red1Click(QObject* Sender);
    void Green1Click(QObject* Sender);
    void Lime1Click(QObject* Sender);
    void Blue1Click(QObject* Sender);
    void Black1Click(QObject* Sender);
    void White1Click(QObject* Sender);
    void fontsizeChange(QObject* Sender);
    // Key: the character typed in the size box, 13 for Enter.
    void fontsizeKeyPress(QObject* Sender, QChar& Key);
    void fonteClick(QObject* Sender);
    void editorSelectionChange(QObject* Sender);
    void printeClick(QObject* Sender);
    void PrintSetup1Click(QObject* Sender);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildClient();
    void buildMenus();
    void buildOptions();
    void setFocusOrder();
    void waitUntilShown();
    void runShownSteps();

    Dialogs& dialogs_;
    std::vector<std::function<void()>> shownSteps_;
    MenuKeyRouter* menuKeys_;
};
