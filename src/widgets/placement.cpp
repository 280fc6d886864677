/*
 * Computes window frames from rectangles in screen coordinates, and reads and sets widgets'
 * frames. clearOf does the search. It takes the first preferred corner whose window covers none of
 * the rectangles to keep clear. Failing that, it scores a grid of candidate corners by the area
 * they cover, and picks the one nearest the first preferred corner among those covering about the
 * least. The named placements only build the preferred corners and keep-clear lists for it;
 * guideBeside first tries fixed sides itself. frameSize and moveFrame borrow the owner window's
 * frame decoration while a window has none of its own yet.
 */
#include "widgets/placement.h"

#include <QWidget>

#include <algorithm>
#include <limits>

namespace placement {

namespace {

// How wide a strip along the window's longer edge a place may cover beyond the least cover and
// still count as about as little.
constexpr long long PixelStrip = 16;

// Moves the corner only as far as needed to keep the whole window on screen; the size must not
// exceed the screen's, or std::clamp's low bound would pass its high one.
QPoint onScreen(QPoint corner, QSize size, const QRect& screen) {
    return {std::clamp(corner.x(), screen.left(), screen.right() + 1 - size.width()),
            std::clamp(corner.y(), screen.top(), screen.bottom() + 1 - size.height())};
}

// Sums the overlap with each rect separately, so where keepClear rects overlap each other that
// part counts twice. The product is taken in long long so large areas cannot overflow int.
long long covered(const QRect& window, const std::vector<QRect>& keepClear) {
    long long area = 0;
    for (const QRect& rect : keepClear) {
        const QRect both = window.intersected(rect);
        if (!both.isEmpty()) area += static_cast<long long>(both.width()) * both.height();
    }
    return area;
}

} // namespace

QRect clearOf(QSize size, const std::vector<QPoint>& preferred, const std::vector<QRect>& keepClear,
              const QRect& screen) {
    // Keeps onScreen's clamp bounds in order for every candidate below.
    size = size.boundedTo(screen.size());
    for (const QPoint& corner : preferred) {
        const QRect place(onScreen(corner, size, screen), size);
        // The first preferred corner with no overlap wins outright, without any search.
        if (covered(place, keepClear) == 0) return place;
    }
    // The least covered place has each edge on an edge of the screen, of a rect to keep clear,
    // or of a preferred place.
    std::vector<int> lefts{screen.left(), screen.right() + 1 - size.width()};
    std::vector<int> tops{screen.top(), screen.bottom() + 1 - size.height()};
    for (const QRect& rect : keepClear) {
        // Four lefts for each rect: the window just left of it, just right of it, with left edges
        // aligned, and with right edges aligned.
        lefts.insert(lefts.end(), {rect.left() - size.width(), rect.right() + 1, rect.left(),
                                   rect.right() + 1 - size.width()});
        tops.insert(tops.end(), {rect.top() - size.height(), rect.bottom() + 1, rect.top(),
                                 rect.bottom() + 1 - size.height()});
    }
    for (const QPoint& corner : preferred) {
        lefts.push_back(corner.x());
        tops.push_back(corner.y());
    }
    std::vector<std::pair<QRect, long long>> places;
    long long least = std::numeric_limits<long long>::max();
    // Every left is paired with every top, so k rects and p preferred corners give (2 + 4k + p)
    // squared candidates, each clamped onto the screen.
    for (int left : lefts)
        for (int top : tops) {
            const QRect place(onScreen({left, top}, size, screen), size);
            places.emplace_back(place, covered(place, keepClear));
            least = std::min(least, places.back().second);
        }
    // A pixel or two less covered on the other side is not worth leaving the preferred one.
    const long long aboutAsLittle =
        least == 0 ? 0 : least + PixelStrip * std::max(size.width(), size.height());
    // With no preferred corners, distance is measured from the screen's top-left.
    const QPoint first = preferred.empty() ? screen.topLeft() : preferred.front();
    QRect best;
    int bestDistance = std::numeric_limits<int>::max();
    for (const auto& [place, cover] : places) {
        const int distance = (place.topLeft() - first).manhattanLength();
        // A strict < keeps the earliest candidate among equally near ones. The place with the
        // least cover always qualifies, so best is always set.
        if (cover <= aboutAsLittle && distance < bestDistance) {
            best = place;
            bestDistance = distance;
        }
    }
    return best;
}

QRect besideWindow(const QRect& owner, QSize size, const QRect& screen) {
    return clearOf(size,
                   {{owner.right() + 1, owner.top()}, {owner.left() - size.width(), owner.top()}},
                   {owner}, screen);
}

QRect guideBeside(const QRect& owner, const QRect& notes, QSize size, int narrowest,
                  const QRect& screen) {
    size = size.boundedTo(screen.size());
    // Top-aligned with owner, clamped as in onScreen so the guide stays on screen.
    const int top = std::clamp(owner.top(), screen.top(), screen.bottom() + 1 - size.height());
    const int rightRoom = screen.right() - owner.right(), leftRoom = owner.left() - screen.left();
    // Full width on either side first: a narrower guide only where neither has the room.
    for (const int least : {size.width(), std::min(narrowest, size.width())}) {
        if (rightRoom >= least)
            return {owner.right() + 1, top, std::min(size.width(), rightRoom), size.height()};
        if (leftRoom >= least) {
            const int width = std::min(size.width(), leftRoom);
            return {owner.left() - width, top, width, size.height()};
        }
    }
    // Over the window, in the taller of the screen's parts above and below the notes.
    const QRect above(screen.left(), screen.top(), screen.width(), notes.top() - screen.top());
    const QRect below(screen.left(), notes.bottom() + 1, screen.width(),
                      screen.bottom() - notes.bottom());
    // Intersecting with the screen keeps the band on it even where the notes reach past the
    // screen's edge.
    const QRect band = (above.height() >= below.height() ? above : below).intersected(screen);
    const std::vector<QPoint> preferred{{owner.right() + 1, owner.top()},
                                        {owner.left() - size.width(), owner.top()}};
    // Without notes or without room beside them, the whole screen is used.
    return clearOf(size, preferred, {owner}, band.isEmpty() || notes.isEmpty() ? screen : band);
}

QRect besideNotes(const QRect& window, const QRect& notes, const QRect& calculator, QSize size,
                  const QRect& screen) {
    // Preferred: under the window at the notes' left, then right or left of the window at the
    // notes' top.
    return clearOf(size,
                   {{notes.left(), window.bottom() + 1},
                    {window.right() + 1, notes.top()},
                    {window.left() - size.width(), notes.top()}},
                   {notes, calculator}, screen);
}

QRect besideCalculator(const QRect& window, const QRect& calculator, const QRect& notes, QSize size,
                       const QRect& screen) {
    const std::vector<QPoint> beside{{window.right() + 1, window.top()},
                                     {window.left() - size.width(), window.top()}};
    const QRect clear = clearOf(size, beside, {window}, screen);
    // clearOf may return a place over window when none is clear; only then is the second search
    // run, which avoids just the calculator and the notes.
    if (!clear.intersects(window)) return clear;
    return clearOf(size, beside, {calculator, notes}, screen);
}

QSize frameSize(const QWidget& window, const QWidget& owner) {
    // Once the window is created and decorated, its frame geometry differs from its geometry and
    // is the real frame.
    if (window.testAttribute(Qt::WA_WState_Created) && window.frameGeometry() != window.geometry())
        return window.frameGeometry().size();
    const QSize decoration = owner.window()->frameGeometry().size() - owner.window()->size();
    // WA_Resized is set once the window has been given a size; before that its size hint stands
    // in.
    const QSize size = window.testAttribute(Qt::WA_Resized) ? window.size() : window.sizeHint();
    return size + decoration;
}

void moveFrame(QWidget& window, const QRect& frame, const QWidget& owner) {
    const QWidget& shown = *owner.window();
    if (window.testAttribute(Qt::WA_WState_Created) &&
        window.frameGeometry() != window.geometry()) {
        window.move(frame.topLeft());
        return;
    }
    // The client area is put at the frame's corner plus the owner's border offset, and shrunk by
    // the owner's decoration, so the frame lands at frame.
    const QPoint border = shown.geometry().topLeft() - shown.frameGeometry().topLeft();
    const QSize decoration = shown.frameGeometry().size() - shown.size();
    window.setGeometry({frame.topLeft() + border, frame.size() - decoration});
}

} // namespace placement
