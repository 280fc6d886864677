// The Scratchpad's edit commands, in the menu bar and in the editor's pop-up menu.
#include "zarvelf.h"

#include "widgets/dialogs.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QTextEdit>

namespace {

// A clipboard with no mime data counts as holding no text.
bool clipboardHasText() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasText();
}

} // namespace

// Run just before a menu opens, so each action's state is that of the moment: Paste follows the
// clipboard, while Cut, Copy and Delete follow the editor's selection.
void TForm1::selectionCommandsEnabled(QAction* cut, QAction* copy, QAction* paste, QAction* del) {
    paste->setEnabled(clipboardHasText());
    const bool selected = editor->textCursor().hasSelection();
    for (QAction* action : {cut, copy, del})
        action->setEnabled(selected);
}

void TForm1::EditEditor1Click(QObject*) {
    selectionCommandsEnabled(cute, copye, pastee, deletee);
    // Only the menu bar's Edit menu has Undo; the pop-up menu's actions are set without it.
    undoe->setEnabled(editor->document()->isUndoAvailable());
}

void TForm1::editpopPopup(QObject*) {
    selectionCommandsEnabled(cutp, copyp, pastep, deletep);
}

void TForm1::undoeClick(QObject*) {
    editor->undo();
}
void TForm1::cuteClick(QObject*) {
    editor->cut();
}
void TForm1::copyeClick(QObject*) {
    editor->copy();
}
void TForm1::pasteeClick(QObject*) {
    editor->paste();
}
void TForm1::deleteeClick(QObject*) {
    editor->textCursor().removeSelectedText();
}
void TForm1::selectalleClick(QObject*) {
    editor->selectAll();
}

// Each pop-up command runs the menu bar's handler, passing the menu bar's action as its argument,
// so both menus share one implementation.
void TForm1::cutpClick(QObject*) {
    cuteClick(cute);
}
void TForm1::copypClick(QObject*) {
    copyeClick(copye);
}
void TForm1::pastepClick(QObject*) {
    pasteeClick(pastee);
}
void TForm1::deletepClick(QObject*) {
    deleteeClick(deletee);
}
void TForm1::selectallpClick(QObject*) {
    selectalleClick(selectalle);
}

void TForm1::editorEnter(QObject*) {
    edfocusClick(editor);
}

// Pairs each action member with its handler through member pointers; every handler is called with
// its own action as the argument.
void TForm1::wireScratchpad() {
    struct Wiring {
        QAction* TForm1::*item;
        void (TForm1::*handler)(QObject*);
    };
    static const Wiring items[] = {
        {&TForm1::undoe, &TForm1::undoeClick},
        {&TForm1::cute, &TForm1::cuteClick},
        {&TForm1::copye, &TForm1::copyeClick},
        {&TForm1::pastee, &TForm1::pasteeClick},
        {&TForm1::deletee, &TForm1::deleteeClick},
        {&TForm1::selectalle, &TForm1::selectalleClick},
        {&TForm1::cutp, &TForm1::cutpClick},
        {&TForm1::copyp, &TForm1::copypClick},
        {&TForm1::pastep, &TForm1::pastepClick},
        {&TForm1::deletep, &TForm1::deletepClick},
        {&TForm1::selectallp, &TForm1::selectallpClick},
    };
    for (const Wiring& w : items) {
        // The action is read when the wiring runs, so every listed action must already exist then.
        QAction* item = this->*w.item;
        connect(item, &QAction::triggered, this,
                guard(dialogs(), [this, item, h = w.handler] { (this->*h)(item); }));
    }
    connect(EditEditor1, &QMenu::aboutToShow, this,
            guard(dialogs(), [this] { EditEditor1Click(EditEditor1); }));

    // The editor's own context menu is replaced by editpop.
    editor->setContextMenuPolicy(Qt::CustomContextMenu);
    // The position arrives in viewport coordinates, so it is mapped through the viewport after the
    // pop-up's actions are brought up to date.
    connect(editor, &QWidget::customContextMenuRequested, this,
            guard(dialogs(), [this](const QPoint& at) {
                editpopPopup(editpop);
                editpop->popup(editor->viewport()->mapToGlobal(at));
            }));
}
