// The Scratchpad's handlers on the main window: the File commands, the edit commands of the menu
// bar and of the editor's pop-up menu, find and replace, the formatting tools, printing, and the
// editor's focus hook.
#include "scratchpad/padform.h"

#include "common/regularfile.h"
#include "scratchpad/document.h"
#include "scratchpad/editing.h"
#include "scratchpad/format.h"
#include "scratchpad/notesedit.h"
#include "scratchpad/printing.h"
#include "scratchpad/recovery.h"
#include "scratchpad/search.h"
#include "shell/zarvelf.h"
#include "widgets/dialogs.h"
#include "widgets/eventhook.h"
#include "widgets/finddialog.h"
#include "widgets/guard.h"
#include "widgets/placement.h"
#include "widgets/speedbutton.h"
#include "widgets/updown.h"

#include <QAction>
#include <QDropEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QUrl>

#include <cmath>
#include <functional>

namespace {

void showEditState(QAction* cut, QAction* copy, QAction* paste, QAction* del,
                   const EditState& state) {
    paste->setEnabled(state.canPaste);
    for (QAction* action : {cut, copy, del})
        action->setEnabled(state.hasSelection);
}

// Sets the tools to show state, running none of their handlers.
void showToolState(TForm1& form, const format::ToolState& state) {
    form.boldbut->setDown(state.bold);
    form.italicbut->setDown(state.italic);
    form.underlinebut->setDown(state.underline);
    {
        const QSignalBlocker quiet(form.fontsize);
        form.fontupdn->setPosition(int(std::lround(state.pointSize)));
        // The up-down stops at 100; the box shows the size as it is.
        form.fontsize->setText(format::sizeText(state.pointSize));
    }
    form.bulletbut->setDown(state.bullet);
    switch (state.align) {
    case rtf::Align::Left:
        form.leftjusbut->setDown(true);
        break;
    case rtf::Align::Center:
        form.centjusbut->setDown(true);
        break;
    case rtf::Align::Right:
        form.rightjusbut->setDown(true);
        break;
    case rtf::Align::Justify: // not one of the three: the buttons stay as they are
        break;
    }
}

void applyColourItem(TForm1& form, QAction* TForm1::*item) {
    format::mergeFormat(form.editor->whole(), format::colourFormat(colourOf(item)));
}

SearchOptions searchOptions(const TFindDialog& dialog) {
    const unsigned options = dialog.Options();
    return {.wholeWord = bool(options & TFindDialog::frWholeWord),
            .matchCase = bool(options & TFindDialog::frMatchCase)};
}

void select(QTextEdit& editor, qsizetype start, qsizetype length) {
    QTextCursor cursor = editor.textCursor();
    cursor.setPosition(int(start));
    cursor.setPosition(int(start + length), QTextCursor::KeepAnchor);
    editor.setTextCursor(cursor);
}

void searchUnsuccessful(TForm1& form) {
    form.dialogs().messageBox(QStringLiteral("Search Unsuccessful."),
                              QStringLiteral("Result of FindText"), Dialogs::MB_OK);
}

// The editor takes the keyboard focus in the main window, which a closing dialog may have left
// inactive.
void focusEditor(TForm1& form) {
    form.activateWindow();
    form.editor->setFocus();
}

QRect onScreen(const QWidget& widget) {
    return {widget.mapToGlobal(QPoint(0, 0)), widget.size()};
}

// A find or replace window opens below or beside the notes, clear of the calculator and of the
// text it searches, wherever the main window stands now.
void placeBesideNotes(TForm1& form, QWidget& dialog) {
    if (dialog.isVisible() || !form.screen()) return;
    const QRect calculator = onScreen(*form.display).united(onScreen(*form.GroupBox1));
    const QRect frame = placement::besideNotes(form.frameGeometry(), onScreen(*form.edgroup),
                                               calculator, placement::frameSize(dialog, form),
                                               form.screen()->availableGeometry());
    placement::moveFrame(dialog, frame, form);
}

} // namespace

void showDocumentCaption(TForm1& form) {
    form.edgroup->setTitle(form.document->caption());
}

namespace {

// Runs a document command; whatever it did or wherever it failed, the group box then shows the
// document's caption.
template <class F> void documentCommand(TForm1& form, F&& command) {
    struct ShowCaption {
        TForm1& form;
        ~ShowCaption() { showDocumentCaption(form); }
    } showCaption{form};
    std::invoke(command, *form.document);
}

} // namespace

bool openNote(TForm1& form, NoteSource source, const QString& path,
              const recovery::Record* recovered) {
    bool opened = false;
    documentCommand(form, [&](ScratchpadDocument& d) {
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
    form.editorSelectionChange(form.editor);
    if (source != NoteSource::Remembered && source != NoteSource::Recovered)
        form.edfocusClick(form.editor);
    return true;
}

namespace {

// The local files a drag carries; empty when it carries anything else (text, a web address).
QStringList localFiles(const QMimeData* data) {
    QStringList files;
    if (!data || !data->hasUrls()) return files;
    for (const QUrl& url : data->urls()) {
        if (!url.isLocalFile()) return {};
        files.append(url.toLocalFile());
    }
    return files;
}

// A drag of local files over a control of the window: one file is taken as a copy (a move would
// let the file manager delete it), several are refused. Returns whether the event was about
// files; any other drag is left to the control.
bool fileDragEvent(TForm1& form, QEvent* event) {
    const auto type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop) return false;
    auto* drag = static_cast<QDropEvent*>(event);
    const QStringList files = localFiles(drag->mimeData());
    if (files.isEmpty()) return false;
    if (files.size() != 1 || !(drag->possibleActions() & Qt::CopyAction)) {
        drag->ignore();
        return true;
    }
    drag->setDropAction(Qt::CopyAction);
    drag->accept();
    if (type == QEvent::Drop) {
        // Opened after the drop has ended: the question about unsaved notes must not hold up the
        // program the file came from.
        const QString path = QFileInfo(files.front()).absoluteFilePath();
        QMetaObject::invokeMethod(
            &form,
            [&form, path] {
                guarded(form.dialogs(), [&] { openNote(form, NoteSource::Dropped, path); });
            },
            Qt::QueuedConnection);
    }
    return true;
}

} // namespace

void acceptFileDrops(TForm1& form) {
    // Controls that take no drops pass a drag on to the window; those that take text (the
    // editor, the size box) see files first here.
    form.setAcceptDrops(true);
    QList<QWidget*> targets = form.findChildren<QWidget*>();
    targets.append(&form);
    for (QWidget* target : targets)
        if (target->acceptDrops() && target->window() == &form)
            installEventHook(target, [&form](QEvent* event) { return fileDragEvent(form, event); });
}

namespace {

// Offers the newest copy that a program which ended without saving left; returns whether its
// notes are now in the editor. A copy that cannot be read is reported (the load throws) and left
// for the next start.
bool offerRecovery(TForm1& form) {
    std::optional<recovery::Orphan> orphan = recovery::newestOrphan(form.recovery->folder());
    if (!orphan) return false;
    const int answer = form.dialogs().messageBox(
        recovery::recoverQuestion(orphan->record()), form.dialogs().title(),
        Dialogs::MB_YESNOCANCEL | Dialogs::MB_ICONQUESTION | Dialogs::MB_DEFBUTTON1);
    if (answer == Dialogs::IDNO) orphan->remove();
    if (answer != Dialogs::IDYES) return false;
    openNote(form, NoteSource::Recovered, orphan->copyPath(), &orphan->record());
    form.recovery->adopt(std::move(*orphan));
    return true;
}

} // namespace

void restoreNotes(TForm1& form, const QString& remembered) {
    if (form.recovery && offerRecovery(form)) return;
    if (identityOf(remembered)) openNote(form, NoteSource::Remembered, remembered);
}

void TForm1::keepRecoveryCopies(const QString& folder) {
    recovery = std::make_unique<RecoveryCopy>(*editor, dialogs_, folder, [this] {
        return recovery::Record{document->DocumentName, WorkDir, QDateTime::currentDateTimeUtc(),
                                document->fileIdentity()};
    });
}

bool TForm1::keepNotesForNextStart() {
    return !recovery || recovery->writeNow();
}

bool TForm1::sessionEnds(bool mayAsk) {
    if (!mayAsk) return keepNotesForNextStart();
    bool CanClose = true;
    FormCloseQuery(this, CanClose);
    return CanClose;
}

void TForm1::openeClick(QObject*) {
    openNote(*this, NoteSource::OpenDialog);
}

void TForm1::saveeClick(QObject*) {
    documentCommand(*this, &ScratchpadDocument::save);
}

void TForm1::saveaseClick(QObject*) {
    documentCommand(*this, &ScratchpadDocument::saveAs);
}

void TForm1::closeeClick(QObject*) {
    documentCommand(*this, &ScratchpadDocument::close);
}

void TForm1::FormCloseQuery(QObject*, bool& CanClose) {
    documentCommand(*this, [&](ScratchpadDocument& d) { CanClose = d.closeQuery(); });
    // Let go with "No": nothing of them is kept for the next start.
    if (CanClose && recovery) recovery->discard();
}

void TForm1::EditEditor1Click(QObject*) {
    const EditState state = editState(*editor);
    showEditState(cute, copye, pastee, deletee, state);
    undoe->setEnabled(state.canUndo);
}

void TForm1::editpopPopup(QObject*) {
    showEditState(cutp, copyp, pastep, deletep, editState(*editor));
}

void TForm1::undoeClick(QObject*) {
    if (!editor->document()->isUndoAvailable()) return;
    editor->undo();
    // The selection change came in the middle of the undo, before the formats were back.
    editorSelectionChange(editor);
}
void TForm1::cuteClick(QObject*) {
    editor->whole().cut();
}
void TForm1::copyeClick(QObject*) {
    editor->copy();
}
void TForm1::pasteeClick(QObject*) {
    editor->whole().paste();
}
void TForm1::deleteeClick(QObject*) {
    deleteSelection(editor->whole());
}
void TForm1::selectalleClick(QObject*) {
    editor->whole().selectAll();
}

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

void TForm1::findeClick(QObject*) {
    placeBesideNotes(*this, *finddlg);
    finddlg->Execute();
}

void TForm1::replaceeClick(QObject*) {
    placeBesideNotes(*this, *replacedlg);
    replacedlg->Execute();
}

void TForm1::finddlgFind(QObject* Sender) {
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
        searchUnsuccessful(*this);
    else
        editor->setTextCursor(found);
    focusEditor(*this);
}

void TForm1::replacedlgReplace(QObject*) {
    replacedlg->CloseDialog();
    const qsizetype caret = replaceInDocument(
        *editor->whole().document(), replacedlg->FindText(), replacedlg->ReplaceText(),
        editor->textCursor().selectionStart(), searchOptions(*replacedlg),
        replacedlg->Options() & TFindDialog::frReplace ? ReplaceCount::One : ReplaceCount::All);
    if (caret < 0) return searchUnsuccessful(*this);
    select(*editor, caret, 0);
    focusEditor(*this);
}

void TForm1::boldbutClick(QObject*) {
    format::mergeFormat(editor->whole(), format::flagFormat(format::Flag::Bold, boldbut->down()));
}
void TForm1::italicbutClick(QObject*) {
    format::mergeFormat(editor->whole(),
                        format::flagFormat(format::Flag::Italic, italicbut->down()));
}
void TForm1::underlinebutClick(QObject*) {
    format::mergeFormat(editor->whole(),
                        format::flagFormat(format::Flag::Underline, underlinebut->down()));
}

void TForm1::bulletbutClick(QObject*) {
    format::setBullets(editor->whole().textCursor(), bulletbut->down());
}

void TForm1::justifybutClick(QObject*) {
    format::setAlignment(editor->whole().textCursor(), leftjusbut->down()    ? rtf::Align::Left
                                                       : rightjusbut->down() ? rtf::Align::Right
                                                                             : rtf::Align::Center);
}

void TForm1::colorbutClick(QObject*) {
    colorpop->popup(
        format::colourPopupPoint(frameGeometry(), colorbut->geometry(), editpanel->y()));
}

void TForm1::Red1Click(QObject*) {
    applyColourItem(*this, &TForm1::Red1);
}
void TForm1::Green1Click(QObject*) {
    applyColourItem(*this, &TForm1::Green1);
}
void TForm1::Lime1Click(QObject*) {
    applyColourItem(*this, &TForm1::Lime1);
}
void TForm1::Blue1Click(QObject*) {
    applyColourItem(*this, &TForm1::Blue1);
}
void TForm1::Black1Click(QObject*) {
    applyColourItem(*this, &TForm1::Black1);
}
void TForm1::White1Click(QObject*) {
    applyColourItem(*this, &TForm1::White1);
}

void TForm1::fontsizeChange(QObject*) {
    if (const auto size = format::sizeFormat(format::sizeBoxNumber(fontsize->text())))
        format::mergeFormat(editor->whole(), *size);
}

void TForm1::fontsizeKeyPress(QObject*, QChar& Key) {
    if (Key == QChar(13) && format::sizeBoxNumber(fontsize->text()) < 1)
        fontsize->setText(QStringLiteral("10"));
}

void TForm1::fonteClick(QObject*) {
    const format::ToolState state = format::readToolState(editor->textCursor());
    if (const auto font = dialogs().chooseFont(format::fontChoice(state)))
        format::mergeFormat(editor->whole(), format::fontFormat(*font, state));
}

void TForm1::editorSelectionChange(QObject*) {
    showToolState(*this, format::readToolState(editor->textCursor()));
}

namespace {

// Made at its first use: asking the print system for its printers can take a while.
QPrinter& currentPrinter(TForm1& form) {
    if (!form.Printer) form.Printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *form.Printer;
}

} // namespace

void TForm1::printeClick(QObject*) {
    printDocument(*editor->whole().document(), currentPrinter(*this), document->DocumentName);
}

void TForm1::PrintSetup1Click(QObject*) {
    dialogs().printSetup(currentPrinter(*this));
}
