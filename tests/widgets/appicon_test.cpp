/*
 * Checks the application icon. Each size in appicon::Sizes must be drawn on its own, with a
 * transparent corner, an opaque centre and the exact display red in its top third. The smaller
 * sizes must not be a smooth downscale of the 256-pixel drawing. The SVG, repainted by a small
 * painter that knows only rectangles and one linear gradient, must equal draw(256) pixel for
 * pixel. The window icon, and the one drawn ahead on a thread, must carry every size with the same
 * pixels.
 */
#include "widgets/appicon.h"
#include "widgets/pictures.h"

#include <QApplication>
#include <QPainter>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

// Paints an SVG made of rectangles filled with colours or one linear gradient, the shapes the
// icon's SVG uses, as a renderer would.
QImage paintRectangles(const QByteArray& svg, int size) {
    // Painted premultiplied, then converted at the end to Format_ARGB32, the format the
    // comparisons in these tests use.
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient gradient;
    // A missing attribute reads as 0, so a rect without rx is square-cornered.
    const auto number = [](const QXmlStreamAttributes& a, const char* name) {
        return a.value(QLatin1String(name)).toDouble();
    };
    QXmlStreamReader xml(svg);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        const QXmlStreamAttributes a = xml.attributes();
        // Only the last gradient read is kept, so it must come before the rect whose fill refers
        // to it.
        if (xml.name() == QLatin1String("linearGradient")) {
            gradient =
                QLinearGradient(number(a, "x1"), number(a, "y1"), number(a, "x2"), number(a, "y2"));
        } else if (xml.name() == QLatin1String("stop")) {
            gradient.setColorAt(number(a, "offset"),
                                QColor(a.value(QLatin1String("stop-color")).toString()));
        } else if (xml.name() == QLatin1String("rect")) {
            const QString fill = a.value(QLatin1String("fill")).toString();
            // Any "url(" fill means that single gradient; other fills are parsed as colour names.
            p.setBrush(fill.startsWith("url(") ? QBrush(gradient) : QBrush(QColor(fill)));
            if (a.hasAttribute(QLatin1String("stroke"))) {
                QPen pen(QColor(a.value(QLatin1String("stroke")).toString()),
                         number(a, "stroke-width"));
                // SVG's default line join is miter, Qt's pen default is bevel; without this the
                // stroked corners would differ from draw(256).
                pen.setJoinStyle(Qt::MiterJoin);
                p.setPen(pen);
            } else {
                p.setPen(Qt::NoPen);
            }
            const QRectF r(number(a, "x"), number(a, "y"), number(a, "width"), number(a, "height"));
            const double radius = number(a, "rx");
            if (radius > 0)
                p.drawRoundedRect(r, radius, radius);
            else
                p.drawRect(r);
        }
    }
    // A malformed SVG fails the test instead of painting part of the picture.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    p.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

TEST(AppIcon, EverySizeIsDrawnForItselfOnATransparentGround) {
    for (int size : appicon::Sizes) {
        SCOPED_TRACE(size);
        const QImage image = appicon::draw(size);
        ASSERT_EQ(image.size(), QSize(size, size));
        // Corner fully transparent, centre fully opaque, at every size.
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
        EXPECT_EQ(qAlpha(image.pixel(size / 2, size / 2)), 255);
        // The display is black and its number red, at every size.
        bool red = false;
        // Only the top third of the rows is searched, stopping at the first pixel of exactly this
        // colour; antialiased or blended pixels do not count.
        for (int y = 0; y < size / 3 && !red; ++y)
            for (int x = 0; x < size && !red; ++x)
                red = image.pixel(x, y) == qRgb(0xff, 0x30, 0x20);
        EXPECT_TRUE(red);
        // Not the big picture scaled down: the small sizes keep whole-pixel keys.
        const QImage scaled =
            appicon::draw(256).scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // 256 is skipped, since scaling the 256 drawing to 256 gives the same picture.
        if (size < 256) {
            // The scaled copy is converted to the drawn image's format so the images differ in
            // pixels, not merely in format.
            EXPECT_NE(image, scaled.convertToFormat(image.format()));
        }
    }
}

TEST(AppIcon, TheScalablePictureIsThe256PixelDrawing) {
    const QByteArray svg = appicon::svg();
    EXPECT_TRUE(svg.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg "));
    EXPECT_TRUE(svg.contains("viewBox=\"0 0 256 256\""));
    // The painted SVG must equal draw(256) exactly, not just approximately.
    EXPECT_EQ(paintRectangles(svg, 256), appicon::draw(256));
}

TEST(AppIcon, TheWindowIconHoldsEveryDrawnSize) {
    const QIcon icon = drawPicture(Picture::ApplicationIcon);
    QList<QSize> expected;
    for (int size : appicon::Sizes)
        expected.append(QSize(size, size));
    // QList comparison, so the icon's sizes must also follow the order of appicon::Sizes.
    EXPECT_EQ(icon.availableSizes(), expected);
    // Converted to ARGB32 to compare pixels with draw(16) directly.
    const QImage small = icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(small, appicon::draw(16));
}

// Drawn on a thread of its own while the window is built, the icon is the same, every size.
TEST(AppIcon, DrawnAheadOnAThreadItIsTheSame) {
    const QIcon icon = applicationIconDrawnAhead();
    EXPECT_EQ(icon.availableSizes(), drawPicture(Picture::ApplicationIcon).availableSizes());
    // Cast because availableSizes().size() is a qsizetype while std::size gives size_t.
    ASSERT_EQ(icon.availableSizes().size(), qsizetype(std::size(appicon::Sizes)));
    for (int size : appicon::Sizes)
        EXPECT_EQ(icon.pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32),
                  appicon::draw(size))
            << size;
}

} // namespace
