#include "widgets/layout.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QHash>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>

#include <algorithm>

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

bool fits(const QFont& font, const QString& text, int width) {
    const QFontMetrics metrics(font);
    return std::max(metrics.horizontalAdvance(text), metrics.boundingRect(text).width()) <= width;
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

void setTextColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::ButtonText, colour);
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    widget->setPalette(palette);
}

} // namespace layout
