#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

class QLineEdit;

// A pair of arrow buttons that steps a position between a minimum and a maximum and shows
// it in an associated edit box. Holds no focus of its own beyond the arrow keys it answers.
// OnClick runs, guarded as every callback of this layer (see dialogs.h), after an arrow or an
// arrow key has stepped the position, with the step (+1 up, -1 down); setting the position
// from code runs nothing.
class TUpDown : public QWidget {
    Q_OBJECT
public:
    explicit TUpDown(QWidget* parent = nullptr);

    int position() const { return position_; }
    void setPosition(int position);
    void setRange(int minimum, int maximum);
    int minimum() const { return minimum_; }
    int maximum() const { return maximum_; }
    // The edit box that shows the position; the up-down reads it back before stepping.
    void setAssociate(QLineEdit* associate);

    // One step up (+1) or down (-1), clamped to the range.
    void step(int direction);

    std::function<void(TUpDown*, int step)> OnClick;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int position_ = 0;
    int minimum_ = 0;
    int maximum_ = 100;
    int pressed_ = 0; // +1 upper arrow held, -1 lower arrow held
    QPointer<QLineEdit> associate_;
};
