#pragma once

#include <QColor>
#include <QFont>
#include <QString>

#include <utility>
#include <vector>

class QWidget;

// What the areas share when they lay out their controls on the window.
namespace layout {

// The VCL's named colours the layout uses.
inline const QColor clBlack = Qt::black;
inline const QColor clRed = QColor(0xFF, 0, 0);
inline const QColor clBlue = QColor(0, 0, 0xFF);
inline const QColor clGreen = QColor(0, 0x80, 0);
inline const QColor clWhite = Qt::white;

// The installed family that shows face: face itself, or the first installed of the
// substitutions that start-up gave for it, or else face (left to the font matching).
QString installedFamily(const QString& face);
// A font of the installed family for a face name. Sizes are character heights in pixels.
QFont faceFont(const char* face, int pixels, bool bold = false);
// A narrow sans face, for texts that would not show whole in a control's own face.
inline constexpr const char* NarrowFace = "Liberation Sans Narrow";
// Whether text shows whole within width pixels in font: its advance and its ink both fit.
bool fits(const QFont& font, const QString& text, int width);
// font, a pixel smaller at a time, until each text fits its width; never below minimum pixels.
QFont fitted(QFont font, const std::vector<std::pair<QString, int>>& texts, int minimum = 8);
// The width a button's caption may take: the style's contents less a pixel of air each side.
int captionRoom(const QWidget* button);

// The colour of a control's caption or text, whatever role its style draws it with.
void setTextColour(QWidget* widget, const QColor& colour);

} // namespace layout
