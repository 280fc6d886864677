#include "widgets/layout.h"

#include "widgets/eventhook.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QHash>
#include <QRegion>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace layout {

QString installedFamily(const QString& face) {
    // Asked once per face: a family the machine lacks sends every font made from it through
    // fontconfig's search for a fallback.
    static QHash<QString, QString> resolved;
    if (const auto known = resolved.constFind(face); known != resolved.cend()) return *known;
    QString family = face;
    if (!QFontDatabase::hasFamily(face)) {
        const QStringList substitutes = QFont::substitutes(face);
        const auto installed =
            std::find_if(substitutes.begin(), substitutes.end(),
                         [](const QString& s) { return QFontDatabase::hasFamily(s); });
        if (installed != substitutes.end()) family = *installed;
    }
    resolved.insert(face, family);
    return family;
}

QFont faceFont(const char* face, int pixels, bool bold) {
    QFont font{installedFamily(QString::fromLatin1(face))};
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

int textWidth(const QFont& font, const QString& text) {
    const QFontMetrics metrics(font);
    return std::max(metrics.horizontalAdvance(text), metrics.boundingRect(text).width());
}

bool fits(const QFont& font, const QString& text, int width) {
    return textWidth(font, text) <= width;
}

QFont fitted(QFont font, const std::vector<std::pair<QString, int>>& texts, int minimum) {
    const auto allFit = [&] {
        return std::all_of(texts.begin(), texts.end(),
                           [&](const auto& text) { return fits(font, text.first, text.second); });
    };
    while (font.pixelSize() > minimum && !allFit())
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}

int captionRoom(const QWidget* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.rect = button->rect();
    return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width() -
           2;
}

namespace {

double relativeLuminance(const QColor& colour) {
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) +
           0.0722 * linear(rgb.blueF());
}

// Whether caption reads on face and on the shades the style's bevel draws of it: at rest a
// gradient up to 45% lighter (the style lightens dark faces), pressed up to a tenth darker.
// The pressed shade is left out when no face of the hue reads with it too (green wants the
// whitest face at rest).
bool readsOn(const QColor& face, const QColor& caption, bool pressedToo) {
    for (const QColor& shade : {face.lighter(145), face, face.darker(pressedToo ? 110 : 100)})
        if (contrastRatio(shade, caption) < LeastCaptionContrast) return false;
    return true;
}

void applyCaptionColour(QWidget* widget, const QColor& colour, QPalette::ColorRole faceRole) {
    const QWidget* parent = widget->parentWidget();
    const QPalette around = parent ? parent->palette() : QApplication::palette(widget);
    QPalette palette = widget->palette();
    for (QPalette::ColorRole role : {QPalette::ButtonText, QPalette::WindowText, QPalette::Text})
        palette.setColor(role, colour);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, faceRole, readableFace(around.color(group, faceRole), colour));
    widget->setPalette(palette);
}

} // namespace

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = relativeLuminance(a), lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

namespace {

QColor searchReadableFace(const QColor& face, const QColor& caption) {
    const QColor hsl = face.toHsl();
    const int lightness = hsl.lightness();
    for (const bool pressedToo : {true, false}) {
        if (readsOn(face, caption, pressedToo)) return face;
        // Outward from the face's own lightness, the nearest lightness that reads.
        for (int step = 1; step <= 255; ++step) {
            for (const int candidate : {lightness + step, lightness - step}) {
                if (candidate < 0 || candidate > 255) continue;
                const QColor shade = QColor::fromHsl(hsl.hslHue(), hsl.hslSaturation(), candidate);
                if (readsOn(shade, caption, pressedToo)) return shade.toRgb();
            }
        }
    }
    // No lightness of the hue reads (a saturated face): the plainer of white and black.
    return contrastRatio(Qt::white, caption) > contrastRatio(Qt::black, caption)
               ? QColor(Qt::white)
               : QColor(Qt::black);
}

} // namespace

QColor readableFace(const QColor& face, const QColor& caption) {
    // The search tries hundreds of shades; every button of a caption colour, in each of the
    // palette's groups, asks with the same pair, at start-up and at each change of theme.
    static QHash<std::pair<quint64, quint64>, QColor> known;
    const std::pair<quint64, quint64> key{face.rgba64(), caption.rgba64()};
    if (const auto found = known.constFind(key); found != known.cend()) return *found;
    const QColor readable = searchReadableFace(face, caption);
    known.insert(key, readable);
    return readable;
}

void setCaptionColour(QWidget* widget, const QColor& colour, QPalette::ColorRole face) {
    applyCaptionColour(widget, colour, face);
    installEventHook(widget, [widget, colour, face](QEvent* event) {
        // Setting the same palette again sends no further change.
        if (event->type() == QEvent::PaletteChange) applyCaptionColour(widget, colour, face);
        return false;
    });
}

namespace {

void maskToControls(QWidget* pane) {
    QRegion controls;
    for (const QWidget* child : pane->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->isWindow()) controls += child->geometry();
    pane->setMask(controls);
}

} // namespace

void spanClient(QWidget* pane, std::function<void()> arrange) {
    QWidget* client = pane->parentWidget();
    const auto span = [pane, client, arrange = std::move(arrange)] {
        pane->setGeometry(client->rect());
        if (arrange) arrange();
        maskToControls(pane);
    };
    span();
    installEventHook(client, [span](QEvent* event) {
        if (event->type() == QEvent::Resize) span();
        return false;
    });
}

} // namespace layout
