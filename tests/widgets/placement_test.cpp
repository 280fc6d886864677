#include "widgets/placement.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// What the placement lets a window cover beyond the least it must: a strip 16 pixels wide.
long long strip(QSize size) {
    return 16LL * std::max(size.width(), size.height());
}

// A main window's frame at (left, top) on screen, as it is on a desktop: 510 x 475 with its
// title and menu bar; the notes along its bottom, the calculator at its top left.
struct MainWindow {
    QRect frame, notes, calculator;
};
MainWindow mainWindowAt(int left, int top) {
    return {{left, top, 510, 475}, {left + 4, top + 383, 502, 88}, {left + 6, top + 65, 181, 237}};
}

const QRect Sxga(0, 0, 1280, 1024), FullHd(0, 0, 1920, 1080), Svga(0, 0, 800, 600);
const QSize Help(640, 560), Replace(400, 160), Tape(310, 435);

long long coveredArea(const QRect& window, std::initializer_list<QRect> rects) {
    long long area = 0;
    for (const QRect& r : rects) {
        const QRect both = window.intersected(r);
        if (!both.isEmpty()) area += static_cast<long long>(both.width()) * both.height();
    }
    return area;
}

TEST(Placement, TheHelpWindowGoesBesideTheMainWindowWhereTheScreenHasRoom) {
    const struct {
        const char* name;
        QRect owner, screen, expected;
    } cases[] = {
        {"right, full HD", mainWindowAt(705, 302).frame, FullHd, {1215, 302, 640, 560}},
        {"left when the right is short",
         mainWindowAt(1300, 200).frame,
         FullHd,
         {660, 200, 640, 560}},
        {"right, 1280 x 1024, window at the left",
         mainWindowAt(0, 0).frame,
         Sxga,
         {510, 0, 640, 560}},
        // Room on neither side: over the window's top right corner only, not half of it.
        {"least over it, 1280 x 1024, window centred",
         mainWindowAt(385, 275).frame,
         Sxga,
         {640, 464, 640, 560}},
        {"least over it, 1024 x 768", {318, 149, 506, 470}, {0, 0, 1024, 768}, {0, 208, 640, 560}},
        {"raised to stay on the screen", {400, 900, 520, 470}, FullHd, {920, 520, 640, 560}},
        {"no larger than the screen", {100, 100, 500, 400}, {0, 0, 600, 500}, {0, 0, 600, 500}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(placement::besideWindow(c.owner, Help, c.screen), c.expected) << c.name;
}

// The guide as the program opens it: at its full size beside the window where a side has the
// room, else narrowed to a side's room down to a readable width, else over the window's keys
// but never its notes.
TEST(Placement, TheGuideNarrowsBeforeItCoversTheWindowAndNeverCoversTheNotes) {
    const int readable = 360;
    const struct {
        const char* name;
        MainWindow window;
        QRect screen, expected;
    } cases[] = {
        {"full size on the right, full HD", mainWindowAt(705, 302), FullHd, {1215, 302, 640, 560}},
        {"full size on the left when the right is short",
         mainWindowAt(1300, 200),
         FullHd,
         {660, 200, 640, 560}},
        {"narrower on the right, 1280 x 1024, window centred",
         mainWindowAt(385, 275),
         Sxga,
         {895, 275, 385, 560}},
        {"narrower on the left when the right has no readable room",
         mainWindowAt(500, 100),
         Sxga,
         {0, 100, 500, 560}},
        {"a narrower guide keeps to the screen's height",
         mainWindowAt(385, 700),
         Sxga,
         {895, 464, 385, 560}},
        {"over the keys, above the notes, 1024 x 768",
         mainWindowAt(257, 149),
         {0, 0, 1024, 768},
         {384, 0, 640, 532}},
        {"over the keys, below the notes, when there is more room there",
         {{257, 0, 510, 475}, {261, 20, 502, 88}, {263, 65, 181, 237}},
         {0, 0, 1024, 768},
         {384, 208, 640, 560}},
    };
    for (const auto& c : cases) {
        const QRect place =
            placement::guideBeside(c.window.frame, c.window.notes, Help, readable, c.screen);
        EXPECT_EQ(place, c.expected) << c.name;
        EXPECT_EQ(coveredArea(place, {c.window.notes}), 0) << c.name;
        EXPECT_TRUE(c.screen.contains(place)) << c.name;
        EXPECT_GE(place.width(), readable) << c.name;
    }
    // Notes as tall as the screen leave the guide no room: it covers as little as it can.
    EXPECT_EQ(placement::guideBeside({100, 0, 500, 500}, {104, 0, 492, 500}, Help, readable,
                                     {0, 0, 600, 500}),
              QRect(0, 0, 600, 500));
}

TEST(Placement, TheLeastCoveredPlaceIsTheLeastTheScreenAllows) {
    // Every place on a grid of the 1280 x 1024 screen covers nearly as much of the centred
    // window as the one chosen, or more.
    const QRect owner = mainWindowAt(385, 275).frame;
    const QRect chosen = placement::besideWindow(owner, Help, Sxga);
    for (int left = 0; left + Help.width() <= Sxga.width(); left += 16)
        for (int top = 0; top + Help.height() <= Sxga.height(); top += 16)
            ASSERT_GE(coveredArea({{left, top}, Help}, {owner}) + strip(Help),
                      coveredArea(chosen, {owner}))
                << left << "," << top;
}

TEST(Placement, FindAndReplaceGoBelowOrBesideTheNotes) {
    const struct {
        const char* name;
        MainWindow window;
        QRect screen, expected;
    } cases[] = {
        {"below, full HD", mainWindowAt(705, 302), FullHd, {709, 777, 400, 160}},
        {"below, 1280 x 1024", mainWindowAt(385, 275), Sxga, {389, 750, 400, 160}},
        {"right when the screen ends below", mainWindowAt(705, 600), FullHd, {1215, 920, 400, 160}},
        {"left when it ends below and right",
         mainWindowAt(1410, 600),
         FullHd,
         {1010, 920, 400, 160}},
        // No room around the window: over the conversions, clear of the calculator and notes.
        {"cramped 800 x 600", mainWindowAt(145, 62), Svga, {332, 285, 400, 160}},
    };
    for (const auto& c : cases) {
        const MainWindow& w = c.window;
        const QRect place =
            placement::besideNotes(w.frame, w.notes, w.calculator, Replace, c.screen);
        EXPECT_EQ(place, c.expected) << c.name;
        EXPECT_TRUE(c.screen.contains(place)) << c.name;
        EXPECT_EQ(coveredArea(place, {w.notes, w.calculator}), 0) << c.name;
    }
}

TEST(Placement, ATinyScreenCoversAsLittleAsItMust) {
    const MainWindow w = mainWindowAt(0, 0);
    const QRect screen(0, 0, 520, 480);
    const QRect place = placement::besideNotes(w.frame, w.notes, w.calculator, Replace, screen);
    EXPECT_TRUE(screen.contains(place));
    for (int left = 0; left + Replace.width() <= screen.width(); left += 8)
        for (int top = 0; top + Replace.height() <= screen.height(); top += 8)
            ASSERT_GE(coveredArea({{left, top}, Replace}, {w.notes, w.calculator}) + strip(Replace),
                      coveredArea(place, {w.notes, w.calculator}));
}

TEST(Placement, TheTapeGoesBesideTheWindowElseClearOfTheKeysAndTheNotes) {
    const QRect xga(0, 0, 1024, 768);
    const struct {
        const char* name;
        MainWindow window;
        QRect screen, expected;
    } cases[] = {
        {"right, full HD", mainWindowAt(705, 302), FullHd, {1215, 302, 310, 435}},
        {"left when the right is short", mainWindowAt(1500, 200), FullHd, {1190, 200, 310, 435}},
        {"right, 1280 x 1024, window centred", mainWindowAt(385, 275), Sxga, {895, 275, 310, 435}},
        {"below when neither side has room",
         mainWindowAt(257, 0),
         {0, 0, 1024, 1024},
         {714, 475, 310, 435}},
        // No room around the window: over the conversions, clear of the keys and the notes.
        {"cramped 1024 x 768", mainWindowAt(257, 146), xga, {714, 94, 310, 435}},
    };
    for (const auto& c : cases) {
        const MainWindow& w = c.window;
        const QRect place =
            placement::besideCalculator(w.frame, w.calculator, w.notes, Tape, c.screen);
        EXPECT_EQ(place, c.expected) << c.name;
        EXPECT_TRUE(c.screen.contains(place)) << c.name;
        EXPECT_EQ(coveredArea(place, {w.notes, w.calculator}), 0) << c.name;
    }
}

TEST(Placement, TheTapeOnATinyScreenCoversAsLittleOfTheKeysAndNotesAsItMust) {
    const MainWindow w = mainWindowAt(0, 0);
    const QRect screen(0, 0, 520, 480);
    const QRect place = placement::besideCalculator(w.frame, w.calculator, w.notes, Tape, screen);
    EXPECT_TRUE(screen.contains(place));
    for (int left = 0; left + Tape.width() <= screen.width(); left += 8)
        for (int top = 0; top + Tape.height() <= screen.height(); top += 8)
            ASSERT_GE(coveredArea({{left, top}, Tape}, {w.notes, w.calculator}) + strip(Tape),
                      coveredArea(place, {w.notes, w.calculator}));
}

} // namespace
