#include "widgets/appicon.h"

#include <QLinearGradient>
#include <QPainter>
#include <QString>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

const QColor BodyLight(0xe8, 0xe8, 0xe0);
const QColor BodyDark(0x98, 0x98, 0x90);
const QColor Outline(0x38, 0x38, 0x38);
const QColor Screen(0x00, 0x00, 0x00);
const QColor Segment(0xff, 0x30, 0x20);
// The keypad's columns, as the window colours its keys: memory, digits, digits, operators.
const QColor MemoryKey(0x2c, 0x9c, 0x3a);
const QColor DigitKey(0xff, 0xff, 0xff);
const QColor OperatorKey(0x30, 0x58, 0xe8);

// One shape of the picture. The raster drawing and the SVG are both made from a list of these,
// so they cannot drift apart.
struct Shape {
    QRectF rect;       // the outer edge, on whole pixels
    double radius = 0; // of the outer edge's corners
    QColor fill;       // invalid: the body's gradient
    QColor stroke;     // invalid: no outline
    double strokeWidth = 0;

    // The outline is drawn inside rect: a 1-pixel line then falls on one row of pixels.
    QRectF strokedRect() const {
        const double half = strokeWidth / 2;
        return rect.adjusted(half, half, -half, -half);
    }
    double strokedRadius() const { return std::max(0.0, radius - strokeWidth / 2); }
};

struct Scene {
    QRectF body;
    std::vector<Shape> shapes;
};

QColor keyColour(int column, int columns) {
    if (column == 0) return MemoryKey;
    return column == columns - 1 ? OperatorKey : DigitKey;
}

// The seven segments of a digit in a cell of width w and height h, segments t thick.
void addDigit(Scene& scene, char digit, double x, double y, double w, double h, double t) {
    const double mid = y + (h - t) / 2;
    const QRectF a(x, y, w, t), d(x, y + h - t, w, t), g(x, mid, w, t);
    const QRectF f(x, y, t, mid + t - y), b(x + w - t, y, t, mid + t - y);
    const QRectF e(x, mid, t, y + h - mid), c(x + w - t, mid, t, y + h - mid);
    std::vector<QRectF> lit;
    switch (digit) {
    case '2':
        lit = {a, b, g, e, d};
        break;
    case '4':
        lit = {f, g, b, c};
        break;
    case '5':
        lit = {a, f, g, c, d};
        break;
    default:
        break;
    }
    for (const QRectF& segment : lit)
        scene.shapes.push_back({segment, 0, Segment, {}, 0});
}

// A design in units scaled by k pixels a unit, every edge put back on a whole pixel.
struct Grid {
    double k;
    double px(double v) const { return std::round(v * k); }
    QRectF rect(double x, double y, double w, double h) const {
        return QRectF(QPointF(px(x), px(y)), QPointF(px(x + w), px(y + h)));
    }
};

// 16 pixels: three columns of keys, two dashes for the number.
Scene smallScene(int size) {
    const Grid grid{size / 16.0};
    const double k = grid.k;
    Scene scene;
    scene.body = grid.rect(2, 0, 12, 16);
    scene.shapes.push_back({scene.body, 2 * k, {}, Outline, std::max(1.0, grid.px(1))});
    scene.shapes.push_back({grid.rect(4, 2, 8, 3), 0, Screen, {}, 0});
    scene.shapes.push_back({grid.rect(6, 3, 2, 1), 0, Segment, {}, 0});
    scene.shapes.push_back({grid.rect(9, 3, 2, 1), 0, Segment, {}, 0});
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            scene.shapes.push_back(
                {grid.rect(4 + 3 * col, 6 + 3 * row, 2, 2), 0, keyColour(col, 3), {}, 0});
    return scene;
}

// 32 pixels and up: the 32-pixel design (a unit is one pixel there) scaled and put back on
// whole pixels, the keys spread evenly under the display.
Scene scaledScene(int size) {
    const Grid grid{size / 32.0};
    const double k = grid.k;
    Scene scene;
    scene.body = grid.rect(4, 0, 24, 32);
    scene.shapes.push_back({scene.body, 3 * k, {}, Outline, std::max(1.0, grid.px(0.75))});
    const QRectF screen = grid.rect(7, 3, 18, 7);
    scene.shapes.push_back({screen, size >= 48 ? grid.px(0.5) : 0, Screen, {}, 0});

    // "2.54", the inches-to-centimetres factor, right-aligned on the display.
    const double margin = std::max(1.0, std::round(screen.height() / 7));
    const double t = std::max(1.0, std::floor(k));
    const double gap = t;
    double h = screen.height() - 2 * margin;
    if (std::fmod(h - t, 2) != 0) h -= 1; // the middle segment on a whole pixel
    const double room = screen.width() - 2 * grid.px(2);
    const double w =
        std::min(std::max(3 * t, std::round(h * 0.6)), std::floor((room - t - 3 * gap) / 3));
    const double top = screen.top() + std::floor((screen.height() - h) / 2);
    double x = screen.right() - grid.px(2) - (3 * w + t + 3 * gap);
    addDigit(scene, '2', x, top, w, h, t);
    x += w + gap;
    scene.shapes.push_back({QRectF(x, top + h - t, t, t), 0, Segment, {}, 0});
    x += t + gap;
    addDigit(scene, '5', x, top, w, h, t);
    x += w + gap;
    addDigit(scene, '4', x, top, w, h, t);

    // Four by four keys between the display's edges and from below it to the body's foot.
    const double keysTop = grid.px(12), keysBottom = grid.px(30);
    const double gapX = std::max(2.0, std::floor(1.5 * k)), gapY = gapX;
    const double keyW = std::floor((screen.width() - 3 * gapX) / 4);
    const double keyH = std::floor((keysBottom - keysTop - 3 * gapY) / 4);
    const double left = screen.left() + std::floor((screen.width() - (4 * keyW + 3 * gapX)) / 2);
    // Below 64 pixels an outline would eat the keys' colour.
    const double keyOutline = size >= 64 ? std::max(1.0, grid.px(0.5)) : 0;
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            const QRectF key(left + col * (keyW + gapX), keysTop + row * (keyH + gapY), keyW, keyH);
            scene.shapes.push_back({key, size >= 48 ? std::round(keyW * 0.2) : 0, keyColour(col, 4),
                                    keyOutline > 0 ? Outline : QColor(), keyOutline});
        }
    }
    return scene;
}

Scene sceneFor(int size) {
    return size < 32 ? smallScene(size) : scaledScene(size);
}

QLinearGradient bodyGradient(const QRectF& body) {
    QLinearGradient shade(body.topLeft(), body.bottomRight());
    shade.setColorAt(0, BodyLight);
    shade.setColorAt(1, BodyDark);
    return shade;
}

QString number(double v) {
    return QString::number(v, 'g', 8);
}

} // namespace

namespace appicon {

QImage draw(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const Scene scene = sceneFor(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    for (const Shape& shape : scene.shapes) {
        if (shape.strokeWidth > 0) {
            QPen pen(shape.stroke, shape.strokeWidth);
            pen.setJoinStyle(Qt::MiterJoin);
            p.setPen(pen);
        } else {
            p.setPen(Qt::NoPen);
        }
        if (shape.fill.isValid())
            p.setBrush(shape.fill);
        else
            p.setBrush(bodyGradient(scene.body));
        const QRectF r = shape.strokedRect();
        const double radius = shape.strokedRadius();
        if (radius > 0)
            p.drawRoundedRect(r, radius, radius);
        else
            p.drawRect(r);
    }
    p.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

QByteArray svg() {
    constexpr int size = 256;
    const Scene scene = sceneFor(size);
    QString out;
    out +=
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\" "
                       "viewBox=\"0 0 %1 %1\">\n"
                       "  <title>Zarvel Conversion Calculator</title>\n"
                       "  <defs>\n"
                       "    <linearGradient id=\"body\" gradientUnits=\"userSpaceOnUse\" x1=\"%2\" "
                       "y1=\"%3\" x2=\"%4\" y2=\"%5\">\n"
                       "      <stop offset=\"0\" stop-color=\"%6\"/>\n"
                       "      <stop offset=\"1\" stop-color=\"%7\"/>\n"
                       "    </linearGradient>\n"
                       "  </defs>\n")
            .arg(size)
            .arg(number(scene.body.left()), number(scene.body.top()), number(scene.body.right()),
                 number(scene.body.bottom()), BodyLight.name(), BodyDark.name());
    for (const Shape& shape : scene.shapes) {
        const QRectF r = shape.strokedRect();
        out += QStringLiteral("  <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\"")
                   .arg(number(r.x()), number(r.y()), number(r.width()), number(r.height()));
        if (const double radius = shape.strokedRadius(); radius > 0)
            out += QStringLiteral(" rx=\"%1\"").arg(number(radius));
        out += QStringLiteral(" fill=\"%1\"")
                   .arg(shape.fill.isValid() ? shape.fill.name() : QStringLiteral("url(#body)"));
        if (shape.strokeWidth > 0)
            out += QStringLiteral(" stroke=\"%1\" stroke-width=\"%2\"")
                       .arg(shape.stroke.name(), number(shape.strokeWidth));
        out += QStringLiteral("/>\n");
    }
    out += QStringLiteral("</svg>\n");
    return out.toUtf8();
}

} // namespace appicon
