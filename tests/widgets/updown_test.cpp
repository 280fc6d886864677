/*
 * Tests that TUpDown steps its associated line edit by keys and mouse clicks, reports each step to
 * OnClick, and turns an exception from OnClick into an error report, and that an event hook sees a
 * control's events before the control does. The fixture builds a window with scripted dialogs
 * attached. On it sits an up-down with range 0 to 100, at position 10 and bound to a line edit.
 * Every OnClick step is recorded in steps.
 */
#include "common/apperror.h"
#include "tests/support/scripteddialogs.h"
#include "widgets/dialogs.h"
#include "widgets/eventhook.h"
#include "widgets/updown.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// An up-down bound to its edit box on a window with scripted dialogs.
class UpDownTest : public testing::Test {
protected:
    void SetUp() override {
        // Errors raised by handlers are reported to these dialogs, which
        // ThrowingOnClickIsReportedAfterTheStep reads back through errorReports.
        Dialogs::attach(&window, &dialogs);
        upDown->setRange(0, 100);
        upDown->setPosition(10);
        upDown->setAssociate(box);
        // Records only the step's sign, so the tests expect 1 for each up step and -1 for each
        // down step.
        upDown->OnClick = [this](TUpDown*, int step) { steps.push_back(step); };
    }
    void key(Qt::Key k) {
        QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
        // The key goes straight to the up-down, not to the box, and sendEvent handles it before
        // returning, so the box can be checked right after.
        QApplication::sendEvent(upDown, &press);
    }

    QWidget window;
    ScriptedDialogs dialogs;
    // The members are built in declaration order, so window exists before box and upDown take it
    // as their parent, and it deletes them when it goes.
    QLineEdit* box = new QLineEdit(&window);
    TUpDown* upDown = new TUpDown(&window);
    std::vector<int> steps;
};

TEST_F(UpDownTest, StepsWithinTheRangeWithoutWrapping) {
    EXPECT_EQ(box->text(), "10");
    const struct {
        const char* typed;
        Qt::Key key;
        const char* shown;
    } cases[] = {
        {"10", Qt::Key_Up, "11"},     {"10", Qt::Key_Down, "9"},
        {"abc", Qt::Key_Up, "10"}, // unreadable text: the last position is stepped
        {"100", Qt::Key_Up, "100"},   {"0", Qt::Key_Down, "0"},
        {"250", Qt::Key_Up, "100"}, // a size above the range can be typed, not stepped
        {" 42 ", Qt::Key_Down, "41"},
    };
    // Each case first types into the box, so the step starts from the typed text. For "abc" the
    // previous case left the position at 9, and stepping up shows 10. For " 42 " the blanks are
    // ignored and stepping down gives 41.
    for (const auto& c : cases) {
        box->setText(c.typed);
        key(c.key);
        EXPECT_EQ(box->text(), c.shown) << c.typed;
    }
    // Every key calls OnClick once, even at a limit (100 up, 0 down) or when the typed value is
    // clamped: 7 cases, 7 steps.
    EXPECT_EQ(steps.size(), std::size(cases));
}

TEST_F(UpDownTest, ArrowsStepAndRunOnClickButSettingThePositionDoesNot) {
    // The widget is 24 high, so y=3 lies on the up arrow and y=20 on the down arrow. The position
    // goes 10, then 11, 10 and 9.
    upDown->setGeometry(0, 0, 15, 24);
    QTest::mouseClick(upDown, Qt::LeftButton, {}, QPoint(7, 3));
    QTest::mouseClick(upDown, Qt::LeftButton, {}, QPoint(7, 20));
    QTest::mouseClick(upDown, Qt::LeftButton, {}, QPoint(7, 20));
    EXPECT_EQ(steps, (std::vector<int>{1, -1, -1}));
    EXPECT_EQ(upDown->position(), 9);
    // Setting the position updates the box but runs no OnClick, so steps stays at 3.
    upDown->setPosition(50);
    EXPECT_EQ(box->text(), "50");
    EXPECT_EQ(steps.size(), 3u);
}

TEST_F(UpDownTest, ThrowingOnClickIsReportedAfterTheStep) {
    // The step is taken before OnClick runs, so the box still shows 11. The report adds a final
    // ".".
    upDown->OnClick = [](TUpDown*, int) { throw AppError("Invalid property value"); };
    key(Qt::Key_Up);
    EXPECT_EQ(box->text(), "11");
    EXPECT_EQ(dialogs.errorReports(), QStringList{"Invalid property value."});
}

TEST(EventHook, SeesEventsFirstAndMayConsumeThem) {
    QWidget window;
    ScriptedDialogs dialogs;
    Dialogs::attach(&window, &dialogs);
    auto* box = new QLineEdit(&window);
    QStringList seen;
    // Returning true consumes the event. A throw is reported and the event still goes on to the
    // box, so "x" is missing from the text but "!" is not.
    installEventHook(box, [&](QEvent* event) {
        if (event->type() != QEvent::KeyPress) return false;
        const QString text = static_cast<QKeyEvent*>(event)->text();
        seen << text;
        if (text == "!") throw AppError("Not a number");
        return text == "x";
    });
    QTest::keyClicks(box, "ax!b");
    EXPECT_EQ(seen, QStringList({"a", "x", "!", "b"}));
    // The consumed key never reached the box; the one whose hook threw did.
    EXPECT_EQ(box->text(), "a!b");
    EXPECT_EQ(dialogs.errorReports(), QStringList{"Not a number."});
    delete box; // the hook goes with its control
}

} // namespace
