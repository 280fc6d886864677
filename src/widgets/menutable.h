#pragma once

#include "widgets/guard.h"
#include "widgets/menukeys.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>

#include <functional>
#include <span>

class Dialogs;

// One item of a menu as the class that owns it (a pane of the window, or the window) lists it:
// the menu it goes into and the field that keeps it, both the owner's, its name (the field's,
// which becomes the item's object name), caption (marked for translation in the owner's
// context, QT_TR_NOOP) and key, and the owner's handler. The handler
// gets the item as Sender; a checkable item's mark is the handler's to set, as Qt's own flip is
// undone first.
template <class Owner> struct MenuItem {
    QMenu* Owner::*menu;
    QAction* Owner::*field;
    const char* name;
    const char* caption;
    QKeySequence key; // empty: none
    void (Owner::*handler)(QObject*);
    bool checkable = false;
};

// Adds the items to their menus in order, each wired to its handler through the guard and its
// key routed through keys. onClickOf gives the OnClick of an item's menu, which runs before the
// item when its key is pressed, as it does when the menu opens (empty: none).
template <class Owner>
void addMenuItems(Owner& owner, std::span<const MenuItem<Owner>> items, Dialogs& dialogs,
                  MenuKeyRouter& keys,
                  const std::function<std::function<void()>(QMenu*)>& onClickOf = {}) {
    for (const MenuItem<Owner>& item : items) {
        QMenu* menu = owner.*item.menu;
        QAction* action = menu->addAction(Owner::tr(item.caption));
        action->setObjectName(QString::fromLatin1(item.name));
        owner.*item.field = action;
        action->setCheckable(item.checkable);
        QObject::connect(action, &QAction::triggered, &owner,
                         guard(dialogs, [&owner, action, checkable = item.checkable,
                                         handler = item.handler](bool checked) {
                             if (checkable) action->setChecked(!checked);
                             (owner.*handler)(action);
                         }));
        if (!item.key.isEmpty()) keys.add(item.key, action, onClickOf ? onClickOf(menu) : nullptr);
    }
}
