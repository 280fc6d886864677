#include "tools/windowdriver/windowdriver.h"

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

using KeyField = QWidget* (*)(TForm1&);

const std::map<std::string, KeyField, std::less<>>& keyFields() {
    static const std::map<std::string, KeyField, std::less<>> fields = {
        {"0", [](TForm1& f) -> QWidget* { return f.zero; }},
        {"1", [](TForm1& f) -> QWidget* { return f.one; }},
        {"2", [](TForm1& f) -> QWidget* { return f.two; }},
        {"3", [](TForm1& f) -> QWidget* { return f.three; }},
        {"4", [](TForm1& f) -> QWidget* { return f.four; }},
        {"5", [](TForm1& f) -> QWidget* { return f.five; }},
        {"6", [](TForm1& f) -> QWidget* { return f.six; }},
        {"7", [](TForm1& f) -> QWidget* { return f.seven; }},
        {"8", [](TForm1& f) -> QWidget* { return f.eight; }},
        {"9", [](TForm1& f) -> QWidget* { return f.nine; }},
        {".", [](TForm1& f) -> QWidget* { return f.dot; }},
        {"+", [](TForm1& f) -> QWidget* { return f.plus; }},
        {"-", [](TForm1& f) -> QWidget* { return f.minus; }},
        {"*", [](TForm1& f) -> QWidget* { return f.mult; }},
        {"/", [](TForm1& f) -> QWidget* { return f.divide; }},
        {"=", [](TForm1& f) -> QWidget* { return f.equal; }},
        {"%", [](TForm1& f) -> QWidget* { return f.percent; }},
        {"+/-", [](TForm1& f) -> QWidget* { return f.negate; }},
        {"sqrt", [](TForm1& f) -> QWidget* { return f.squroot; }},
        {"1/x", [](TForm1& f) -> QWidget* { return f.oneover; }},
        {"Back", [](TForm1& f) -> QWidget* { return f.back; }},
        {"CE", [](TForm1& f) -> QWidget* { return f.ce; }},
        {"Clear", [](TForm1& f) -> QWidget* { return f.clear; }},
        {"MC", [](TForm1& f) -> QWidget* { return f.mc; }},
        {"MR", [](TForm1& f) -> QWidget* { return f.mr; }},
        {"MS", [](TForm1& f) -> QWidget* { return f.ms; }},
        {"M+", [](TForm1& f) -> QWidget* { return f.mplus; }},
        {"M-", [](TForm1& f) -> QWidget* { return f.mminus; }},
        {"Mx", [](TForm1& f) -> QWidget* { return f.mmult; }},
        {"M/", [](TForm1& f) -> QWidget* { return f.mdivide; }},
    };
    return fields;
}

// A conversion key: the button's name and its side, or an empty name.
std::pair<std::string_view, char> conversionKey(std::string_view key) {
    if (key.size() < 3 || key[key.size() - 2] != ':') return {};
    const char side = key.back();
    if (side != 'L' && side != 'R') return {};
    return {key.substr(0, key.size() - 2), side};
}

// The menu bar's items by field name.
const std::map<std::string, QAction * TForm1::*, std::less<>>& menuFields() {
#define ZARVEL_ITEM(name) {#name, &TForm1::name},
    // clang-format off
    static const std::map<std::string, QAction * TForm1::*, std::less<>> fields = {
        ZARVEL_ITEM(opene) ZARVEL_ITEM(savee) ZARVEL_ITEM(savease) ZARVEL_ITEM(closee)
        ZARVEL_ITEM(printe) ZARVEL_ITEM(PrintSetup1) ZARVEL_ITEM(exite)
        ZARVEL_ITEM(Copym) ZARVEL_ITEM(Pastem)
        ZARVEL_ITEM(undoe) ZARVEL_ITEM(cute) ZARVEL_ITEM(copye) ZARVEL_ITEM(pastee)
        ZARVEL_ITEM(deletee) ZARVEL_ITEM(selectalle) ZARVEL_ITEM(fonte) ZARVEL_ITEM(finde)
        ZARVEL_ITEM(findnexte) ZARVEL_ITEM(replacee)
        ZARVEL_ITEM(calcfocus) ZARVEL_ITEM(edfocus) ZARVEL_ITEM(showhints) ZARVEL_ITEM(Help1)
        ZARVEL_ITEM(About1)
    };
    // clang-format on
#undef ZARVEL_ITEM
    return fields;
}

// The text a keyboard sends with a key: none while Ctrl, Alt or Meta is held.
QString keyText(QKeyCombination key) {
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
    if (code < 0x20 || code > 0xff || (code > 0x7e && code < 0xa0)) return {};
    const QChar c(code);
    return QString(modifiers & Qt::ShiftModifier ? c : c.toLower());
}

bool isConversionName(std::string_view name) {
#define ZARVEL_NAME(n) #n,
    static const std::string_view names[] = {ZARVEL_CONVERSION_BUTTONS(ZARVEL_NAME)};
#undef ZARVEL_NAME
    return std::find(std::begin(names), std::end(names), name) != std::end(names);
}

} // namespace

bool WindowDriver::isKnown(std::string_view key) {
    if (keyFields().contains(key)) return true;
    if (key.starts_with("paste:") || key == "Enter" || key == "Escape") return true;
    if (key.starts_with("type:")) return QString::fromUtf8(key.substr(5)).size() == 1;
    return isConversionName(conversionKey(key).first);
}

QWidget* WindowDriver::calculatorKey(std::string_view name) const {
    const auto it = keyFields().find(name);
    return it == keyFields().end() ? nullptr : it->second(form_);
}

void WindowDriver::press(std::string_view key) {
    if (!isKnown(key)) throw std::invalid_argument("unknown key " + std::string(key));
    if (QWidget* widget = calculatorKey(key)) {
        click(widget);
    } else if (key.starts_with("paste:")) {
        QApplication::clipboard()->setText(QString::fromUtf8(key.substr(6)));
        form_.Pastem->trigger();
    } else if (key.starts_with("type:")) {
        typeText(QString::fromUtf8(key.substr(5)));
    } else if (key == "Enter") {
        typeKey(Qt::Key_Return, QStringLiteral("\r"));
    } else if (key == "Escape") {
        typeKey(Qt::Key_Escape, QString(QChar(27)));
    } else {
        const auto [name, side] = conversionKey(key);
        auto* button = form_.findChild<QWidget*>(QString::fromUtf8(name));
        if (side == 'L') {
            click(button);
        } else {
            mousePress(button, Qt::RightButton);
            mouseRelease(button, Qt::RightButton);
        }
    }
}

void WindowDriver::elapse() {
    for (TTimer* timer : {form_.buttimer, form_.convtimer})
        timer->tick();
}

QPoint WindowDriver::inWindow(QWidget* widget, QPoint at) const {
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
    if (QApplication::activeWindow() != window) {
        window->activateWindow();
        QApplication::setActiveWindow(window);
    }
    widget->setFocus(Qt::MouseFocusReason);
}

QAction* WindowDriver::menuItem(std::string_view name) const {
    const auto it = menuFields().find(name);
    return it == menuFields().end() ? nullptr : form_.*it->second;
}

void WindowDriver::choose(QAction* item) {
    // The menus holding the item open and close around the click, as on screen.
    QList<QMenu*> menus;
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
    if (item->isEnabled()) item->trigger();
}
