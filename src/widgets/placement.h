#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <vector>

class QWidget;

// Where the program's own windows open: pure functions of frames in screen coordinates.
namespace placement {

// Where a window of frame size goes on screen: at the first of the preferred top-left corners
// (each moved onto the screen) where it covers none of keepClear; where none does, at the place
// on the screen that covers the least of them, nearest the first preferred corner among places
// that cover about as little (no more than a strip 16 pixels wide along the window's longer
// edge more; none at all when a place covers none).
// A window larger than the screen is cut to the screen's size.
QRect clearOf(QSize size, const std::vector<QPoint>& preferred, const std::vector<QRect>& keepClear,
              const QRect& screen);

// The help window: beside owner's frame, on its right or else on its left, top-aligned with
// it; where the screen has room on neither side, as little over owner as the screen allows.
QRect besideWindow(const QRect& owner, QSize size, const QRect& screen);

// The help window as the program opens it: beside owner's frame at its full size, on its right
// or else on its left, top-aligned with it; else narrowed to the room of the first side that has
// at least narrowest pixels; else over owner, but never over notes where the screen has room
// above or below them (the guide is cut to that room), and over as little of owner as it allows.
QRect guideBeside(const QRect& owner, const QRect& notes, QSize size, int narrowest,
                  const QRect& screen);

// The find and replace windows: below the main window's frame (window) under the notes, else
// on its right or left at the notes' height; never over the notes or the calculator, and on a
// screen too small for that, over as little of them as it allows.
QRect besideNotes(const QRect& window, const QRect& notes, const QRect& calculator, QSize size,
                  const QRect& screen);

// The calculation tape's window: beside the main window's frame (window), on its right or else
// on its left, top-aligned with it, else anywhere clear of it; where the screen has no such
// room, clear of the calculator and the notes (over the conversions), and on a screen too small
// for that, over as little of them as it allows.
QRect besideCalculator(const QRect& window, const QRect& calculator, const QRect& notes, QSize size,
                       const QRect& screen);

// The frame size window will have on screen: its own once it has been shown, else its size
// (its size hint when it has no size yet) with the frame that owner's window has.
QSize frameSize(const QWidget& window, const QWidget& owner);
// Puts window's frame at frame. Before its first showing a window's frame is not known to Qt,
// which would put the window itself there and the frame's title above it: the frame of owner's
// window stands in for it.
void moveFrame(QWidget& window, const QRect& frame, const QWidget& owner);

} // namespace placement
