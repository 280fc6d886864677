#include "widgets/pictures.h"

#include "widgets/appicon.h"

#include <QPainter>

namespace {

QPixmap toolPicture(Picture picture) {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    switch (picture) {
    case Picture::Bullets:
        for (int row = 0; row < 3; ++row) {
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
    // The same drawings as the installed theme icons, one for each size.
    QIcon icon;
    for (int size : appicon::Sizes)
        icon.addPixmap(QPixmap::fromImage(appicon::draw(size)));
    return icon;
}

QPixmap drawAboutPicture() {
    QPixmap pixmap(116, 87);
    pixmap.fill(QColor(0xc0, 0xc0, 0xc0));
    QPainter p(&pixmap);
    p.drawImage(0, 0, appicon::draw(87));
    p.setRenderHint(QPainter::Antialiasing);
    // A ruler beside the calculator: the conversions.
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(0xf0, 0xd0, 0x60));
    p.drawRect(QRectF(88.5, 6.5, 20, 74));
    for (int i = 0; i <= 14; ++i) {
        const double y = 9.5 + i * 5;
        p.drawLine(QPointF(88.5, y), QPointF(88.5 + (i % 5 == 0 ? 10 : 5), y));
    }
    return pixmap;
}
