/*
 * Tests that a key registered with MenuKeyRouter goes to its menu item and not to the control that
 * has focus. Each parameterised case builds a MenuWindow, focuses one of its controls and presses
 * a key. It then compares the log of menu OnClick calls and item triggers, and checks whether the
 * control's text changed. In MenuWindow, Delete and Ctrl+C are routed to items through an OnClick
 * lambda that sets whether the items are enabled, so the cases can show that OnClick runs before
 * the item is tested. The remaining tests cover throwing handlers reported through
 * ScriptedDialogs, keys in another window, and modal dialogs and popups, which keep the keys.
 */
#include "common/apperror.h"
#include "tests/support/scripteddialogs.h"
#include "widgets/dialogs.h"
#include "widgets/menukeys.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace {

// A window with an editor, a one-line box and a button, and the "Edit" menu's Delete and
// Copy items on Del and Ctrl+C; the menu's OnClick enables the items as told.
class MenuWindow {
public:
    // Every control and action below has the window as its parent, so they are all destroyed with
    // it.
    QWidget window;
    QTextEdit* editor = new QTextEdit(&window);
    QLineEdit* line = new QLineEdit(&window);
    QPushButton* equal = new QPushButton("=", &window);
    QAction* deleteItem = new QAction("&Delete", &window);
    QAction* copyItem = new QAction("&Copy", &window);
    MenuKeyRouter* router = new MenuKeyRouter(&window);
    ScriptedDialogs dialogs;
    // Gets "menu" on each OnClick call and "delete" or "copy" on each trigger, in that order; the
    // tests compare the whole list.
    QStringList log;
    // Read by the OnClick lambda when the key arrives, not when the window is built, so a test can
    // change it before pressing.
    bool itemsEnabled = true;

    // Both the editor and the line start with "abc" selected, so a Delete that reached either one
    // would change its text.
    MenuWindow() {
        Dialogs::attach(&window, &dialogs);
        window.resize(300, 200);
        editor->setGeometry(0, 0, 300, 100);
        line->setGeometry(0, 110, 100, 22);
        equal->setGeometry(0, 140, 40, 25);
        editor->setPlainText("abc");
        editor->selectAll();
        line->setText("abc");
        line->selectAll();
        // Enables or disables both items on every call, which mirrors a menu refreshing its items
        // before it opens.
        auto menuOnClick = [this] {
            log << "menu";
            deleteItem->setEnabled(itemsEnabled);
            copyItem->setEnabled(itemsEnabled);
        };
        QObject::connect(deleteItem, &QAction::triggered, deleteItem, [this] { log << "delete"; });
        QObject::connect(copyItem, &QAction::triggered, copyItem, [this] { log << "copy"; });
        // The tests below expect add to give the item this key as its shortcut with a widget-only
        // context, and to call OnClick before the item fires.
        router->add(QKeySequence(Qt::Key_Delete), deleteItem, menuOnClick);
        router->add(QKeySequence(Qt::CTRL | Qt::Key_C), copyItem, menuOnClick);
        window.show();
        window.activateWindow();
        // The key clicks go to the window handle, and focus only takes effect in an active window.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        // A known clipboard text lets the parameterised test see whether Ctrl+C copied the
        // selection behind the router's back.
        QApplication::clipboard()->setText("clipboard before");
    }

    // Any name other than "editor" or "line" gives the "=" button.
    QWidget* widget(const QString& name) {
        if (name == "editor") return editor;
        if (name == "line") return line;
        return equal;
    }
    QString text(QWidget* w) const {
        if (w == editor) return editor->toPlainText();
        if (w == line) return line->text();
        return equal->text();
    }
    // The key goes to the window handle the way a real keystroke does, not straight to the widget;
    // KeySentStraightToTheWidgetIsRouted covers the direct case.
    void press(QKeyCombination key) {
        QTest::keyClick(window.windowHandle(), key.key(), key.keyboardModifiers());
    }
};

// One routing case: the control to focus, the key, whether OnClick enables the items, and the log
// expected afterwards.
struct KeyCase {
    const char* name;
    const char* focus;
    QKeyCombination key;
    bool itemsEnabled;
    QStringList log;
    bool textKept; // the focused control did not get the key
};

// Keeps the test names readable in listings.
void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << c.name;
}

class MenuKeys : public testing::TestWithParam<KeyCase> {};

TEST_P(MenuKeys, ReachTheMenuNotTheFocusedControl) {
    const KeyCase& c = GetParam();
    MenuWindow w;
    w.itemsEnabled = c.itemsEnabled;
    QWidget* focus = w.widget(c.focus);
    focus->setFocus();
    ASSERT_TRUE(focus->hasFocus());
    const QString before = w.text(focus);
    w.press(c.key);
    EXPECT_EQ(w.log, c.log);
    EXPECT_EQ(w.text(focus) == before, c.textKept) << qPrintable(w.text(focus));
    // An empty log means the key reached the control, which may legitimately change the clipboard,
    // so the clipboard is checked only when the router took the key.
    if (!c.log.isEmpty()) {
        EXPECT_EQ(QApplication::clipboard()->text(), "clipboard before");
    }
}

// A disabled item still logs "menu" and still keeps the text, so the key is consumed even when
// nothing fires. Keypad Delete counts as Delete, but Shift+Delete, Backspace and X pass through to
// the control.
const KeyCase KeyCases[] = {
    {"DelInEditor", "editor", Qt::Key_Delete, true, {"menu", "delete"}, true},
    {"DelInEditorDisabled", "editor", Qt::Key_Delete, false, {"menu"}, true},
    {"CtrlCInEditor", "editor", Qt::CTRL | Qt::Key_C, true, {"menu", "copy"}, true},
    {"CtrlCInEditorDisabled", "editor", Qt::CTRL | Qt::Key_C, false, {"menu"}, true},
    {"DelInLine", "line", Qt::Key_Delete, true, {"menu", "delete"}, true},
    {"DelInLineDisabled", "line", Qt::Key_Delete, false, {"menu"}, true},
    {"CtrlCInLine", "line", Qt::CTRL | Qt::Key_C, true, {"menu", "copy"}, true},
    {"DelOnButton", "equal", Qt::Key_Delete, true, {"menu", "delete"}, true},
    {"KeypadDelInEditor",
     "editor",
     Qt::KeypadModifier | Qt::Key_Delete,
     true,
     {"menu", "delete"},
     true},
    {"OtherKeyReachesEditor", "editor", Qt::Key_X, true, {}, false},
    {"BackspaceReachesEditor", "editor", Qt::Key_Backspace, true, {}, false},
    {"ShiftDelIsNotDel", "line", Qt::SHIFT | Qt::Key_Delete, true, {}, false},
};

INSTANTIATE_TEST_SUITE_P(Keys, MenuKeys, testing::ValuesIn(KeyCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The item starts disabled, but OnClick enables it, and the delete still fires. This shows the
// router asks OnClick first and only then checks whether the item is enabled.
TEST(MenuKeyRouter, MenuOnClickDecidesBeforeTheItemIsTested) {
    MenuWindow w;
    w.deleteItem->setEnabled(false);
    w.editor->setFocus();
    w.press(Qt::Key_Delete);
    EXPECT_EQ(w.log, (QStringList{"menu", "delete"}));
}

// The items' texts stay unchanged, and because their context is WidgetShortcut, Qt does not fire
// them as window shortcuts; each case above logs a single trigger.
TEST(MenuKeyRouter, ItemShowsTheKeyAsAShortcutThatNeverFiresItself) {
    MenuWindow w;
    EXPECT_EQ(w.deleteItem->text(), "&Delete");
    EXPECT_EQ(w.copyItem->text(), "&Copy");
    EXPECT_EQ(w.deleteItem->shortcut(), QKeySequence(Qt::Key_Delete));
    EXPECT_EQ(w.copyItem->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));
    for (QAction* item : {w.deleteItem, w.copyItem})
        EXPECT_EQ(item->shortcutContext(), Qt::WidgetShortcut);
}

// The router reports the error from OnClick with a full stop added, does not trigger the item, and
// keeps the key from the line, whose text stays "abc".
TEST(MenuKeyRouter, ThrowingMenuOnClickIsReportedAndTheKeyConsumed) {
    MenuWindow w;
    auto* find = new QAction("&Find...", &w.window);
    QObject::connect(find, &QAction::triggered, find, [&] { w.log << "find"; });
    w.router->add(QKeySequence(Qt::CTRL | Qt::Key_F), find,
                  [] { throw AppError("Out of system resources"); });
    w.line->setFocus();
    w.press(Qt::CTRL | Qt::Key_F);
    EXPECT_EQ(w.dialogs.errorReports(), QStringList{"Out of system resources."});
    EXPECT_TRUE(w.log.isEmpty());
    EXPECT_EQ(w.line->text(), "abc");
}

TEST(MenuKeyRouter, ThrowingItemIsReported) {
    MenuWindow w;
    auto* help = new QAction("&Help", &w.window);
    // Wired as the window wires its items: a slot must not throw into QAction::activate, which
    // Qt builds without exception support, so the unwinding would skip its cleanup.
    QObject::connect(help, &QAction::triggered, help,
                     guard(w.dialogs, [] { throw AppError("No help"); }));
    // Registered without an OnClick, so the item is triggered directly.
    w.router->add(QKeySequence(Qt::Key_F1), help);
    w.editor->setFocus();
    w.press(Qt::Key_F1);
    EXPECT_EQ(w.dialogs.errorReports(), QStringList{"No help."});
}

// Delete in an unrelated window is left alone: that window's line loses its selected text, and w's
// log stays empty.
TEST(MenuKeyRouter, OtherWindowsKeepTheirKeys) {
    MenuWindow w;
    QWidget other;
    auto* otherLine = new QLineEdit("abc", &other);
    otherLine->selectAll();
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    otherLine->setFocus();
    QTest::keyClick(other.windowHandle(), Qt::Key_Delete);
    EXPECT_TRUE(w.log.isEmpty());
    EXPECT_EQ(otherLine->text(), "");
}

// Even a key sent to the editor itself, bypassing the window handle, is routed to the item and
// leaves the editor's text alone.
TEST(MenuKeyRouter, KeySentStraightToTheWidgetIsRouted) {
    MenuWindow w;
    w.editor->setFocus();
    QTest::keyClick(w.editor, Qt::Key_Delete);
    EXPECT_EQ(w.log, (QStringList{"menu", "delete"}));
    EXPECT_EQ(w.editor->toPlainText(), "abc");
}

// While a modal dialog is active, the router does not act on a key sent to the main window's line.
TEST(MenuKeyRouter, ModalDialogKeepsTheKeys) {
    MenuWindow w;
    w.line->setFocus();
    QDialog dialog(&w.window);
    dialog.setModal(true);
    dialog.show();
    ASSERT_EQ(QApplication::activeModalWidget(), &dialog);
    QTest::keyClick(w.line, Qt::Key_Delete);
    EXPECT_TRUE(w.log.isEmpty());
    dialog.close();
}

// While a popup menu is open, the router likewise leaves the key alone.
TEST(MenuKeyRouter, OpenPopupMenuKeepsTheKeys) {
    MenuWindow w;
    w.line->setFocus();
    QMenu popup(&w.window);
    popup.addAction("Item");
    popup.popup(w.window.mapToGlobal(QPoint(10, 10)));
    ASSERT_EQ(QApplication::activePopupWidget(), &popup);
    QTest::keyClick(w.line, Qt::Key_Delete);
    EXPECT_TRUE(w.log.isEmpty());
    popup.close();
}

} // namespace
