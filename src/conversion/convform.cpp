// The conversion buttons on the main window.
#include "conversion/convform.h"

#include "conversion/conversion.h"
#include "shell/zarvelf.h"
#include "widgets/hints.h"
#include "widgets/layout.h"
#include "widgets/speedbutton.h"
#include "widgets/timer.h"

#include <QGroupBox>

using namespace layout;

namespace {

// One group box: field is the form member that receives it, the four numbers place it in the
// form's client area, and buttonWidth is the width of every button inside it.
struct ConversionBox {
    QGroupBox* TForm1::*field;
    int left, top, width, height;
    int buttonWidth;
};

// Indexed by conversion group number - 1.
const ConversionBox ConversionBoxes[] = {
    {&TForm1::grplinear, 214, 6, 81, 141, 65},   {&TForm1::grparea, 300, 4, 101, 141, 85},
    {&TForm1::grpvolume, 407, 4, 101, 97, 85},   {&TForm1::grpweight, 216, 152, 109, 113, 92},
    {&TForm1::grpfluids, 330, 157, 101, 97, 85}, {&TForm1::grppower, 330, 272, 173, 37, 152},
};

// One button: name is the key passed to findConversion, and through the macro below it is also the
// stem of the form's field and handler names. Left, top and height place the button in its group
// box, and the box supplies the width.
struct ConversionButton {
    std::string_view name;
    TSpeedButton* TForm1::*field;
    void (TForm1::*mouseDown)(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int);
    void (TForm1::*click)(QObject*);
    int left, top, height;
};

// Stringizes and pastes the name, so each entry needs TForm1 members called name, nameMouseDown
// and nameClick. If one is absent, the table fails to compile.
#define ZARVEL_BUTTON(name, left, top, height)                                                     \
    { #name, &TForm1::name, &TForm1::name##MouseDown, &TForm1::name##Click, left, top, height }
const ConversionButton ConversionButtons[] = {
    ZARVEL_BUTTON(incm, 8, 20, 17),   ZARVEL_BUTTON(ftm, 8, 43, 17),
    ZARVEL_BUTTON(ydm, 8, 68, 17),    ZARVEL_BUTTON(mikm, 8, 92, 17),
    ZARVEL_BUTTON(fc, 7, 117, 17),    ZARVEL_BUTTON(sqin, 9, 18, 17),
    ZARVEL_BUTTON(sqft, 8, 42, 17),   ZARVEL_BUTTON(sqyd, 8, 69, 17),
    ZARVEL_BUTTON(sqmi, 8, 93, 17),   ZARVEL_BUTTON(sqac, 8, 115, 17),
    ZARVEL_BUTTON(cuin, 8, 21, 16),   ZARVEL_BUTTON(cuft, 7, 45, 16),
    ZARVEL_BUTTON(cuyd, 8, 68, 17),   ZARVEL_BUTTON(ounces, 8, 18, 17),
    ZARVEL_BUTTON(lbs, 8, 40, 17),    ZARVEL_BUTTON(cwt, 8, 64, 17),
    ZARVEL_BUTTON(tons, 8, 87, 17),   ZARVEL_BUTTON(pints, 8, 18, 17),
    ZARVEL_BUTTON(quarts, 8, 43, 17), ZARVEL_BUTTON(gallons, 8, 67, 17),
    ZARVEL_BUTTON(horse, 11, 14, 17),
};
#undef ZARVEL_BUTTON

// Presses the button, records its group for the timer and arms the timer that later raises the
// button. Only a right press converts here, toward SI. A left press converts nothing here;
// conversionClick does that.
void conversionMouseDown(TForm1& form, TSpeedButton* button, const Conversion& row,
                         Qt::MouseButton Button) {
    form.ConversionGroup = static_cast<std::uint8_t>(row.group);
    button->setDown(true);
    form.convtimer->setEnabled(true); // an enabled timer keeps its running period
    if (Button != Qt::RightButton) return;
    ConvertDisplay(form.calculator, row, ConversionDirection::RightButton);
    form.showCalculator();
    form.focusReturn();
}

// Raises the button at once instead of waiting for the tick, converts the shown number in the
// LeftClick direction, then shows the calculator and returns focus to it.
void conversionClick(TForm1& form, TSpeedButton* button, const Conversion& row) {
    button->setDown(false);
    ConvertDisplay(form.calculator, row, ConversionDirection::LeftClick);
    form.showCalculator();
    form.focusReturn();
}

} // namespace

// Works in two passes. First come all the boxes, because each button is parented to the box its
// conversion row names. Then come the buttons, whose shared font can only be fitted once every
// caption exists. The boxes belong to form.client, the buttons to their boxes and the timer to the
// form.
void buildConversions(TForm1& form) {
    for (const ConversionBox& box : ConversionBoxes) {
        // A box's position in ConversionBoxes is its index in ConversionGroups, so both arrays
        // must list the six groups in the same order.
        const auto& group = ConversionGroups[&box - ConversionBoxes];
        auto* groupBox = new QGroupBox(QString::fromUtf8(group.caption), form.client);
        groupBox->setObjectName(QString::fromUtf8(group.name));
        groupBox->setGeometry(box.left, box.top, box.width, box.height);
        form.*box.field = groupBox;
    }
    for (const ConversionButton& entry : ConversionButtons) {
        const Conversion* row = findConversion(entry.name);
        // Group numbers start at 1: a row of group 3 takes ConversionBoxes[2], grpvolume, so its
        // button is 85 wide.
        const ConversionBox& box = ConversionBoxes[row->group - 1];
        auto* button = new TSpeedButton(QString::fromUtf8(row->caption), form.*box.field);
        button->setObjectName(QString::fromUtf8(row->name));
        button->setGeometry(entry.left, entry.top, box.buttonWidth, entry.height);
        setCaptionColour(button, clBlack);
        button->setGroupIndex(7);
        button->setAllowAllUp(true);
        if (!row->hint.empty()) button->setToolTip(QString::fromUtf8(row->hint));
        setHintShown(button, false);
        // A left click converts from the SI unit, a right press to it.
        button->setRightPressAction(QStringLiteral("Convert to SI"));
        // The lambdas hold form by reference and call through member pointers, so the form must
        // outlive its buttons. The press point is split into the x and y that the handler takes.
        button->OnMouseDown = [&form, h = entry.mouseDown](TSpeedButton* b, Qt::MouseButton mb,
                                                           Qt::KeyboardModifiers shift, QPoint at) {
            (form.*h)(b, mb, shift, at.x(), at.y());
        };
        button->OnClick = [&form, h = entry.click](TSpeedButton* b) { (form.*h)(b); };
        form.*entry.field = button;
    }

    // The stand-in for the layout's face cuts the longest captions at the layout's size; one
    // smaller size for all keeps the buttons alike.
    std::vector<std::pair<QString, int>> captions;
    for (const ConversionButton& entry : ConversionButtons)
        captions.emplace_back((form.*entry.field)->caption(), captionRoom(form.*entry.field));
    const QFont captionFont = fitted(faceFont("Times New Roman", 12), captions);
    for (const ConversionButton& entry : ConversionButtons)
        (form.*entry.field)->setFont(captionFont);

    form.convtimer = new TTimer(&form);
    form.convtimer->setInterval(50);
    form.convtimer->OnTimer = [&form](TTimer* t) { form.convtimerTimer(t); };
}

// Defines both handlers for every button in ZARVEL_CONVERSION_BUTTONS. Each handler keeps its own
// static reference to its row, looked up by name on its first call only.
#define ZARVEL_DEFINE_HANDLERS(name)                                                               \
    void TForm1::name##MouseDown(QObject*, Qt::MouseButton Button, Qt::KeyboardModifiers, int,     \
                                 int) {                                                            \
        static const Conversion& row = *findConversion(#name);                                     \
        conversionMouseDown(*this, name, row, Button);                                             \
    }                                                                                              \
    void TForm1::name##Click(QObject*) {                                                           \
        static const Conversion& row = *findConversion(#name);                                     \
        conversionClick(*this, name, row);                                                         \
    }
ZARVEL_CONVERSION_BUTTONS(ZARVEL_DEFINE_HANDLERS)
#undef ZARVEL_DEFINE_HANDLERS

void TForm1::convtimerTimer(QObject*) {
    // Disabling first turns each arming into a single tick.
    convtimer->setEnabled(false);
    QGroupBox* const boxes[] = {grplinear, grparea, grpvolume, grpweight, grpfluids, grppower};
    // Before any press ConversionGroup is 0 and nothing is raised. With group 4, the buttons
    // directly inside boxes[3], grpweight, are raised.
    if (ConversionGroup < 1 || ConversionGroup > std::size(boxes)) return;
    for (auto* button :
         boxes[ConversionGroup - 1]->findChildren<TSpeedButton*>(Qt::FindDirectChildrenOnly))
        button->setDown(false);
}
