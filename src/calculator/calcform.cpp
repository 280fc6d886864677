// The calculator's keys on the main window.
#include "zarvelf.h"

#include "widgets/dialogs.h"
#include "widgets/speedbutton.h"
#include "widgets/timer.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>

#include <functional>

void TForm1::showCalculator() {
    display->setText(QString::fromStdString(calculator.displayText()));
    memlabel->setText(QString::fromStdString(calculator.memoryText()));
}

void TForm1::focusReturn() {
    equal->setFocus();
}

template <class F> void TForm1::calculate(F&& operation) {
    std::invoke(operation, calculator);
    showCalculator();
    focusReturn();
}

void TForm1::keyFeedback(TSpeedButton* button) {
    if (KeyFlash) {
        button->setDown(true);
        buttimer->setEnabled(true);
    } else {
        // Undoes the toggle of the mouse click, so the key looks like a push button.
        button->setDown(false);
    }
}

// clang-format off
void TForm1::zeroClick(QObject*) { keyFeedback(zero); calculate([](Calculator& c) { c.EnterDigit('0'); }); }
void TForm1::oneClick(QObject*) { keyFeedback(one); calculate([](Calculator& c) { c.EnterDigit('1'); }); }
void TForm1::twoClick(QObject*) { keyFeedback(two); calculate([](Calculator& c) { c.EnterDigit('2'); }); }
void TForm1::threeClick(QObject*) { keyFeedback(three); calculate([](Calculator& c) { c.EnterDigit('3'); }); }
void TForm1::fourClick(QObject*) { keyFeedback(four); calculate([](Calculator& c) { c.EnterDigit('4'); }); }
void TForm1::fiveClick(QObject*) { keyFeedback(five); calculate([](Calculator& c) { c.EnterDigit('5'); }); }
void TForm1::sixClick(QObject*) { keyFeedback(six); calculate([](Calculator& c) { c.EnterDigit('6'); }); }
void TForm1::sevenClick(QObject*) { keyFeedback(seven); calculate([](Calculator& c) { c.EnterDigit('7'); }); }
void TForm1::eightClick(QObject*) { keyFeedback(eight); calculate([](Calculator& c) { c.EnterDigit('8'); }); }
void TForm1::nineClick(QObject*) { keyFeedback(nine); calculate([](Calculator& c) { c.EnterDigit('9'); }); }
void TForm1::dotClick(QObject*) { keyFeedback(dot); calculate(&Calculator::EnterPoint); }
void TForm1::plusClick(QObject*) { keyFeedback(plus); calculate([](Calculator& c) { c.EnterOperator('+'); }); }
void TForm1::minusClick(QObject*) { keyFeedback(minus); calculate([](Calculator& c) { c.EnterOperator('-'); }); }
void TForm1::multClick(QObject*) { keyFeedback(mult); calculate([](Calculator& c) { c.EnterOperator('*'); }); }
void TForm1::divideClick(QObject*) { keyFeedback(divide); calculate([](Calculator& c) { c.EnterOperator('/'); }); }
void TForm1::percentClick(QObject*) { keyFeedback(percent); calculate(&Calculator::Percent); }
void TForm1::clearClick(QObject*) { keyFeedback(clear); calculate(&Calculator::Clear); }
void TForm1::equalClick(QObject*) { calculate([](Calculator& c) { c.EnterOperator('='); }); }
void TForm1::negateClick(QObject*) { calculate(&Calculator::Negate); }
void TForm1::squrootClick(QObject*) { calculate(&Calculator::SquareRoot); }
void TForm1::oneoverClick(QObject*) { calculate(&Calculator::Reciprocal); }
void TForm1::backClick(QObject*) { calculate(&Calculator::Back); }
void TForm1::ceClick(QObject*) { calculate(&Calculator::ClearEntry); }
void TForm1::mcClick(QObject*) { calculate(&Calculator::MemoryClear); }
void TForm1::mrClick(QObject*) { calculate(&Calculator::MemoryRecall); }
void TForm1::msClick(QObject*) { calculate(&Calculator::MemoryStore); }
void TForm1::mplusClick(QObject*) { calculate(&Calculator::MemoryAdd); }
void TForm1::mminusClick(QObject*) { calculate(&Calculator::MemorySubtract); }
void TForm1::mmultClick(QObject*) { calculate(&Calculator::MemoryMultiply); }
void TForm1::mdivideClick(QObject*) { calculate(&Calculator::MemoryDivide); }
// clang-format on

bool TForm1::equalKeyPress(QObject*, QChar& Key) {
    struct Mapping {
        char16_t character;
        TSpeedButton* TForm1::*button;
        void (TForm1::*handler)(QObject*);
    };
    static const Mapping keyMap[] = {
        {27, &TForm1::clear, &TForm1::clearClick},
        {u'%', &TForm1::percent, &TForm1::percentClick},
        {u'*', &TForm1::mult, &TForm1::multClick},
        {u'+', &TForm1::plus, &TForm1::plusClick},
        {u'-', &TForm1::minus, &TForm1::minusClick},
        {u'.', &TForm1::dot, &TForm1::dotClick},
        {u'/', &TForm1::divide, &TForm1::divideClick},
        {u'0', &TForm1::zero, &TForm1::zeroClick},
        {u'1', &TForm1::one, &TForm1::oneClick},
        {u'2', &TForm1::two, &TForm1::twoClick},
        {u'3', &TForm1::three, &TForm1::threeClick},
        {u'4', &TForm1::four, &TForm1::fourClick},
        {u'5', &TForm1::five, &TForm1::fiveClick},
        {u'6', &TForm1::six, &TForm1::sixClick},
        {u'7', &TForm1::seven, &TForm1::sevenClick},
        {u'8', &TForm1::eight, &TForm1::eightClick},
        {u'9', &TForm1::nine, &TForm1::nineClick},
    };
    for (const Mapping& m : keyMap) {
        if (Key.unicode() != m.character) continue;
        KeyFlash = true;
        (this->*m.handler)(this->*m.button);
        return true;
    }
    return false;
}

void TForm1::equalEnter(QObject*) {
    calcfocusClick(equal);
}

void TForm1::buttimerTimer(QObject*) {
    KeyFlash = false;
    buttimer->setEnabled(false);
    for (TSpeedButton* button : {nine, eight, seven, six, five, four, three, two, one, zero, plus,
                                 minus, mult, divide, dot, clear, percent}) {
        if (button->down()) {
            button->setDown(false);
            break;
        }
    }
}

void TForm1::CopymClick(QObject*) {
    // An empty selection copies nothing: the clipboard keeps what it held.
    const std::string& text = calculator.displayText();
    if (!text.empty()) QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

void TForm1::PastemClick(QObject*) {
    const QString text = QGuiApplication::clipboard()->text();
    calculate([&](Calculator& c) { c.Paste(text.toStdString()); });
}

void TForm1::wireCalculator() {
    // The keys themselves are wired where the layout builds them.
    buttimer->OnTimer = [this](TTimer* t) { buttimerTimer(t); };
    connect(Copym, &QAction::triggered, this, guard(dialogs(), [this] { CopymClick(Copym); }));
    connect(Pastem, &QAction::triggered, this, guard(dialogs(), [this] { PastemClick(Pastem); }));
}
