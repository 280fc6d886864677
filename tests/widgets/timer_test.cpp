/*
 * Tests TTimer, which wraps a child QTimer: setting the enabled state or interval to a new value
 * starts a new period, and OnTimer runs on tick() or when the QTimer elapses. A process-wide
 * manual clock keeps the QTimer idle so that only tick() fires. The TimerTest fixture turns the
 * manual clock off for each test and restores the previous mode afterwards, and elapse() delivers
 * the child QTimer's timer event at once, without waiting for it. periodStarts counts how many
 * times a period has started, and the rule cases measure the difference from a baseline.
 */
#include "common/apperror.h"
#include "tests/support/scripteddialogs.h"
#include "widgets/dialogs.h"
#include "widgets/timer.h"

#include <QCoreApplication>
#include <QTimer>
#include <QTimerEvent>

#include <gtest/gtest.h>

namespace {

// Restores the process-wide clock mode whatever a test did.
class TimerTest : public testing::Test {
protected:
    // The mode is saved before it is forced off, so each test starts on the real clock whatever
    // ran before it.
    void SetUp() override {
        saved_ = TTimer::manualClock();
        TTimer::setManualClock(false);
    }
    void TearDown() override { TTimer::setManualClock(saved_); }

    // Returns the first QTimer child, or null if the timer has none.
    static QTimer* clockOf(TTimer& timer) { return timer.findChild<QTimer*>(); }

    // Delivers the underlying QTimer's elapse now instead of waiting for it.
    static void elapse(TTimer& timer) {
        // A QTimerEvent carrying the QTimer's own id is handled as if the timer had expired, so
        // the test needs no event loop or wait.
        QTimer* clock = clockOf(timer);
        QTimerEvent event(clock->timerId());
        QCoreApplication::sendEvent(clock, &event);
    }

private:
    bool saved_ = false;
};

// Construction alone starts the first period: enabled, 1000 ms, running.
TEST_F(TimerTest, StartsEnabledWithASecond) {
    TTimer timer;
    EXPECT_TRUE(timer.enabled());
    EXPECT_EQ(timer.interval(), 1000);
    EXPECT_TRUE(timer.isRunning());
    EXPECT_EQ(timer.periodStarts(), 1);
}

enum class Op { Enable, Disable, Interval50, Interval80, Interval0 };

struct RuleCase {
    const char* name;
    std::vector<Op> ops; // applied to a timer running at 50 ms
    bool running;
    int periodStarts; // after the set-up's own starts
};

// Keeps the test names readable in listings.
void PrintTo(const RuleCase& c, std::ostream* os) {
    *os << c.name;
}

void apply(TTimer& timer, Op op) {
    switch (op) {
    case Op::Enable:
        timer.setEnabled(true);
        break;
    case Op::Disable:
        timer.setEnabled(false);
        break;
    case Op::Interval50:
        timer.setInterval(50);
        break;
    case Op::Interval80:
        timer.setInterval(80);
        break;
    case Op::Interval0:
        timer.setInterval(0);
        break;
    }
}

class TimerRule : public TimerTest, public testing::WithParamInterface<RuleCase> {};

// setInterval(50) itself starts a new period, because it changes the interval from 1000 ms, so the
// starts and remaining time are taken after it as the baseline.
TEST_P(TimerRule, RestartsOnlyOnChange) {
    const RuleCase& c = GetParam();
    TTimer timer;
    timer.setInterval(50);
    const int startsBefore = timer.periodStarts();
    const int remainingBefore = timer.remainingTime();
    for (Op op : c.ops)
        apply(timer, op);
    EXPECT_EQ(timer.isRunning(), c.running);
    EXPECT_EQ(timer.periodStarts() - startsBefore, c.periodStarts);
    EXPECT_EQ(clockOf(timer)->isActive(), c.running);
    // No restart means the same period continues, so its remaining time cannot have grown.
    if (c.running && c.periodStarts == 0) {
        // The same period goes on: its remaining time can only have gone down.
        EXPECT_GE(timer.remainingTime(), 0);
        EXPECT_LE(timer.remainingTime(), remainingBefore);
    }
    if (!c.running) {
        // A stopped timer reports -1 remaining.
        EXPECT_EQ(timer.remainingTime(), -1);
    }
}

// Setting a value the timer already has changes nothing. An interval of 0 stops the timer like
// disabling it does, and changing the interval while disabled does not start a period.
const RuleCase RuleCases[] = {
    {"EnablingAnEnabledTimerKeepsItsPeriod", {Op::Enable}, true, 0},
    {"EnablingTwiceKeepsItsPeriod", {Op::Enable, Op::Enable}, true, 0},
    {"SameIntervalKeepsItsPeriod", {Op::Interval50}, true, 0},
    {"NewIntervalRestarts", {Op::Interval80}, true, 1},
    {"DisablingStops", {Op::Disable}, false, 0},
    {"DisableThenEnableRestarts", {Op::Disable, Op::Enable}, true, 1},
    {"IntervalWhileDisabledDoesNotStart", {Op::Disable, Op::Interval80}, false, 0},
    {"IntervalZeroStops", {Op::Interval0}, false, 0},
    {"IntervalZeroThenBackRestarts", {Op::Interval0, Op::Interval50}, true, 1},
};

INSTANTIATE_TEST_SUITE_P(Rules, TimerRule, testing::ValuesIn(RuleCases),
                         [](const auto& info) { return std::string(info.param.name); });

// tick returns whether OnTimer ran, and passes the timer as the sender.
TEST_F(TimerTest, TickRunsOnTimerOnlyWhileRunning) {
    TTimer timer;
    QList<TTimer*> senders;
    timer.OnTimer = [&](TTimer* sender) { senders << sender; };
    EXPECT_TRUE(timer.tick());
    EXPECT_EQ(senders, QList<TTimer*>{&timer});
    timer.setEnabled(false);
    EXPECT_FALSE(timer.tick());
    EXPECT_EQ(senders.size(), 1);
}

// The handler disables the timer on the first tick, so the second tick does nothing.
TEST_F(TimerTest, TickOfAHandlerThatDisablesItsTimer) {
    TTimer timer;
    int ticks = 0;
    timer.OnTimer = [&](TTimer* sender) {
        ++ticks;
        sender->setEnabled(false);
    };
    timer.tick();
    timer.tick();
    EXPECT_EQ(ticks, 1);
}

// Two elapses give two ticks, so the QTimer repeats rather than firing once.
TEST_F(TimerTest, RealElapseRunsOnTimer) {
    TTimer timer;
    int ticks = 0;
    timer.OnTimer = [&](TTimer*) { ++ticks; };
    elapse(timer);
    elapse(timer);
    EXPECT_EQ(ticks, 2) << "the timer repeats";
}

// With the manual clock on before construction, the QTimer stays inactive while remainingTime
// still reports the full 50 ms. The count of 2 comes from construction plus the interval change;
// enabling an already enabled timer adds nothing.
TEST_F(TimerTest, ManualClockLeavesTheRealTimerIdle) {
    TTimer::setManualClock(true);
    TTimer timer;
    timer.setInterval(50);
    int ticks = 0;
    timer.OnTimer = [&](TTimer*) { ++ticks; };
    EXPECT_FALSE(clockOf(timer)->isActive());
    EXPECT_EQ(timer.remainingTime(), 50);
    timer.setEnabled(true);
    EXPECT_EQ(timer.periodStarts(), 2);
    timer.tick();
    EXPECT_EQ(ticks, 1);
}

// The QTimer was started on the real clock, and switching to manual afterwards makes its elapse
// run nothing.
TEST_F(TimerTest, ManualClockIgnoresAnElapseAlreadyScheduled) {
    TTimer timer;
    int ticks = 0;
    timer.OnTimer = [&](TTimer*) { ++ticks; };
    TTimer::setManualClock(true);
    elapse(timer);
    EXPECT_EQ(ticks, 0);
}

// The timer is parented to the form that has the scripted dialogs, and its thrown error is
// reported with a full stop added.
TEST_F(TimerTest, ThrowingHandlerIsReported) {
    QObject form;
    ScriptedDialogs dialogs;
    Dialogs::attach(&form, &dialogs);
    auto* timer = new TTimer(&form);
    timer->OnTimer = [](TTimer* sender) {
        sender->setEnabled(false);
        throw AppError("Floating point overflow");
    };
    timer->tick();
    EXPECT_EQ(dialogs.errorReports(), QStringList{"Floating point overflow."});
    EXPECT_FALSE(timer->enabled()) << "what the handler did before the error stays done";
}

} // namespace
