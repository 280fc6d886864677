#pragma once

#include "shell/zarvelf.h"

#include <QKeyCombination>
#include <QPoint>
#include <QString>

#include <stdexcept>
#include <string_view>

class QAction;
class QWidget;

// Presses keys on a shown main window the way a user does: a left click on a calculator key,
// a left click or a right press on a conversion button, the "Paste" command of the
// calculator's Edit menu with text on the clipboard, a typed character to the focused control.
// Key names: "0".."9" "." "+" "-" "*" "/" "=" "%" "+/-" "sqrt" "1/x" "Back" "CE" "Clear"
// "MC" "MR" "MS" "M+" "M-" "Mx" "M/", a conversion button name with ":L" or ":R",
// "paste:TEXT", "type:X", "Enter", "Escape". The Scratchpad's driver types into the editor and
// chooses menu items with the same events.
class WindowDriver {
public:
    explicit WindowDriver(TForm1& form) : form_(form) {}

    // Shows the window as the program does and lets it finish starting: it is shown in one turn
    // of the event loop, the remembered notes come in the next.
    static void start(TForm1& form);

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
    // The same, carrying the text a keyboard sends with that key.
    void typeKey(QKeyCombination key);
    // Types text key by key to the focused control: "\n" is Return, "\t" is Ctrl+Tab (the key
    // that types a tab in the Scratchpad; Tab moves the focus).
    void typeText(const QString& text);
    // The keyboard focus to widget as a mouse click gives it, without the click's other effects
    // (the caret of an editor stays where it is).
    void focusByClick(QWidget* widget);

    // The window's control or timer of this name: the name the window's parts give it, the
    // field's ("equal", "editor", "incm", "buttimer"), or for a key with a caption of words or
    // symbols, the caption ("MC", "sqrt", "+/-"). Throws std::invalid_argument when there is
    // none of that type.
    template <class T = QWidget> T* control(const QString& name) const {
        return controlOf<T>(form_, name);
    }
    template <class T = QWidget> static T* controlOf(const TForm1& form, const QString& name) {
        if (T* found = form.findChild<T*>(name)) return found;
        throw std::invalid_argument("no control named " + name.toStdString());
    }
    // The menu item with this field name ("opene", "cute", "About1", "cutp"...), or nullptr.
    QAction* menuItem(std::string_view name) const;
    // Chooses item as a click in its open menu does: the menu's opening handler runs first,
    // then the item is triggered if it is enabled by then.
    void choose(QAction* item);

private:
    QPoint inWindow(QWidget* widget, QPoint at) const;
    QWidget* calculatorKey(std::string_view name) const;
    void typeCharacter(char32_t character);

    TForm1& form_;
};
