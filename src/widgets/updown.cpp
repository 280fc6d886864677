/*
 * Implements an up-down control that keeps its position clamped to [minimum, maximum] and writes
 * it into the associated line edit. step() first reads back what was typed in the box, then moves
 * and runs OnClick. Mouse presses on the upper or lower half and the Up and Down keys all go
 * through step.
 */
#include "widgets/updown.h"

#include "widgets/accessible.h"
#include "widgets/dialogs.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

TUpDown::TUpDown(QWidget* parent) : QWidget(parent) {
    registerAccessibleControls();
    setFocusPolicy(Qt::TabFocus);
}

void TUpDown::setPosition(int position) {
    // The box is rewritten even when the position is unchanged, so stray typed text is replaced;
    // only a real change is announced.
    position = std::clamp(position, minimum_, maximum_);
    if (associate_) associate_->setText(QString::number(position));
    if (position == position_) return;
    position_ = position;
    announceValue(this, position_);
}

void TUpDown::setRange(int minimum, int maximum) {
    minimum_ = minimum;
    // An inverted range collapses to its minimum: setRange(10, 5) gives 10..10, and the position
    // is then re-clamped into it.
    maximum_ = std::max(minimum, maximum);
    setPosition(position_);
}

void TUpDown::setAssociate(QLineEdit* associate) {
    associate_ = associate;
    setPosition(position_);
}

void TUpDown::step(int direction) {
    // The box may have been typed into since the last step.
    if (associate_) {
        bool ok = false;
        const int typed = associate_->text().trimmed().toInt(&ok);
        // Text that does not parse is ignored and the step starts from the last position. For
        // example, "250" in a 0..100 box sets 100, and a step up stays at 100 but still runs
        // OnClick with +1.
        if (ok) position_ = std::clamp(typed, minimum_, maximum_);
    }
    setPosition(position_ + direction);
    if (OnClick) guardedFor(this, OnClick, this, direction);
}

void TUpDown::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int half = height() / 2;
    const QRect halves[] = {QRect(0, 0, width(), half), QRect(0, half, width(), height() - half)};
    for (int i = 0; i < 2; ++i) {
        QStyleOptionButton button;
        button.initFrom(this);
        button.rect = halves[i];
        // pressed_ +1 sinks the upper half, -1 the lower, 0 neither.
        const bool sunken = pressed_ == (i == 0 ? 1 : -1);
        button.state |= sunken ? QStyle::State_Sunken : QStyle::State_Raised;
        style()->drawControl(QStyle::CE_PushButtonBevel, &button, &painter, this);
        QStyleOption arrow;
        arrow.initFrom(this);
        arrow.rect = halves[i].adjusted(3, 2, -3, -2);
        style()->drawPrimitive(i == 0 ? QStyle::PE_IndicatorArrowUp : QStyle::PE_IndicatorArrowDown,
                               &arrow, &painter, this);
    }
}

void TUpDown::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    // Each press steps once, with no repeat while held; a y exactly at the midpoint counts as the
    // lower arrow.
    pressed_ = event->position().y() < height() / 2 ? 1 : -1;
    update();
    step(pressed_);
}

void TUpDown::mouseReleaseEvent(QMouseEvent*) {
    pressed_ = 0;
    update();
}

void TUpDown::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Up) {
        step(1);
    } else if (event->key() == Qt::Key_Down) {
        step(-1);
    } else {
        QWidget::keyPressEvent(event);
    }
}
