// The conversion buttons on the main window.
#include "conversion.h"
#include "zarvelf.h"

#include "widgets/speedbutton.h"
#include "widgets/timer.h"

#include <QGroupBox>

void TForm1::conversionMouseDown(TSpeedButton* button, const Conversion& row,
                                 Qt::MouseButton Button) {
    ConversionGroup = static_cast<std::uint8_t>(row.group);
    button->setDown(true);
    convtimer->setEnabled(true); // an enabled timer keeps its running period
    if (Button != Qt::RightButton) return;
    ConvertDisplay(calculator, row, ConversionDirection::RightButton);
    showCalculator();
    focusReturn();
}

void TForm1::conversionClick(TSpeedButton* button, const Conversion& row) {
    button->setDown(false);
    ConvertDisplay(calculator, row, ConversionDirection::LeftClick);
    showCalculator();
    focusReturn();
}

#define ZARVEL_DEFINE_HANDLERS(name)                                                               \
    void TForm1::name##MouseDown(QObject*, Qt::MouseButton Button, Qt::KeyboardModifiers, int,     \
                                 int) {                                                            \
        static const Conversion& row = *findConversion(#name);                                     \
        conversionMouseDown(name, row, Button);                                                    \
    }                                                                                              \
    void TForm1::name##Click(QObject*) {                                                           \
        static const Conversion& row = *findConversion(#name);                                     \
        conversionClick(name, row);                                                                \
    }
ZARVEL_CONVERSION_BUTTONS(ZARVEL_DEFINE_HANDLERS)
#undef ZARVEL_DEFINE_HANDLERS

void TForm1::convtimerTimer(QObject*) {
    convtimer->setEnabled(false);
    QGroupBox* const boxes[] = {grplinear, grparea, grpvolume, grpweight, grpfluids, grppower};
    if (ConversionGroup < 1 || ConversionGroup > std::size(boxes)) return;
    for (auto* button :
         boxes[ConversionGroup - 1]->findChildren<TSpeedButton*>(Qt::FindDirectChildrenOnly))
        button->setDown(false);
}

void TForm1::wireConversions() {
    // The buttons themselves are wired where the layout builds them.
    convtimer->OnTimer = [this](TTimer* t) { convtimerTimer(t); };
}
