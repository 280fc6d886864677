#pragma once

#include "calculator/calculator.h"
#include "calculator/tape.h"

#include <QList>
#include <QRect>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

class Dialogs;
class MenuKeyRouter;
class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class TapeFile;
class TapeWindow;
class TSpeedButton;
class TTimer;

// The calculator on the window: the display, the keys, the memory box and the items of
// "Edit (Calculator)", with their handlers and the calculator itself. Its controls stand where
// the window's layout puts them: the panel covers the client area and takes the mouse only over
// its own controls (layout::maskToControls).
//
// Others see the number it shows and may show one (a conversion); everything else is its own.
// Every action of its keys ends with the keyboard focus on "=", whose key presses are the
// calculator's keyboard entry.
//
// Every key and conversion goes on the calculation tape (calculator/tape.h), which the panel
// shows in a window of its own on request (Options > Show Tape) and may keep in a file between
// starts. While its window is hidden the tape costs a key no more than the lines it prints.
class CalculatorPanel : public QWidget {
    Q_OBJECT
public:
    CalculatorPanel(Dialogs& dialogs, QWidget* client);
    ~CalculatorPanel() override;

    // Adds the items of "Edit (Calculator)" to menu, their keys routed through keys.
    void addMenuItems(QMenu& menu, MenuKeyRouter& keys);
    // The controls that take the keyboard focus, in the order Tab visits them.
    QList<QWidget*> focusOrder() const;

    // What the window does once it exists: the registers start from zero again.
    void resetRegisters();
    // The number the display shows; throws FloatingPointOverflow beyond single precision.
    float displayValue() const;
    // Shows value as the result of an operation from outside the calculator (a conversion).
    void showValue(float value);
    // The keyboard focus to "=".
    void focusReturn();
    // Presses "=", as Enter does that the focused control left alone; false when it cannot be
    // pressed.
    bool pressEqual();
    // Shows or hides the memory keys' hints.
    void showHints(bool shown);
    // Where the display and the memory box are on the screen, which the program's own windows
    // leave clear.
    QRect screenArea() const;

    // Runs step, the conversion made (its short form, "In->Cm"), which reads displayValue and
    // calls showValue, and puts it on the tape: the number it took, then the result.
    void convert(std::string_view made, const std::function<void()>& step);
    // The calculation tape, to read only.
    const Tape& tape() const { return tape_; }
    // Shows the tape's window beside the main window, clear of the calculator and of the area
    // setKeptClear names (the notes), or hides it.
    void showTape(bool shown);
    bool tapeShown() const;
    // The part of the screen the tape's window must leave clear besides the calculator; asked
    // each time it opens.
    void setKeptClear(std::function<QRect()> area) { keptClear_ = std::move(area); }
    // Keeps the tape in the file at path from now on (TapeFile): the lines it holds come back
    // at once, above any printed since, and the tape is written as it changes and at the end.
    // Returns the message to show when the file is ignored (not a regular file, unreadable, too
    // large, no tape): the tape then starts empty.
    std::optional<QString> keepTape(const QString& path);
    // The tape's file, once keepTape was called; else nullptr.
    TapeFile* tapeFile() const { return tapeFile_.get(); }
    // The program must end now: the tape goes into its file. Returns whether it is there (or
    // kept in none).
    bool keepTapeForNextStart();

    // The calculator's registers, to read only.
    const Calculator& state() const { return calculator; }
    // Whether a calculator key was typed since the last tick of the key feedback timer.
    bool keyFlash() const { return KeyFlash; }

signals:
    // "=" received the keyboard focus: the calculator is the area in use.
    void focusEntered();
    // "Send to Scratchpad": text, the tape's, goes into the notes at their caret.
    void tapeSent(const QString& text);
    // The user closed the tape's window.
    void tapeClosed();

private:
    void buildKeys();
    // Shows the calculator's display text and memory text.
    void showCalculator();
    // The feedback step of the seventeen speed buttons.
    void keyFeedback(TSpeedButton* button);
    // Runs a calculator operation with its line on the tape, then shows its result and returns
    // the focus to "=".
    template <class F> void calculate(const TapeKey& key, F&& operation);
    bool equalEvent(QEvent* event);
    void tapeChanged(Tape::Change change, const std::string& line);
    void placeTapeWindow();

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
    void tapecopyClick(QObject* Sender);
    void tapesendClick(QObject* Sender);
    void tapeclearClick(QObject* Sender);

    Dialogs& dialogs_;
    Calculator calculator;
    bool KeyFlash = false;

    QLabel* display;
    QPushButton *back, *ce, *squroot, *oneover, *equal, *negate;
    TSpeedButton *zero, *one, *two, *three, *four, *five, *six, *seven, *eight, *nine;
    TSpeedButton *dot, *plus, *minus, *mult, *divide, *percent, *clear;
    QPushButton *mc, *mr, *ms, *mplus, *mminus, *mmult, *mdivide;
    QGroupBox* GroupBox1;
    QLabel* memlabel;
    QMenu* Edit1 = nullptr;
    QAction *Copym = nullptr, *Pastem = nullptr;
    TTimer* buttimer;

    Tape tape_;
    // Made at its first showing.
    TapeWindow* tapeWindow_ = nullptr;
    std::function<QRect()> keptClear_;
    // After tape_, which it writes as it goes.
    std::unique_ptr<TapeFile> tapeFile_;
};
