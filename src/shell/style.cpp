/*
 * Draws group boxes over the Fusion style as a rounded one-pixel frame. The frame's top line runs
 * behind the caption, and the caption sits in a gap filled with the window colour. subControlRect
 * supplies the frame, contents and label rectangles, and drawComplexControl asks it for them, so
 * the drawing and the geometry always agree. Checkable group boxes, other complex controls and
 * options that are not group-box options are handled by Fusion unchanged.
 */
#include "shell/style.h"

#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionGroupBox>

namespace {

// The caption's line is this far below the box's top edge; the gap the caption cuts into it
// starts this far in and leaves this much room before and after the text.
constexpr int FrameTop = 6;
constexpr int CaptionLeft = 7;
constexpr int SpaceBefore = 3;
constexpr int SpaceAfter = 2;

} // namespace

// The proxy takes Fusion as its base style, and everything not overridden here falls through to
// it.
WindowStyle::WindowStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

QRect WindowStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                  SubControl subControl, const QWidget* widget) const {
    const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    // Checkable boxes keep Fusion's geometry and drawing entirely, so both overrides must apply
    // this same test.
    if (control != CC_GroupBox || !box || (box->subControls & SC_GroupBoxCheckBox))
        return QProxyStyle::subControlRect(control, option, subControl, widget);
    // The frame starts FrameTop pixels down, so its top line crosses the caption's band, which
    // begins at the box's top.
    const QRect frame = box->rect.adjusted(0, FrameTop, 0, 0);
    switch (subControl) {
    case SC_GroupBoxFrame:
        return frame;
    case SC_GroupBoxContents:
        // The contents are inset one pixel inside the border line on every side.
        return frame.adjusted(1, 1, -1, -1);
    case SC_GroupBoxLabel: {
        // Without a caption the label is an empty rectangle, which drawComplexControl takes as no
        // gap to cut.
        if (box->text.isEmpty()) return {};
        const QFontMetrics metrics = box->fontMetrics;
        // The text is measured with mnemonic handling, so an ampersand that only marks the access
        // key takes no width.
        const int width = metrics.size(Qt::TextShowMnemonic, box->text).width();
        // For a caption 40 pixels wide, the label starts 7 pixels in and is 3 + 40 + 2 = 45 wide,
        // as tall as one line of the font.
        return QRect(box->rect.left() + CaptionLeft, box->rect.top(),
                     SpaceBefore + width + SpaceAfter, metrics.height());
    }
    default:
        return QProxyStyle::subControlRect(control, option, subControl, widget);
    }
}

void WindowStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                     QPainter* painter, const QWidget* widget) const {
    const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    if (control != CC_GroupBox || !box || (box->subControls & SC_GroupBoxCheckBox)) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(QPen(box->palette.color(QPalette::Mid), 1));
    painter->setBrush(Qt::NoBrush);
    const QRect frame = subControlRect(control, option, SC_GroupBoxFrame, widget);
    // The half-pixel inset puts the one-pixel pen on pixel centres, so the antialiased line stays
    // sharp.
    painter->drawRoundedRect(QRectF(frame).adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
    const QRect label = subControlRect(control, option, SC_GroupBoxLabel, widget);
    if (!label.isEmpty()) {
        painter->setRenderHint(QPainter::Antialiasing, false);
        // Filling the label with the window colour erases the frame's top line behind the caption,
        // which makes the gap.
        painter->fillRect(label, box->palette.brush(QPalette::Window));
        // The padding is taken off again, and the enabled flag makes a disabled box draw its
        // caption with the disabled palette.
        drawItemText(painter, label.adjusted(SpaceBefore, 0, -SpaceAfter, 0),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, box->palette,
                     box->state & State_Enabled, box->text, QPalette::WindowText);
    }
    // Restoring undoes the pen, brush and render hints, so the caller's painter comes back
    // unchanged.
    painter->restore();
}
