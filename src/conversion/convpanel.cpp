// The conversion buttons on the main window.
#include "conversion/convpanel.h"

#include "conversion/conversion.h"
#include "widgets/accessible.h"
#include "widgets/hints.h"
#include "widgets/layout.h"
#include "widgets/speedbutton.h"
#include "widgets/timer.h"

#include <QGroupBox>

using namespace layout;

namespace {

// One group box: field is the panel member that receives it, the four numbers place it within the
// panel, and buttonWidth is shared by all the buttons in it.
struct ConversionBox {
    QGroupBox* ConversionPanel::*field;
    int left, top, width, height;
    int buttonWidth;
};

// One button: name keys findConversion and, through ZARVEL_BUTTON, names the panel's field and its
// two handlers. Left, top and height place the button within its box.
struct ConversionButton {
    std::string_view name;
    TSpeedButton* ConversionPanel::*field;
    void (ConversionPanel::*mouseDown)(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int);
    void (ConversionPanel::*click)(QObject*);
    int left, top, height;
};

} // namespace

// Names the panel and marks it as the pane called Conversions. It then builds every box, button
// and the timer before spanning the client area.
ConversionPanel::ConversionPanel(ConversionDisplay& display, QWidget* client)
    : QWidget(client), display_(display) {
    setObjectName(QStringLiteral("conversions"));
    markPane(this, tr("Conversions"));
    buildBoxes();
    layout::spanClient(this);
}

ConversionPanel::~ConversionPanel() = default;

// Builds the boxes before the buttons because each button's parent is the box its conversion row
// names. It fits the font only after all the captions exist, and creates the timer last. Qt
// parents own everything: the boxes belong to the panel, the buttons to their boxes, the timer to
// the panel.
void ConversionPanel::buildBoxes() {
    // Indexed by conversion group number - 1.
    static const ConversionBox conversionBoxes[] = {
        {&ConversionPanel::grplinear, 214, 6, 81, 141, 65},
        {&ConversionPanel::grparea, 300, 4, 101, 141, 85},
        // Two pixels left of where it first stood, which was past the client area's right edge:
        // at the design size its right border shows.
        {&ConversionPanel::grpvolume, 405, 4, 101, 97, 85},
        {&ConversionPanel::grpweight, 216, 152, 109, 113, 92},
        {&ConversionPanel::grpfluids, 330, 157, 101, 97, 85},
        {&ConversionPanel::grppower, 330, 272, 173, 37, 152},
    };
// Pastes the name into the field and handler members and stringizes it for the lookup key, so a
// name missing from the class fails to compile.
#define ZARVEL_BUTTON(name, left, top, height)                                                     \
    {                                                                                              \
#name, &ConversionPanel::name, &ConversionPanel::name##MouseDown,                          \
            &ConversionPanel::name##Click, left, top, height                                       \
    }
    static const ConversionButton conversionButtons[] = {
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

    for (const ConversionBox& box : conversionBoxes) {
        // The index of the box in conversionBoxes selects the group in ConversionGroups, so both
        // arrays must keep the same group order.
        const auto& group = ConversionGroups[&box - conversionBoxes];
        auto* groupBox = new QGroupBox(tr(group.caption.data()), this);
        groupBox->setObjectName(QString::fromUtf8(group.name));
        groupBox->setGeometry(box.left, box.top, box.width, box.height);
        this->*box.field = groupBox;
    }
    for (const ConversionButton& entry : conversionButtons) {
        const Conversion* row = findConversion(entry.name);
        // Groups are numbered from 1: a row of group 6 takes conversionBoxes[5], grppower, whose
        // buttons are 152 wide.
        const ConversionBox& box = conversionBoxes[row->group - 1];
        auto* button = new TSpeedButton(tr(row->caption.data()), this->*box.field);
        button->setObjectName(QString::fromUtf8(row->name));
        button->setGeometry(entry.left, entry.top, box.buttonWidth, entry.height);
        setCaptionColour(button, clBlack);
        button->setGroupIndex(7);
        button->setAllowAllUp(true);
        if (!row->hint.empty()) button->setToolTip(tr(row->hint.data()));
        setHintShown(button, false);
        // A left click converts from the SI unit, a right press to it.
        button->setRightPressAction(tr("Convert to SI"));
        // The handlers capture this, so they rely on the panel outliving the buttons it owns. The
        // QPoint is split into the x and y that the generated handler expects.
        button->OnMouseDown = [this, h = entry.mouseDown](TSpeedButton* b, Qt::MouseButton mb,
                                                          Qt::KeyboardModifiers shift, QPoint at) {
            (this->*h)(b, mb, shift, at.x(), at.y());
        };
        button->OnClick = [this, h = entry.click](TSpeedButton* b) { (this->*h)(b); };
        this->*entry.field = button;
    }

    // The stand-in for the layout's face cuts the longest captions at the layout's size; one
    // smaller size for all keeps the buttons alike.
    std::vector<std::pair<QString, int>> captions;
    for (const ConversionButton& entry : conversionButtons)
        captions.emplace_back((this->*entry.field)->caption(), captionRoom(this->*entry.field));
    const QFont captionFont = fitted(faceFont("Times New Roman", 12), captions);
    for (const ConversionButton& entry : conversionButtons)
        (this->*entry.field)->setFont(captionFont);

    // Its tick raises the pressed group's buttons again (see convtimerTimer). The 50 ms interval
    // is the time a pressed button stays down.
    convtimer = new TTimer(this);
    convtimer->setObjectName(QStringLiteral("convtimer"));
    convtimer->setInterval(50);
    convtimer->OnTimer = [this](TTimer* t) { convtimerTimer(t); };
}

// Reaches the buttons as the direct child widgets of the six boxes and sets each one's hint.
void ConversionPanel::showHints(bool shown) {
    for (QGroupBox* box : {grplinear, grparea, grpvolume, grpweight, grpfluids, grppower})
        for (QWidget* button : box->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            setHintShown(button, shown);
}

// Records the group and holds the button down until the next tick. A right press converts toward
// SI at once and emits converted. Any other button only presses and arms the timer, leaving the
// conversion to conversionClick.
void ConversionPanel::conversionMouseDown(TSpeedButton* button, const Conversion& row,
                                          Qt::MouseButton Button) {
    ConversionGroup = static_cast<std::uint8_t>(row.group);
    button->setDown(true);
    convtimer->setEnabled(true); // an enabled timer keeps its running period
    if (Button != Qt::RightButton) return;
    ConvertDisplay(display_, row, ConversionDirection::RightButton);
    emit converted();
}

// Raises the button without waiting for the timer, converts in the LeftClick direction and emits
// converted.
void ConversionPanel::conversionClick(TSpeedButton* button, const Conversion& row) {
    button->setDown(false);
    ConvertDisplay(display_, row, ConversionDirection::LeftClick);
    emit converted();
}

// Generates the two handlers of each listed button. Each keeps its own function-local static
// reference to the conversion row, so findConversion runs once per handler.
#define ZARVEL_DEFINE_HANDLERS(name)                                                               \
    void ConversionPanel::name##MouseDown(QObject*, Qt::MouseButton Button, Qt::KeyboardModifiers, \
                                          int, int) {                                              \
        static const Conversion& row = *findConversion(#name);                                     \
        conversionMouseDown(name, row, Button);                                                    \
    }                                                                                              \
    void ConversionPanel::name##Click(QObject*) {                                                  \
        static const Conversion& row = *findConversion(#name);                                     \
        conversionClick(name, row);                                                                \
    }
ZARVEL_CONVERSION_BUTTONS(ZARVEL_DEFINE_HANDLERS)
#undef ZARVEL_DEFINE_HANDLERS

void ConversionPanel::convtimerTimer(QObject*) {
    // Disabling at once makes each press produce one tick.
    convtimer->setEnabled(false);
    QGroupBox* const boxes[] = {grplinear, grparea, grpvolume, grpweight, grpfluids, grppower};
    // With group 2, only the buttons directly inside boxes[1], grparea, are raised. A group of 0
    // or out of range returns without raising anything.
    if (ConversionGroup < 1 || ConversionGroup > std::size(boxes)) return;
    for (auto* button :
         boxes[ConversionGroup - 1]->findChildren<TSpeedButton*>(Qt::FindDirectChildrenOnly))
        button->setDown(false);
}
