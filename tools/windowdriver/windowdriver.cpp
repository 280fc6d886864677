/*
 * Drives the main window with synthetic input: named calculator and conversion keys become clicks,
 * right presses, clipboard pastes or typed keys, and typed text becomes a press and release per
 * character sent to the focused widget. Mouse events go to the top-level window's handle at the
 * widget's point mapped into that window, so Qt routes them as it routes real clicks. Choosing a
 * menu item emits the owning menus' show and hide signals around the trigger, so handlers that
 * enable or disable items run before the item is tested.
 */
#include "tools/windowdriver/windowdriver.h"

#include "conversion/conversion.h"
#include "shell/zarvelf.h"
#include "widgets/speedbutton.h"
#include "widgets/timer.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <map>
#include <string>

namespace {

// The calculator's keys by key name: the object name of each key's control.
const std::map<std::string, const char*, std::less<>>& keyControls() {
    // Built once on first use; std::less<> lets find and contains take a string_view without
    // building a std::string.
    static const std::map<std::string, const char*, std::less<>> controls = {
        {"0", "zero"},    {"1", "one"},     {"2", "two"},       {"3", "three"},   {"4", "four"},
        {"5", "five"},    {"6", "six"},     {"7", "seven"},     {"8", "eight"},   {"9", "nine"},
        {".", "dot"},     {"+", "plus"},    {"-", "minus"},     {"*", "mult"},    {"/", "divide"},
        {"=", "equal"},   {"%", "percent"}, {"+/-", "+/-"},     {"sqrt", "sqrt"}, {"1/x", "1/x"},
        {"Back", "Back"}, {"CE", "CE"},     {"Clear", "clear"}, {"MC", "MC"},     {"MR", "MR"},
        {"MS", "MS"},     {"M+", "M+"},     {"M-", "M-"},       {"Mx", "Mx"},     {"M/", "M/"},
    };
    return controls;
}

// A conversion key: the button's name and its side, or an empty name.
std::pair<std::string_view, char> conversionKey(std::string_view key) {
    // Needs at least one name character before ":L" or ":R": "x:R" gives {"x", 'R'}, while ":R" or
    // "x:Q" gives an empty name.
    if (key.size() < 3 || key[key.size() - 2] != ':') return {};
    const char side = key.back();
    if (side != 'L' && side != 'R') return {};
    return {key.substr(0, key.size() - 2), side};
}

// The text a keyboard sends with a key: none while Ctrl, Alt or Meta is held.
QString keyText(QKeyCombination key) {
    // Ctrl, Alt or Meta chords carry no text, so a shortcut such as Ctrl+S is not also typed as a
    // letter.
    const Qt::KeyboardModifiers modifiers = key.keyboardModifiers();
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return {};
    switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QStringLiteral("\r");
    case Qt::Key_Tab:
        return QStringLiteral("\t");
    case Qt::Key_Backspace:
        return QStringLiteral("\b");
    case Qt::Key_Escape:
        return QString(QChar(27));
    case Qt::Key_Delete:
        return QString(QChar(127));
    default:
        break;
    }
    const int code = key.key();
    // Only printable Latin-1 codes, 0x20 to 0x7e and 0xa0 to 0xff, carry text; other keys carry
    // none.
    if (code < 0x20 || code > 0xff || (code > 0x7e && code < 0xa0)) return {};
    const QChar c(code);
    // Qt's letter key codes are upper case, so Key_A without Shift sends "a" and with Shift "A".
    return QString(modifiers & Qt::ShiftModifier ? c : c.toLower());
}

bool isConversionName(std::string_view name) {
    return findConversion(name) != nullptr;
}

} // namespace

// "type:" must be followed by exactly one UTF-16 unit: "type:é" is known, but a character outside
// the BMP counts two and is refused.
bool WindowDriver::isKnown(std::string_view key) {
    if (keyControls().contains(key)) return true;
    if (key.starts_with("paste:") || key == "Enter" || key == "Escape") return true;
    if (key.starts_with("type:")) return QString::fromUtf8(key.substr(5)).size() == 1;
    return isConversionName(conversionKey(key).first);
}

QWidget* WindowDriver::calculatorKey(std::string_view name) const {
    const auto it = keyControls().find(name);
    return it == keyControls().end() ? nullptr : control(it->second);
}

// Checks the name first so an unknown key throws before anything is pressed; calculator names are
// tried before the prefixes.
void WindowDriver::press(std::string_view key) {
    if (!isKnown(key)) throw std::invalid_argument("unknown key " + std::string(key));
    if (QWidget* widget = calculatorKey(key)) {
        click(widget);
    } else if (key.starts_with("paste:")) {
        QApplication::clipboard()->setText(QString::fromUtf8(key.substr(6)));
        // The action is triggered directly, so no menu opening or closing handler runs as it does
        // through choose.
        menuItem("Pastem")->trigger();
    } else if (key.starts_with("type:")) {
        typeText(QString::fromUtf8(key.substr(5)));
    } else if (key == "Enter") {
        typeKey(Qt::Key_Return, QStringLiteral("\r"));
    } else if (key == "Escape") {
        typeKey(Qt::Key_Escape, QString(QChar(27)));
    } else {
        const auto [name, side] = conversionKey(key);
        QWidget* button = control(QString::fromUtf8(name));
        if (side == 'L') {
            click(button);
        } else {
            mousePress(button, Qt::RightButton);
            mouseRelease(button, Qt::RightButton);
        }
    }
}

// Both named timers must exist, since control throws for a missing one.
void WindowDriver::elapse() {
    for (const char* name : {"buttimer", "convtimer"})
        control<TTimer>(name)->tick();
}

QPoint WindowDriver::inWindow(QWidget* widget, QPoint at) const {
    // (-1, -1) stands for the widget's centre.
    if (at == QPoint(-1, -1)) at = widget->rect().center();
    return widget->mapTo(widget->window(), at);
}

void WindowDriver::click(QWidget* widget, Qt::MouseButton button) {
    mousePress(widget, button);
    mouseRelease(widget, button);
}

void WindowDriver::mousePress(QWidget* widget, Qt::MouseButton button, QPoint at) {
    QTest::mousePress(widget->window()->windowHandle(), button, {}, inWindow(widget, at));
}

void WindowDriver::mouseRelease(QWidget* widget, Qt::MouseButton button, QPoint at) {
    QTest::mouseRelease(widget->window()->windowHandle(), button, {}, inWindow(widget, at));
}

void WindowDriver::doubleClick(QWidget* widget, Qt::MouseButton button) {
    QTest::mouseDClick(widget->window()->windowHandle(), button, {}, inWindow(widget, {-1, -1}));
}

void WindowDriver::typeKey(Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers) {
    // With no focused widget the key goes to the main form itself.
    QWidget* target = QApplication::focusWidget();
    if (!target) target = &form_;
    QTest::sendKeyEvent(QTest::Press, target, key, text, modifiers);
    QTest::sendKeyEvent(QTest::Release, target, key, text, modifiers);
}

void WindowDriver::typeKey(QKeyCombination key) {
    typeKey(key.key(), keyText(key), key.keyboardModifiers());
}

void WindowDriver::typeText(const QString& text) {
    for (char32_t c : text.toUcs4())
        typeCharacter(c);
}

void WindowDriver::typeCharacter(char32_t character) {
    // "\t" goes as Ctrl+Tab, which carries no text because keyText drops text under Ctrl.
    if (character == U'\n') return typeKey(Qt::Key_Return, QStringLiteral("\r"));
    if (character == U'\t') return typeKey(QKeyCombination(Qt::ControlModifier, Qt::Key_Tab));
    // Letter keys carry the upper case code whatever the text, as on a keyboard.
    typeKey(Qt::Key(QChar::toUpper(character)), QString::fromUcs4(&character, 1));
}

void WindowDriver::start(TForm1& form) {
    form.show();
    form.activateWindow();
    QApplication::processEvents();
    QApplication::processEvents();
}

void WindowDriver::focusByClick(QWidget* widget) {
    // A click activates the window it falls in (the main window, while the find window is
    // open), then focuses the control.
    QWidget* window = widget->window();
    // Activation is forced only when another window is active, so clicking within the active
    // window just moves the focus.
    if (QApplication::activeWindow() != window) {
        window->activateWindow();
        QApplication::setActiveWindow(window);
    }
    widget->setFocus(Qt::MouseFocusReason);
}

QAction* WindowDriver::menuItem(std::string_view name) const {
    // An empty name returns nullptr without a search; findChild searches every descendant of the
    // form.
    return name.empty() ? nullptr
                        : form_.findChild<QAction*>(QString::fromUtf8(name.data(), name.size()));
}

void WindowDriver::choose(QAction* item) {
    // The menus holding the item open and close around the click, as on screen.
    QList<QMenu*> menus;
    // Every owning menu is collected first so all of them emit aboutToShow before any of them
    // closes.
    for (QObject* owner : item->associatedObjects())
        if (auto* menu = qobject_cast<QMenu*>(owner)) menus << menu;
    for (QMenu* menu : menus)
        Q_EMIT menu->aboutToShow();
    for (QMenu* menu : menus) {
        // A pop-up that a step opened on screen (the colour pop-up) closes as on a click.
        if (menu->isVisible())
            menu->hide();
        else
            Q_EMIT menu->aboutToHide();
    }
    // An item that a menu's opening handler disabled is silently not triggered.
    if (item->isEnabled()) item->trigger();
}
