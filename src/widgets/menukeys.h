#pragma once

#include <QAction>
#include <QKeyCombination>
#include <QKeySequence>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <vector>

// Menu shortcut keys that act for the whole window before the focused control sees them,
// editors included (they would otherwise claim Ctrl+C, Del and the like through
// ShortcutOverride, and a QAction shortcut would never fire). For a registered key pressed
// anywhere in the window: the menu's OnClick runs first, then the item is triggered if it is
// enabled now, and the key is consumed either way. The QAction shortcut is only shown.
// Keys meant for an open popup menu or a modal dialog are left alone.
// Handlers run guarded, reporting to the Dialogs attached to the window. The item's own slots
// must still be connected through guard() (dialogs.h): QAction::activate, which they are called
// from, is built without exception support and an exception leaving a slot would skip its
// cleanup (a leaked QPointer guard).
class MenuKeyRouter : public QObject {
    Q_OBJECT
public:
    // Filters the application's events for window's widgets; a child of window.
    explicit MenuKeyRouter(QWidget* window);
    ~MenuKeyRouter() override;

    // Routes key (its first chord; Shift, Ctrl, Alt and Meta must match exactly) to item.
    // menuOnClick is the OnClick of the menu holding item (for nested menus, one function that
    // runs them outermost first). The item gets the key as a shortcut that the menu shows and
    // that never fires of itself; its text stays the caption. The first item registered for a
    // key wins.
    void add(const QKeySequence& key, QAction* item, std::function<void()> menuOnClick = {});

    // The key of a key event as it is matched: keypad and group modifiers left out.
    static QKeyCombination combinationOf(const QKeyEvent& event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Entry {
        QKeyCombination key;
        QPointer<QAction> item;
        std::function<void()> menuOnClick;
    };
    const Entry* find(QKeyCombination key) const;
    void run(const Entry& entry);

    QPointer<QWidget> window_;
    std::vector<Entry> entries_;
};
