#pragma once

#include <QIcon>
#include <QPixmap>

// The program's pictures, drawn at run time so no image files need shipping.
enum class Picture { None, ApplicationIcon, Bullets, AlignLeft, AlignCenter, AlignRight, Colours };

QIcon drawPicture(Picture picture);
// The application icon of drawPicture, its pictures drawn (some milliseconds) on a thread of
// its own while the caller goes on: the window that shows it first waits for them.
QIcon applicationIconDrawnAhead();
// The About box's picture, 116 x 87 pixels.
QPixmap drawAboutPicture();
