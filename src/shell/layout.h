#pragma once

#include <QColor>
#include <QFont>

class QWidget;

// What the areas share when they lay out their controls on the window.
namespace layout {

// The VCL's named colours the layout uses.
inline const QColor clBlack = Qt::black;
inline const QColor clRed = QColor(0xFF, 0, 0);
inline const QColor clBlue = QColor(0, 0, 0xFF);
inline const QColor clGreen = QColor(0, 0x80, 0);
inline const QColor clWhite = Qt::white;

// A font by its face name; the substitutions installed at start-up map the faces this machine
// lacks. Sizes are character heights in pixels.
QFont faceFont(const char* face, int pixels, bool bold = false);
// The colour of a control's caption or text, whatever role its style draws it with.
void setTextColour(QWidget* widget, const QColor& colour);

} // namespace layout
