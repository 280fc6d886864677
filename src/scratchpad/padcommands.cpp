// The Scratchpad's handlers: the File commands and the one path every note is opened by, the
// recovery copy's offer, the edit commands of the menu bar and of the editor's pop-up menu, find
// and replace, the formatting tools, printing, and the editor's focus hook.
#include "scratchpad/scratchpadpane.h"

#include "common/regularfile.h"
#include "scratchpad/document.h"
#include "scratchpad/editing.h"
#include "scratchpad/format.h"
#include "scratchpad/notesedit.h"
#include "scratchpad/printing.h"
#include "scratchpad/recovery.h"
#include "scratchpad/search.h"
#include "widgets/dialogs.h"
#include "widgets/eventhook.h"
#include "widgets/finddialog.h"
#include "widgets/guard.h"
#include "widgets/placement.h"
#include "widgets/speedbutton.h"
#include "widgets/updown.h"

#include <QAction>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>

#include <cmath>
#include <functional>

namespace {

void showEditState(QAction* cut, QAction* copy, QAction* paste, QAction* del,
                   const EditState& state) {
    paste->setEnabled(state.canPaste);
    for (QAction* action : {cut, copy, del})
        action->setEnabled(state.hasSelection);
}

SearchOptions searchOptions(const TFindDialog& dialog) {
    const unsigned options = dialog.Options();
    return {.wholeWord = bool(options & TFindDialog::frWholeWord),
            .matchCase = bool(options & TFindDialog::frMatchCase)};
}

QRect onScreen(const QWidget& widget) {
    return {widget.mapToGlobal(QPoint(0, 0)), widget.size()};
}

} // namespace

// Sets the tools to show the format at the caret, running none of their handlers.
void ScratchpadPane::showToolState() {
    const format::ToolState state = formatAtCaret();
    boldbut->setDown(state.bold);
    italicbut->setDown(state.italic);
    underlinebut->setDown(state.underline);
    {
        const QSignalBlocker quiet(fontsize);
        fontupdn->setPosition(int(std::lround(state.pointSize)));
        // The up-down stops at 100; the box shows the size as it is.
        fontsize->setText(format::sizeText(state.pointSize));
    }
    bulletbut->setDown(state.bullet);
    switch (state.align) {
    case rtf::Align::Left:
        leftjusbut->setDown(true);
        break;
    case rtf::Align::Center:
        centjusbut->setDown(true);
        break;
    case rtf::Align::Right:
        rightjusbut->setDown(true);
        break;
    case rtf::Align::Justify: // not one of the three: the buttons stay as they are
        break;
    }
}

void ScratchpadPane::searchUnsuccessful() {
    dialogs_.messageBox(tr("Search Unsuccessful."), tr("Result of FindText"), Dialogs::MB_OK);
}

// The editor takes the keyboard focus in the main window, which a closing dialog may have left
// inactive.
void ScratchpadPane::focusAfterSearch() {
    window()->activateWindow();
    editor->setFocus();
}

QRect ScratchpadPane::notesArea() const {
    return onScreen(*edgroup);
}

// A find or replace window opens below or beside the notes, clear of the calculator and of the
// text it searches, wherever the main window stands now.
void ScratchpadPane::placeBesideNotes(QWidget& dialog) {
    QWidget& form = *window();
    if (dialog.isVisible() || !form.screen()) return;
    const QRect keptClear = keptClear_ ? keptClear_() : QRect();
    const QRect frame = placement::besideNotes(form.frameGeometry(), onScreen(*edgroup), keptClear,
                                               placement::frameSize(dialog, form),
                                               form.screen()->availableGeometry());
    placement::moveFrame(dialog, frame, form);
}

void ScratchpadPane::showDocumentCaption() {
    edgroup->setTitle(document->caption());
}

// Runs a document command; whatever it did or wherever it failed, the group box then shows the
// document's caption.
template <class F> void ScratchpadPane::documentCommand(F&& command) {
    struct ShowCaption {
        ScratchpadPane& pane;
        ~ShowCaption() {
            pane.showDocumentCaption();
            if (pane.recovery) pane.recovery->saveEnded();
        }
    } showCaption{*this};
    std::invoke(command, *document);
}

bool ScratchpadPane::openNote(NoteSource source, const QString& path,
                              const recovery::Record* recovered) {
    bool opened = false;
    documentCommand([&](ScratchpadDocument& d) {
        switch (source) {
        case NoteSource::OpenDialog:
            opened = d.open();
            break;
        case NoteSource::CommandLine:
        case NoteSource::Dropped:
            opened = d.open(path);
            break;
        case NoteSource::Remembered:
            d.load(path);
            opened = true;
            break;
        case NoteSource::Recovered:
            d.recover(path, recovered ? recovered->documentName : QString(),
                      recovered ? recovered->file : std::nullopt);
            opened = true;
            break;
        }
    });
    if (!opened) return false;
    editorSelectionChange(editor);
    if (source != NoteSource::Remembered && source != NoteSource::Recovered) emit focusEntered();
    return true;
}

// Offers the newest copy that a program which ended without saving left; returns whether its
// notes are now in the editor. A copy that cannot be read is reported (the load throws) and left
// for the next start.
bool ScratchpadPane::offerRecovery() {
    std::optional<recovery::Orphan> orphan = recovery::newestOrphan(recovery->folder());
    if (!orphan) return false;
    const int answer = dialogs_.messageBox(
        recovery::recoverQuestion(orphan->record()), dialogs_.title(),
        Dialogs::MB_YESNOCANCEL | Dialogs::MB_ICONQUESTION | Dialogs::MB_DEFBUTTON1);
    if (answer == Dialogs::IDNO) orphan->remove();
    if (answer != Dialogs::IDYES) return false;
    openNote(NoteSource::Recovered, orphan->copyPath(), &orphan->record());
    recovery->adopt(std::move(*orphan));
    return true;
}

void ScratchpadPane::restoreNotes(const QString& remembered) {
    if (recovery && offerRecovery()) return;
    // Ended during the offer: the copy waits for the next start, as after Cancel.
    if (dialogs_.ending()) return;
    if (identityOf(remembered)) openNote(NoteSource::Remembered, remembered);
}

void ScratchpadPane::keepRecoveryCopies(const QString& folder, const QString& startFolder) {
    startFolder_ = startFolder;
    recovery = std::make_unique<RecoveryCopy>(*editor, dialogs_, folder, [this] {
        return recovery::Record{document->DocumentName, startFolder_,
                                QDateTime::currentDateTimeUtc(), document->fileIdentity()};
    });
    // A crash in the middle of a save in place would leave neither the old file nor the new.
    document->setBeforeInPlaceWrite([this] { recovery->keepForInPlaceSave(); });
}

bool ScratchpadPane::keepNotesForNextStart() {
    return !recovery || recovery->writeNow();
}

bool ScratchpadPane::closeQuery() {
    bool CanClose = true;
    documentCommand([&](ScratchpadDocument& d) { CanClose = d.closeQuery(); });
    // Let go with "No": nothing of them is kept for the next start.
    if (CanClose && recovery) recovery->discard();
    return CanClose;
}

const QTextDocument& ScratchpadPane::notes() const {
    return *editor->document();
}

ScratchpadPane::Selection ScratchpadPane::selection() const {
    const QTextCursor cursor = editor->textCursor();
    return {cursor.anchor(), cursor.position()};
}

QTextCharFormat ScratchpadPane::typingFormat() const {
    return editor->currentCharFormat();
}

format::ToolState ScratchpadPane::formatAtCaret() const {
    return format::readToolState(editor->textCursor());
}

QColor ScratchpadPane::automaticColour() const {
    return editor->palette().color(QPalette::Text);
}

QString ScratchpadPane::caption() const {
    return edgroup->title();
}

void ScratchpadPane::select(int anchor, int position) {
    // Clamped to the text; the editor is told only of a real move, so that it reports a
    // selection change only then.
    const int end = editor->document()->characterCount() - 1;
    QTextCursor cursor = editor->textCursor();
    anchor = std::clamp(anchor, 0, end);
    position = std::clamp(position, 0, end);
    if (cursor.anchor() == anchor && cursor.position() == position) return;
    cursor.setPosition(anchor);
    cursor.setPosition(position, QTextCursor::KeepAnchor);
    editor->setTextCursor(cursor);
}

void ScratchpadPane::focusEditor() {
    editor->setFocus();
}

QRect ScratchpadPane::screenArea() const {
    return onScreen(*edgroup);
}

void ScratchpadPane::insertText(const QString& text) {
    if (text.isEmpty()) return;
    NotesEdit& notes = editor->whole();
    QTextCursor caret = notes.textCursor();
    caret.beginEditBlock();
    caret.insertText(text);
    caret.endEditBlock();
    notes.setTextCursor(caret);
    notes.ensureCursorVisible();
}

void ScratchpadPane::openeClick(QObject*) {
    openNote(NoteSource::OpenDialog);
}

void ScratchpadPane::saveeClick(QObject*) {
    documentCommand(&ScratchpadDocument::save);
}

void ScratchpadPane::saveaseClick(QObject*) {
    documentCommand(&ScratchpadDocument::saveAs);
}

void ScratchpadPane::closeeClick(QObject*) {
    documentCommand(&ScratchpadDocument::close);
}

void ScratchpadPane::EditEditor1Click(QObject*) {
    const EditState state = editState(*editor);
    showEditState(cute, copye, pastee, deletee, state);
    undoe->setEnabled(state.canUndo);
}

void ScratchpadPane::editpopPopup(QObject*) {
    showEditState(cutp, copyp, pastep, deletep, editState(*editor));
}

void ScratchpadPane::undoeClick(QObject*) {
    if (!editor->document()->isUndoAvailable()) return;
    editor->whole().undo();
    // The selection change came in the middle of the undo, before the formats were back.
    editorSelectionChange(editor);
}
void ScratchpadPane::cuteClick(QObject*) {
    editor->whole().cut();
}
void ScratchpadPane::copyeClick(QObject*) {
    editor->copy();
}
void ScratchpadPane::pasteeClick(QObject*) {
    editor->whole().paste();
}
void ScratchpadPane::deleteeClick(QObject*) {
    deleteSelection(editor->whole());
}
void ScratchpadPane::selectalleClick(QObject*) {
    editor->whole().selectAll();
}

void ScratchpadPane::cutpClick(QObject*) {
    cuteClick(cute);
}
void ScratchpadPane::copypClick(QObject*) {
    copyeClick(copye);
}
void ScratchpadPane::pastepClick(QObject*) {
    pasteeClick(pastee);
}
void ScratchpadPane::deletepClick(QObject*) {
    deleteeClick(deletee);
}
void ScratchpadPane::selectallpClick(QObject*) {
    selectalleClick(selectalle);
}

void ScratchpadPane::editorEnter(QObject*) {
    emit focusEntered();
}

void ScratchpadPane::findeClick(QObject*) {
    placeBesideNotes(*finddlg);
    finddlg->Execute();
}

void ScratchpadPane::replaceeClick(QObject*) {
    placeBesideNotes(*replacedlg);
    replacedlg->Execute();
}

void ScratchpadPane::finddlgFind(QObject* Sender) {
    const TFindDialog* source = finddlg;
    if (Sender == finddlg || Sender == findnexte) {
        finddlg->CloseDialog();
    } else {
        replacedlg->CloseDialog();
        // A later Find Next goes on with the replace dialog's text.
        finddlg->setFindText(replacedlg->FindText());
        source = replacedlg;
    }
    const QTextCursor found =
        findInDocument(*editor->whole().document(), editor->textCursor(), source->FindText(),
                       Sender == findnexte ? FindFrom::SelectionEnd : FindFrom::SelectionStart,
                       searchOptions(*source));
    if (found.isNull())
        searchUnsuccessful();
    else
        editor->setTextCursor(found);
    focusAfterSearch();
}

void ScratchpadPane::replacedlgReplace(QObject*) {
    replacedlg->CloseDialog();
    const qsizetype caret = replaceInDocument(
        *editor->whole().document(), replacedlg->FindText(), replacedlg->ReplaceText(),
        editor->textCursor().selectionStart(), searchOptions(*replacedlg),
        replacedlg->Options() & TFindDialog::frReplace ? ReplaceCount::One : ReplaceCount::All);
    if (caret < 0) return searchUnsuccessful();
    QTextCursor at = editor->textCursor();
    at.setPosition(int(caret));
    editor->setTextCursor(at);
    focusAfterSearch();
}

void ScratchpadPane::boldbutClick(QObject*) {
    format::mergeFormat(editor->whole(), format::flagFormat(format::Flag::Bold, boldbut->down()));
}
void ScratchpadPane::italicbutClick(QObject*) {
    format::mergeFormat(editor->whole(),
                        format::flagFormat(format::Flag::Italic, italicbut->down()));
}
void ScratchpadPane::underlinebutClick(QObject*) {
    format::mergeFormat(editor->whole(),
                        format::flagFormat(format::Flag::Underline, underlinebut->down()));
}

void ScratchpadPane::bulletbutClick(QObject*) {
    format::setBullets(editor->whole().textCursor(), bulletbut->down());
}

void ScratchpadPane::justifybutClick(QObject*) {
    format::setAlignment(editor->whole().textCursor(), leftjusbut->down()    ? rtf::Align::Left
                                                       : rightjusbut->down() ? rtf::Align::Right
                                                                             : rtf::Align::Center);
}

void ScratchpadPane::colorbutClick(QObject*) {
    colorpop->popup(
        format::colourPopupPoint(window()->frameGeometry(), colorbut->geometry(), editpanel->y()));
}

void ScratchpadPane::Red1Click(QObject*) {
    applyColourItem(&ScratchpadPane::Red1);
}
void ScratchpadPane::Green1Click(QObject*) {
    applyColourItem(&ScratchpadPane::Green1);
}
void ScratchpadPane::Lime1Click(QObject*) {
    applyColourItem(&ScratchpadPane::Lime1);
}
void ScratchpadPane::Blue1Click(QObject*) {
    applyColourItem(&ScratchpadPane::Blue1);
}
void ScratchpadPane::Black1Click(QObject*) {
    applyColourItem(&ScratchpadPane::Black1);
}
void ScratchpadPane::White1Click(QObject*) {
    applyColourItem(&ScratchpadPane::White1);
}

void ScratchpadPane::fontsizeChange(QObject*) {
    if (const auto size = format::sizeFormat(format::sizeBoxNumber(fontsize->text())))
        format::mergeFormat(editor->whole(), *size);
}

void ScratchpadPane::fontsizeKeyPress(QObject*, QChar& Key) {
    if (Key == QChar(13) && format::sizeBoxNumber(fontsize->text()) < 1)
        fontsize->setText(QStringLiteral("10"));
}

void ScratchpadPane::fonteClick(QObject*) {
    const format::ToolState state = format::readToolState(editor->textCursor());
    if (const auto font = dialogs_.chooseFont(format::fontChoice(state))) {
        format::mergeFormat(editor->whole(), format::fontFormat(*font, state));
        // The dialog sets the flags and the size the tools show, and no selection change
        // follows it to show them.
        showToolState();
    }
}

void ScratchpadPane::editorSelectionChange(QObject*) {
    showToolState();
}

// Made at its first use: asking the print system for its printers can take a while.
QPrinter& ScratchpadPane::currentPrinter() {
    if (!Printer) Printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *Printer;
}

void ScratchpadPane::printeClick(QObject*) {
    printDocument(*editor->whole().document(), currentPrinter(), document->DocumentName);
}

void ScratchpadPane::PrintSetup1Click(QObject*) {
    dialogs_.printSetup(currentPrinter());
}
