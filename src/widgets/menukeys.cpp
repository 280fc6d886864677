#include "widgets/menukeys.h"

#include "widgets/dialogs.h"

#include <QApplication>
#include <QKeyEvent>

MenuKeyRouter::MenuKeyRouter(QWidget* window) : QObject(window), window_(window) {
    qApp->installEventFilter(this);
}

MenuKeyRouter::~MenuKeyRouter() {
    if (qApp) qApp->removeEventFilter(this);
}

void MenuKeyRouter::add(const QKeySequence& key, QAction* item, std::function<void()> menuOnClick) {
    if (key.isEmpty() || !item) return;
    // The shortcut is for the menu, which shows it beside the caption, and for assistive
    // technology, which offers it as the item's key binding (the caption stays the item's
    // name). It never fires itself: a menu item's widget shortcut would need the menu bar to
    // have the focus, and there too the filter below takes the key first.
    item->setShortcut(key);
    item->setShortcutContext(Qt::WidgetShortcut);
    entries_.push_back({key[0], item, std::move(menuOnClick)});
}

QKeyCombination MenuKeyRouter::combinationOf(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers =
        event.modifiers() &
        (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    return QKeyCombination(modifiers, Qt::Key(event.key()));
}

const MenuKeyRouter::Entry* MenuKeyRouter::find(QKeyCombination key) const {
    for (const Entry& entry : entries_)
        if (entry.key == key) return &entry;
    return nullptr;
}

bool MenuKeyRouter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || !window_ || widget->window() != window_) return false;
    if (QApplication::activePopupWidget() || QApplication::activeModalWidget()) return false;
    auto* keyEvent = static_cast<QKeyEvent*>(event);
    const Entry* entry = find(combinationOf(*keyEvent));
    if (!entry) return false;
    // Taking the override keeps the key from the editor's own bindings and from any shortcut;
    // the key then comes back as a key press to the focused widget, and is run here.
    keyEvent->accept();
    if (event->type() == QEvent::KeyPress) run(*entry);
    return true;
}

void MenuKeyRouter::run(const Entry& entry) {
    // Copies: a handler may register keys or delete the item.
    const QPointer<QAction> item = entry.item;
    const std::function<void()> menuOnClick = entry.menuOnClick;
    Dialogs* dialogs = Dialogs::of(window_);
    if (menuOnClick && !guarded(dialogs, menuOnClick)) return;
    if (item && item->isEnabled()) guarded(dialogs, [&item] { item->trigger(); });
}
