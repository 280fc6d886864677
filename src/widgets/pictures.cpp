/*
 * Draws the program's pictures with QPainter at run time: 16-pixel tool pictures, the application
 * icon from appicon's drawings at each of its sizes, and the About picture. The application icon
 * can also be drawn on a thread started by std::async. An icon engine then holds the shared future
 * and turns the images into a QIcon the first time any of its methods is called, so only that
 * first call can wait. Where no thread can be started, the icon is drawn at once instead.
 */
#include "widgets/pictures.h"

#include "widgets/appicon.h"

#include <QIconEngine>
#include <QPainter>

#include <future>
#include <system_error>
#include <vector>

namespace {

// Each picture is drawn in black on a transparent 16 x 16 pixmap; None, ApplicationIcon and any
// other unhandled value come back blank.
QPixmap toolPicture(Picture picture) {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    switch (picture) {
    case Picture::Bullets:
        for (int row = 0; row < 3; ++row) {
            // Antialiasing is on only for the round bullet; it is turned off again so the
            // one-pixel bar is drawn on whole pixels.
            p.setRenderHint(QPainter::Antialiasing, true);
            p.drawEllipse(QRectF(1, 2 + row * 5, 3, 3));
            p.setRenderHint(QPainter::Antialiasing, false);
            p.drawRect(6, 3 + row * 5, 9, 1);
        }
        break;
    case Picture::AlignLeft:
    case Picture::AlignCenter:
    case Picture::AlignRight: {
        const int widths[] = {14, 9, 14, 9, 14};
        for (int row = 0; row < 5; ++row) {
            const int w = widths[row];
            // The 14-wide rows span pixels 1 to 14 in every case. A 9-wide row centred starts at 1
            // + (14 - 9) / 2 = 3, and right-aligned starts at 15 - 9 = 6, ending on pixel 14 like
            // the long rows.
            const int x = picture == Picture::AlignLeft     ? 1
                          : picture == Picture::AlignCenter ? 1 + (14 - w) / 2
                                                            : 15 - w;
            p.drawRect(x, 2 + row * 3, w, 1);
        }
        break;
    }
    case Picture::Colours: {
        const QColor colours[] = {Qt::red, QColor(0, 0x80, 0), Qt::blue, Qt::yellow};
        for (int i = 0; i < 4; ++i) {
            p.setBrush(colours[i]);
            // Four 6-pixel squares in a 2 x 2 grid at x and y of 1 or 8, e.g. i = 3 gives (8, 8),
            // leaving a one-pixel gap at 7.
            p.drawRect((i % 2) * 7 + 1, (i / 2) * 7 + 1, 6, 6);
        }
        break;
    }
    default:
        break;
    }
    return pixmap;
}

QIcon iconOf(const std::vector<QImage>& images) {
    QIcon icon;
    for (const QImage& image : images)
        icon.addPixmap(QPixmap::fromImage(image));
    return icon;
}

// One image for each entry of appicon::Sizes, in that order.
std::vector<QImage> drawApplicationIcon() {
    std::vector<QImage> images;
    for (int size : appicon::Sizes)
        images.push_back(appicon::draw(size));
    return images;
}

// The application icon while its pictures are drawn on another thread: the first question
// asked of it waits for them, and every answer is the drawn icon's.
class DrawnAheadEngine final : public QIconEngine {
public:
    explicit DrawnAheadEngine(std::shared_future<std::vector<QImage>> drawing)
        : drawing_(std::move(drawing)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        // Every override asks icon(), so the first one called blocks until the drawing thread has
        // finished.
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, 1.0, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        // The size is divided by scale before going to QIcon::pixmap with that scale: 32 x 32 at
        // scale 2 asks for 16 x 16.
        return icon().pixmap(size / scale, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon().availableSizes(mode, state);
    }
    // Reported as not null without waiting, so setting the icon on a window does not block.
    bool isNull() override { return false; }
    // The clone shares the future but not icon_, so it builds its own QIcon on first use.
    QIconEngine* clone() const override { return new DrawnAheadEngine(drawing_); }

private:
    QIcon& icon() {
        // get() waits for the thread on the first call, and rethrows anything drawApplicationIcon
        // threw; a shared_future can be read again by each clone.
        if (icon_.isNull()) icon_ = iconOf(drawing_.get());
        return icon_;
    }

    std::shared_future<std::vector<QImage>> drawing_;
    QIcon icon_;
};

} // namespace

QIcon applicationIconDrawnAhead() {
    try {
        // std::launch::async demands a new thread, and std::async throws std::system_error when
        // none can be started.
        return QIcon(new DrawnAheadEngine(std::async(std::launch::async, drawApplicationIcon)));
    } catch (const std::system_error&) {
        // No thread to be had.
        return drawPicture(Picture::ApplicationIcon);
    }
}

QIcon drawPicture(Picture picture) {
    if (picture == Picture::None) return {};
    if (picture != Picture::ApplicationIcon) return QIcon(toolPicture(picture));
    // The same drawings as the installed theme icons, one for each size.
    return iconOf(drawApplicationIcon());
}

QPixmap drawAboutPicture() {
    QPixmap pixmap(116, 87);
    pixmap.fill(QColor(0xc0, 0xc0, 0xc0));
    QPainter p(&pixmap);
    // The 87-pixel icon fills the left of the picture, ending at x = 86, just before the ruler.
    p.drawImage(0, 0, appicon::draw(87));
    p.setRenderHint(QPainter::Antialiasing);
    // A ruler beside the calculator: the conversions.
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(0xf0, 0xd0, 0x60));
    // Half-pixel coordinates put the one-pixel pen on whole pixels; the ruler runs from y 6.5 to
    // 80.5.
    p.drawRect(QRectF(88.5, 6.5, 20, 74));
    for (int i = 0; i <= 14; ++i) {
        // Fifteen ticks 5 pixels apart, from 9.5 to 79.5; those with i = 0, 5 and 10 are 10 pixels
        // long, the rest 5.
        const double y = 9.5 + i * 5;
        p.drawLine(QPointF(88.5, y), QPointF(88.5 + (i % 5 == 0 ? 10 : 5), y));
    }
    return pixmap;
}
