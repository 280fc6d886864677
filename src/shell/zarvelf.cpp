#include "shell/zarvelf.h"

#include "calculator/calcform.h"
#include "conversion/convform.h"
#include "scratchpad/document.h"
#include "scratchpad/padform.h"
#include "scratchpad/recovery.h"
#include "shell/pictures.h"
#include "widgets/dialogs.h"
#include "widgets/layout.h"
#include "widgets/menukeys.h"
#include "widgets/updown.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPrinter>
#include <QPushButton>
#include <QTextEdit>

namespace {

constexpr int ClientWidth = 506;
constexpr int ClientHeight = 424;

} // namespace

TForm1::TForm1(Dialogs& dialogs, QWidget* parent) : QMainWindow(parent), dialogs_(dialogs) {
    Dialogs::attach(this, &dialogs_);
    setWindowTitle(QStringLiteral("Zarvel Conversion Calculator"));
    // The application's icon, drawn once at start-up; drawn here only without one.
    if (QApplication::windowIcon().isNull()) setWindowIcon(drawPicture(Picture::ApplicationIcon));
    setFont(layout::faceFont("MS Sans Serif", 11));

    buildClient();
    buildMenus();
    buildCalculator(*this);
    buildConversions(*this);
    buildScratchpad(*this);
    buildOptions();
    setFocusOrder();

    // The menu bar sits above the client area, so the frame grows by its height.
    resize(ClientWidth, ClientHeight + menuBar()->sizeHint().height());
    equal->setFocus();

    guarded(dialogs_, [this] { FormCreate(this); });
}

TForm1::~TForm1() = default;

void TForm1::buildClient() {
    client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    setCentralWidget(client);
}

void TForm1::setFocusOrder() {
    // The calculator's push buttons, then the containers' contents.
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
}

void TForm1::closeEvent(QCloseEvent* event) {
    // A question that failed (its save could not be written) keeps the window open.
    bool CanClose = true;
    if (!guarded(dialogs_, [&] { FormCloseQuery(this, CanClose); })) CanClose = false;
    event->setAccepted(CanClose);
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
