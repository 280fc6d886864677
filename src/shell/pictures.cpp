/*
 * Paints every picture with QPainter, each shape placed in fractions of the picture's size so that
 * one drawing serves any size. drawPicture chooses by Picture value: None gives an empty icon, the
 * application icon gives the calculator at four sizes, and any other value gives a 16-pixel tool
 * picture, which is blank where toolPicture draws nothing.
 */
#include "shell/pictures.h"

#include <QLinearGradient>
#include <QPainter>

namespace {

// A pocket calculator: a body, a dark display with a red number and a grid of keys.
QPixmap calculatorPicture(int width, int height) {
    QPixmap pixmap(width, height);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The body leaves 12 percent of the width on each side and 3 percent of the height above and
    // below; at 32 pixels it starts at x 3.84 and is 24.32 wide.
    const QRectF body(width * 0.12, height * 0.03, width * 0.76, height * 0.94);
    QLinearGradient shade(body.topLeft(), body.bottomRight());
    shade.setColorAt(0, QColor(0xd8, 0xd8, 0xd0));
    shade.setColorAt(1, QColor(0x90, 0x90, 0x88));
    // The outline grows with the picture but is one pixel at least: 1.5 at 48.
    p.setPen(QPen(QColor(0x40, 0x40, 0x40), std::max(1.0, width / 32.0)));
    p.setBrush(shade);
    p.drawRoundedRect(body, width * 0.08, width * 0.08);

    const QRectF screen(body.left() + body.width() * 0.1, body.top() + body.height() * 0.08,
                        body.width() * 0.8, body.height() * 0.2);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawRect(screen);
    // Seven-segment-like bars for the number on the display.
    p.setBrush(QColor(0xff, 0x20, 0x20));
    const double bar = screen.height() * 0.18;
    for (int i = 0; i < 3; ++i) {
        // Three digit places counted from the display's right edge, each 22 percent of its width
        // apart; each place gets a top and a bottom bar.
        const double x = screen.right() - (i + 1) * screen.width() * 0.22;
        p.drawRect(QRectF(x, screen.top() + screen.height() * 0.25, screen.width() * 0.14, bar));
        p.drawRect(
            QRectF(x, screen.bottom() - screen.height() * 0.25 - bar, screen.width() * 0.14, bar));
    }

    const QColor keyColours[] = {QColor(0x20, 0x90, 0x20), Qt::white, Qt::white,
                                 QColor(0x30, 0x30, 0xe0)};
    const double keyTop = screen.bottom() + body.height() * 0.07;
    // Four columns across the display's width, and the height below the display split into 4.3
    // parts, so that the four rows leave room at the bottom of the body.
    const double cellW = body.width() * 0.8 / 4, cellH = (body.bottom() - keyTop) / 4.3;
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            const QRectF key(screen.left() + col * cellW + cellW * 0.1,
                             keyTop + row * cellH + cellH * 0.1, cellW * 0.8, cellH * 0.75);
            p.setPen(QPen(QColor(0x40, 0x40, 0x40), std::max(0.5, width / 64.0)));
            // The colour follows the column: green first, white in the middle two, blue last.
            p.setBrush(keyColours[col]);
            p.drawRoundedRect(key, key.width() * 0.2, key.width() * 0.2);
        }
    }
    return pixmap;
}

QPixmap toolPicture(Picture picture) {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    switch (picture) {
    case Picture::Bullets:
        for (int row = 0; row < 3; ++row) {
            // Only the dots are smoothed; the lines are drawn aliased so that they stay one sharp
            // pixel high.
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
            // Lines are 14 or 9 wide in a 14-pixel band from x 1: a short centred line starts at 1
            // + 5/2 = 3 in integer division, and a right-aligned one at 6, ending at 15.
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
            p.drawRect((i % 2) * 7 + 1, (i / 2) * 7 + 1, 6, 6);
        }
        break;
    }
    default:
        break;
    }
    return pixmap;
}

} // namespace

QIcon drawPicture(Picture picture) {
    if (picture == Picture::None) return {};
    if (picture != Picture::ApplicationIcon) return QIcon(toolPicture(picture));
    QIcon icon;
    // One drawing at four sizes, from which QIcon chooses the one that suits the size asked for.
    for (int size : {16, 32, 48, 64})
        icon.addPixmap(calculatorPicture(size, size));
    return icon;
}

QPixmap drawAboutPicture() {
    QPixmap pixmap(116, 87);
    pixmap.fill(QColor(0xc0, 0xc0, 0xc0));
    QPainter p(&pixmap);
    p.drawPixmap(0, 0, calculatorPicture(87, 87));
    p.setRenderHint(QPainter::Antialiasing);
    // A ruler beside the calculator: the conversions.
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(0xf0, 0xd0, 0x60));
    // The half-pixel offsets put the one-pixel lines on pixel centres, so antialiasing keeps them
    // sharp.
    p.drawRect(QRectF(88.5, 6.5, 20, 74));
    // Fifteen ticks 5 pixels apart, from y 9.5 to 79.5; i of 0, 5 and 10 gives a long 10-pixel
    // tick, and the rest are 5 long.
    for (int i = 0; i <= 14; ++i) {
        const double y = 9.5 + i * 5;
        p.drawLine(QPointF(88.5, y), QPointF(88.5 + (i % 5 == 0 ? 10 : 5), y));
    }
    return pixmap;
}
