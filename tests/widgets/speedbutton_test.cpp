/*
 * Tests how TSpeedButton handles the mouse, how its down state behaves inside groups, and how it
 * paints. SpeedButtonWindow places a 50 x 25 button in a window that counts context-menu events,
 * logs every OnMouseDown and OnClick call, and replays Step sequences through the window handle,
 * with positions given in button coordinates and mapped into the window. The parameterised cases
 * set the group, the all-up rule and the starting down state, run the steps, and compare the log
 * and the final down state. The remaining tests check that down is exclusive within a group and
 * parent, that AllowAllUp is shared by the group, that throwing handlers are reported through
 * ScriptedDialogs, and that the button never takes focus or opens the parent's context menu.
 */
#include "common/apperror.h"
#include "tests/support/scripteddialogs.h"
#include "widgets/dialogs.h"
#include "widgets/speedbutton.h"

#include <QContextMenuEvent>
#include <QLineEdit>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

// One mouse action. Move uses only the position; run ignores its button and modifiers.
struct Step {
    enum Kind { Press, Release, DoubleClick, Move } kind;
    Qt::MouseButton button;
    QPoint at; // in the button's coordinates
    Qt::KeyboardModifiers modifiers = {};
};

// A groupIndex of 0 leaves the button ungrouped, and an ungrouped button never stays down, so
// downBefore only takes effect when groupIndex is non-zero.
struct MouseCase {
    const char* name;
    int groupIndex;
    bool allowAllUp;
    bool downBefore;
    std::vector<Step> steps;
    QStringList log;
    bool downAfter;
};

// Keeps the test names readable in listings.
void PrintTo(const MouseCase& c, std::ostream* os) {
    *os << c.name;
}

// The button is 50 x 25.
const QPoint In(10, 10);
const QPoint Out(50, 10);       // x == width is outside
const QPoint BelowEdge(10, 25); // y == height still counts as inside
// One row above the top edge, which counts as outside, unlike BelowEdge.
const QPoint Above(10, -1);

// The press is always inside; the release point decides whether OnClick runs.
std::vector<Step> leftClick(QPoint releaseAt = In) {
    return {{Step::Press, Qt::LeftButton, In}, {Step::Release, Qt::LeftButton, releaseAt}};
}

// Gives the words the OnMouseDown log uses, as in "mousedown right".
QString buttonName(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton:
        return "left";
    case Qt::RightButton:
        return "right";
    case Qt::MiddleButton:
        return "middle";
    default:
        return "other";
    }
}

// Counts the context-menu events that reach the window itself and accepts each one, so
// RightPressOpensNoContextMenuOnTheParent can tell whether a right press on the button reached the
// parent.
class ContextMenuCounter : public QWidget {
public:
    int count = 0;

protected:
    void contextMenuEvent(QContextMenuEvent* event) override {
        ++count;
        event->accept();
    }
};

class SpeedButtonWindow {
public:
    ContextMenuCounter window;
    TSpeedButton* button = new TSpeedButton("In<->Cm", &window);
    QLineEdit* edit = new QLineEdit(&window);
    ScriptedDialogs dialogs;
    QStringList log;

    // The button sits at (10, 10) in the window, and the edit below it gives the focus test a
    // control to keep focus.
    SpeedButtonWindow() {
        Dialogs::attach(&window, &dialogs);
        window.resize(200, 120);
        button->setGeometry(10, 10, 50, 25);
        edit->setGeometry(10, 60, 100, 22);
        // Logs the button and appends " shift" only when Shift is held; it ignores the position.
        button->OnMouseDown = [this](TSpeedButton* sender, Qt::MouseButton b,
                                     Qt::KeyboardModifiers modifiers, QPoint) {
            EXPECT_EQ(sender, button);
            log << "mousedown " + buttonName(b) +
                       (modifiers & Qt::ShiftModifier ? QString(" shift") : QString());
        };
        // Logs the down state as OnClick sees it, so "down=1" after a single click shows the
        // toggle happened before the handler ran.
        button->OnClick = [this](TSpeedButton* sender) {
            EXPECT_EQ(sender, button);
            log << QString("click down=%1").arg(sender->down());
        };
        window.show();
        // Waits for the window to be exposed rather than activated, because mouse events only need
        // a mapped window.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    QWindow* handle() { return window.windowHandle(); }
    // The QTest mouse calls take window coordinates; for example, In (10, 10) maps to (20, 20),
    // because the button sits at (10, 10).
    QPoint inWindow(QPoint p) const { return button->mapTo(&window, p); }

    void run(const Step& step) {
        const QPoint at = inWindow(step.at);
        switch (step.kind) {
        case Step::Press:
            QTest::mousePress(handle(), step.button, step.modifiers, at);
            break;
        case Step::Release:
            QTest::mouseRelease(handle(), step.button, step.modifiers, at);
            break;
        case Step::DoubleClick:
            QTest::mouseDClick(handle(), step.button, step.modifiers, at);
            break;
        case Step::Move:
            // QTest's move sends only a position, so whatever button the test pressed earlier is
            // what the widget sees as held.
            QTest::mouseMove(handle(), at);
            break;
        }
    }
};

class SpeedButtonMouse : public testing::TestWithParam<MouseCase> {};

// setDown runs after the group settings, because an ungrouped button ignores setDown(true).
TEST_P(SpeedButtonMouse, HandlersInOrder) {
    const MouseCase& c = GetParam();
    SpeedButtonWindow w;
    w.button->setGroupIndex(c.groupIndex);
    w.button->setAllowAllUp(c.allowAllUp);
    w.button->setDown(c.downBefore);
    for (const Step& step : c.steps)
        w.run(step);
    EXPECT_EQ(w.log, c.log);
    EXPECT_EQ(w.button->down(), c.downAfter);
    // The pressed look must never outlast the steps on a button that is not down.
    EXPECT_FALSE(w.button->isSunken() && !w.button->down());
    // No dialog calls means no handler threw during the steps.
    EXPECT_TRUE(w.dialogs.calls().empty());
}

// A grouped button with AllowAllUp toggles before OnClick; without it, a down button stays down. A
// release outside, or above the top edge, gives a mousedown without a click, while the row at y ==
// height still counts as a click. Right and middle buttons only log a mousedown. A double click
// acts as two full clicks, so a grouped button goes down and then up again.
const MouseCase MouseCases[] = {
    {"LeftClickInside", 0, false, false, leftClick(), {"mousedown left", "click down=0"}, false},
    {"LeftClickGroupedTogglesDownBeforeClick",
     7,
     true,
     false,
     leftClick(),
     {"mousedown left", "click down=1"},
     true},
    {"LeftClickGroupedDownGoesUp",
     7,
     true,
     true,
     leftClick(),
     {"mousedown left", "click down=0"},
     false},
    {"LeftClickGroupedDownStaysWithoutAllowAllUp",
     7,
     false,
     true,
     leftClick(),
     {"mousedown left", "click down=1"},
     true},
    {"LeftReleasedOutside", 7, true, false, leftClick(Out), {"mousedown left"}, false},
    {"LeftReleasedAbove", 0, false, false, leftClick(Above), {"mousedown left"}, false},
    {"LeftReleasedOnRowBelow",
     0,
     false,
     false,
     leftClick(BelowEdge),
     {"mousedown left", "click down=0"},
     false},
    {"LeftDraggedOutAndBack",
     0,
     false,
     false,
     {{Step::Press, Qt::LeftButton, In},
      {Step::Move, Qt::LeftButton, Out},
      {Step::Move, Qt::LeftButton, In},
      {Step::Release, Qt::LeftButton, In}},
     {"mousedown left", "click down=0"},
     false},
    {"ShiftLeftClick",
     0,
     false,
     false,
     {{Step::Press, Qt::LeftButton, In, Qt::ShiftModifier},
      {Step::Release, Qt::LeftButton, In, Qt::ShiftModifier}},
     {"mousedown left shift", "click down=0"},
     false},
    {"Right",
     7,
     true,
     false,
     {{Step::Press, Qt::RightButton, In}, {Step::Release, Qt::RightButton, In}},
     {"mousedown right"},
     false},
    {"Middle",
     7,
     true,
     false,
     {{Step::Press, Qt::MiddleButton, In}, {Step::Release, Qt::MiddleButton, In}},
     {"mousedown middle"},
     false},
    {"LeftDoubleClickIsTwoClicks",
     0,
     false,
     false,
     {{Step::DoubleClick, Qt::LeftButton, In}},
     {"mousedown left", "click down=0", "mousedown left", "click down=0"},
     false},
    {"LeftDoubleClickGroupedTogglesTwice",
     7,
     true,
     false,
     {{Step::DoubleClick, Qt::LeftButton, In}},
     {"mousedown left", "click down=1", "mousedown left", "click down=0"},
     false},
    {"RightDoubleClickIsTwoMouseDowns",
     7,
     true,
     false,
     {{Step::DoubleClick, Qt::RightButton, In}},
     {"mousedown right", "mousedown right"},
     false},
};

INSTANTIATE_TEST_SUITE_P(Actions, SpeedButtonMouse, testing::ValuesIn(MouseCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The sunken look follows the pointer while the left button is held, leaving the button and coming
// back, and clears on release.
TEST(SpeedButton, TracksLeftPressAsPressedLook) {
    SpeedButtonWindow w;
    w.run({Step::Press, Qt::LeftButton, In});
    EXPECT_TRUE(w.button->isSunken());
    w.run({Step::Move, Qt::LeftButton, Out});
    EXPECT_FALSE(w.button->isSunken());
    w.run({Step::Move, Qt::LeftButton, In});
    EXPECT_TRUE(w.button->isSunken());
    w.run({Step::Release, Qt::LeftButton, In});
    EXPECT_FALSE(w.button->isSunken());
}

// A right press leaves the look flat; the release is sent only so that no button is left held.
TEST(SpeedButton, RightPressIsNotTracked) {
    SpeedButtonWindow w;
    w.run({Step::Press, Qt::RightButton, In});
    EXPECT_FALSE(w.button->isSunken());
    w.run({Step::Release, Qt::RightButton, In});
}

// The handler receives the press point in button coordinates, (7, 3), not the window point (17,
// 13).
TEST(SpeedButton, MouseDownGetsThePositionInTheButton) {
    SpeedButtonWindow w;
    QPoint seen;
    w.button->OnMouseDown = [&](TSpeedButton*, Qt::MouseButton, Qt::KeyboardModifiers, QPoint at) {
        seen = at;
    };
    w.run({Step::Press, Qt::RightButton, QPoint(7, 3)});
    w.run({Step::Release, Qt::RightButton, QPoint(7, 3)});
    EXPECT_EQ(seen, QPoint(7, 3));
}

// Because the release toggles from the state the press handler left, OnClick sees down=0. This
// handler replaces the logging one, so only the click is logged.
TEST(SpeedButton, MouseDownSettingDownIsSeenByTheRelease) {
    // The conversion buttons' pattern: down at the press, the release toggles it up.
    SpeedButtonWindow w;
    w.button->setGroupIndex(7);
    w.button->setAllowAllUp(true);
    w.button->OnMouseDown = [&](TSpeedButton* b, Qt::MouseButton, Qt::KeyboardModifiers, QPoint) {
        b->setDown(true);
    };
    w.run({Step::Press, Qt::LeftButton, In});
    EXPECT_TRUE(w.button->down());
    w.run({Step::Release, Qt::LeftButton, In});
    EXPECT_EQ(w.log, QStringList{"click down=0"});
}

// The error is reported with a full stop added, and the following release inside the button
// produces no click.
TEST(SpeedButton, ThrowingMouseDownIsReportedAndAbandonsThePress) {
    SpeedButtonWindow w;
    w.button->OnMouseDown = [](TSpeedButton*, Qt::MouseButton, Qt::KeyboardModifiers, QPoint) {
        throw AppError("Floating point overflow");
    };
    for (const Step& step : leftClick())
        w.run(step);
    EXPECT_EQ(w.dialogs.errorReports(), QStringList{"Floating point overflow."});
    EXPECT_TRUE(w.log.isEmpty()) << "no click after an abandoned press";
}

// A std::runtime_error is reported the same way as an AppError.
TEST(SpeedButton, ThrowingClickIsReported) {
    SpeedButtonWindow w;
    w.button->OnClick = [](TSpeedButton*) { throw std::runtime_error("Cannot open file /x.rtf"); };
    for (const Step& step : leftClick())
        w.run(step);
    EXPECT_EQ(w.dialogs.errorReports(), QStringList{"Cannot open file /x.rtf."});
}

// Neither a left click nor a right click moves focus away from the edit.
TEST(SpeedButton, NeverTakesTheFocus) {
    SpeedButtonWindow w;
    EXPECT_EQ(w.button->focusPolicy(), Qt::NoFocus);
    w.edit->setFocus();
    ASSERT_TRUE(w.edit->hasFocus());
    for (const Step& step : leftClick())
        w.run(step);
    w.run({Step::Press, Qt::RightButton, In});
    w.run({Step::Release, Qt::RightButton, In});
    EXPECT_TRUE(w.edit->hasFocus());
}

// The first press, beside the button, proves that right presses reach the parent's context-menu
// handler. The press on the button does not add to that count, yet OnMouseDown still runs.
TEST(SpeedButton, RightPressOpensNoContextMenuOnTheParent) {
    SpeedButtonWindow w;
    const QPoint beside = w.button->geometry().bottomRight() + QPoint(20, 5);
    QTest::mousePress(w.handle(), Qt::RightButton, {}, beside);
    QTest::mouseRelease(w.handle(), Qt::RightButton, {}, beside);
    ASSERT_EQ(w.window.count, 1) << "a right press beside the button reaches the parent";
    w.run({Step::Press, Qt::RightButton, In});
    w.run({Step::Release, Qt::RightButton, In});
    EXPECT_EQ(w.window.count, 1);
    EXPECT_EQ(w.log, QStringList{"mousedown right"});
}

// Setting a2 down releases a1 only. a3 is in another group, b1 has another parent, and formButton
// sits on the grandparent, which counts as another parent.
TEST(SpeedButton, DownIsExclusiveWithinGroupAndParent) {
    QWidget form;
    QWidget boxA(&form);
    QWidget boxB(&form);
    auto make = [](QWidget* parent, int group) {
        auto* b = new TSpeedButton(parent);
        b->setGroupIndex(group);
        b->setAllowAllUp(true);
        return b;
    };
    TSpeedButton* a1 = make(&boxA, 7);
    TSpeedButton* a2 = make(&boxA, 7);
    TSpeedButton* a3 = make(&boxA, 6);
    TSpeedButton* b1 = make(&boxB, 7);
    TSpeedButton* formButton = make(&form, 7);
    // Each of these is the only button down in its group and parent, so all four stay down until
    // a2 goes down.
    for (TSpeedButton* b : {a1, a3, b1, formButton})
        b->setDown(true);
    a2->setDown(true);
    EXPECT_FALSE(a1->down());
    EXPECT_TRUE(a2->down());
    EXPECT_TRUE(a3->down()) << "another group index";
    EXPECT_TRUE(b1->down()) << "another parent";
    EXPECT_TRUE(formButton->down()) << "the grandparent is another parent";
}

// Group 0 means ungrouped, and an ungrouped button ignores setDown(true).
TEST(SpeedButton, UngroupedButtonIsNeverDown) {
    TSpeedButton b;
    b.setDown(true);
    EXPECT_FALSE(b.down());
}

// Without AllowAllUp, setDown(false) on the down button is ignored; only a sibling going down in
// the same group releases it.
TEST(SpeedButton, WithoutAllowAllUpOnlyASiblingReleasesTheDownButton) {
    QWidget box;
    TSpeedButton a(&box);
    TSpeedButton b(&box);
    for (TSpeedButton* button : {&a, &b})
        button->setGroupIndex(3);
    a.setDown(true);
    a.setDown(false);
    EXPECT_TRUE(a.down());
    b.setDown(true);
    EXPECT_FALSE(a.down());
    EXPECT_TRUE(b.down());
}

// Setting AllowAllUp on a reaches b, which shares group 6, but not the button in group 5.
TEST(SpeedButton, AllowAllUpIsSharedByTheGroup) {
    QWidget box;
    TSpeedButton a(&box);
    TSpeedButton b(&box);
    TSpeedButton other(&box);
    a.setGroupIndex(6);
    b.setGroupIndex(6);
    other.setGroupIndex(5);
    a.setAllowAllUp(true);
    EXPECT_TRUE(b.allowAllUp());
    EXPECT_FALSE(other.allowAllUp());
}

// Both buttons are down in different groups; when b moves into a's group, a is released and b
// stays down.
TEST(SpeedButton, JoiningAGroupWhileDownReleasesItsButtons) {
    QWidget box;
    TSpeedButton a(&box);
    TSpeedButton b(&box);
    a.setGroupIndex(1);
    a.setAllowAllUp(true);
    a.setDown(true);
    b.setGroupIndex(2);
    b.setAllowAllUp(true);
    b.setDown(true);
    b.setGroupIndex(1);
    EXPECT_FALSE(a.down());
    EXPECT_TRUE(b.down());
}

// The same button is grabbed up, down and disabled; both the down image and the disabled image
// must differ from the up image.
TEST(SpeedButton, PaintsUpDownAndDisabledDifferently) {
    QWidget box;
    auto* b = new TSpeedButton("7", &box);
    b->setGroupIndex(6);
    b->setAllowAllUp(true);
    b->setTextColor(Qt::blue);
    QPixmap picture(16, 16);
    picture.fill(Qt::red);
    b->setGlyph(QIcon(picture));
    b->resize(25, 25);
    const QImage up = b->grab().toImage();
    b->setDown(true);
    const QImage down = b->grab().toImage();
    b->setDown(false);
    b->setEnabled(false);
    const QImage disabled = b->grab().toImage();
    EXPECT_NE(up, down);
    EXPECT_NE(up, disabled);
}

} // namespace
