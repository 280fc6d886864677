/*
 * Implements a flat button with this order of events: OnMouseDown runs for any mouse button, a
 * left press is then tracked, and OnClick runs when that press is released inside. Down is kept
 * exclusive among same-parent siblings that share a non-zero group index. setDown, setGroupIndex
 * and setAllowAllUp each end in releaseSiblings, which calls siblingWentDown on every other direct
 * TSpeedButton child of the parent, so group state lives spread over the buttons themselves. The
 * press, move and release handlers share tracking_ and inside_, which isSunken and paintEvent read
 * to draw the face pressed.
 */
#include "widgets/speedbutton.h"

#include "widgets/accessible.h"
#include "widgets/guard.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionButton>

#include <cmath>

namespace {
// Pixels between glyph and caption, added only when both are drawn; Margin pads each of the four
// sides in sizeHint.
constexpr int GlyphSpacing = 4;
constexpr int Margin = 4;
} // namespace

TSpeedButton::TSpeedButton(QWidget* parent) : QWidget(parent) {
    registerAccessibleControls();
    // A NoFocus widget takes no focus when clicked, so pressing the button leaves the keyboard
    // focus where it was.
    setFocusPolicy(Qt::NoFocus);
    // Right presses come to mousePressEvent and no context menu event goes on to the parent.
    setContextMenuPolicy(Qt::PreventContextMenu);
}

// Delegating first applies the policies above; the caption is stored directly, without the
// relayout and repaint that setCaption asks for.
TSpeedButton::TSpeedButton(const QString& caption, QWidget* parent) : TSpeedButton(parent) {
    caption_ = caption;
}

// The early return spares a relayout, and updateGeometry is needed because sizeHint depends on the
// caption's width.
void TSpeedButton::setCaption(const QString& caption) {
    if (caption == caption_) return;
    caption_ = caption;
    updateGeometry();
    update();
}

void TSpeedButton::setTextColor(const QColor& color) {
    textColor_ = color;
    update();
}

// There is no equality test here, so each call relayouts, since the glyph's size enters sizeHint.
void TSpeedButton::setGlyph(const QIcon& glyph) {
    glyph_ = glyph;
    updateGeometry();
    update();
}

void TSpeedButton::setGlyphIsShape(bool shape) {
    glyphIsShape_ = shape;
    update();
}

// Broadcasting makes the new group's buttons take this button's AllowAllUp, and releases them if
// this one is down.
void TSpeedButton::setGroupIndex(int groupIndex) {
    if (groupIndex == groupIndex_) return;
    groupIndex_ = groupIndex;
    releaseSiblings();
}

void TSpeedButton::setAllowAllUp(bool allowAllUp) {
    if (allowAllUp == allowAllUp_) return;
    allowAllUp_ = allowAllUp;
    releaseSiblings();
}

// Order matters. Group 0 forces false, an unchanged value returns, and a down button refuses to go
// up without AllowAllUp. For example, in group 1 without AllowAllUp with A down, A->setDown(false)
// does nothing, while B->setDown(true) sets B and releases A.
void TSpeedButton::setDown(bool down) {
    if (groupIndex_ == 0) down = false;
    if (down == down_) return;
    if (down_ && !allowAllUp_) return;
    down_ = down;
    downChanged();
    if (down_) releaseSiblings();
}

// Called wherever down_ changes so the face repaints; announceChecked is called only for buttons
// that are toggles.
void TSpeedButton::downChanged() {
    update();
    if (isToggle()) announceChecked(this);
}

// Tells the siblings of the same group what this button now is, as the VCL's broadcast to
// the parent's controls does: a down sender releases them, and they share its AllowAllUp.
void TSpeedButton::releaseSiblings() {
    // Only direct children of the same parent are searched, so a button inside a nested container
    // is never in the group.
    if (groupIndex_ == 0 || !parentWidget()) return;
    const auto siblings = parentWidget()->findChildren<TSpeedButton*>(Qt::FindDirectChildrenOnly);
    for (TSpeedButton* sibling : siblings)
        if (sibling != this) sibling->siblingWentDown(*this);
}

// down_ is cleared directly rather than through setDown, which skips its AllowAllUp refusal and
// any further broadcast. A sender that is up, such as one only changing AllowAllUp, leaves the
// siblings' Down as it is.
void TSpeedButton::siblingWentDown(const TSpeedButton& sender) {
    if (sender.groupIndex_ != groupIndex_) return;
    if (sender.down_ && down_) {
        down_ = false;
        downChanged();
    }
    allowAllUp_ = sender.allowAllUp_;
}

// With no OnClick set, nothing runs.
void TSpeedButton::click() {
    if (OnClick) guardedFor(this, OnClick, this);
}

// OnMouseDown may delete the button, so self is checked after it. A false result from guardedFor
// ends the press before the toggle and OnClick. The press is reported at the centre with no
// modifiers.
void TSpeedButton::pressAs(Qt::MouseButton button) {
    if (!isEnabled()) return;
    QPointer<TSpeedButton> self(this);
    if (OnMouseDown &&
        !guardedFor(this, OnMouseDown, this, button, Qt::NoModifier, rect().center()))
        return;
    if (!self || button != Qt::LeftButton) return;
    if (groupIndex_ != 0) setDown(!down_);
    click();
}

// The VCL's test, including the row just below the button.
bool TSpeedButton::isInside(QPointF position) const {
    const double x = std::floor(position.x());
    const double y = std::floor(position.y());
    return x >= 0 && x < width() && y >= 0 && y <= height();
}

// Accepting keeps the press from reaching the parent. Every button runs OnMouseDown, but only the
// left one starts tracking, drawn sunken at once because inside_ is set true.
void TSpeedButton::press(QMouseEvent* event) {
    event->accept();
    const Qt::MouseButton button = event->button();
    QPointer<TSpeedButton> self(this);
    if (OnMouseDown && !guardedFor(this, OnMouseDown, this, button, event->modifiers(),
                                   event->position().toPoint()))
        return;
    if (!self || button != Qt::LeftButton) return;
    tracking_ = true;
    inside_ = true;
    update();
}

void TSpeedButton::mousePressEvent(QMouseEvent* event) {
    press(event);
}

// The second press of a double-click arrives as a DblClick instead of a press.
void TSpeedButton::mouseDoubleClickEvent(QMouseEvent* event) {
    press(event);
}

// Nothing happens unless a left press is being tracked; a repaint follows only when the pointer
// crosses the edge.
void TSpeedButton::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    if (!tracking_) return;
    const bool inside = isInside(event->position());
    if (inside != inside_) {
        inside_ = inside;
        update();
    }
}

// Other buttons' releases are ignored, so a right release during a left drag keeps tracking. Down
// is toggled before OnClick, so the callback sees the new state, and update is needed because
// isSunken now reads down_ instead of inside_.
void TSpeedButton::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() != Qt::LeftButton || !tracking_) return;
    tracking_ = false;
    const bool doClick = isInside(event->position());
    if (groupIndex_ != 0 && doClick) setDown(!down_);
    update();
    if (doClick) click();
}

// Accepted so that no context menu request travels on to the parent.
void TSpeedButton::contextMenuEvent(QContextMenuEvent* event) {
    event->accept();
}

// Disabling in the middle of a drag ends tracking; otherwise the face would stay sunken, since a
// disabled widget gets no release.
void TSpeedButton::changeEvent(QEvent* event) {
    if (event->type() == QEvent::EnabledChange && !isEnabled() && tracking_) {
        tracking_ = false;
        update();
    }
    QWidget::changeEvent(event);
}

// A null icon has no size. An icon that lists no fixed sizes is drawn at 16x16, otherwise at the
// first size it lists.
QSize TSpeedButton::glyphSize() const {
    if (glyph_.isNull()) return {};
    const QList<QSize> sizes = glyph_.availableSizes();
    return sizes.isEmpty() ? QSize(16, 16) : sizes.first();
}

// For example, a caption 40 wide, a 16x16 glyph and a font 13 high give a width of 40+16+4+8 = 68
// and a height of max(13,16)+8 = 24.
QSize TSpeedButton::sizeHint() const {
    const QFontMetrics metrics = fontMetrics();
    const QSize glyph = glyphSize();
    int width = metrics.size(Qt::TextShowMnemonic, caption_).width() + glyph.width();
    if (!caption_.isEmpty() && !glyph.isEmpty()) width += GlyphSpacing;
    const int height = qMax(metrics.height(), glyph.height());
    return {width + 2 * Margin, height + 2 * Margin};
}

// The glyph and caption are centred together as one block, and the face moves 1 pixel down and
// right while sunken. With a width of 68, glyph 16, spacing 4 and text 40, left = (68-60)/2 = 4.
void TSpeedButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QStyleOptionButton option;
    option.initFrom(this);
    const bool sunken = isSunken();
    option.state |= sunken ? QStyle::State_Sunken : QStyle::State_Raised;
    if (down_) option.state |= QStyle::State_On;
    style()->drawControl(QStyle::CE_PushButtonBevel, &option, &painter, this);

    QRect face = rect();
    if (sunken) face.translate(1, 1);
    const QSize glyph = glyphSize();
    const int textWidth =
        caption_.isEmpty() ? 0 : fontMetrics().size(Qt::TextShowMnemonic, caption_).width();
    const int spacing = (!glyph.isEmpty() && textWidth > 0) ? GlyphSpacing : 0;
    int left = face.left() + (face.width() - glyph.width() - spacing - textWidth) / 2;
    QColor color = palette().color(QPalette::Disabled, QPalette::ButtonText);
    if (isEnabled())
        color = textColor_.isValid() ? textColor_ : palette().color(QPalette::ButtonText);
    if (!glyph.isEmpty()) {
        // A shape glyph is taken in Normal mode even while disabled, because the SourceIn fill
        // below repaints every opaque pixel in the colour (the disabled text colour in that case)
        // and keeps only its alpha.
        const QIcon::Mode mode = isEnabled() || glyphIsShape_ ? QIcon::Normal : QIcon::Disabled;
        QPixmap pixmap = glyph_.pixmap(glyph, devicePixelRatio(), mode);
        if (glyphIsShape_) {
            QPainter tint(&pixmap);
            tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
            tint.fillRect(pixmap.rect(), color);
        }
        const int top = face.top() + (face.height() - glyph.height()) / 2;
        painter.drawPixmap(QRect(QPoint(left, top), glyph), pixmap);
        left += glyph.width() + spacing;
    }
    if (textWidth > 0) {
        painter.setPen(color);
        const QRect textRect(left, face.top(), textWidth, face.height());
        // TextDontClip lets a caption wider than the button spill over its edges instead of being
        // cut.
        painter.drawText(textRect, Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextDontClip,
                         caption_);
    }
}
