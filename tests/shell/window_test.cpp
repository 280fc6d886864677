/*
 * Drives the converter's main window through the WindowTest fixture and checks what a user would
 * see: layout, menus, focus, keyboard and mouse input, button flashes, clipboard use and error
 * reports. Most tests act through the fixture's driver and its keys helper, which take key names,
 * and read results back through displayText, focused and control lookups by object name. Pressed
 * buttons are held down by timers, so many tests call driver->elapse or a timer's tick to end the
 * flash before checking the raised state. One test builds its own window for each key sequence and
 * compares the display after every key with a separate Calculator engine fed the same key names.
 */
#include "tests/shell/windowfixture.h"

#include "common/apperror.h"

#include "tests/calculator/keyrun.h"
#include "tests/conversion/conversionkeys.h"

#include "conversion/conversion.h"
#include "widgets/hints.h"
#include "widgets/speedbutton.h"
#include "widgets/timer.h"
#include "widgets/updown.h"

#include <QAction>
#include <QClipboard>
#include <QGroupBox>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTextEdit>

namespace {

TEST_F(WindowTest, OpensWithItsCaptionLayoutAndFocus) {
    EXPECT_EQ(form->windowTitle(), "Zarvel Conversion Calculator");
    // The client area starts at its design size of 506 by 424; the resize and minimum-size tests
    // below rely on this figure.
    EXPECT_EQ(form->centralWidget()->size(), QSize(506, 424));
    // At start the equals button holds the focus, matching the checked Calculator focus item and
    // the unchecked Editor one.
    EXPECT_EQ(focused(), control<QPushButton>("equal"));
    EXPECT_TRUE(control<QAction>("calcfocus")->isChecked());
    EXPECT_FALSE(control<QAction>("edfocus")->isChecked());
    EXPECT_EQ(displayText(), "0");
    EXPECT_EQ(control<QLabel>("memlabel")->text(), "");
    EXPECT_EQ(control<QGroupBox>("edgroup")->title(), "Editor:");
    EXPECT_TRUE(control<QPushButton>("equal")->isDefault());

    // Each geometry is relative to the widget's own parent, so a button inside a group box, such
    // as horse, is placed from that box's corner and not from the client area.
    const struct {
        QWidget* widget;
        QRect geometry;
    } controls[] = {
        {control<QLabel>("display"), {13, 18, 162, 25}},
        {control<QPushButton>("Back"), {84, 60, 37, 25}},
        {control<TSpeedButton>("clear"), {169, 60, 38, 25}},
        {control<TSpeedButton>("seven"), {61, 96, 25, 25}},
        {control<TSpeedButton>("percent"), {181, 125, 25, 25}},
        {control<QPushButton>("1/x"), {181, 155, 25, 25}},
        {control<QPushButton>("equal"), {181, 185, 25, 25}},
        {control<QPushButton>("M/"), {32, 156, 25, 25}},
        {control<QGroupBox>("GroupBox1"), {4, 218, 181, 37}},
        {control<QGroupBox>("grpvolume"), {405, 4, 101, 97}},
        {control<QGroupBox>("grppower"), {330, 272, 173, 37}},
        {control<TSpeedButton>("horse"), {11, 14, 152, 17}},
        {control<TSpeedButton>("cuft"), {7, 45, 85, 16}},
        {control<QFrame>("editpanel"), {6, 282, 289, 37}},
        {control<QLineEdit>("fontsize"), {234, 6, 31, 23}},
        {control<QGroupBox>("edgroup"), {0, 319, 506, 105}},
    };
    // The object name on a failure tells which of the listed controls is out of place.
    for (const auto& c : controls)
        EXPECT_EQ(c.widget->geometry(), c.geometry) << c.widget->objectName().toStdString();
    // Conversion buttons sit inside their group boxes; incm belongs to the linear group, whose own
    // geometry is not in the table above.
    EXPECT_EQ(control<TSpeedButton>("incm")->parentWidget(), control<QGroupBox>("grplinear"));
    EXPECT_EQ(control<TSpeedButton>("incm")->caption(), "In<->Cm");
}

// Grows the window by 120 by 80 and checks that the notes group alone follows the new client size
// while calculator and conversion controls keep their places.
TEST_F(WindowTest, OnlyTheEditorGroupFollowsAResize) {
    const QRect display = control<QLabel>("display")->geometry(),
                volume = control<QGroupBox>("grpvolume")->geometry();
    form->resize(form->width() + 120, form->height() + 80);
    // Processing events lets the resize and its layout work finish before any geometry is read.
    QApplication::processEvents();
    const QSize client = form->centralWidget()->size();
    // The notes group stays 105 high, pinned to the bottom edge across the full width: at the
    // design height of 424 this gives the y of 319 in the opening test, and with the client grown
    // to 626 by 504 the group sits at 0, 399, 626, 105.
    EXPECT_EQ(control<QGroupBox>("edgroup")->geometry(),
              QRect(0, client.height() - 105, client.width(), 105));
    // The editor inside keeps a 4-pixel margin, so it is 622 wide in a 626-wide client.
    EXPECT_EQ(editor()->width(), client.width() - 4);
    // These rectangles were captured before the resize and must come back unchanged.
    EXPECT_EQ(control<QLabel>("display")->geometry(), display);
    EXPECT_EQ(control<QGroupBox>("grpvolume")->geometry(), volume);
}

// The window cannot be made smaller than the client area's design size, at which every control
// stands whole inside it and the notes cover none of the calculator's or the conversions'
// controls; a larger window only widens and lowers the notes.
TEST_F(WindowTest, TheClientAreaNeverShrinksBelowItsDesignSize) {
    const QSize design(506, 424);
    // The minimum size adds the menu bar's height, since the design size covers only the client
    // area.
    const int menu = form->menuBar()->height();
    EXPECT_EQ(form->minimumSize(), QSize(design.width(), design.height() + menu));
    // Each asked size is passed to resize and the client size afterwards shows whether it was
    // clamped: a request under 506 wide or under 424 plus the menu high keeps the design size,
    // while 640 by 600 plus the menu is honoured as asked.
    const struct {
        QSize asked, client;
    } sizes[] = {
        {{300, 250}, design},        {{0, 18}, design},           {{506, 200}, design},
        {{200, 424 + menu}, design}, {{506, 424 + menu}, design}, {{640, 600 + menu}, {640, 600}},
    };
    QWidget* client = form->centralWidget();
    QWidget* notes = control<QGroupBox>("edgroup");
    for (const auto& s : sizes) {
        form->resize(s.asked);
        QApplication::processEvents();
        EXPECT_EQ(client->size(), s.client) << s.asked.width() << "x" << s.asked.height();
        const QRect inside = client->rect();
        // Only direct children of the three panes are checked, each mapped into client coordinates
        // so that its nesting depth doesn't matter.
        for (QWidget* pane : {control("calculator"), control("conversions"), control("scratchpad")})
            for (QWidget* c : pane->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                // Child windows parented under a pane are skipped, since they are not placed
                // inside the client area.
                if (c->isWindow()) continue;
                const QRect at(c->mapTo(client, QPoint(0, 0)), c->size());
                EXPECT_TRUE(inside.contains(at)) << c->objectName().toStdString();
                // The scratchpad's own children may overlap the notes group; only the calculator's
                // and conversions' controls must stay clear of it.
                if (pane != control("scratchpad")) {
                    EXPECT_FALSE(at.intersects(notes->geometry())) << c->objectName().toStdString();
                }
            }
    }
}

TEST_F(WindowTest, MenusShowTheirItemsAndKeys) {
    const QList<QAction*> menus = form->menuBar()->actions();
    // ASSERT ends the test here if the count differs, since the indexed reads below would
    // otherwise run past the list.
    ASSERT_EQ(menus.size(), 4);
    EXPECT_EQ(menus[0]->text(), "&File");
    EXPECT_EQ(menus[1]->text(), "Edit (&Calculator)");
    EXPECT_EQ(menus[2]->text(), "&Edit (Scratchpad)");
    EXPECT_EQ(menus[3]->text(), "&Options");
    // The menu shows an item's key after its caption, from the item's shortcut.
    const struct {
        QAction* item;
        const char* text;
        // Expected shortcut text in the platform's native form; an empty string means the item has
        // no shortcut.
        const char* key;
    } items[] = {
        {control<QAction>("opene"), "&Open...", "Ctrl+O"},
        {control<QAction>("savease"), "Save &As...", ""},
        {control<QAction>("printe"), "&Print", "Ctrl+P"},
        {control<QAction>("Copym"), "&Copy", ""},
        {control<QAction>("deletee"), "&Delete", "Del"},
        {control<QAction>("copye"), "&Copy", "Ctrl+C"},
        {control<QAction>("findnexte"), "Find Next", "F3"},
        {control<QAction>("Help1"), "&Help", "F1"},
        {control<QAction>("showhints"), "Show H&ints", ""},
        {control<QAction>("stayontop"), "Stay on &Top", ""},
        {control<QAction>("showtape"), "Show &Tape", ""},
    };
    for (const auto& i : items) {
        EXPECT_EQ(i.item->text(), i.text);
        // NativeText is the form the menu displays after a caption, which is why it is the one
        // compared.
        EXPECT_EQ(i.item->shortcut().toString(QKeySequence::NativeText), i.key) << i.text;
    }
    // These counts include separators, since QMenu lists a separator as one of its actions.
    EXPECT_EQ(control<QMenu>("File1")->actions().size(), 7);
    EXPECT_EQ(control<QMenu>("EditEditor1")->actions().size(), 10);
    EXPECT_EQ(control<QMenu>("Options1")->actions().size(), 7);
    // Stay on Top is a check item of its own, after Show Hints.
    EXPECT_EQ(control<QMenu>("Options1")->actions().indexOf(control<QAction>("stayontop")), 3);
    EXPECT_TRUE(control<QAction>("stayontop")->isCheckable());
}

// The same key names through the window (clicks, the paste command) and through the engine
// give the same display after every key.
TEST(WindowKeys, ClickedSequencesMatchTheEngine) {
    // Key names cover digits and operators, a conversion button name followed by :L or :R, and
    // paste: followed by the text to paste; the same names are fed to runKeys with
    // conversionKeyAction on the engine side.
    const char* sequences[] = {
        "2 + 3 * 4 =",
        "5 + 3 CE 4 =",
        "1 / 3 = * 3 =",
        ". 5 + 1 =",
        "5 0 + 2 0 0 % =",
        "1 6 = sqrt + 1 =",
        "4 = 1/x + 1 =",
        "5 +/- Back +/-",
        "2 . 5 0 MS Clear 5 M+ Mx M- M/ MR",
        "3 MS Clear 5 + M+ =",
        "1 2 incm:L 5",
        "1 gallons:L gallons:R",
        "3 7 fc:L fc:R",
        "2 + 3 = incm:L + 1 =",
        "paste:1,234.50 + 1 =",
        "paste:-0.5 . 2 + 1 =",
        "5 + 3 = paste:7 + 1 =",
    };
    for (const char* sequence : sequences) {
        // Each sequence runs with a fresh window and a new temporary directory made current, so
        // every window starts in an empty working directory.
        QTemporaryDir dir;
        const QString previous = QDir::currentPath();
        QDir::setCurrent(dir.path());
        // ScriptedDialogs records every dialog the window asks for; none of these sequences may
        // raise one.
        ScriptedDialogs dialogs;
        TForm1 form(dialogs);
        form.show();
        QApplication::processEvents();
        WindowDriver driver(form);
        Calculator engine;
        std::istringstream in(sequence);
        for (std::string key; in >> key;) {
            driver.press(key);
            // Elapsing after each press ends the key flash, so the next press starts with every
            // button raised.
            driver.elapse();
            runKeys(engine, key, conversionKeyAction);
            // The comparison runs after every key and not only at the end, so a failure names the
            // key at which the window and the engine part ways.
            EXPECT_EQ(driver.control<QLabel>("display")->text().toStdString(), engine.displayText())
                << sequence << " at " << key;
            EXPECT_EQ(driver.control<QLabel>("memlabel")->text().toStdString(), engine.memoryText())
                << sequence;
        }
        // After any mix of clicks, conversions and pastes the focus is back on equals.
        EXPECT_EQ(QApplication::focusWidget(), driver.control<QPushButton>("equal")) << sequence;
        EXPECT_TRUE(dialogs.calls().empty()) << sequence;
        // The previous directory is restored before the QTemporaryDir goes out of scope at the end
        // of the loop body and is removed.
        QDir::setCurrent(previous);
    }
}

TEST_F(WindowTest, TypedKeysDriveTheCalculator) {
    // Typed 12 + 3 and then Enter gives 15, so Enter acts as equals.
    keys("type:1 type:2 type:+ type:3 Enter");
    EXPECT_EQ(displayText(), "15");
    // After a result a typed digit starts a new entry, so 7 replaces 15 and the typed equals
    // leaves 7 shown.
    keys("type:7 type:=");
    EXPECT_EQ(displayText(), "7");
    // Escape brings the display back to 0 after the letters a and x were typed.
    keys("type:a type:x Escape");
    EXPECT_EQ(displayText(), "0");
    // Backspace on the bare 0 leaves 0 rather than an empty display.
    driver->typeKey(Qt::Key_Backspace, QStringLiteral("\b"));
    EXPECT_EQ(displayText(), "0");
    keys("type:5 type:0 type:+ type:2 type:0 type:0 type:%");
    EXPECT_EQ(displayText(), "25");
}

// 1, the decimal key, 5, +, 2 and Enter: the point whatever the layout types on the keypad's
// decimal key, the main keyboard's comma only where the locale writes a decimal comma.
TEST_F(WindowTest, DecimalKeysFollowTheKeypadAndTheLocale) {
    const struct {
        const char* name;
        QLocale::Language language;
        Qt::Key key;
        const char* text;
        Qt::KeyboardModifiers modifiers;
        // Display after 1, the decimal key, 5, + 2 and Enter: 3.5 when the key was taken as a
        // point, 17 when it was ignored and 15 plus 2 was added.
        const char* display;
    } cases[] = {
        {"keypad comma, German", QLocale::German, Qt::Key_Comma, ",", Qt::KeypadModifier, "3.5"},
        {"keypad point, German", QLocale::German, Qt::Key_Period, ".", Qt::KeypadModifier, "3.5"},
        {"keypad comma, English", QLocale::English, Qt::Key_Comma, ",", Qt::KeypadModifier, "3.5"},
        {"keypad point, English", QLocale::English, Qt::Key_Period, ".", Qt::KeypadModifier, "3.5"},
        {"comma, German", QLocale::German, Qt::Key_Comma, ",", {}, "3.5"},
        {"point, German", QLocale::German, Qt::Key_Period, ".", {}, "3.5"},
        {"comma, English", QLocale::English, Qt::Key_Comma, ",", {}, "17"},
        {"point, English", QLocale::English, Qt::Key_Period, ".", {}, "3.5"},
    };
    // The default locale is process-wide, so it is saved here and restored after the loop to leave
    // other tests unaffected.
    const QLocale previous;
    for (const auto& c : cases) {
        QLocale::setDefault(QLocale(c.language));
        // Escape clears the previous case's result before 1 is typed.
        keys("Escape type:1");
        // typeKey passes key code, text and modifiers separately, so the keypad flag can differ
        // while the typed text stays the same.
        driver->typeKey(c.key, QString::fromLatin1(c.text), c.modifiers);
        driver->elapse();
        keys("type:5 type:+ type:2 Enter");
        EXPECT_EQ(displayText(), c.display) << c.name;
    }
    QLocale::setDefault(previous);
}

TEST_F(WindowTest, AKeyShowsItsButtonDownUntilTheTick) {
    // The false argument leaves the flash running, so the down state can be read before the
    // explicit elapse below.
    keys("type:5", false);
    EXPECT_EQ(displayText(), "5");
    EXPECT_TRUE(control<TSpeedButton>("five")->down());
    // A down button, keyFlash and an enabled buttimer together mark a flash in progress; one
    // elapse clears all three.
    EXPECT_TRUE(form->calculator().keyFlash());
    EXPECT_TRUE(control<TTimer>("buttimer")->enabled());
    driver->elapse();
    EXPECT_FALSE(control<TSpeedButton>("five")->down());
    EXPECT_FALSE(form->calculator().keyFlash());
    EXPECT_FALSE(control<TTimer>("buttimer")->enabled());

    // Escape flashes the clear button, the key it stands for.
    keys("Escape", false);
    EXPECT_TRUE(control<TSpeedButton>("clear")->down());
    driver->elapse();
    EXPECT_FALSE(control<TSpeedButton>("clear")->down());
}

TEST_F(WindowTest, TwoKeysWithinOneTickReleaseAtTheFirstTick) {
    keys("type:5", false);
    // periodStarts counts how often the timer's period has begun; it is read so the second key can
    // be shown not to restart it.
    const int periods = control<TTimer>("buttimer")->periodStarts();
    keys("type:6", false);
    EXPECT_EQ(control<TTimer>("buttimer")->periodStarts(), periods) << "the timer was restarted";
    // The second key raises the first key's button at once instead of waiting for the tick.
    EXPECT_FALSE(control<TSpeedButton>("five")->down());
    EXPECT_TRUE(control<TSpeedButton>("six")->down());
    // A click before the tick is shown like a key press.
    driver->click(control<TSpeedButton>("seven"));
    EXPECT_TRUE(control<TSpeedButton>("seven")->down());
    EXPECT_FALSE(control<TSpeedButton>("six")->down());
    // One tick ends the remaining flash though three inputs came within it; display 567 shows none
    // of them was lost.
    driver->elapse();
    EXPECT_FALSE(control<TSpeedButton>("seven")->down());
    EXPECT_EQ(displayText(), "567");
}

// Clicked buttons, unlike typed keys, show no flash, and each click returns the focus to equals.
TEST_F(WindowTest, AClickedKeyStaysUp) {
    for (TSpeedButton* key : {control<TSpeedButton>("zero"), control<TSpeedButton>("nine"),
                              control<TSpeedButton>("dot"), control<TSpeedButton>("plus"),
                              control<TSpeedButton>("percent"), control<TSpeedButton>("clear")}) {
        driver->click(key);
        EXPECT_FALSE(key->down()) << key->caption().toStdString();
        EXPECT_EQ(focused(), control<QPushButton>("equal"));
    }
    EXPECT_FALSE(form->calculator().keyFlash());
}

TEST_F(WindowTest, EnterPressesTheFocusedButtonAndSpaceToo) {
    keys("5");
    control<QPushButton>("+/-")->setFocus();
    // Return presses whichever button has the focus, here +/-, turning 5 into -5.
    driver->typeKey(Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(displayText(), "-5");
    // A button pressed from the keyboard still hands the focus back to equals.
    EXPECT_EQ(focused(), control<QPushButton>("equal"));
    control<QPushButton>("sqrt")->setFocus();
    driver->typeKey(Qt::Key_Space, QStringLiteral(" "));
    EXPECT_EQ(displayText(), "-5") << "the root of a negative number is refused";
    EXPECT_EQ(focused(), control<QPushButton>("equal"));
    // In the editor Enter makes a new line and leaves the calculator alone.
    keys("+ 1");
    editor()->setFocus();
    driver->typeKey(Qt::Key_Return, QStringLiteral("\r"));
    // Display 1 is the operand typed after +; had Enter reached the calculator it would show -5
    // plus 1, which is -4.
    EXPECT_EQ(displayText(), "1");
    // Two blocks mean Return put one line break into the editor.
    EXPECT_EQ(editor()->document()->blockCount(), 2);
}

// One row of the mouse table: how to press the incm button, what the display shows at press and
// after release, and whether the button still looks down after the release.
struct MouseCase {
    const char* name;
    std::function<void(WindowDriver&, TSpeedButton*)> action;
    const char* displayAtPress; // after the press, before any release
    // Display after the matching release.
    const char* displayAfter;
    // True when the button stays down after release and only the tick raises it.
    bool downUntilTick;
};

TEST_F(WindowTest, ConversionDirectionFollowsTheMouse) {
    // A point up and to the left of the button's corner, used to release the mouse off the button.
    const QPoint outside(-20, -20);
    // A left press converts nothing until release, when 1 becomes 1 / 2.54 = 0.3937008; a right
    // press converts at once the other way, 1 × 2.54 = 2.54, and its release adds nothing; a
    // middle press never converts.
    const MouseCase cases[] = {
        {"left click", [](WindowDriver& d, TSpeedButton* b) { d.mousePress(b, Qt::LeftButton); },
         "1", "0.3937008", false},
        {"right press", [](WindowDriver& d, TSpeedButton* b) { d.mousePress(b, Qt::RightButton); },
         "2.54", "2.54", true},
        {"middle press",
         [](WindowDriver& d, TSpeedButton* b) { d.mousePress(b, Qt::MiddleButton); }, "1", "1",
         true},
    };
    for (const MouseCase& c : cases) {
        keys("Clear 1");
        c.action(*driver, control<TSpeedButton>("incm"));
        EXPECT_EQ(displayText(), c.displayAtPress) << c.name;
        EXPECT_TRUE(control<TSpeedButton>("incm")->down()) << c.name;
        // The release uses the same mouse button as the press, picked from the first word of the
        // case name.
        const Qt::MouseButton button = std::string(c.name).starts_with("left") ? Qt::LeftButton
                                       : std::string(c.name).starts_with("right")
                                           ? Qt::RightButton
                                           : Qt::MiddleButton;
        driver->mouseRelease(control<TSpeedButton>("incm"), button);
        EXPECT_EQ(displayText(), c.displayAfter) << c.name;
        // Only the left click raises the button on release; after a right or middle press it stays
        // down for the tick.
        EXPECT_EQ(control<TSpeedButton>("incm")->down(), c.downUntilTick) << c.name;
        driver->elapse();
        EXPECT_FALSE(control<TSpeedButton>("incm")->down()) << c.name;
    }

    keys("Clear 1");
    driver->mousePress(control<TSpeedButton>("incm"), Qt::LeftButton);
    // Releasing off the button cancels the click, so 1 stays unconverted while the flash still
    // waits for the tick.
    driver->mouseRelease(control<TSpeedButton>("incm"), Qt::LeftButton, outside);
    EXPECT_EQ(displayText(), "1") << "released outside";
    EXPECT_TRUE(control<TSpeedButton>("incm")->down());
    driver->elapse();
    EXPECT_FALSE(control<TSpeedButton>("incm")->down());

    // Released after the tick: the tick raises it, the release toggles it down again and the
    // click handler raises it at once.
    keys("Clear 1");
    driver->mousePress(control<TSpeedButton>("incm"), Qt::LeftButton);
    driver->elapse();
    EXPECT_FALSE(control<TSpeedButton>("incm")->down());
    driver->mouseRelease(control<TSpeedButton>("incm"), Qt::LeftButton);
    EXPECT_EQ(displayText(), "0.3937008");
    EXPECT_FALSE(control<TSpeedButton>("incm")->down());

    keys("Clear 1");
    // A left double-click divides by 2.54 twice, 1 / 6.4516 = 0.1550003; a right one multiplies
    // twice, 2.54 × 2.54 = 6.4516.
    driver->doubleClick(control<TSpeedButton>("incm"), Qt::LeftButton);
    EXPECT_EQ(displayText(), "0.1550003") << "a double-click converts twice";
    keys("Clear 1");
    driver->doubleClick(control<TSpeedButton>("incm"), Qt::RightButton);
    EXPECT_EQ(displayText(), "6.4516") << "a right double-click converts twice";
}

TEST_F(WindowTest, ConversionTimerRaisesOnlyTheLastPressedBox) {
    keys("1", false);
    driver->mousePress(control<TSpeedButton>("incm"), Qt::RightButton);
    driver->mouseRelease(control<TSpeedButton>("incm"), Qt::RightButton);
    driver->mousePress(control<TSpeedButton>("sqin"), Qt::RightButton);
    driver->mouseRelease(control<TSpeedButton>("sqin"), Qt::RightButton);
    // conversionGroup follows the box pressed last; sqin sets it to 2 before the tick is fired.
    EXPECT_EQ(form->conversions().conversionGroup(), 2);
    // Calling tick directly fires just the conversion timer and leaves every other timer as it
    // was.
    control<TTimer>("convtimer")->tick();
    EXPECT_FALSE(control<TSpeedButton>("sqin")->down());
    EXPECT_TRUE(control<TSpeedButton>("incm")->down());
    EXPECT_FALSE(control<TTimer>("convtimer")->enabled());
}

TEST_F(WindowTest, AConversionReturnsTheFocusToEquals) {
    // Triggering the Editor focus item moves the focus into the editor and checks that item.
    control<QAction>("edfocus")->trigger();
    EXPECT_EQ(focused(), editor());
    EXPECT_TRUE(control<QAction>("edfocus")->isChecked());
    // A right-button conversion moves the focus back to equals and the check mark with it, so the
    // 5 typed next reaches the calculator.
    keys("incm:R");
    EXPECT_EQ(focused(), control<QPushButton>("equal"));
    EXPECT_TRUE(control<QAction>("calcfocus")->isChecked());
    EXPECT_FALSE(control<QAction>("edfocus")->isChecked());
    keys("type:5");
    EXPECT_EQ(displayText(), "5");
}

TEST_F(WindowTest, ClickingTheEditorMovesTheCheckMark) {
    // Clicking the editor's viewport, where clicks on the text land, gives it the focus the way a
    // user would, without the menu item.
    driver->click(editor()->viewport());
    EXPECT_EQ(focused(), editor());
    EXPECT_TRUE(control<QAction>("edfocus")->isChecked());
    EXPECT_FALSE(control<QAction>("calcfocus")->isChecked());
    // With the editor focused, a typed 7 goes into the text while the calculator display stays 0.
    keys("type:7");
    EXPECT_EQ(editor()->toPlainText(), "7");
    EXPECT_EQ(displayText(), "0");
    control<QAction>("calcfocus")->trigger();
    EXPECT_EQ(focused(), control<QPushButton>("equal"));
    EXPECT_TRUE(control<QAction>("calcfocus")->isChecked());
}

TEST_F(WindowTest, TabAndShiftTabFollowTheFocusOrderAroundTheWindow) {
    editor()->setPlainText(QStringLiteral("notes"));
    // The list ends with equals again, so Tab from the last control is expected to wrap round to
    // the first.
    const std::vector<QWidget*> order = {
        control<QPushButton>("equal"),    control<QPushButton>("+/-"),
        control<QPushButton>("sqrt"),     control<QPushButton>("CE"),
        control<QPushButton>("Back"),     control<QPushButton>("1/x"),
        control<QPushButton>("MC"),       control<QPushButton>("MR"),
        control<QPushButton>("MS"),       control<QPushButton>("M+"),
        control<QPushButton>("Mx"),       control<QPushButton>("M/"),
        control<QPushButton>("M-"),       editor(),
        control<QPushButton>("colorbut"), control<TUpDown>("fontupdn"),
        control<QLineEdit>("fontsize"),   control<QPushButton>("equal")};
    // Equals has the focus at the start, so the walk begins at index 1 and each Tab must land on
    // the next entry.
    for (std::size_t i = 1; i < order.size(); ++i) {
        driver->typeKey(Qt::Key_Tab, QStringLiteral("\t"));
        EXPECT_EQ(focused(), order[i]) << "Tab " << i;
    }
    // Walks back from the second-last entry down to index 0, each Shift+Tab undoing one step and
    // ending on equals.
    for (std::size_t i = order.size() - 1; i-- > 0;) {
        driver->typeKey(QKeyCombination(Qt::ShiftModifier, Qt::Key_Backtab));
        EXPECT_EQ(focused(), order[i]) << "Shift+Tab " << i;
    }
    // Tabbing through the editor neither changes its text nor presses anything on the calculator.
    EXPECT_EQ(editor()->toPlainText(), "notes");
    EXPECT_EQ(displayText(), "0");
    EXPECT_TRUE(control<QAction>("calcfocus")->isChecked());
}

TEST_F(WindowTest, MenuKeysReachTheScratchpadWhateverHasTheFocus) {
    editor()->setPlainText(QStringLiteral("hello world"));
    // Selects hello, characters 0 to 5, and then gives equals the focus.
    QTextCursor cursor = editor()->textCursor();
    cursor.setPosition(0);
    cursor.setPosition(5, QTextCursor::KeepAnchor);
    editor()->setTextCursor(cursor);
    control<QPushButton>("equal")->setFocus();
    keys("1 2");

    // Del is a menu shortcut, so it deletes the selected hello from the scratchpad even though
    // equals holds the focus, and the display keeps 12.
    driver->typeKey(Qt::Key_Delete);
    EXPECT_EQ(editor()->toPlainText(), " world");
    EXPECT_EQ(displayText(), "12");

    // Selects world, characters 1 to 6 of the text that is left.
    cursor.setPosition(1);
    cursor.setPosition(6, QTextCursor::KeepAnchor);
    editor()->setTextCursor(cursor);
    // The clipboard is seeded so the check below shows that Ctrl+C really replaced its text.
    QApplication::clipboard()->setText(QStringLiteral("before"));
    driver->typeKey(Qt::Key_C, QString(QChar(3)), Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "world");
    EXPECT_EQ(displayText(), "12");
    EXPECT_EQ(focused(), control<QPushButton>("equal"));

    // Del with nothing selected: the Delete command is disabled and the editor never sees it.
    editor()->setFocus();
    // Setting the cursor to 0 without keeping the anchor leaves no selection.
    cursor.setPosition(0);
    editor()->setTextCursor(cursor);
    driver->typeKey(Qt::Key_Delete);
    EXPECT_EQ(editor()->toPlainText(), " world");
    EXPECT_FALSE(control<QAction>("deletee")->isEnabled());
}

TEST_F(WindowTest, OverflowIsReportedAndWhatWasDoneStays) {
    // A 23-digit operand of about 1e23; multiplied by itself it comes to about 1e46, which
    // overflows.
    const std::string nines = repeatKey("9", 23);
    // nines ends in a space, so keys reads the multiply sign as a key of its own.
    keys(nines + "* " + nines);
    // Return evaluates the product, which raises the single error report checked below.
    driver->typeKey(Qt::Key_Return, QStringLiteral("\r"));
    ASSERT_EQ(dialogs.calls().size(), 1u);
    const DialogCall& report = dialogs.calls().front();
    EXPECT_EQ(report.kind, Dialogs::Kind::ErrorReport);
    EXPECT_EQ(report.text, "Floating point overflow.");
    EXPECT_EQ(report.caption, "Zarvel Converter");
    EXPECT_EQ(report.flags, Dialogs::MB_OK | Dialogs::MB_ICONERROR);
    // After the report the display still shows the second operand and both operands are kept.
    EXPECT_EQ(displayText(), QString(23, QLatin1Char('9')));
    EXPECT_EQ(form->calculator().state().OperandCount, 2);
    // Equals again retries the same failed product and reports a second time.
    keys("=");
    EXPECT_EQ(dialogs.errorReports().size(), 2);
    // Clear discards the stuck calculation, after which 3 = works normally.
    keys("Clear 3 =");
    EXPECT_EQ(displayText(), "3");

    // A conversion that overflows keeps the display; its button is raised by the tick.
    form->calculator().showValue(1e36f);
    // A right press converts at once; converting 1e36 tons overflows, adds a third report and
    // leaves the display at 1e+36.
    driver->mousePress(control<TSpeedButton>("tons"), Qt::RightButton);
    driver->mouseRelease(control<TSpeedButton>("tons"), Qt::RightButton);
    EXPECT_EQ(dialogs.errorReports().size(), 3);
    EXPECT_EQ(displayText(), "1e+36");
    EXPECT_TRUE(control<TSpeedButton>("tons")->down());
    driver->elapse();
    EXPECT_FALSE(control<TSpeedButton>("tons")->down());
}

TEST_F(WindowTest, DisplayCopyAndPasteUseTheClipboard) {
    QClipboard* clipboard = QApplication::clipboard();
    keys("1 / 3 =");
    // 1 / 3 shows 0.3333333, seven digits after the point, and Copy puts that text on the
    // clipboard.
    control<QAction>("Copym")->trigger();
    EXPECT_EQ(clipboard->text(), "0.3333333");
    // Paste puts the clipboard text into the display as the current entry.
    control<QAction>("Pastem")->trigger();
    EXPECT_EQ(displayText(), "0.3333333");
    // The point is ignored because the pasted text already holds one.
    keys(".");
    EXPECT_EQ(displayText(), "0.3333333") << "the pasted point counts as typed";
    // CE leaves nothing to copy, so Copy leaves the clipboard as it was.
    keys("CE");
    control<QAction>("Copym")->trigger();
    EXPECT_EQ(clipboard->text(), "0.3333333") << "an empty display copies nothing";
    // Clipboard text with a line break is pasted only up to the break, which is 12 here.
    clipboard->setText(QStringLiteral("12\n34"));
    control<QAction>("Pastem")->trigger();
    EXPECT_EQ(displayText(), "12");
    EXPECT_EQ(focused(), control<QPushButton>("equal"));
    // The pasted text counts as typed digits, so 3 is appended to 12.
    keys("3");
    EXPECT_EQ(displayText(), "123");
}

TEST_F(WindowTest, MemoryLabelShowsTheStoredText) {
    // MS keeps the display text as typed, 2.50, which memlabel shows, while MR brings it back as
    // the number 2.5.
    keys("2 . 5 0 MS Clear MR");
    EXPECT_EQ(control<QLabel>("memlabel")->text(), "2.50");
    EXPECT_EQ(displayText(), "2.5");
    // MC empties the memory label.
    keys("MC");
    EXPECT_EQ(control<QLabel>("memlabel")->text(), "");
}

// A handler that escaped its guard must not end the program: the application object reports
// the error through the window's error report and the window goes on working.
TEST_F(WindowTest, AnEscapedErrorIsReportedAndTheWindowGoesOn) {
    // Throws from its event handler for the user event type only; every other event goes to
    // QObject as usual.
    class Unguarded : public QObject {
    public:
        using QObject::QObject;
        bool event(QEvent* event) override {
            if (event->type() == QEvent::User) throw AppError("Out of system resources");
            return QObject::event(event);
        }
    };
    // Parented to the editor, so the window's object tree deletes it.
    auto* receiver = new Unguarded(editor());
    QEvent sent(QEvent::User);
    // Sent directly, the throw must not escape to the test: sendEvent returns false once the error
    // has been reported.
    EXPECT_FALSE(QApplication::sendEvent(receiver, &sent));
    // Posted, the same event is delivered from the event loop, which gives the second report.
    QApplication::postEvent(receiver, new QEvent(QEvent::User));
    QApplication::processEvents();
    // Each report ends with a period that the thrown text lacked.
    EXPECT_EQ(dialogs.errorReports(),
              QStringList({"Out of system resources.", "Out of system resources."}));
    // 2 + 3 = still gives 5, so the window keeps working after both reports.
    keys("2 + 3 =");
    EXPECT_EQ(displayText(), "5");
}

} // namespace
