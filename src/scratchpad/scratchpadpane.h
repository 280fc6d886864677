#pragma once

#include "scratchpad/document.h"

#include <QColor>
#include <QList>
#include <QRect>
#include <QString>
#include <QTextCharFormat>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <memory>

class Dialogs;
class MenuKeyRouter;
class NotesEdit;
class QAction;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPrinter;
class QPushButton;
class QTextDocument;
class RecoveryCopy;
class TFindDialog;
class TReplaceDialog;
class TSpeedButton;
class TUpDown;
namespace format {
struct ToolState;
}
namespace recovery {
struct Record;
}

// Where a note to open comes from: File > Open (its dialog, after the question about unsaved
// notes), a file named on the command line or dropped on the window (the same with the name
// given), the note the last start remembered (loaded as it is: the window has nothing to lose
// yet), or the recovery copy of notes a program that ended without saving left (shown unsaved,
// under their own name).
enum class NoteSource { OpenDialog, CommandLine, Dropped, Remembered, Recovered };

// The Scratchpad on the window: the caption, the formatting tool panel, the editor in its group
// box, its document, the recovery copy of its unsaved notes, the printer, the find and replace
// windows, its items of the File and "Edit (Scratchpad)" menus and its pop-up menus, with their
// handlers. Its controls stand where the window's layout puts them: the pane covers the client
// area and takes the mouse only over its own controls (layout::maskToControls); the editor's
// group box follows the client area's size.
//
// The pane alone writes to the notes, and every command it runs on them has the whole note
// (NotesEdit::whole): others get its commands and notes(), which only reads.
class ScratchpadPane : public QWidget {
    Q_OBJECT
public:
    // remember: writes the name of the last saved note for the next start.
    ScratchpadPane(Dialogs& dialogs, ScratchpadDocument::RememberName remember, QWidget* client);
    ~ScratchpadPane() override;

    // Adds the Scratchpad's File items to file, its edit items to edit, their keys routed
    // through keys.
    void addMenuItems(QMenu& file, QMenu& edit, MenuKeyRouter& keys);
    // The controls that take the keyboard focus, in the order Tab visits them.
    QList<QWidget*> focusOrder() const;
    // Whether focused is one of the controls that keep Enter for themselves (the editor, the
    // font size box).
    bool keepsEnter(const QWidget* focused) const;
    // The part of the screen a find or replace window must leave clear besides the notes (the
    // calculator's); asked each time one opens.
    void setKeptClear(std::function<QRect()> area) { keptClear_ = std::move(area); }
    // Where the notes are on the screen (the editor's group box with its caption).
    QRect notesArea() const;
    // Shows or hides the formatting tools' hints.
    void showHints(bool shown);
    // The keyboard focus to the editor.
    void focusEditor();
    // Where the notes are on the screen (the editor's group box), which the program's own
    // windows leave clear.
    QRect screenArea() const;
    // Inserts text at the caret, in place of a selection, in the typing format, as one edit
    // that one Undo takes back; the caret ends after it, in view.
    void insertText(const QString& text);

    // Every way of opening a note: the document loads it; the caption then names what the
    // editor holds, whether the load succeeded or not; once loaded, the tools show the
    // formatting at its start, and but for the start-up restore the Scratchpad takes the focus.
    // Returns whether a note was loaded; a failure throws as the load does.
    // recovered: what the recovery copy's record says of the notes (NoteSource::Recovered only).
    bool openNote(NoteSource source, const QString& path = {},
                  const recovery::Record* recovered = nullptr);
    // The start-up restore: the recovery copy left by a program that ended without saving, if
    // there is one and the user wants it back, else the note the last start remembered
    // (remembered; an empty name or one that names no file loads nothing).
    void restoreNotes(const QString& remembered);

    // Keeps a recovery copy of unsaved notes in folder, and offers a copy that a program which
    // ended without saving left there, at the start-up restore. startFolder: where the program
    // started, for the copy's record.
    void keepRecoveryCopies(const QString& folder, const QString& startFolder);
    // The recovery copy, once keepRecoveryCopies was called; else nullptr.
    RecoveryCopy* recoveryCopy() const { return recovery.get(); }
    // The program must end now and nobody can be asked: unsaved notes go into their recovery
    // copy. Returns whether they are safe.
    bool keepNotesForNextStart();
    // Whether the window may close, asking about unsaved notes ("Save changes to NAME ?"); notes
    // let go with No leave no recovery copy.
    bool closeQuery();

    // What the notes hold and show, to read only: the text and its formats, the caret and the
    // selection, the format typed text takes and the one the tools show, the automatic text
    // colour (the palette's), the caption on the group box.
    const QTextDocument& notes() const;
    struct Selection {
        int anchor = 0, position = 0;
        int start() const { return std::min(anchor, position); }
        int end() const { return std::max(anchor, position); }
    };
    Selection selection() const;
    QTextCharFormat typingFormat() const;
    // The formatting of the selection, as the tools show it.
    format::ToolState formatAtCaret() const;
    QColor automaticColour() const;
    QString caption() const;
    // The notes' document: its name, caption and state.
    const ScratchpadDocument& notesDocument() const { return *document; }
    // Selects the text from anchor to position (clamped to the notes), as a drag of the mouse.
    void select(int anchor, int position);

signals:
    // The editor received the keyboard focus, or a note opened there takes it: the Scratchpad
    // is the area in use.
    void focusEntered();

private:
    void buildCaption();
    void buildToolPanel();
    void buildEditor();
    void buildSearchDialogs();
    void layoutEditorGroup();
    // Shows the document's caption on the editor's group box.
    void showDocumentCaption();
    template <class F> void documentCommand(F&& command);
    bool offerRecovery();
    void placeBesideNotes(QWidget& dialog);
    void searchUnsuccessful();
    void focusAfterSearch();
    QPrinter& currentPrinter();
    void applyColourItem(QAction* ScratchpadPane::*item);
    void showToolState();

    void openeClick(QObject* Sender);
    void saveeClick(QObject* Sender);
    void saveaseClick(QObject* Sender);
    void closeeClick(QObject* Sender);
    void EditEditor1Click(QObject* Sender);
    void editpopPopup(QObject* Sender);
    void undoeClick(QObject* Sender);
    void cuteClick(QObject* Sender);
    void copyeClick(QObject* Sender);
    void pasteeClick(QObject* Sender);
    void deleteeClick(QObject* Sender);
    void selectalleClick(QObject* Sender);
    void cutpClick(QObject* Sender);
    void copypClick(QObject* Sender);
    void pastepClick(QObject* Sender);
    void deletepClick(QObject* Sender);
    void selectallpClick(QObject* Sender);
    void editorEnter(QObject* Sender);
    void findeClick(QObject* Sender);
    void replaceeClick(QObject* Sender);
    // Sender: either dialog (its Find Next button) or findnexte, which searches on from behind
    // the selection.
    void finddlgFind(QObject* Sender);
    void replacedlgReplace(QObject* Sender);
    void boldbutClick(QObject* Sender);
    void italicbutClick(QObject* Sender);
    void underlinebutClick(QObject* Sender);
    void bulletbutClick(QObject* Sender);
    void justifybutClick(QObject* Sender);
    void colorbutClick(QObject* Sender);
    void Red1Click(QObject* Sender);
    void Green1Click(QObject* Sender);
    void Lime1Click(QObject* Sender);
    void Blue1Click(QObject* Sender);
    void Black1Click(QObject* Sender);
    void White1Click(QObject* Sender);
    void fontsizeChange(QObject* Sender);
    // Key: the character typed in the size box, 13 for Enter.
    void fontsizeKeyPress(QObject* Sender, QChar& Key);
    void fonteClick(QObject* Sender);
    void editorSelectionChange(QObject* Sender);
    void printeClick(QObject* Sender);
    void PrintSetup1Click(QObject* Sender);

    Dialogs& dialogs_;
    std::function<QRect()> keptClear_;
    QString startFolder_;

    QLabel* Label1;
    QFrame* editpanel;
    TSpeedButton *boldbut, *italicbut, *underlinebut, *bulletbut, *leftjusbut, *centjusbut,
        *rightjusbut;
    QPushButton* colorbut;
    QLineEdit* fontsize;
    TUpDown* fontupdn;
    QGroupBox* edgroup;
    NotesEdit* editor;
    QMenu *File1 = nullptr, *EditEditor1 = nullptr;
    QAction *opene, *savee, *savease, *closee, *printe, *PrintSetup1;
    QAction *undoe, *cute, *copye, *pastee, *deletee, *selectalle, *fonte, *finde, *findnexte,
        *replacee;
    QMenu *colorpop, *editpop;
    QAction *cutp, *copyp, *pastep, *deletep, *selectallp;
    QAction *Red1, *Green1, *Lime1, *Blue1, *Black1, *White1; // colorpop's items
    // The Scratchpad's document: its name, caption and file commands.
    std::unique_ptr<ScratchpadDocument> document;
    // The notes' recovery copy (src/scratchpad/recovery.h), kept by the program once
    // keepRecoveryCopies is called; none in tests and tools that do not ask for it.
    std::unique_ptr<RecoveryCopy> recovery;
    TFindDialog* finddlg;
    TReplaceDialog* replacedlg;
    // The current printer and its settings, for the program's life; made at the first Print or
    // Print Setup (src/scratchpad/printing.h).
    std::unique_ptr<QPrinter> Printer;
};
