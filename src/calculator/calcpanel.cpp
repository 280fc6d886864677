// The calculator's keys on the main window.
#include "calculator/calcpanel.h"

#include "calculator/tapefile.h"
#include "calculator/tapewindow.h"
#include "widgets/accessible.h"
#include "widgets/dialogs.h"
#include "widgets/eventhook.h"
#include "widgets/hints.h"
#include "widgets/layout.h"
#include "widgets/menutable.h"
#include "widgets/placement.h"
#include "widgets/speedbutton.h"
#include "widgets/timer.h"

#include <QAction>
#include <QClipboard>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScreen>

#include <functional>

using namespace layout;

namespace {

// A key whose caption is a symbol is described in words for assistive technology ("words").
struct SpeedKey {
    // The member of CalculatorPanel that buildKeys stores the new button in, so one loop over the
    // table fills every speed key member and the handlers can use them by name.
    TSpeedButton* CalculatorPanel::*field;
    // The object name, always Latin, while the caption goes through tr and may change with the
    // language.
    const char* name;
    const char* caption;
    // Position and width in pixels on the panel; buildKeys gives every key the same height, 25.
    int left, top, width;
    QColor colour;
    const char* words;
    // Called through the button's OnClick with the button itself as Sender; equalKeyPress calls
    // the same handlers for typed keys.
    void (CalculatorPanel::*handler)(QObject*);
};

// The memory keys' hints describe them; the other keys whose captions are symbols have words.
struct PushKey {
    // Filled by buildKeys for each entry, so that equal, negate and the memory keys are valid once
    // the loop ends.
    QPushButton* CalculatorPanel::*field;
    const char* caption;
    int left, top, width;
    // With pixels, passed to faceFont, so each push key can have its own face and size, unlike the
    // speed keys, which share one.
    const char* face;
    int pixels;
    QColor colour;
    // Shown as the tooltip and, when words is null, used as the accessible description too.
    const char* hint;
    void (CalculatorPanel::*handler)(QObject*);
    // Defaulted to null so that entries without words, such as "Back" and the memory keys, can
    // leave it out.
    const char* words = nullptr;
};

// The widest texts the display must show whole: a pasted number with a point appended (with
// and without its sign), typed digits with a point and a sign, a formatted value.
QStringList longestDisplayTexts() {
    // Every digit is written as '0'. Each text is paired with the display's width in buildKeys, so
    // the chosen font must fit the widest of the four, whichever that is in the font.
    return {QString(qsizetype(Calculator::MaxPastedDigits), u'0') + u'.',
            u'-' + QString(qsizetype(Calculator::MaxPastedDigits - 1), u'0') + u'.',
            u'-' + QString(qsizetype(Calculator::MaxTypedLength), u'0') + u'.',
            QStringLiteral("-8.888888e+38")};
}

// The character a key types for the calculator. The keypad's decimal key types the layout's
// separator ("," on a German keyboard) and a user of a decimal-comma locale types ",": both
// mean the decimal point, which is what the display keeps.
QChar typedCharacter(const QKeyEvent& key) {
    // Escape has no one-character text to rely on, so it maps to 27 here, the code equalKeyPress
    // binds to "Clear".
    if (key.key() == Qt::Key_Escape) return QChar(27);
    const bool decimalKey = key.key() == Qt::Key_Comma || key.key() == Qt::Key_Period;
    // Checked before the text, so the keypad key gives '.' whatever separator its text holds.
    if (decimalKey && (key.modifiers() & Qt::KeypadModifier)) return u'.';
    // Keys with no text or with more than one UTF-16 unit give a null QChar, which equalEvent
    // leaves unhandled.
    if (key.text().size() != 1) return {};
    const QChar character = key.text().at(0);
    // QLocale() is the default locale. Where its decimal point is not ",", a typed comma passes
    // through unchanged and equalKeyPress finds no key for it.
    if (character == u',' && QLocale().decimalPoint() == u",") return u'.';
    return character;
}

// The keys that type a number print nothing on the tape: the key that takes it prints it.
constexpr TapeKey Typing{TapeKey::Entry, {}};

} // namespace

// Builds the keys first, then spans the client area, then starts watching the tape; tapeChanged
// copes with neither a tape window nor a file existing yet.
CalculatorPanel::CalculatorPanel(Dialogs& dialogs, QWidget* client)
    : QWidget(client), dialogs_(dialogs) {
    setObjectName(QStringLiteral("calculator"));
    markPane(this, tr("Calculator"));
    // Every control is placed at fixed pixel coordinates inside the panel.
    buildKeys();
    layout::spanClient(this);
    // The watcher captures this, which holds because tape_ is a member and dies with the panel.
    tape_.setWatcher(
        [this](Tape::Change change, const std::string& line) { tapeChanged(change, line); });
}

// Defined here, where TapeFile is a complete type, as std::unique_ptr<TapeFile> requires for its
// destructor. Members die in reverse order, so tapeFile_ goes before the tape_ it writes.
CalculatorPanel::~CalculatorPanel() = default;

void CalculatorPanel::buildKeys() {
    // In focus order: "=", "+/-", "sqrt", "CE", "Back", "1/x", then the memory keys.
    static const PushKey pushKeys[] = {
        {&CalculatorPanel::equal, "=", 181, 185, 25, "Times New Roman", 13, clBlue, nullptr,
         &CalculatorPanel::equalClick, QT_TR_NOOP("Equals")},
        {&CalculatorPanel::negate, "+/-", 90, 186, 25, "MS Sans Serif", 13, clBlack, nullptr,
         &CalculatorPanel::negateClick, QT_TR_NOOP("Sign change")},
        {&CalculatorPanel::squroot, QT_TR_NOOP("sqrt"), 181, 96, 25, "Times New Roman", 12, clRed,
         nullptr, &CalculatorPanel::squrootClick, QT_TR_NOOP("Square root")},
        {&CalculatorPanel::ce, QT_TR_NOOP("CE"), 126, 60, 37, "Times New Roman", 13, clBlack,
         nullptr, &CalculatorPanel::ceClick, QT_TR_NOOP("Clear entry")},
        {&CalculatorPanel::back, QT_TR_NOOP("Back"), 84, 60, 37, "Times New Roman", 13, clBlack,
         nullptr, &CalculatorPanel::backClick},
        {&CalculatorPanel::oneover, QT_TR_NOOP("1/x"), 181, 155, 25, "MS Sans Serif", 13, clRed,
         nullptr, &CalculatorPanel::oneoverClick, QT_TR_NOOP("Reciprocal")},
        {&CalculatorPanel::mc, QT_TR_NOOP("MC"), 4, 96, 25, "MS Sans Serif", 13, clGreen,
         QT_TR_NOOP("Clear Memory"), &CalculatorPanel::mcClick},
        {&CalculatorPanel::mr, QT_TR_NOOP("MR"), 4, 126, 25, "MS Sans Serif", 13, clGreen,
         QT_TR_NOOP("Recall Memory"), &CalculatorPanel::mrClick},
        {&CalculatorPanel::ms, QT_TR_NOOP("MS"), 4, 156, 25, "MS Sans Serif", 13, clGreen,
         QT_TR_NOOP("Store in Memory"), &CalculatorPanel::msClick},
        {&CalculatorPanel::mplus, QT_TR_NOOP("M+"), 4, 186, 25, "MS Sans Serif", 13, clGreen,
         QT_TR_NOOP("Add Memory and Display"), &CalculatorPanel::mplusClick},
        {&CalculatorPanel::mmult, QT_TR_NOOP("Mx"), 32, 126, 25, "MS Sans Serif", 13, clGreen,
         QT_TR_NOOP("Multiply Memory and Display"), &CalculatorPanel::mmultClick},
        {&CalculatorPanel::mdivide, QT_TR_NOOP("M/"), 32, 156, 25, "MS Sans Serif", 13, clGreen,
         QT_TR_NOOP("Divide Display by Memory"), &CalculatorPanel::mdivideClick},
        {&CalculatorPanel::mminus, QT_TR_NOOP("M-"), 32, 96, 25, "MS Sans Serif", 13, clGreen,
         QT_TR_NOOP("Subtract Memory from Display"), &CalculatorPanel::mminusClick},
    };
    // The seventeen calculator speed buttons, GroupIndex 6 on the window.
    static const SpeedKey speedKeys[] = {
        {&CalculatorPanel::seven, "seven", "7", 61, 96, 25, clBlack, nullptr,
         &CalculatorPanel::sevenClick},
        {&CalculatorPanel::eight, "eight", "8", 90, 96, 25, clBlack, nullptr,
         &CalculatorPanel::eightClick},
        {&CalculatorPanel::nine, "nine", "9", 120, 96, 25, clBlack, nullptr,
         &CalculatorPanel::nineClick},
        {&CalculatorPanel::plus, "plus", "+", 150, 96, 25, clBlue, QT_TR_NOOP("Add"),
         &CalculatorPanel::plusClick},
        {&CalculatorPanel::four, "four", "4", 60, 126, 25, clBlack, nullptr,
         &CalculatorPanel::fourClick},
        {&CalculatorPanel::five, "five", "5", 90, 126, 25, clBlack, nullptr,
         &CalculatorPanel::fiveClick},
        {&CalculatorPanel::six, "six", "6", 120, 126, 25, clBlack, nullptr,
         &CalculatorPanel::sixClick},
        {&CalculatorPanel::minus, "minus", "-", 150, 126, 25, clBlue, QT_TR_NOOP("Subtract"),
         &CalculatorPanel::minusClick},
        {&CalculatorPanel::percent, "percent", "%", 181, 125, 25, clRed, QT_TR_NOOP("Percent"),
         &CalculatorPanel::percentClick},
        {&CalculatorPanel::one, "one", "1", 60, 156, 25, clBlack, nullptr,
         &CalculatorPanel::oneClick},
        {&CalculatorPanel::two, "two", "2", 90, 156, 25, clBlack, nullptr,
         &CalculatorPanel::twoClick},
        {&CalculatorPanel::three, "three", "3", 120, 156, 25, clBlack, nullptr,
         &CalculatorPanel::threeClick},
        {&CalculatorPanel::mult, "mult", "*", 150, 156, 25, clBlue, QT_TR_NOOP("Multiply"),
         &CalculatorPanel::multClick},
        {&CalculatorPanel::zero, "zero", "0", 60, 186, 25, clBlack, nullptr,
         &CalculatorPanel::zeroClick},
        {&CalculatorPanel::dot, "dot", ".", 120, 186, 25, clBlack, QT_TR_NOOP("Decimal point"),
         &CalculatorPanel::dotClick},
        {&CalculatorPanel::divide, "divide", "/", 150, 186, 25, clBlue, QT_TR_NOOP("Divide"),
         &CalculatorPanel::divideClick},
        {&CalculatorPanel::clear, "clear", QT_TR_NOOP("Clear"), 169, 60, 38, clBlack, nullptr,
         &CalculatorPanel::clearClick},
    };

    // Starts at "0"; from then on showCalculator writes the calculator's text here.
    display = new QLabel(QStringLiteral("0"), this);
    display->setObjectName(QStringLiteral("display"));
    markReadout(display, tr("Display"));
    display->setGeometry(13, 18, 162, 25);
    display->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The stand-in for the layout's face is too wide for the longest texts; the narrow face,
    // smaller if it must be, keeps every digit in view.
    std::vector<std::pair<QString, int>> longest;
    // contentsRect is read after setGeometry, so the width is the 162-pixel box less its frame and
    // margins.
    for (const QString& text : longestDisplayTexts())
        longest.emplace_back(text, display->contentsRect().width());
    display->setFont(fitted(faceFont(NarrowFace, 13), longest));
    // A QLabel paints no background by default; without this the black Window colour set below
    // would not show.
    display->setAutoFillBackground(true);
    QPalette palette = display->palette();
    palette.setColor(QPalette::Window, clBlack);
    palette.setColor(QPalette::WindowText, clRed);
    display->setPalette(palette);

    for (const PushKey& key : pushKeys) {
        // tr works on the strings QT_TR_NOOP marked; "=" and "+/-" are not marked and so show as
        // written.
        auto* button = new QPushButton(tr(key.caption), this);
        // Named by the caption it has in English, whatever the language shown.
        button->setObjectName(QString::fromLatin1(key.caption));
        button->setGeometry(key.left, key.top, key.width, 25);
        button->setFont(faceFont(key.face, key.pixels, true));
        setCaptionColour(button, key.colour);
        // The focused push button takes Enter; the window presses "=" otherwise.
        button->setAutoDefault(true);
        // Only the memory keys have hints; the others have no tooltip.
        if (key.hint) button->setToolTip(tr(key.hint));
        // Words take precedence over the hint. A key with neither, such as "Back", gets no
        // description.
        if (const char* words = key.words ? key.words : key.hint)
            button->setAccessibleDescription(tr(words));
        // Each click runs the table's handler through guard with dialogs_, and passes the button
        // as Sender.
        connect(button, &QPushButton::clicked, this,
                guard(dialogs_, [this, button, h = key.handler] { (this->*h)(button); }));
        // The field must be set inside the loop: the lines after it use equal.
        this->*key.field = button;
    }
    equal->setDefault(true);
    // Replaces the name "=" that the loop gave it from the caption.
    equal->setObjectName(QStringLiteral("equal"));
    // Focus and key events on "=" go to equalEvent, which is where keyboard entry for the whole
    // calculator is handled.
    installEventHook(equal, [this](QEvent* event) { return equalEvent(event); });

    for (const SpeedKey& key : speedKeys) {
        auto* button = new TSpeedButton(tr(key.caption), this);
        button->setObjectName(QString::fromLatin1(key.name));
        button->setGeometry(key.left, key.top, key.width, 25);
        // Unlike the push keys, all speed keys share one face and size.
        button->setFont(faceFont("Times New Roman", 12, true));
        setCaptionColour(button, key.colour);
        // All seventeen share group 6 with all-up allowed, so no key has to stay down. keyFeedback
        // and buttimerTimer set the down state themselves.
        button->setGroupIndex(6);
        button->setAllowAllUp(true);
        if (key.words) button->setAccessibleDescription(tr(key.words));
        // The button pointer is passed as Sender; the digit and operator handlers ignore it and
        // name their own member.
        button->OnClick = [this, h = key.handler](TSpeedButton* b) { (this->*h)(b); };
        this->*key.field = button;
    }

    GroupBox1 = new QGroupBox(tr("Memory Contents"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    // This box and the display are the two rectangles screenArea joins.
    GroupBox1->setGeometry(4, 218, 181, 37);
    memlabel = new QLabel(GroupBox1);
    memlabel->setObjectName(QStringLiteral("memlabel"));
    // This label's contents width is the room showCalculator fits the memory text into.
    memlabel->setGeometry(8, 16, 153, 17);
    markReadout(memlabel, tr("Memory contents"));

    buttimer = new TTimer(this);
    buttimer->setObjectName(QStringLiteral("buttimer"));
    // Armed by keyFeedback. buttimerTimer disables it at its first tick, so a flash lasts one 50
    // ms interval.
    buttimer->setInterval(50);
    buttimer->OnTimer = [this](TTimer* t) { buttimerTimer(t); };
}

void CalculatorPanel::addMenuItems(QMenu& menu, MenuKeyRouter& keys) {
    // Set before the table is used: each entry names Edit1 as the menu its action goes into.
    Edit1 = &menu;
    // Each entry gives the menu member, the member that receives the action, its object name, its
    // text, an empty field and its click handler.
    static const MenuItem<CalculatorPanel> items[] = {
        {&CalculatorPanel::Edit1,
         &CalculatorPanel::Copym,
         "Copym",
         QT_TR_NOOP("&Copy"),
         {},
         &CalculatorPanel::CopymClick},
        {&CalculatorPanel::Edit1,
         &CalculatorPanel::Pastem,
         "Pastem",
         QT_TR_NOOP("&Paste"),
         {},
         &CalculatorPanel::PastemClick},
    };
    ::addMenuItems<CalculatorPanel>(*this, items, dialogs_, keys);
}

QList<QWidget*> CalculatorPanel::focusOrder() const {
    // Lists only push keys, in pushKeys order; the speed buttons are left out.
    return {equal, negate, squroot, ce, back, oneover, mc, mr, ms, mplus, mmult, mdivide, mminus};
}

void CalculatorPanel::resetRegisters() {
    calculator.resetRegisters();
}

float CalculatorPanel::displayValue() const {
    return calculator.GetDisplayValue();
}

// Nothing goes on the tape here; convert wraps the steps that call this one, so the value is
// recorded with the conversion.
void CalculatorPanel::showValue(float value) {
    calculator.ShowValue(value);
    showCalculator();
}

bool CalculatorPanel::pressEqual() {
    // A disabled "=" returns false and is not clicked, so the caller can give Enter to something
    // else.
    if (!equal->isEnabled()) return false;
    // click() emits clicked, so equalClick runs through the same guard as a mouse press.
    equal->click();
    return true;
}

void CalculatorPanel::showHints(bool shown) {
    // Only the seven memory keys have hints to show.
    for (QWidget* key : {mc, mr, ms, mplus, mminus, mmult, mdivide})
        setHintShown(key, shown);
}

QRect CalculatorPanel::screenArea() const {
    const auto onScreen = [](const QWidget* w) {
        // Maps the widget's origin to global coordinates and keeps its size. For example, a
        // display at (13,18) in a panel whose origin is at global (100,200) gives a 162x25
        // rectangle at (113,218).
        return QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
    };
    // The smallest rectangle holding both. Continuing the example, with the box at (104,418) and
    // 181x37 in size, the result is QRect(104,218,181,237).
    return onScreen(display).united(onScreen(GroupBox1));
}

void CalculatorPanel::keyFeedback(TSpeedButton* button) {
    // KeyFlash is set only by equalKeyPress, so a typed key shows pressed until the timer's next
    // tick.
    if (KeyFlash) {
        button->setDown(true);
        buttimer->setEnabled(true);
    } else {
        // Undoes the toggle of the mouse click, so the key looks like a push button.
        button->setDown(false);
    }
}

template <class F> void CalculatorPanel::calculate(const TapeKey& key, F&& operation) {
    // tape_.run performs the operation on calculator and records it under key.
    tape_.run(calculator, key, std::forward<F>(operation));
    // Shown after the run, so both the display and the memory box hold the result.
    showCalculator();
    // Last, so every key action ends with "=" holding the keyboard focus.
    focusReturn();
}

// The calculator's keyboard entry and focus hook sit on "=".
bool CalculatorPanel::equalEvent(QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        // Returns false after telling the window, so "=" still takes the focus as usual.
        equalEnter(equal);
        return false;
    }
    if (event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    QChar character = typedCharacter(*key);
    // Combinations with Ctrl or Alt are not entry, and pass on to other handlers. Shift is not
    // masked, since it is needed to type '+', '*' or '%' on some layouts.
    if (character.isNull() || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    // A character without a key, such as Enter's '\r', returns false, so the event goes on.
    return equalKeyPress(equal, character);
}

void CalculatorPanel::showCalculator() {
    // The display label shows the calculator's own text, which is what Copy takes too.
    setReadoutText(display, QString::fromStdString(calculator.displayText()));
    const QString memory = QString::fromStdString(calculator.memoryText());
    setReadoutText(memlabel, memory);
    // A pasted number can be longer than the label holds in the window's font; it then takes
    // the narrow face rather than lose digits.
    const int room = memlabel->contentsRect().width();
    // The window's font is kept when the memory text fits the label. Otherwise the narrow face, at
    // the window font's pixel size, is passed to fitted for this one text and width.
    memlabel->setFont(fits(font(), memory, room)
                          ? font()
                          : fitted(faceFont(NarrowFace, font().pixelSize()), {{memory, room}}));
}

void CalculatorPanel::focusReturn() {
    equal->setFocus();
}

// clang-format off
void CalculatorPanel::zeroClick(QObject*) { keyFeedback(zero); calculate(Typing, [](Calculator& c) { c.EnterDigit('0'); }); }
// Feedback comes before the calculation, so a typed key shows down even while it is being worked
// out.
void CalculatorPanel::oneClick(QObject*) { keyFeedback(one); calculate(Typing, [](Calculator& c) { c.EnterDigit('1'); }); }
void CalculatorPanel::twoClick(QObject*) { keyFeedback(two); calculate(Typing, [](Calculator& c) { c.EnterDigit('2'); }); }
void CalculatorPanel::threeClick(QObject*) { keyFeedback(three); calculate(Typing, [](Calculator& c) { c.EnterDigit('3'); }); }
void CalculatorPanel::fourClick(QObject*) { keyFeedback(four); calculate(Typing, [](Calculator& c) { c.EnterDigit('4'); }); }
void CalculatorPanel::fiveClick(QObject*) { keyFeedback(five); calculate(Typing, [](Calculator& c) { c.EnterDigit('5'); }); }
void CalculatorPanel::sixClick(QObject*) { keyFeedback(six); calculate(Typing, [](Calculator& c) { c.EnterDigit('6'); }); }
void CalculatorPanel::sevenClick(QObject*) { keyFeedback(seven); calculate(Typing, [](Calculator& c) { c.EnterDigit('7'); }); }
void CalculatorPanel::eightClick(QObject*) { keyFeedback(eight); calculate(Typing, [](Calculator& c) { c.EnterDigit('8'); }); }
void CalculatorPanel::nineClick(QObject*) { keyFeedback(nine); calculate(Typing, [](Calculator& c) { c.EnterDigit('9'); }); }
void CalculatorPanel::dotClick(QObject*) { keyFeedback(dot); calculate(Typing, &Calculator::EnterPoint); }
void CalculatorPanel::plusClick(QObject*) { keyFeedback(plus); calculate({TapeKey::Operator, "+"}, [](Calculator& c) { c.EnterOperator('+'); }); }
void CalculatorPanel::minusClick(QObject*) { keyFeedback(minus); calculate({TapeKey::Operator, "-"}, [](Calculator& c) { c.EnterOperator('-'); }); }
void CalculatorPanel::multClick(QObject*) { keyFeedback(mult); calculate({TapeKey::Operator, "*"}, [](Calculator& c) { c.EnterOperator('*'); }); }
void CalculatorPanel::divideClick(QObject*) { keyFeedback(divide); calculate({TapeKey::Operator, "/"}, [](Calculator& c) { c.EnterOperator('/'); }); }
// Percent is logged as a function with "%", not as an operator like the four above.
void CalculatorPanel::percentClick(QObject*) { keyFeedback(percent); calculate({TapeKey::Function, "%"}, &Calculator::Percent); }
void CalculatorPanel::clearClick(QObject*) { keyFeedback(clear); calculate({TapeKey::Clear, {}}, &Calculator::Clear); }
// No keyFeedback: "=" is a push button, and it needs no flash.
void CalculatorPanel::equalClick(QObject*) { calculate({TapeKey::Equals, "="}, [](Calculator& c) { c.EnterOperator('='); }); }
void CalculatorPanel::negateClick(QObject*) { calculate({TapeKey::Function, "+/-"}, &Calculator::Negate); }
void CalculatorPanel::squrootClick(QObject*) { calculate({TapeKey::Function, "sqrt"}, &Calculator::SquareRoot); }
void CalculatorPanel::oneoverClick(QObject*) { calculate({TapeKey::Function, "1/x"}, &Calculator::Reciprocal); }
// Back and CE edit the entry, so like the digits they print nothing.
void CalculatorPanel::backClick(QObject*) { calculate(Typing, &Calculator::Back); }
void CalculatorPanel::ceClick(QObject*) { calculate(Typing, &Calculator::ClearEntry); }
// Clear, recall and store each have their own kind on the tape; the arithmetic memory keys are
// logged as functions.
void CalculatorPanel::mcClick(QObject*) { calculate({TapeKey::MemoryClear, "MC"}, &Calculator::MemoryClear); }
void CalculatorPanel::mrClick(QObject*) { calculate({TapeKey::Recall, "MR"}, &Calculator::MemoryRecall); }
void CalculatorPanel::msClick(QObject*) { calculate({TapeKey::Store, "MS"}, &Calculator::MemoryStore); }
void CalculatorPanel::mplusClick(QObject*) { calculate({TapeKey::Function, "M+"}, &Calculator::MemoryAdd); }
void CalculatorPanel::mminusClick(QObject*) { calculate({TapeKey::Function, "M-"}, &Calculator::MemorySubtract); }
void CalculatorPanel::mmultClick(QObject*) { calculate({TapeKey::Function, "Mx"}, &Calculator::MemoryMultiply); }
void CalculatorPanel::mdivideClick(QObject*) { calculate({TapeKey::Function, "M/"}, &Calculator::MemoryDivide); }
// clang-format on

bool CalculatorPanel::equalKeyPress(QObject*, QChar& Key) {
    struct Mapping {
        char16_t character;
        TSpeedButton* CalculatorPanel::*button;
        void (CalculatorPanel::*handler)(QObject*);
    };
    // The search is linear, so the order of the table does not matter. Code 27 is the Escape that
    // typedCharacter produces.
    static const Mapping keyMap[] = {
        {27, &CalculatorPanel::clear, &CalculatorPanel::clearClick},
        {u'%', &CalculatorPanel::percent, &CalculatorPanel::percentClick},
        {u'*', &CalculatorPanel::mult, &CalculatorPanel::multClick},
        {u'+', &CalculatorPanel::plus, &CalculatorPanel::plusClick},
        {u'-', &CalculatorPanel::minus, &CalculatorPanel::minusClick},
        {u'.', &CalculatorPanel::dot, &CalculatorPanel::dotClick},
        {u'/', &CalculatorPanel::divide, &CalculatorPanel::divideClick},
        {u'0', &CalculatorPanel::zero, &CalculatorPanel::zeroClick},
        {u'1', &CalculatorPanel::one, &CalculatorPanel::oneClick},
        {u'2', &CalculatorPanel::two, &CalculatorPanel::twoClick},
        {u'3', &CalculatorPanel::three, &CalculatorPanel::threeClick},
        {u'4', &CalculatorPanel::four, &CalculatorPanel::fourClick},
        {u'5', &CalculatorPanel::five, &CalculatorPanel::fiveClick},
        {u'6', &CalculatorPanel::six, &CalculatorPanel::sixClick},
        {u'7', &CalculatorPanel::seven, &CalculatorPanel::sevenClick},
        {u'8', &CalculatorPanel::eight, &CalculatorPanel::eightClick},
        {u'9', &CalculatorPanel::nine, &CalculatorPanel::nineClick},
    };
    for (const Mapping& m : keyMap) {
        // Compares UTF-16 code units: a character outside the table, say 'a', matches none and the
        // function returns false.
        if (Key.unicode() != m.character) continue;
        // Set before the handler so that keyFeedback holds the key down and arms the timer rather
        // than releasing it.
        KeyFlash = true;
        (this->*m.handler)(this->*m.button);
        return true;
    }
    return false;
}

void CalculatorPanel::equalEnter(QObject*) {
    emit focusEntered();
}

void CalculatorPanel::buttimerTimer(QObject*) {
    // Clears the flag and stops the timer first, so a later mouse click is again released at once
    // by keyFeedback.
    KeyFlash = false;
    buttimer->setEnabled(false);
    for (TSpeedButton* button : {nine, eight, seven, six, five, four, three, two, one, zero, plus,
                                 minus, mult, divide, dot, clear, percent}) {
        // Stops at the first key found down, in the order of this list.
        if (button->down()) {
            button->setDown(false);
            break;
        }
    }
}

void CalculatorPanel::CopymClick(QObject*) {
    // An empty selection copies nothing: the clipboard keeps what it held.
    const std::string& text = calculator.displayText();
    // Reads the calculator's text, not the label, so the copy never contains font or fitting
    // effects.
    if (!text.empty()) QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

void CalculatorPanel::PastemClick(QObject*) {
    // Only the first characters can matter: at most MaxPastedDigits of them, each one or two
    // UTF-16 units. A huge clipboard is not converted as a whole.
    const QString text = QGuiApplication::clipboard()->text();
    // Takes at most twice MaxPastedDigits UTF-16 units before converting to UTF-8.
    const QByteArray head = QStringView(text).left(2 * Calculator::MaxPastedDigits).toUtf8();
    // head is captured by reference; this is safe only because calculate runs the operation before
    // returning. Paste counts as typing and prints nothing.
    calculate(Typing, [&](Calculator& c) {
        c.Paste({head.constData(), std::size_t(head.size())});
    });
}

void CalculatorPanel::convert(std::string_view made, const std::function<void()>& step) {
    // step works through displayValue and showValue on the panel, so the Calculator argument goes
    // unused. The conversion is logged as a function under made. No focus change follows, unlike
    // calculate.
    tape_.run(calculator, {TapeKey::Function, made}, [&](Calculator&) { step(); });
}

void CalculatorPanel::tapeChanged(Tape::Change change, const std::string& line) {
    // A hidden window follows nothing: it shows the whole tape when it opens.
    if (tapeWindow_ && tapeWindow_->isVisible()) tapeWindow_->follow(change, line, tape_);
    // The file is told of every change, whether or not a window shows.
    if (tapeFile_) tapeFile_->changed();
}

void CalculatorPanel::showTape(bool shown) {
    if (!shown) {
        // Hidden, not destroyed, so its connections and position are kept for the next showing.
        if (tapeWindow_) tapeWindow_->hide();
        return;
    }
    // Made and wired once; later showings skip this, so clicks are never connected twice.
    if (!tapeWindow_) {
        tapeWindow_ = new TapeWindow(this);
        const auto wire = [this](QPushButton* button, void (CalculatorPanel::*handler)(QObject*)) {
            connect(button, &QPushButton::clicked, this,
                    guard(dialogs_, [this, button, handler] { (this->*handler)(button); }));
        };
        wire(tapeWindow_->copyAllButton(), &CalculatorPanel::tapecopyClick);
        wire(tapeWindow_->sendButton(), &CalculatorPanel::tapesendClick);
        wire(tapeWindow_->clearButton(), &CalculatorPanel::tapeclearClick);
        // Passed on as tapeClosed, so whoever shows the tape can follow the user's close.
        connect(tapeWindow_, &TapeWindow::closedByUser, this, [this] { emit tapeClosed(); });
    }
    // An open window is neither refilled nor moved, so a window the user placed stays put.
    if (tapeWindow_->isVisible()) return;
    tapeWindow_->showLines(tape_);
    placeTapeWindow();
    // The keyboard stays with the calculator, also where the platform activates every window
    // that is shown (the tape's asks not to be).
    const bool active = window()->isActiveWindow();
    tapeWindow_->show();
    if (active) window()->activateWindow();
}

bool CalculatorPanel::tapeShown() const {
    return tapeWindow_ && tapeWindow_->isVisible();
}

// The tape opens beside the main window, clear of the keys and of the notes, wherever the main
// window stands now.
void CalculatorPanel::placeTapeWindow() {
    const QWidget& form = *window();
    // A window with no screen has no available geometry to place the tape within, so placement is
    // skipped.
    if (!form.screen()) return;
    // With no keptClear_ set, an empty QRect is passed, leaving only the calculator clear.
    const QRect frame = placement::besideCalculator(
        form.frameGeometry(), screenArea(), keptClear_ ? keptClear_() : QRect(),
        placement::frameSize(*tapeWindow_, form), form.screen()->availableGeometry());
    placement::moveFrame(*tapeWindow_, frame, form);
}

std::optional<QString> CalculatorPanel::keepTape(const QString& path) {
    // Drops any earlier file. tapeFile_ stays null through restore, so restoring the lines marks
    // no file as changed.
    tapeFile_.reset();
    auto file = std::make_unique<TapeFile>(tape_, dialogs_, path, this);
    TapeFile::Contents contents = file->read();
    // Lines printed before now are not in the file yet; those read from it are.
    const bool printed = !tape_.empty();
    if (!contents.lines.empty()) tape_.restore(std::move(contents.lines));
    tapeFile_ = std::move(file);
    // For example, with 3 lines printed and 10 in the file, the tape holds 13 and changed() has
    // them written. With nothing printed, the file already holds its lines, so nothing is written.
    if (printed) tapeFile_->changed();
    if (!contents.problem) return std::nullopt;
    // The file is told the problem was reported before its message is returned for the caller to
    // show.
    tapeFile_->problemTold();
    return tapeFile_->ignoredMessage(*contents.problem);
}

bool CalculatorPanel::keepTapeForNextStart() {
    // With no file there is nothing to write, so the tape counts as kept.
    return !tapeFile_ || tapeFile_->writeNow();
}

void CalculatorPanel::tapecopyClick(QObject*) {
    // An empty tape copies nothing: the clipboard keeps what it held.
    if (!tape_.empty()) QGuiApplication::clipboard()->setText(QString::fromStdString(tape_.text()));
}

void CalculatorPanel::tapesendClick(QObject*) {
    // An empty tape sends nothing, so the notes get no empty insertion.
    if (!tape_.empty()) emit tapeSent(QString::fromStdString(tape_.text()));
}

void CalculatorPanel::tapeclearClick(QObject*) {
    // The tape is cleared in tape_ itself; the window and the file learn of changes only through
    // the watcher set in the constructor.
    tape_.clear();
}
