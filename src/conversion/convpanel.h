#pragma once

#include <QWidget>

#include <cstdint>

class QGroupBox;
class TSpeedButton;
class TTimer;
class ConversionDisplay;
struct Conversion;

// The conversion buttons, in the order of their boxes and from top to bottom; each has a
// field, a mouse-down handler and a click handler named after it.
// clang-format off
#define ZARVEL_CONVERSION_BUTTONS(X)                                                               \
    X(incm) X(ftm) X(ydm) X(mikm) X(fc)                                                            \
    X(sqin) X(sqft) X(sqyd) X(sqmi) X(sqac)                                                        \
    X(cuin) X(cuft) X(cuyd)                                                                        \
    X(ounces) X(lbs) X(cwt) X(tons)                                                                \
    X(pints) X(quarts) X(gallons)                                                                  \
    X(horse)
// clang-format on

// The twenty-one conversion buttons in their six boxes, with their handlers and the timer that
// raises them. Its controls stand where the window's layout puts them: the panel covers the
// client area and takes the mouse only over its own boxes (layout::maskToControls).
//
// A conversion acts on the calculator through its display alone (ConversionDisplay): it reads
// the number shown and shows its result; the window then gives the keyboard focus back to the
// calculator.
class ConversionPanel : public QWidget {
    Q_OBJECT
public:
    // display: the calculator's, which the conversions act on.
    ConversionPanel(ConversionDisplay& display, QWidget* client);
    ~ConversionPanel() override;

    // Shows or hides the buttons' hints.
    void showHints(bool shown);
    // The box of the button pressed last (1 to 6), whose buttons the next tick raises; 0 before
    // the first.
    int conversionGroup() const { return ConversionGroup; }

signals:
    // A conversion was shown: the calculator takes the keyboard focus again.
    void converted();

private:
    void buildBoxes();
    void conversionMouseDown(TSpeedButton* button, const Conversion& row, Qt::MouseButton Button);
    void conversionClick(TSpeedButton* button, const Conversion& row);

#define ZARVEL_HANDLERS(name)                                                                      \
    void name##MouseDown(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift,     \
                         int X, int Y);                                                            \
    void name##Click(QObject* Sender);
    ZARVEL_CONVERSION_BUTTONS(ZARVEL_HANDLERS)
#undef ZARVEL_HANDLERS
    void convtimerTimer(QObject* Sender);

    ConversionDisplay& display_;
    QGroupBox *grplinear, *grparea, *grpvolume, *grpweight, *grpfluids, *grppower;
#define ZARVEL_FIELD(name) TSpeedButton* name;
    ZARVEL_CONVERSION_BUTTONS(ZARVEL_FIELD)
#undef ZARVEL_FIELD
    TTimer* convtimer;
    std::uint8_t ConversionGroup = 0;
};
