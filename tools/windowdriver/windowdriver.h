#pragma once

#include <QPoint>
#include <QString>

#include <stdexcept>
#include <string_view>

class QWidget;
class TForm1;

// Presses keys on a shown main window the way a user does: a left click on a calculator key,
// a left click or a right press on a conversion button, the "Paste" command of the
// calculator's Edit menu with text on the clipboard, a typed character to the focused control.
// Key names: "0".."9" "." "+" "-" "*" "/" "=" "%" "+/-" "sqrt" "1/x" "Back" "CE" "Clear"
// "MC" "MR" "MS" "M+" "M-" "Mx" "M/", a conversion button name with ":L" or ":R",
// "paste:TEXT", "type:X", "Enter", "Escape".
class WindowDriver {
public:
    explicit WindowDriver(TForm1& form) : form_(form) {}

    // Throws std::invalid_argument for an unknown key name, before anything is pressed.
    void press(std::string_view key);
    static bool isKnown(std::string_view key);

    // About 50 ms pass: each running timer of the window ticks once.
    void elapse();

    // Mouse actions on any widget of the window, at the widget's centre unless told.
    void click(QWidget* widget, Qt::MouseButton button = Qt::LeftButton);
    void mousePress(QWidget* widget, Qt::MouseButton button, QPoint at = {-1, -1});
    void mouseRelease(QWidget* widget, Qt::MouseButton button, QPoint at = {-1, -1});
    void doubleClick(QWidget* widget, Qt::MouseButton button);
    // A key to whatever control of the window has the focus.
    void typeKey(Qt::Key key, const QString& text = {}, Qt::KeyboardModifiers modifiers = {});

private:
    QPoint inWindow(QWidget* widget, QPoint at) const;
    QWidget* calculatorKey(std::string_view name) const;

    TForm1& form_;
};
