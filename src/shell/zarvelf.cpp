#include "shell/zarvelf.h"

#include "calculator/calcform.h"
#include "conversion/convform.h"
#include "scratchpad/document.h"
#include "scratchpad/padform.h"
#include "scratchpad/recovery.h"
#include "widgets/dialogs.h"
#include "widgets/layout.h"
#include "widgets/menukeys.h"
#include "widgets/pictures.h"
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
    // The menus, empty: each area adds its items as it is built, so the order of the areas
    // below is the order of their items in a menu they share (the Scratchpad's before Exit).
    buildMenus();
    buildCalculator(*this);
    buildConversions(*this);
    buildScratchpad(*this);
    buildOptions();
    setFocusOrder();
    acceptFileDrops(*this);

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
}

void TForm1::addMenuItems(std::span<const MenuItem> items) {
    for (const MenuItem& item : items) {
        QMenu* menu = this->*item.menu;
        QAction* action = menu->addAction(QString::fromLatin1(item.caption));
        this->*item.field = action;
        action->setCheckable(item.checkable);
        connect(action, &QAction::triggered, this,
                guard(dialogs(), [this, action, checkable = item.checkable,
                                  handler = item.handler](bool checked) {
                    if (checkable) action->setChecked(!checked);
                    (this->*handler)(action);
                }));
        if (item.key.isEmpty()) continue;
        // The menu's OnClick sets its items' state as it does when the menu opens, so that a key
        // finds them as a click would.
        std::function<void()> menuOnClick;
        if (menu == EditEditor1) menuOnClick = [this] { EditEditor1Click(EditEditor1); };
        menuKeys_->add(item.key, action, std::move(menuOnClick));
    }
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
