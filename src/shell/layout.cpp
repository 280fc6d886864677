/*
 * Shared layout helpers: a font from a face name and a pixel height, and one colour written into
 * every palette role a control's caption or text may be drawn with.
 */
#include "shell/layout.h"

#include <QWidget>

namespace layout {

QFont faceFont(const char* face, int pixels, bool bold) {
    QFont font{QString::fromLatin1(face)};
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

void setTextColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::ButtonText, colour);
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    widget->setPalette(palette);
}

} // namespace layout
