#include "tools/windowdriver/windowdriver.h"

#include "shell/zarvelf.h"

#include "widgets/speedbutton.h"
#include "widgets/timer.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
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
        const QString text = QString::fromUtf8(key.substr(5));
        const QChar c = text.at(0);
        const Qt::Key code = c.isLetter() ? Qt::Key(c.toUpper().unicode()) : Qt::Key(c.unicode());
        typeKey(code, text);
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
