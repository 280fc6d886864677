#pragma once

#include <QProxyStyle>

// The program's look over Fusion: group boxes carry their caption on the frame's top line, the
// box's inside left to its controls.
class WindowStyle : public QProxyStyle {
public:
    WindowStyle();

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                         SubControl subControl, const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override;
};
