#pragma once

#include <QByteArray>
#include <QImage>

// The program's icon, a pocket calculator: a grey body, a black display reading "2.54" in red
// segments, and a keypad whose columns take the colours of the window's keys (green memory keys,
// white digits, blue operators). The window and the installed theme icons use the same drawing.
namespace appicon {

// The sizes of the window icon and of the PNG files in the hicolor theme.
inline constexpr int Sizes[] = {16, 32, 48, 64, 128, 256};

// The picture drawn for size x size pixels, on a transparent ground. Every size is drawn for
// itself, its shapes on whole pixels: 16 pixels gets three rows and columns of keys and a plain
// display line, 32 pixels one-pixel segments; 48 and up scale the 32-pixel design.
QImage draw(int size);

// The scalable picture as an SVG document: the 256-pixel drawing on a 256 x 256 view box.
QByteArray svg();

} // namespace appicon
