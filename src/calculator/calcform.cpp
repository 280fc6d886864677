// The calculator's keys on the main window.
#include "calculator/calcform.h"

#include "shell/zarvelf.h"
#include "widgets/accessible.h"
#include "widgets/dialogs.h"
#include "widgets/eventhook.h"
#include "widgets/layout.h"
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

#include <functional>

using namespace layout;

namespace {

// A key whose caption is a symbol is described in words for assistive technology ("words").
struct SpeedKey {
    // Member pointer to the TForm1 field that buildCalculator fills with the new button, so one
    // table both creates a key and wires it to the form.
    TSpeedButton* TForm1::*field;
    const char* caption;
    // Position and width in pixels within the form's client widget; the height is always 25, set
    // in buildCalculator.
    int left, top, width;
    QColor colour;
    // Null for the digit keys and "Clear", whose captions read as words, so no accessible
    // description is set for them.
    const char* words;
    // Called from OnClick with the pressed button; every handler in this file ignores that
    // argument.
    void (TForm1::*handler)(QObject*);
};

// The seventeen calculator speed buttons, GroupIndex 6 on the form.
const SpeedKey SpeedKeys[] = {
    {&TForm1::seven, "7", 61, 96, 25, clBlack, nullptr, &TForm1::sevenClick},
    {&TForm1::eight, "8", 90, 96, 25, clBlack, nullptr, &TForm1::eightClick},
    {&TForm1::nine, "9", 120, 96, 25, clBlack, nullptr, &TForm1::nineClick},
    {&TForm1::plus, "+", 150, 96, 25, clBlue, "Add", &TForm1::plusClick},
    {&TForm1::four, "4", 60, 126, 25, clBlack, nullptr, &TForm1::fourClick},
    {&TForm1::five, "5", 90, 126, 25, clBlack, nullptr, &TForm1::fiveClick},
    {&TForm1::six, "6", 120, 126, 25, clBlack, nullptr, &TForm1::sixClick},
    {&TForm1::minus, "-", 150, 126, 25, clBlue, "Subtract", &TForm1::minusClick},
    {&TForm1::percent, "%", 181, 125, 25, clRed, "Percent", &TForm1::percentClick},
    {&TForm1::one, "1", 60, 156, 25, clBlack, nullptr, &TForm1::oneClick},
    {&TForm1::two, "2", 90, 156, 25, clBlack, nullptr, &TForm1::twoClick},
    {&TForm1::three, "3", 120, 156, 25, clBlack, nullptr, &TForm1::threeClick},
    {&TForm1::mult, "*", 150, 156, 25, clBlue, "Multiply", &TForm1::multClick},
    {&TForm1::zero, "0", 60, 186, 25, clBlack, nullptr, &TForm1::zeroClick},
    {&TForm1::dot, ".", 120, 186, 25, clBlack, "Decimal point", &TForm1::dotClick},
    {&TForm1::divide, "/", 150, 186, 25, clBlue, "Divide", &TForm1::divideClick},
    {&TForm1::clear, "Clear", 169, 60, 38, clBlack, nullptr, &TForm1::clearClick},
};

// The memory keys' hints describe them; the other keys whose captions are symbols have words.
struct PushKey {
    // Member pointer to the TForm1 field that receives the created push button; "equal" must be
    // among the rows, because buildCalculator uses form.equal right after the loop.
    QPushButton* TForm1::*field;
    const char* caption;
    int left, top, width;
    // Face name and pixel size are passed on to faceFont for the caption.
    const char* face;
    int pixels;
    QColor colour;
    // Becomes the tooltip and, where words is null, also the accessible description; only the
    // memory keys have one.
    const char* hint;
    void (TForm1::*handler)(QObject*);
    // Defaults to null, so a row may omit it; "Back" has neither words nor hint and so gets no
    // description.
    const char* words = nullptr;
};

// In focus order: "=", "+/-", "sqrt", "CE", "Back", "1/x", then the memory keys.
const PushKey PushKeys[] = {
    {&TForm1::equal, "=", 181, 185, 25, "Times New Roman", 13, clBlue, nullptr, &TForm1::equalClick,
     "Equals"},
    {&TForm1::negate, "+/-", 90, 186, 25, "MS Sans Serif", 13, clBlack, nullptr,
     &TForm1::negateClick, "Sign change"},
    {&TForm1::squroot, "sqrt", 181, 96, 25, "Times New Roman", 12, clRed, nullptr,
     &TForm1::squrootClick, "Square root"},
    {&TForm1::ce, "CE", 126, 60, 37, "Times New Roman", 13, clBlack, nullptr, &TForm1::ceClick,
     "Clear entry"},
    {&TForm1::back, "Back", 84, 60, 37, "Times New Roman", 13, clBlack, nullptr,
     &TForm1::backClick},
    {&TForm1::oneover, "1/x", 181, 155, 25, "MS Sans Serif", 13, clRed, nullptr,
     &TForm1::oneoverClick, "Reciprocal"},
    {&TForm1::mc, "MC", 4, 96, 25, "MS Sans Serif", 13, clGreen, "Clear Memory", &TForm1::mcClick},
    {&TForm1::mr, "MR", 4, 126, 25, "MS Sans Serif", 13, clGreen, "Recall Memory",
     &TForm1::mrClick},
    {&TForm1::ms, "MS", 4, 156, 25, "MS Sans Serif", 13, clGreen, "Store in Memory",
     &TForm1::msClick},
    {&TForm1::mplus, "M+", 4, 186, 25, "MS Sans Serif", 13, clGreen, "Add Memory and Display",
     &TForm1::mplusClick},
    {&TForm1::mmult, "Mx", 32, 126, 25, "MS Sans Serif", 13, clGreen, "Multiply Memory and Display",
     &TForm1::mmultClick},
    {&TForm1::mdivide, "M/", 32, 156, 25, "MS Sans Serif", 13, clGreen, "Divide Display by Memory",
     &TForm1::mdivideClick},
    {&TForm1::mminus, "M-", 32, 96, 25, "MS Sans Serif", 13, clGreen,
     "Subtract Memory from Display", &TForm1::mminusClick},
};

// The widest texts the display must show whole: a pasted number with a point appended (with
// and without its sign), typed digits with a point and a sign, a formatted value.
QStringList longestDisplayTexts() {
    // For N = MaxPastedDigits the first two texts are both N+1 characters long: N zeros and a
    // point, or a sign, N-1 zeros and a point. The third is MaxTypedLength+2 characters long.
    return {QString(qsizetype(Calculator::MaxPastedDigits), u'0') + u'.',
            u'-' + QString(qsizetype(Calculator::MaxPastedDigits - 1), u'0') + u'.',
            u'-' + QString(qsizetype(Calculator::MaxTypedLength), u'0') + u'.',
            QStringLiteral("-8.888888e+38")};
}

// The feedback step of the seventeen calculator speed buttons.
void keyFeedback(TForm1& form, TSpeedButton* button) {
    // KeyFlash is set only by equalKeyPress, so a typed key stays drawn down until buttimer fires
    // about 50 ms later. buttimerTimer then releases it and clears KeyFlash.
    if (form.KeyFlash) {
        button->setDown(true);
        form.buttimer->setEnabled(true);
    } else {
        // Undoes the toggle of the mouse click, so the key looks like a push button.
        button->setDown(false);
    }
}

// Runs a calculator operation, then shows its result and returns the focus to "=".
template <class F> void calculate(TForm1& form, F&& operation) {
    // std::invoke accepts both a lambda and a member-function pointer such as &Calculator::Clear,
    // applying either to form.calculator. The readouts are refreshed afterwards, and the focus
    // goes back to "=" so typed keys keep reaching equalEvent.
    std::invoke(operation, form.calculator);
    form.showCalculator();
    form.focusReturn();
}

// The character a key types for the calculator. The keypad's decimal key types the layout's
// separator ("," on a German keyboard) and a user of a decimal-comma locale types ",": both
// mean the decimal point, which is what the display keeps.
QChar typedCharacter(const QKeyEvent& key) {
    // Escape has no single printable text of its own; 27 is the code equalKeyPress maps to
    // "Clear".
    if (key.key() == Qt::Key_Escape) return QChar(27);
    // Example: the keypad's decimal key on a German layout reports Key_Comma with KeypadModifier
    // and becomes '.'.
    const bool decimalKey = key.key() == Qt::Key_Comma || key.key() == Qt::Key_Period;
    if (decimalKey && (key.modifiers() & Qt::KeypadModifier)) return u'.';
    // A modifier alone has empty text and a composed key can have several units; both give a null
    // QChar, which equalEvent ignores.
    if (key.text().size() != 1) return {};
    const QChar character = key.text().at(0);
    // In a decimal-point locale ',' passes through unchanged and matches no entry in
    // equalKeyPress, so it does nothing.
    if (character == u',' && QLocale().decimalPoint() == u",") return u'.';
    return character;
}

// The calculator's keyboard entry and focus hook sit on "=".
bool equalEvent(TForm1& form, QEvent* event) {
    // Returning false lets "=" still handle its own focus change after equalEnter has run.
    if (event->type() == QEvent::FocusIn) {
        form.equalEnter(form.equal);
        return false;
    }
    if (event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    QChar character = typedCharacter(*key);
    // Ctrl and Alt combinations are left to normal handling, so Ctrl+5 does not enter a 5.
    if (character.isNull() || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    // True only for a mapped character, which consumes the press. Enter arrives as "\r", matches
    // nothing, and reaches the default button "=".
    return form.equalKeyPress(form.equal, character);
}

// The "Edit (Calculator)" menu.
const TForm1::MenuItem CalculatorMenuItems[] = {
    {&TForm1::Edit1, &TForm1::Copym, "&Copy", {}, &TForm1::CopymClick},
    {&TForm1::Edit1, &TForm1::Pastem, "&Paste", {}, &TForm1::PastemClick},
};

} // namespace

// Creates every calculator widget under form.client and stores it in the form's fields. Push
// buttons are built first because the code after their loop uses form.equal.
void buildCalculator(TForm1& form) {
    QWidget* client = form.client;
    Dialogs& dialogs = form.dialogs();

    form.display = new QLabel(QStringLiteral("0"), client);
    QLabel* display = form.display;
    display->setObjectName(QStringLiteral("display"));
    markReadout(display, QStringLiteral("Display"));
    // The geometry must be set before contentsRect is read below, since that width is what every
    // longest text has to fit.
    display->setGeometry(13, 18, 162, 25);
    display->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The stand-in for the layout's face is too wide for the longest texts; the narrow face,
    // smaller if it must be, keeps every digit in view.
    std::vector<std::pair<QString, int>> longest;
    for (const QString& text : longestDisplayTexts())
        longest.emplace_back(text, display->contentsRect().width());
    display->setFont(fitted(faceFont(NarrowFace, 13), longest));
    // Without auto-fill a QLabel leaves its background unpainted, and the black Window colour
    // would not show.
    display->setAutoFillBackground(true);
    QPalette palette = display->palette();
    palette.setColor(QPalette::Window, clBlack);
    palette.setColor(QPalette::WindowText, clRed);
    display->setPalette(palette);

    for (const PushKey& key : PushKeys) {
        auto* button = new QPushButton(QString::fromLatin1(key.caption), client);
        button->setObjectName(QString::fromLatin1(key.caption));
        button->setGeometry(key.left, key.top, key.width, 25);
        button->setFont(faceFont(key.face, key.pixels, true));
        setCaptionColour(button, key.colour);
        // The focused push button takes Enter; the window presses "=" otherwise.
        button->setAutoDefault(true);
        if (key.hint) button->setToolTip(QString::fromLatin1(key.hint));
        // Falls back to the hint, so each memory key is described by its tooltip text.
        if (const char* words = key.words ? key.words : key.hint)
            button->setAccessibleDescription(QString::fromLatin1(words));
        // The connection's context is &form, so Qt drops it when the form is destroyed. The lambda
        // passes the button as the handler's sender.
        QObject::connect(button, &QPushButton::clicked, &form,
                         guard(dialogs, [&form, button, h = key.handler] { (form.*h)(button); }));
        form.*key.field = button;
    }
    form.equal->setDefault(true);
    form.equal->setObjectName(QStringLiteral("equal"));
    // Must follow the PushKeys loop, which assigns form.equal; the hook runs equalEvent for every
    // event "=" receives.
    installEventHook(form.equal, [&form](QEvent* event) { return equalEvent(form, event); });

    for (const SpeedKey& key : SpeedKeys) {
        auto* button = new TSpeedButton(QString::fromLatin1(key.caption), client);
        button->setGeometry(key.left, key.top, key.width, 25);
        button->setFont(faceFont("Times New Roman", 12, true));
        setCaptionColour(button, key.colour);
        button->setGroupIndex(6);
        button->setAllowAllUp(true);
        if (key.words) button->setAccessibleDescription(QString::fromLatin1(key.words));
        // TSpeedButton delivers the clicked button itself, which is forwarded to the TForm1
        // handler from the table.
        button->OnClick = [&form, h = key.handler](TSpeedButton* b) { (form.*h)(b); };
        form.*key.field = button;
    }

    form.GroupBox1 = new QGroupBox(QStringLiteral("Memory Contents"), client);
    form.GroupBox1->setGeometry(4, 218, 181, 37);
    form.memlabel = new QLabel(form.GroupBox1);
    form.memlabel->setGeometry(8, 16, 153, 17);
    markReadout(form.memlabel, QStringLiteral("Memory contents"));

    // The 50 ms interval is how long a key typed from the keyboard stays drawn down. keyFeedback
    // enables the timer and buttimerTimer disables it again.
    form.buttimer = new TTimer(&form);
    form.buttimer->setInterval(50);
    form.buttimer->OnTimer = [&form](TTimer* t) { form.buttimerTimer(t); };

    // Appends "Copy" and "Paste" to the Edit1 menu, wired to CopymClick and PastemClick.
    form.addMenuItems(CalculatorMenuItems);
}

// Runs after every operation and reads both texts afresh from the calculator, so the readouts
// never keep a stale value.
void TForm1::showCalculator() {
    setReadoutText(display, QString::fromStdString(calculator.displayText()));
    const QString memory = QString::fromStdString(calculator.memoryText());
    setReadoutText(memlabel, memory);
    // A pasted number can be longer than the label holds in the window's font; it then takes
    // the narrow face rather than lose digits.
    const int room = memlabel->contentsRect().width();
    // The window's font is kept when the memory text fits the label's width. Otherwise the narrow
    // face at the same pixel size goes to fitted with that single text and width.
    memlabel->setFont(fits(font(), memory, room)
                          ? font()
                          : fitted(faceFont(NarrowFace, font().pixelSize()), {{memory, room}}));
}

void TForm1::focusReturn() {
    // Keeps the keyboard focus on "=", where equalEvent's hook reads typed keys.
    equal->setFocus();
}

// clang-format off
void TForm1::zeroClick(QObject*) { keyFeedback(*this, zero); calculate(*this, [](Calculator& c) { c.EnterDigit('0'); }); }
void TForm1::oneClick(QObject*) { keyFeedback(*this, one); calculate(*this, [](Calculator& c) { c.EnterDigit('1'); }); }
void TForm1::twoClick(QObject*) { keyFeedback(*this, two); calculate(*this, [](Calculator& c) { c.EnterDigit('2'); }); }
void TForm1::threeClick(QObject*) { keyFeedback(*this, three); calculate(*this, [](Calculator& c) { c.EnterDigit('3'); }); }
void TForm1::fourClick(QObject*) { keyFeedback(*this, four); calculate(*this, [](Calculator& c) { c.EnterDigit('4'); }); }
void TForm1::fiveClick(QObject*) { keyFeedback(*this, five); calculate(*this, [](Calculator& c) { c.EnterDigit('5'); }); }
void TForm1::sixClick(QObject*) { keyFeedback(*this, six); calculate(*this, [](Calculator& c) { c.EnterDigit('6'); }); }
void TForm1::sevenClick(QObject*) { keyFeedback(*this, seven); calculate(*this, [](Calculator& c) { c.EnterDigit('7'); }); }
void TForm1::eightClick(QObject*) { keyFeedback(*this, eight); calculate(*this, [](Calculator& c) { c.EnterDigit('8'); }); }
void TForm1::nineClick(QObject*) { keyFeedback(*this, nine); calculate(*this, [](Calculator& c) { c.EnterDigit('9'); }); }
// Operations that need no argument are passed as member-function pointers rather than lambdas.
void TForm1::dotClick(QObject*) { keyFeedback(*this, dot); calculate(*this, &Calculator::EnterPoint); }
void TForm1::plusClick(QObject*) { keyFeedback(*this, plus); calculate(*this, [](Calculator& c) { c.EnterOperator('+'); }); }
void TForm1::minusClick(QObject*) { keyFeedback(*this, minus); calculate(*this, [](Calculator& c) { c.EnterOperator('-'); }); }
void TForm1::multClick(QObject*) { keyFeedback(*this, mult); calculate(*this, [](Calculator& c) { c.EnterOperator('*'); }); }
void TForm1::divideClick(QObject*) { keyFeedback(*this, divide); calculate(*this, [](Calculator& c) { c.EnterOperator('/'); }); }
void TForm1::percentClick(QObject*) { keyFeedback(*this, percent); calculate(*this, &Calculator::Percent); }
void TForm1::clearClick(QObject*) { keyFeedback(*this, clear); calculate(*this, &Calculator::Clear); }
// The push-button handlers skip keyFeedback, which applies only to the seventeen speed buttons.
void TForm1::equalClick(QObject*) { calculate(*this, [](Calculator& c) { c.EnterOperator('='); }); }
void TForm1::negateClick(QObject*) { calculate(*this, &Calculator::Negate); }
void TForm1::squrootClick(QObject*) { calculate(*this, &Calculator::SquareRoot); }
void TForm1::oneoverClick(QObject*) { calculate(*this, &Calculator::Reciprocal); }
void TForm1::backClick(QObject*) { calculate(*this, &Calculator::Back); }
void TForm1::ceClick(QObject*) { calculate(*this, &Calculator::ClearEntry); }
void TForm1::mcClick(QObject*) { calculate(*this, &Calculator::MemoryClear); }
void TForm1::mrClick(QObject*) { calculate(*this, &Calculator::MemoryRecall); }
void TForm1::msClick(QObject*) { calculate(*this, &Calculator::MemoryStore); }
void TForm1::mplusClick(QObject*) { calculate(*this, &Calculator::MemoryAdd); }
void TForm1::mminusClick(QObject*) { calculate(*this, &Calculator::MemorySubtract); }
void TForm1::mmultClick(QObject*) { calculate(*this, &Calculator::MemoryMultiply); }
void TForm1::mdivideClick(QObject*) { calculate(*this, &Calculator::MemoryDivide); }
// clang-format on

bool TForm1::equalKeyPress(QObject*, QChar& Key) {
    // Ties a typed character to the speed button that shows it and the handler that acts on it.
    struct Mapping {
        char16_t character;
        TSpeedButton* TForm1::*button;
        void (TForm1::*handler)(QObject*);
    };
    // Holds exactly the seventeen speed buttons; every push button, "=" included, has no entry, so
    // typing never reaches them through this table.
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
    // A linear search over seventeen entries; the first match ends the loop, and the characters
    // are distinct.
    for (const Mapping& m : keyMap) {
        if (Key.unicode() != m.character) continue;
        // Set before the handler runs, so keyFeedback draws the key down and starts buttimer
        // instead of releasing it at once.
        KeyFlash = true;
        (this->*m.handler)(this->*m.button);
        return true;
    }
    return false;
}

// Reached from equalEvent on each FocusIn that "=" receives.
void TForm1::equalEnter(QObject*) {
    calcfocusClick(equal);
}

// Clears KeyFlash so a later mouse click releases its key at once. Only the first key found down,
// in this order, is released.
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

// Copies the display text exactly as Calculator formats it.
void TForm1::CopymClick(QObject*) {
    // An empty selection copies nothing: the clipboard keeps what it held.
    const std::string& text = calculator.displayText();
    if (!text.empty()) QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

// Example: with a 60 MB text on the clipboard, only the first 2 × MaxPastedDigits UTF-16 units are
// turned into UTF-8.
void TForm1::PastemClick(QObject*) {
    // Only the first characters can matter: at most MaxPastedDigits of them, each one or two
    // UTF-16 units. A huge clipboard is not converted as a whole.
    const QString text = QGuiApplication::clipboard()->text();
    const QByteArray head = QStringView(text).left(2 * Calculator::MaxPastedDigits).toUtf8();
    // head lives until this function returns, and calculate runs the lambda before that, so the
    // pointer passed to Paste stays valid for the whole call.
    calculate(*this, [&](Calculator& c) { c.Paste({head.constData(), std::size_t(head.size())}); });
}
