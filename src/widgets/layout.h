#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>

#include <functional>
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
// The width text takes in font: its advance or its ink, whichever is wider.
int textWidth(const QFont& font, const QString& text);
// Whether text shows whole within width pixels in font: its advance and its ink both fit.
bool fits(const QFont& font, const QString& text, int width);
// font, a pixel smaller at a time, until each text fits its width; never below minimum pixels.
QFont fitted(QFont font, const std::vector<std::pair<QString, int>>& texts, int minimum = 8);
// The width a button's caption may take: the style's contents less a pixel of air each side.
int captionRoom(const QWidget* button);

// The contrast ratio of two colours by their relative luminance (sRGB), from 1 to 21.
double contrastRatio(const QColor& a, const QColor& b);
// The least contrast a caption keeps against the face behind it.
inline constexpr double LeastCaptionContrast = 4.5;
// face, or where caption would not read on it, the colour of face's hue and saturation at the
// nearest lightness on which it does: also on the shades a bevel draws of the face, lighter at
// rest and darker pressed (pressed only where some lightness allows both).
QColor readableFace(const QColor& face, const QColor& caption);
// A caption of a fixed colour on a face taken from the palette: the control's text takes
// colour, whatever role its style draws it with, and its face (the role face of its parent's
// palette) the readable face for it, now and whenever the palette changes (a dark theme).
void setCaptionColour(QWidget* widget, const QColor& colour,
                      QPalette::ColorRole face = QPalette::Button);

// A pane of the window covers the whole client area (its parent), so that its controls stand at
// the layout's places, and lets the mouse through to the panes below wherever it has no control:
// its mask is the union of its controls. The pane follows the client area's size from now on;
// arrange, when given, places its controls for the new size before the mask is set.
void spanClient(QWidget* pane, std::function<void()> arrange = {});

} // namespace layout
