/*
 * Tests setHintShown and hintShown, which switch a widget's tooltip on or off while keeping its
 * text. HintWindow builds a box that holds one control with its own tooltip and one without.
 * hintOver sends a ToolTip help event to a control and reads what QToolTip then shows. A
 * switched-off control never falls back to its parent's hint. A control that is on but has no hint
 * shows its parent's hint, unless the parent is switched off.
 */
#include "widgets/hints.h"

#include <QApplication>
#include <QHelpEvent>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

namespace {

// A parent with a hint holding a control with its own hint and a control without one.
class HintWindow {
public:
    QWidget window;
    // Declared after window so that window exists when these are created. They are owned through
    // their parents and deleted along with window.
    QWidget* box = new QWidget(&window);
    QWidget* withHint = new QWidget(box);
    QWidget* withoutHint = new QWidget(box);

    HintWindow() {
        window.resize(200, 100);
        box->setGeometry(0, 0, 200, 100);
        withHint->setGeometry(10, 10, 50, 20);
        withoutHint->setGeometry(10, 40, 50, 20);
        box->setToolTip("box hint");
        withHint->setToolTip("own hint");
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // The hint a hover over w shows; a sentinel tip stands for "nothing new shown".
    QString hintOver(QWidget* w) {
        // Shows the sentinel "none" first, so an event that shows nothing leaves QToolTip::text()
        // at "none".
        QToolTip::showText(window.mapToGlobal(QPoint(150, 80)), "none", &window);
        // The help event's local point lies inside every test control, and its global point is
        // that point mapped to the screen.
        QHelpEvent event(QEvent::ToolTip, QPoint(5, 5), w->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(w, &event);
        const QString shown = QToolTip::text();
        QToolTip::hideText();
        return shown;
    }
};

struct HintCase {
    const char* name;
    bool withHintShown, withoutHintShown, boxShown;
    const char* overWithHint;
    const char* overWithoutHint;
};

// Keeps the test names readable in listings.
void PrintTo(const HintCase& c, std::ostream* os) {
    *os << c.name;
}

class Hints : public testing::TestWithParam<HintCase> {};

TEST_P(Hints, SwitchPerControl) {
    const HintCase& c = GetParam();
    HintWindow w;
    setHintShown(w.withHint, c.withHintShown);
    setHintShown(w.withoutHint, c.withoutHintShown);
    setHintShown(w.box, c.boxShown);
    EXPECT_EQ(w.hintOver(w.withHint), c.overWithHint);
    EXPECT_EQ(w.hintOver(w.withoutHint), c.overWithoutHint);
    EXPECT_EQ(w.withHint->toolTip(), "own hint") << "the text is kept";
}

// Fields in order: switches for withHint, withoutHint and box, then the expected text over each
// control.
const HintCase HintCases[] = {
    {"AllOn", true, true, true, "own hint", "box hint"},
    {"ControlsOff", false, false, true, "none", "none"},
    {"OwnHintOffOnly", false, true, true, "none", "box hint"},
    {"ParentOffKeepsChildsOwnHint", true, true, false, "own hint", "none"},
};

INSTANTIATE_TEST_SUITE_P(Switches, Hints, testing::ValuesIn(HintCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Hints, OnByDefaultAndSwitchBack) {
    HintWindow w;
    EXPECT_TRUE(hintShown(w.withHint));
    setHintShown(w.withHint, false);
    // Switching off twice and on once brings the hint back, so the switch does not count repeated
    // calls.
    setHintShown(w.withHint, false);
    EXPECT_FALSE(hintShown(w.withHint));
    setHintShown(w.withHint, true);
    EXPECT_TRUE(hintShown(w.withHint));
    EXPECT_EQ(w.hintOver(w.withHint), "own hint");
}

} // namespace
