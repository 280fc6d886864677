#include "shell/zarvelf.h"

#include "calculator/calcpanel.h"
#include "conversion/convpanel.h"
#include "scratchpad/scratchpadpane.h"
#include "widgets/dialogs.h"
#include "widgets/layout.h"
#include "widgets/menukeys.h"
#include "widgets/pictures.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>

namespace {

constexpr int ClientWidth = 506;
constexpr int ClientHeight = 424;

} // namespace

TForm1::TForm1(Dialogs& dialogs, QWidget* parent) : QMainWindow(parent), dialogs_(dialogs) {
    Dialogs::attach(this, &dialogs_);
    setWindowTitle(tr("Zarvel Conversion Calculator"));
    // The application's icon, drawn once at start-up; drawn here only without one.
    if (QApplication::windowIcon().isNull()) setWindowIcon(drawPicture(Picture::ApplicationIcon));
    setFont(layout::faceFont("MS Sans Serif", 11));

    client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    // Every control but the Scratchpad's group stands where the design put it, measured from
    // the top-left: below the design size the notes would be drawn over the keys.
    client->setMinimumSize(ClientWidth, ClientHeight);
    setCentralWidget(client);
    calculator_ = new CalculatorPanel(dialogs_, client);
    conversions_ = new ConversionPanel(*this, client);
    scratchpad_ = new ScratchpadPane(
        dialogs_, [this](const QString& name) { RememberDocumentName(name); }, client);
    connect(calculator_, &CalculatorPanel::focusEntered, this,
            guard(dialogs_, [this] { calcfocusClick(calculator_); }));
    connect(conversions_, &ConversionPanel::converted, this, [this] { focusReturn(); });
    connect(scratchpad_, &ScratchpadPane::focusEntered, this,
            guard(dialogs_, [this] { edfocusClick(scratchpad_); }));
    // A find or replace window leaves the calculator clear, the tape's window the notes.
    scratchpad_->setKeptClear([this] { return calculator_->screenArea(); });
    calculator_->setKeptClear([this] { return scratchpad_->screenArea(); });
    connect(calculator_, &CalculatorPanel::tapeSent, this,
            guard(dialogs_, [this](const QString& text) { scratchpad_->insertText(text); }));
    connect(calculator_, &CalculatorPanel::tapeClosed, this, guard(dialogs_, [this] {
                if (showtape->isChecked()) showtapeClick(showtape);
            }));

    buildMenus();
    setFocusOrder();
    acceptFileDrops();

    // The menu bar sits above the client area, so the frame grows by its height.
    resize(ClientWidth, ClientHeight + menuBar()->sizeHint().height());
    calculator_->focusReturn();

    guarded(dialogs_, [this] { FormCreate(this); });
}

TForm1::~TForm1() = default;

void TForm1::setFocusOrder() {
    // The calculator's push buttons, then the Scratchpad's controls.
    QWidget* previous = nullptr;
    for (QWidget* next : calculator_->focusOrder() + scratchpad_->focusOrder()) {
        if (previous) setTabOrder(previous, next);
        previous = next;
    }
}

// The menus in menu-bar order; each area adds its items to the menus it has a part in, so the
// order of the areas is the order of their items in a menu they share (the Scratchpad's File
// items before Exit).
void TForm1::buildMenus() {
    menuKeys_ = new MenuKeyRouter(this);
    QMenuBar* bar = menuBar();
    bar->setFont(font());
    File1 = bar->addMenu(tr("&File"));
    Edit1 = bar->addMenu(tr("Edit (&Calculator)"));
    EditEditor1 = bar->addMenu(tr("&Edit (Scratchpad)"));
    Options1 = bar->addMenu(tr("&Options"));
    for (QMenu* menu : {File1, Edit1, EditEditor1, Options1})
        menu->setObjectName(menu == File1         ? QStringLiteral("File1")
                            : menu == Edit1       ? QStringLiteral("Edit1")
                            : menu == EditEditor1 ? QStringLiteral("EditEditor1")
                                                  : QStringLiteral("Options1"));
    calculator_->addMenuItems(*Edit1, *menuKeys_);
    scratchpad_->addMenuItems(*File1, *EditEditor1, *menuKeys_);
    // Exit ends the File menu, after the Scratchpad's items.
    static const MenuItem<TForm1> items[] = {
        {&TForm1::File1, &TForm1::exite, "exite", QT_TR_NOOP("E&xit"), {}, &TForm1::exiteClick},
        {&TForm1::Options1,
         &TForm1::calcfocus,
         "calcfocus",
         QT_TR_NOOP("&Calculator"),
         {},
         &TForm1::calcfocusClick,
         true},
        {&TForm1::Options1,
         &TForm1::edfocus,
         "edfocus",
         QT_TR_NOOP("&Scratchpad"),
         {},
         &TForm1::edfocusClick,
         true},
        {&TForm1::Options1,
         &TForm1::showhints,
         "showhints",
         QT_TR_NOOP("Show H&ints"),
         {},
         &TForm1::showhintsClick,
         true},
        {&TForm1::Options1,
         &TForm1::stayontop,
         "stayontop",
         QT_TR_NOOP("Stay on &Top"),
         {},
         &TForm1::stayontopClick,
         true},
        {&TForm1::Options1,
         &TForm1::showtape,
         "showtape",
         QT_TR_NOOP("Show &Tape"),
         {},
         &TForm1::showtapeClick,
         true},
        {&TForm1::Options1, &TForm1::Help1, "Help1", QT_TR_NOOP("&Help"), Qt::Key_F1,
         &TForm1::Help1Click},
        {&TForm1::Options1,
         &TForm1::About1,
         "About1",
         QT_TR_NOOP("&About..."),
         {},
         &TForm1::About1Click},
    };
    ::addMenuItems<TForm1>(*this, items, dialogs_, *menuKeys_);
}

void TForm1::closeEvent(QCloseEvent* event) {
    // A question that failed (its save could not be written) keeps the window open.
    bool CanClose = true;
    if (!guarded(dialogs_, [&] { FormCloseQuery(this, CanClose); })) CanClose = false;
    event->setAccepted(CanClose);
}

void TForm1::FormCloseQuery(QObject*, bool& CanClose) {
    CanClose = scratchpad_->closeQuery();
}

void TForm1::keyPressEvent(QKeyEvent* event) {
    // Enter that the focused control left alone presses the default button "=". The editor
    // and the font size box keep Enter for themselves.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && !scratchpad_->keepsEnter(focusWidget()) && calculator_->pressEqual()) return;
    QMainWindow::keyPressEvent(event);
}

void TForm1::focusReturn() {
    calculator_->focusReturn();
}

float TForm1::GetDisplayValue() const {
    return calculator_->displayValue();
}

void TForm1::ShowValue(float value) {
    calculator_->showValue(value);
}

void TForm1::MakeConversion(std::string_view made, const std::function<void()>& step) {
    calculator_->convert(made, step);
}

void TForm1::keepRecoveryCopies(const QString& folder) {
    scratchpad_->keepRecoveryCopies(folder, WorkDir);
}

void TForm1::keepTape(const QString& path) {
    if (const std::optional<QString> ignored = calculator_->keepTape(path))
        whenShown([this, message = *ignored] { dialogs_.errorReport(message); });
}

bool TForm1::keepNotesForNextStart() {
    calculator_->keepTapeForNextStart();
    return scratchpad_->keepNotesForNextStart();
}

bool TForm1::sessionEnds(bool mayAsk) {
    if (!mayAsk) return keepNotesForNextStart();
    bool CanClose = true;
    FormCloseQuery(this, CanClose);
    return CanClose;
}
