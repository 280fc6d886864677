#include "zarvelf.h"

#include "conversion.h"
#include "pictures.h"
#include "updown.h"
#include "widgets/dialogs.h"
#include "widgets/hints.h"
#include "widgets/menukeys.h"
#include "widgets/speedbutton.h"
#include "widgets/timer.h"

#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTextEdit>

namespace {

constexpr int ClientWidth = 506;
constexpr int ClientHeight = 424;
constexpr int EditorGroupHeight = 105;

// Fonts by their face names; font substitutions installed at start-up map the faces this
// machine lacks. Sizes are character heights in pixels.
QFont faceFont(const char* face, int pixels, bool bold = false) {
    QFont font{QString::fromLatin1(face)};
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

void setTextColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::ButtonText, colour);
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    widget->setPalette(palette);
}

const QColor clBlack = Qt::black;
const QColor clRed = QColor(0xFF, 0, 0);
const QColor clBlue = QColor(0, 0, 0xFF);
const QColor clGreen = QColor(0, 0x80, 0);
const QColor clWhite = Qt::white;

struct SpeedKey {
    TSpeedButton* TForm1::*field;
    const char* caption;
    int left, top, width;
    QColor colour;
    void (TForm1::*handler)(QObject*);
};

// The seventeen calculator speed buttons, GroupIndex 6 on the form.
const SpeedKey speedKeys[] = {
    {&TForm1::seven, "7", 61, 96, 25, clBlack, &TForm1::sevenClick},
    {&TForm1::eight, "8", 90, 96, 25, clBlack, &TForm1::eightClick},
    {&TForm1::nine, "9", 120, 96, 25, clBlack, &TForm1::nineClick},
    {&TForm1::plus, "+", 150, 96, 25, clBlue, &TForm1::plusClick},
    {&TForm1::four, "4", 60, 126, 25, clBlack, &TForm1::fourClick},
    {&TForm1::five, "5", 90, 126, 25, clBlack, &TForm1::fiveClick},
    {&TForm1::six, "6", 120, 126, 25, clBlack, &TForm1::sixClick},
    {&TForm1::minus, "-", 150, 126, 25, clBlue, &TForm1::minusClick},
    {&TForm1::percent, "%", 181, 125, 25, clRed, &TForm1::percentClick},
    {&TForm1::one, "1", 60, 156, 25, clBlack, &TForm1::oneClick},
    {&TForm1::two, "2", 90, 156, 25, clBlack, &TForm1::twoClick},
    {&TForm1::three, "3", 120, 156, 25, clBlack, &TForm1::threeClick},
    {&TForm1::mult, "*", 150, 156, 25, clBlue, &TForm1::multClick},
    {&TForm1::zero, "0", 60, 186, 25, clBlack, &TForm1::zeroClick},
    {&TForm1::dot, ".", 120, 186, 25, clBlack, &TForm1::dotClick},
    {&TForm1::divide, "/", 150, 186, 25, clBlue, &TForm1::divideClick},
    {&TForm1::clear, "Clear", 169, 60, 38, clBlack, &TForm1::clearClick},
};

struct PushKey {
    QPushButton* TForm1::*field;
    const char* caption;
    int left, top, width;
    const char* face;
    int pixels;
    QColor colour;
    const char* hint;
    void (TForm1::*handler)(QObject*);
};

// In focus order: "=", "+/-", "sqrt", "CE", "Back", "1/x", then the memory keys.
const PushKey pushKeys[] = {
    {&TForm1::equal, "=", 181, 185, 25, "Times New Roman", 13, clBlue, nullptr,
     &TForm1::equalClick},
    {&TForm1::negate, "+/-", 90, 186, 25, "MS Sans Serif", 13, clBlack, nullptr,
     &TForm1::negateClick},
    {&TForm1::squroot, "sqrt", 181, 96, 25, "Times New Roman", 12, clRed, nullptr,
     &TForm1::squrootClick},
    {&TForm1::ce, "CE", 126, 60, 37, "Times New Roman", 13, clBlack, nullptr, &TForm1::ceClick},
    {&TForm1::back, "Back", 84, 60, 37, "Times New Roman", 13, clBlack, nullptr,
     &TForm1::backClick},
    {&TForm1::oneover, "1/x", 181, 155, 25, "MS Sans Serif", 13, clRed, nullptr,
     &TForm1::oneoverClick},
    {&TForm1::mc, "MC", 4, 96, 25, "MS Sans Serif", 13, clGreen, "Clear Memory", &TForm1::mcClick},
    {&TForm1::mr, "MR", 4, 126, 25, "MS Sans Serif", 13, clGreen, "Recall Memory",
     &TForm1::mrClick},
    {&TForm1::ms, "MS", 4, 156, 25, "MS Sans Serif", 13, clGreen, "Store in Memory",
     &TForm1::msClick},
    {&TForm1::mplus, "M+", 4, 186, 25, "MS Sans Serif", 13, clGreen, "Add Memory and Display",
     &TForm1::mplusClick},
    {&TForm1::mmult, "Mx", 32, 126, 25, "MS Sans Serif", 13, clGreen, "Multiply Memory and Display",
     &TForm1::mmultClick},
    {&TForm1::mdivide, "M/", 32, 156, 25, "MS Sans Serif", 13, clGreen, "Divide Display by Memory",
     &TForm1::mdivideClick},
    {&TForm1::mminus, "M-", 32, 96, 25, "MS Sans Serif", 13, clGreen,
     "Subtract Memory from Display", &TForm1::mminusClick},
};

struct GroupBoxSpec {
    QGroupBox* TForm1::*field;
    int left, top, width, height;
    int buttonWidth;
};

// Indexed by conversion group number - 1.
const GroupBoxSpec conversionBoxes[] = {
    {&TForm1::grplinear, 214, 6, 81, 141, 65},   {&TForm1::grparea, 300, 4, 101, 141, 85},
    {&TForm1::grpvolume, 407, 4, 101, 97, 85},   {&TForm1::grpweight, 216, 152, 109, 113, 92},
    {&TForm1::grpfluids, 330, 157, 101, 97, 85}, {&TForm1::grppower, 330, 272, 173, 37, 152},
};

struct ConversionButtonSpec {
    std::string_view name;
    TSpeedButton* TForm1::*field;
    void (TForm1::*mouseDown)(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int);
    void (TForm1::*click)(QObject*);
    int left, top, height;
};

#define ZARVEL_BUTTON(name, left, top, height)                                                     \
    { #name, &TForm1::name, &TForm1::name##MouseDown, &TForm1::name##Click, left, top, height }
const ConversionButtonSpec conversionButtons[] = {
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

struct ToolSpec {
    TSpeedButton* TForm1::*field;
    int left;
    const char* letter; // nullptr: the button shows a picture
    Picture picture;
    const char* hint;
    int groupIndex;
};

const ToolSpec formattingTools[] = {
    {&TForm1::boldbut, 6, "B", Picture::None, "Bold", 1},
    {&TForm1::italicbut, 32, "I", Picture::None, "Italic", 2},
    {&TForm1::underlinebut, 58, "U", Picture::None, "Underline", 3},
    {&TForm1::bulletbut, 90, nullptr, Picture::Bullets, "Bullets", 4},
    {&TForm1::leftjusbut, 120, nullptr, Picture::AlignLeft, "Left Justify", 5},
    {&TForm1::centjusbut, 144, nullptr, Picture::AlignCenter, "Center", 5},
    {&TForm1::rightjusbut, 168, nullptr, Picture::AlignRight, "Right Justify", 5},
};

} // namespace

TForm1::TForm1(Dialogs& dialogs, QWidget* parent) : QMainWindow(parent), dialogs_(dialogs) {
    Dialogs::attach(this, &dialogs_);
    setWindowTitle(QStringLiteral("Zarvel Conversion Calculator"));
    setWindowIcon(drawPicture(Picture::ApplicationIcon));
    setFont(faceFont("MS Sans Serif", 11));

    buildLayout();
    buildMenus();
    wireCalculator();
    wireConversions();
    wireScratchpad();
    wireOptions();

    // The menu bar sits above the client area, so the frame grows by its height.
    resize(ClientWidth, ClientHeight + menuBar()->sizeHint().height());
    equal->setFocus();

    guarded(dialogs_, [this] { FormCreate(this); });
}

TForm1::~TForm1() = default;

void TForm1::buildLayout() {
    client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    setCentralWidget(client);
    client->installEventFilter(this);
    // Group box captions sit on the frame's top line, leaving the box's inside to its controls.
    client->setStyleSheet(QStringLiteral(
        "QGroupBox { border: 1px solid palette(mid); border-radius: 2px; margin-top: 6px; }"
        "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left;"
        " left: 7px; top: 0px; padding: 0 1px; }"));

    display = new QLabel(QStringLiteral("0"), client);
    display->setObjectName(QStringLiteral("display"));
    display->setGeometry(13, 18, 162, 25);
    display->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    display->setFont(faceFont("MS Sans Serif", 13));
    display->setAutoFillBackground(true);
    {
        QPalette palette = display->palette();
        palette.setColor(QPalette::Window, clBlack);
        palette.setColor(QPalette::WindowText, clRed);
        display->setPalette(palette);
    }

    for (const PushKey& key : pushKeys) {
        auto* button = new QPushButton(QString::fromLatin1(key.caption), client);
        button->setObjectName(QString::fromLatin1(key.caption));
        button->setGeometry(key.left, key.top, key.width, 25);
        button->setFont(faceFont(key.face, key.pixels, true));
        setTextColour(button, key.colour);
        // The focused push button takes Enter; the window presses "=" otherwise.
        button->setAutoDefault(true);
        if (key.hint) button->setToolTip(QString::fromLatin1(key.hint));
        connect(button, &QPushButton::clicked, this,
                guard(dialogs_, [this, button, h = key.handler] { (this->*h)(button); }));
        this->*key.field = button;
    }
    equal->setDefault(true);
    equal->setObjectName(QStringLiteral("equal"));
    // The calculator's keyboard entry and its focus hook.
    equal->installEventFilter(this);

    for (const SpeedKey& key : speedKeys) {
        auto* button = new TSpeedButton(QString::fromLatin1(key.caption), client);
        button->setGeometry(key.left, key.top, key.width, 25);
        button->setFont(faceFont("Times New Roman", 12, true));
        button->setTextColor(key.colour);
        button->setGroupIndex(6);
        button->setAllowAllUp(true);
        button->OnClick = [this, h = key.handler](TSpeedButton* b) { (this->*h)(b); };
        this->*key.field = button;
    }

    GroupBox1 = new QGroupBox(QStringLiteral("Memory Contents"), client);
    GroupBox1->setGeometry(4, 218, 181, 37);
    memlabel = new QLabel(GroupBox1);
    memlabel->setGeometry(8, 16, 153, 17);

    for (const GroupBoxSpec& box : conversionBoxes) {
        const auto& group = conversionGroups[&box - conversionBoxes];
        auto* groupBox = new QGroupBox(QString::fromUtf8(group.caption), client);
        groupBox->setObjectName(QString::fromUtf8(group.name));
        groupBox->setGeometry(box.left, box.top, box.width, box.height);
        this->*box.field = groupBox;
    }
    for (const ConversionButtonSpec& spec : conversionButtons) {
        const Conversion* row = findConversion(spec.name);
        const GroupBoxSpec& box = conversionBoxes[row->group - 1];
        auto* button = new TSpeedButton(QString::fromUtf8(row->caption), this->*box.field);
        button->setObjectName(QString::fromUtf8(row->name));
        button->setGeometry(spec.left, spec.top, box.buttonWidth, spec.height);
        button->setFont(faceFont("Times New Roman", 12));
        button->setTextColor(clBlack);
        button->setGroupIndex(7);
        button->setAllowAllUp(true);
        if (!row->hint.empty()) button->setToolTip(QString::fromUtf8(row->hint));
        setHintShown(button, false);
        button->OnMouseDown = [this, h = spec.mouseDown](TSpeedButton* b, Qt::MouseButton mb,
                                                         Qt::KeyboardModifiers shift, QPoint at) {
            (this->*h)(b, mb, shift, at.x(), at.y());
        };
        button->OnClick = [this, h = spec.click](TSpeedButton* b) { (this->*h)(b); };
        this->*spec.field = button;
    }

    Label1 = new QLabel(QStringLiteral("Scratchpad Functions"), client);
    Label1->setFont(faceFont("MS Sans Serif", 11));
    // The stand-in face may run wider than the original; the caption must not be cut.
    Label1->setGeometry(6, 264, std::max(104, Label1->sizeHint().width()), 13);
    setTextColour(Label1, clBlack);

    editpanel = new QFrame(client);
    editpanel->setObjectName(QStringLiteral("editpanel"));
    editpanel->setGeometry(6, 282, 289, 37);
    editpanel->setFrameStyle(QFrame::WinPanel | QFrame::Raised);
    for (const ToolSpec& tool : formattingTools) {
        auto* button = new TSpeedButton(editpanel);
        button->setGeometry(tool.left, 6, 25, 25);
        if (tool.letter) {
            button->setCaption(QString::fromLatin1(tool.letter));
            button->setFont(faceFont("Terminal", 16, true));
            button->setTextColor(clBlack);
        } else {
            button->setGlyph(drawPicture(tool.picture));
        }
        button->setGroupIndex(tool.groupIndex);
        button->setAllowAllUp(true);
        button->setToolTip(QString::fromLatin1(tool.hint));
        this->*tool.field = button;
    }
    colorbut = new QPushButton(editpanel);
    colorbut->setObjectName(QStringLiteral("colorbut"));
    colorbut->setGeometry(198, 6, 25, 25);
    colorbut->setIcon(drawPicture(Picture::Colours));
    colorbut->setAutoDefault(true);
    colorbut->setToolTip(QStringLiteral("Color"));

    fontsize = new QLineEdit(QStringLiteral("10"), editpanel);
    fontsize->setObjectName(QStringLiteral("fontsize"));
    fontsize->setGeometry(234, 6, 31, 23);
    fontsize->setFont(faceFont("Times New Roman", 13));
    {
        QPalette palette = fontsize->palette();
        palette.setColor(QPalette::Base, clBlack);
        palette.setColor(QPalette::Text, clWhite);
        fontsize->setPalette(palette);
    }
    fontupdn = new TUpDown(editpanel);
    fontupdn->setGeometry(265, 6, 15, 23);
    fontupdn->setRange(0, 100);
    fontupdn->setPosition(10);
    fontupdn->setAssociate(fontsize);

    edgroup = new QGroupBox(client);
    edgroup->setObjectName(QStringLiteral("edgroup"));
    editor = new QTextEdit(edgroup);
    editor->setObjectName(QStringLiteral("editor"));
    editor->setFont(faceFont("Times New Roman", 11));
    editor->setTextColor(clBlack);
    editor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    editor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    editor->setAcceptRichText(true);
    editor->installEventFilter(this);
    layoutEditorGroup();

    // Focus order: the calculator's push buttons, then the containers' contents.
    QWidget* previous = nullptr;
    for (QWidget* next : std::initializer_list<QWidget*>{equal, negate, squroot, ce, back, oneover,
                                                         mc, mr, ms, mplus, mmult, mdivide, mminus,
                                                         editor, colorbut, fontupdn, fontsize}) {
        if (previous) setTabOrder(previous, next);
        previous = next;
    }
}

void TForm1::buildMenus() {
    menuKeys_ = new MenuKeyRouter(this);
    QMenuBar* bar = menuBar();
    bar->setFont(font());
    File1 = bar->addMenu(QStringLiteral("&File"));
    Edit1 = bar->addMenu(QStringLiteral("Edit (&Calculator)"));
    EditEditor1 = bar->addMenu(QStringLiteral("&Edit (Scratchpad)"));
    Options1 = bar->addMenu(QStringLiteral("&Options"));

    struct Item {
        QMenu* menu;
        QAction* TForm1::*field;
        const char* caption;
        QKeySequence key;
    };
    const Item items[] = {
        {File1, &TForm1::opene, "&Open...", QKeySequence(Qt::CTRL | Qt::Key_O)},
        {File1, &TForm1::savee, "&Save", QKeySequence(Qt::CTRL | Qt::Key_S)},
        {File1, &TForm1::savease, "Save &As...", {}},
        {File1, &TForm1::closee, "&Close", {}},
        {File1, &TForm1::printe, "&Print", QKeySequence(Qt::CTRL | Qt::Key_P)},
        {File1, &TForm1::PrintSetup1, "Print &Setup...", {}},
        {File1, &TForm1::exite, "E&xit", {}},
        {Edit1, &TForm1::Copym, "&Copy", {}},
        {Edit1, &TForm1::Pastem, "&Paste", {}},
        {EditEditor1, &TForm1::undoe, "&Undo", QKeySequence(Qt::CTRL | Qt::Key_Z)},
        {EditEditor1, &TForm1::cute, "Cu&t", QKeySequence(Qt::CTRL | Qt::Key_X)},
        {EditEditor1, &TForm1::copye, "&Copy", QKeySequence(Qt::CTRL | Qt::Key_C)},
        {EditEditor1, &TForm1::pastee, "&Paste", QKeySequence(Qt::CTRL | Qt::Key_V)},
        {EditEditor1, &TForm1::deletee, "&Delete", QKeySequence(Qt::Key_Delete)},
        {EditEditor1, &TForm1::selectalle, "&Select All", QKeySequence(Qt::CTRL | Qt::Key_A)},
        {EditEditor1, &TForm1::fonte, "Fo&nt...", QKeySequence(Qt::CTRL | Qt::Key_N)},
        {EditEditor1, &TForm1::finde, "&Find...", QKeySequence(Qt::CTRL | Qt::Key_F)},
        {EditEditor1, &TForm1::findnexte, "Find Next", QKeySequence(Qt::Key_F3)},
        {EditEditor1, &TForm1::replacee, "&Replace...", QKeySequence(Qt::CTRL | Qt::Key_R)},
        {Options1, &TForm1::calcfocus, "&Calculator", {}},
        {Options1, &TForm1::edfocus, "&Scratchpad", {}},
        {Options1, &TForm1::showhints, "Show H&ints", {}},
        {Options1, &TForm1::Help1, "&Help", QKeySequence(Qt::Key_F1)},
        {Options1, &TForm1::About1, "&About...", {}},
    };
    for (const Item& item : items) {
        QAction* action = item.menu->addAction(QString::fromLatin1(item.caption));
        this->*item.field = action;
        if (item.key.isEmpty()) continue;
        std::function<void()> menuOnClick;
        if (item.menu == EditEditor1) menuOnClick = [this] { EditEditor1Click(EditEditor1); };
        menuKeys_->add(item.key, action, std::move(menuOnClick));
    }
    for (QAction* check : {calcfocus, edfocus, showhints})
        check->setCheckable(true);

    colorpop = new QMenu(this);
    for (const char* colour : {"Red", "Green", "Lime", "Blue", "Black", "White"})
        colorpop->addAction(QString::fromLatin1(colour));

    editpop = new QMenu(this);
    cutp = editpop->addAction(QStringLiteral("Cut"));
    copyp = editpop->addAction(QStringLiteral("Copy"));
    pastep = editpop->addAction(QStringLiteral("Paste"));
    deletep = editpop->addAction(QStringLiteral("Delete"));
    selectallp = editpop->addAction(QStringLiteral("Select All"));

    buttimer = new TTimer(this);
    buttimer->setInterval(50);
    convtimer = new TTimer(this);
    convtimer->setInterval(50);
}

void TForm1::layoutEditorGroup() {
    edgroup->setGeometry(0, client->height() - EditorGroupHeight, client->width(),
                         EditorGroupHeight);
    editor->setGeometry(2, 15, edgroup->width() - 4, EditorGroupHeight - 17);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == client && event->type() == QEvent::Resize) {
        layoutEditorGroup();
    } else if (watched == equal) {
        if (event->type() == QEvent::FocusIn) {
            guarded(dialogs_, [this] { equalEnter(equal); });
        } else if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            QChar character = key->key() == Qt::Key_Escape ? QChar(27)
                              : key->text().size() == 1    ? key->text().at(0)
                                                           : QChar();
            bool taken = false;
            if (!character.isNull() &&
                !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
                guarded(dialogs_, [&] { taken = equalKeyPress(equal, character); });
            return taken;
        }
    } else if (watched == editor && event->type() == QEvent::FocusIn) {
        guarded(dialogs_, [this] { editorEnter(editor); });
    }
    return QMainWindow::eventFilter(watched, event);
}

void TForm1::keyPressEvent(QKeyEvent* event) {
    // Enter that the focused control left alone presses the default button "=". The editor
    // and the font size box keep Enter for themselves.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    QWidget* focused = focusWidget();
    if (enter && focused != editor && focused != fontsize && equal->isEnabled()) {
        equal->click();
        return;
    }
    QMainWindow::keyPressEvent(event);
}
