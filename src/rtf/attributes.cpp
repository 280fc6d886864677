/*
 * Translates between Qt's character and block formats and the attributes RTF carries. Each reader
 * maps a format to the codec's terms, and each setter writes the inverse, clearing the property
 * for Default pitch or Nil family so that an absent property reads back unchanged. A face is
 * stored twice: fontFamilies holds the family shown, and a private user property holds the name
 * the file gave, which faceName prefers. runAttributes gathers the readers into one run, taking
 * the size and face from the document's defaults when the format states none.
 */
#include "rtf/attributes.h"

#include <QColor>
#include <QFont>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextDocument>
#include <QTextList>
#include <algorithm>
#include <cmath>

namespace rtf {

// For example, 10.3 pt doubles to 20.6 and rounds to 21; 0 pt clamps up to 1 and 2000 pt clamps
// down to MaxHalfPoints.
int halfPoints(double points) {
    return std::clamp(int(std::lround(points * 2)), 1, MaxHalfPoints);
}

// DemiBold and heavier weights count as bold; Medium does not.
bool isBold(const QTextCharFormat& f) {
    return f.fontWeight() >= QFont::DemiBold;
}

bool isUnderlined(const QTextCharFormat& f) {
    // fontUnderline() is false for dotted, wavy... styles.
    if (f.hasProperty(QTextFormat::TextUnderlineStyle))
        return f.underlineStyle() != QTextCharFormat::NoUnderline;
    return f.fontUnderline();
}

bool hasAutomaticColor(const QTextCharFormat& f) {
    // Having no foreground brush, or one whose style is Qt::NoBrush, leaves the colour automatic.
    return !f.hasProperty(QTextFormat::ForegroundBrush) || f.foreground().style() == Qt::NoBrush;
}

namespace {
// A user property of the codec's own; setFace writes it and faceName reads it first.
constexpr int FaceNameProperty = QTextFormat::UserProperty + 0x7274;
} // namespace

// Reads the codec's property first, then the first font family, and otherwise returns an empty
// string that runAttributes replaces with the default face.
QString faceName(const QTextCharFormat& f) {
    if (f.hasProperty(FaceNameProperty)) return f.stringProperty(FaceNameProperty);
    if (f.hasProperty(QTextFormat::FontFamilies)) {
        const QStringList names = f.fontFamilies().toStringList();
        if (!names.isEmpty()) return names.first();
    }
    return {};
}

void setFace(QTextCharFormat& f, const QString& face, const QString& shown) {
    f.setFontFamilies(QStringList{shown});
    f.setProperty(FaceNameProperty, face);
}

Pitch pitch(const QTextCharFormat& f) {
    if (!f.hasProperty(QTextFormat::FontFixedPitch)) return Pitch::Default;
    return f.fontFixedPitch() ? Pitch::Fixed : Pitch::Variable;
}

void setPitch(QTextCharFormat& f, Pitch p) {
    if (p == Pitch::Default)
        f.clearProperty(QTextFormat::FontFixedPitch);
    else
        f.setFontFixedPitch(p == Pitch::Fixed);
}

Family family(const QTextCharFormat& f) {
    if (!f.hasProperty(QTextFormat::FontStyleHint)) return Family::Nil;
    // TypeWriter and Monospace both read as Modern, and Decorative and Fantasy both read as Decor.
    // Any other hint, AnyStyle included, reads as Nil.
    switch (f.fontStyleHint()) {
    case QFont::Serif:
        return Family::Roman;
    case QFont::SansSerif:
        return Family::Swiss;
    case QFont::TypeWriter:
    case QFont::Monospace:
        return Family::Modern;
    case QFont::Cursive:
        return Family::Script;
    case QFont::Decorative:
    case QFont::Fantasy:
        return Family::Decor;
    case QFont::System:
        return Family::Tech;
    default:
        return Family::Nil;
    }
}

void setFamily(QTextCharFormat& f, Family fam) {
    // Indexed by the Family value, so its order must follow the enum. Nil's entry goes unused
    // because Nil clears the property.
    static constexpr QFont::StyleHint hints[] = {
        QFont::AnyStyle, QFont::Serif,      QFont::SansSerif, QFont::TypeWriter,
        QFont::Cursive,  QFont::Decorative, QFont::System};
    if (fam == Family::Nil)
        f.clearProperty(QTextFormat::FontStyleHint);
    else
        f.setFontStyleHint(hints[int(fam)]);
}

QString defaultFace(const QTextDocument& doc) {
    const QString name = doc.defaultFont().family();
    return name.isEmpty() ? QStringLiteral("Times New Roman") : name;
}

double defaultPointSize(const QTextDocument& doc) {
    const QFont font = doc.defaultFont();
    if (font.pointSizeF() > 0) return font.pointSizeF();
    // An editor font given in pixels, as the Scratchpad's is, at the usual 96 dots per inch.
    if (font.pixelSize() > 0) return font.pixelSize() * 72.0 / 96.0;
    // With no positive size in points or in pixels, the size falls back to 12 pt. A 16 px font
    // gives 12 pt above.
    return 12;
}

DocumentDefaults documentDefaults(const QTextDocument& doc) {
    return {defaultFace(doc), defaultPointSize(doc)};
}

RunAttributes runAttributes(const QTextCharFormat& f, const DocumentDefaults& defaults) {
    RunAttributes a;
    a.bold = isBold(f);
    a.italic = f.fontItalic();
    a.underline = isUnderlined(f);
    a.strike = f.fontStrikeOut();
    a.pointSize =
        f.hasProperty(QTextFormat::FontPointSize) ? f.fontPointSize() : defaults.pointSize;
    // rgb() includes alpha, and the mask keeps only 0xRRGGBB: opaque red 0xFFFF0000 becomes
    // 0xFF0000.
    if (!hasAutomaticColor(f)) a.rgb = int(f.foreground().color().rgb() & 0xFFFFFF);
    a.face = faceName(f);
    if (a.face.isEmpty()) a.face = defaults.face;
    a.pitch = pitch(f);
    a.family = family(f);
    return a;
}

Align alignment(const QTextBlockFormat& f) {
    // Centre is tested first, then right (AlignTrailing included), then justify. AlignLeft,
    // AlignLeading or no horizontal flag give Left.
    const Qt::Alignment align = f.alignment() & Qt::AlignHorizontal_Mask;
    if (align & Qt::AlignHCenter) return Align::Center;
    if (align & (Qt::AlignRight | Qt::AlignTrailing)) return Align::Right;
    if (align & Qt::AlignJustify) return Align::Justify;
    return Align::Left;
}

void setAlignment(QTextBlockFormat& f, Align a) {
    // Indexed by the Align value, so the order of the flags must match the enum.
    static constexpr Qt::Alignment flags[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight,
                                              Qt::AlignJustify};
    f.setAlignment(flags[int(a)]);
}

bool isBullet(const QTextBlock& block) {
    const QTextList* list = block.textList();
    if (!list) return false;
    // Only disc, circle and square lists count as bullets; numbered lists and blocks outside any
    // list do not.
    const auto style = list->format().style();
    return style == QTextListFormat::ListDisc || style == QTextListFormat::ListCircle ||
           style == QTextListFormat::ListSquare;
}

} // namespace rtf
