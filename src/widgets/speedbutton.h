#pragma once

#include <QColor>
#include <QIcon>
#include <QPoint>
#include <QString>
#include <QWidget>

#include <functional>

// A button that never takes the focus, with the VCL speed button's order of events:
// OnMouseDown for every mouse button first, then tracking for the left button only, and
// OnClick when a tracked left press is released inside. Buttons with the same non-zero
// GroupIndex and the same parent form an exclusive group over Down.
// Callbacks run guarded (see dialogs.h), reporting to the Dialogs attached to the window; a
// callback that throws abandons the rest of the mouse event, as a raised VCL handler does.
class TSpeedButton : public QWidget {
    Q_OBJECT
public:
    explicit TSpeedButton(QWidget* parent = nullptr);
    TSpeedButton(const QString& caption, QWidget* parent);

    QString caption() const { return caption_; }
    void setCaption(const QString& caption);
    // An invalid colour means the palette's button text.
    QColor textColor() const { return textColor_; }
    void setTextColor(const QColor& color);
    QIcon glyph() const { return glyph_; }
    void setGlyph(const QIcon& glyph);
    // A glyph that is a shape (its pixels' alpha) is drawn in the caption's colour, so that it
    // reads on the face of any palette; else it is drawn as it is (a picture of colours).
    bool glyphIsShape() const { return glyphIsShape_; }
    void setGlyphIsShape(bool shape);

    int groupIndex() const { return groupIndex_; }
    // Joining a group while Down releases the group's other buttons.
    void setGroupIndex(int groupIndex);
    bool allowAllUp() const { return allowAllUp_; }
    // As in the VCL the value is shared: the group's other buttons take it over.
    void setAllowAllUp(bool allowAllUp);
    bool down() const { return down_; }
    // Stays false while GroupIndex is 0. true releases the siblings of the group; false is
    // refused for a down button of a group that does not allow all up.
    void setDown(bool down);

    // Runs OnClick, guarded, as a click released inside would (without the Down toggle).
    void click();
    // Runs what a press of the button released inside runs: OnMouseDown, then for the left
    // button the Down toggle and OnClick. Nothing while disabled.
    void pressAs(Qt::MouseButton button);

    // For assistive technology: a name for what a right-button press does, empty where it does
    // nothing of its own; and whether Down is a state the user sets (a toggle) rather than
    // the feedback of a press that a timer takes back.
    QString rightPressAction() const { return rightPressAction_; }
    void setRightPressAction(const QString& name) { rightPressAction_ = name; }
    bool isToggle() const { return toggle_ && groupIndex_ != 0; }
    void setToggle(bool toggle) { toggle_ = toggle; }
    // Drawn pressed: Down, or a tracked left press with the pointer inside.
    bool isSunken() const { return tracking_ ? inside_ : down_; }

    std::function<void(TSpeedButton*, Qt::MouseButton, Qt::KeyboardModifiers, QPoint)> OnMouseDown;
    std::function<void(TSpeedButton*)> OnClick;

    QSize sizeHint() const override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void press(QMouseEvent* event);
    bool isInside(QPointF position) const;
    void releaseSiblings();
    void siblingWentDown(const TSpeedButton& sender);
    void downChanged();
    QSize glyphSize() const;

    QString caption_;
    QColor textColor_;
    QIcon glyph_;
    QString rightPressAction_;
    int groupIndex_ = 0;
    bool allowAllUp_ = false;
    bool down_ = false;
    bool toggle_ = false;
    bool glyphIsShape_ = false;
    bool tracking_ = false;
    bool inside_ = false;
};
