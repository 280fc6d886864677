#pragma once

#include "common/regularfile.h"

#include <QMetaObject>
#include <QTextEdit>

#include <memory>

class NotesLayout;
class QKeyEvent;
class QMimeData;
class QTextDocument;
class QTimer;
namespace rtf {
class DocumentLoad;
}

// The Scratchpad's editor, owner of the notes: it lays them out with NotesLayout, installed once
// and for every note it loads, reads files into them a step at a time, and hands commands the
// whole note only (whole()). A paste of plain text keeps to the notes' longest paragraph
// (rtf::LongestParagraph): a longer line is broken as a file's long paragraph is, so that a
// clipboard of a hundred megabytes in one line does not stall the editor in Qt's layout.
//
// The notes' layout lays out very long paragraphs in pieces of their own, whose lines Qt's
// editor cannot see: for a caret in or next to such a paragraph, the editor asks the layout
// where the caret is drawn (to keep it in view, repaint it as it blinks, place an input
// method's window) and how it moves by lines, along a line and by characters.
class NotesEdit : public QTextEdit {
    Q_OBJECT
public:
    explicit NotesEdit(QWidget* parent = nullptr);
    ~NotesEdit() override;

    // Replaces the notes by the file at path: RTF, or plain text when the file is not RTF; the
    // caret at the start, the view at the top, not modified. Throws as rtf::DocumentLoad does,
    // with the notes as they were. Returns the file as it was read.
    //
    // A big file is shown before all of it is in: the first paragraphs at once, the rest
    // appended after the end while the event loop is idle, never moving the caret or the
    // selection. Meanwhile the notes can be read; the first edit (a key that is not only a
    // move, a drop, a paste from the mouse) and everything that asks for the end (Ctrl+End, the
    // scroll bar at its bottom) takes in the rest first, so that every change is made to the
    // whole note, where the user made it, and can be undone. The modified flag says only
    // whether the user changed the notes, or with modified, that they hold changes no file has
    // (recovered notes).
    FileIdentity load(const QString& path, bool modified = false);
    bool isLoading() const { return loading_ != nullptr; }
    // How much of the file being loaded is in, in percent (0 to 99).
    int loadedPercent() const;
    // Appends what a load has left, painting the window (user input waits) and telling of its
    // progress when that takes more than a moment; the notes are then whole.
    void finishLoading();
    // Whether a big paste is going in, in steps between which the event loop runs (timers
    // too): the notes then hold part of it. Its end is told by loadProgressed, when the notes
    // hold all of it.
    bool isPasting() const { return pasting_; }
    // How much of a big paste is in, in percent (0 to 99), while it goes on and once it has
    // told of its progress; else -1.
    int pastedPercent() const { return pastedPercent_; }
    // The editor holding the whole note: what commands that read all of it or change it use.
    NotesEdit& whole();
    // The notes as they are, to be read only: for those that look at them and must never change
    // them (the recovery copy).
    const QTextDocument& notes() const { return *document(); }

    // Shows notes, given the notes' layout if they have none.
    void setNotes(QTextDocument* notes);

    // Where the caret is drawn, in the viewport.
    QRect caretRect() const;

signals:
    // A load or a big paste went a step on, or ended (also when it failed).
    void loadProgressed();
    // A load could not go on (no memory left for the rest): the notes hold part of the file.
    void loadAbandoned();
    // Other notes are shown (document() is another): loaded, or given by setNotes.
    void notesReplaced();
    // The editor's own undo or redo key has been handled: the formats it put back are in place.
    void undoKeyHandled();

protected:
    // Before an edit or a look at the end, a load takes in the rest (asksForWholeNote).
    bool event(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
    void keyPressEvent(QKeyEvent* event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

private:
    // In place of Qt's (TextControlHooks): brings rect, or the caret in a very long paragraph,
    // into view.
    void makeVisible(const QRectF& rect);
    void repaintCaret();
    // Appends the rest of the file being loaded for about this long at most.
    void append(qint64 nanoseconds);
    void endLoading();
    void abandonLoad();
    void tellProgress();
    // Inserts plain text at the caret in steps of bignotes::PasteStep characters, one undo
    // step in all, painting the window and telling of its progress when that takes more than
    // a moment.
    void pasteInSteps(const QString& text);
    // Lays out the caret's place before the editor looks at it (NotesLayout::layOutAbove).
    void caretMoved();
    // Gives notes their layout, whose changes of height above the view the view follows.
    NotesLayout* layOut(QTextDocument& notes);
    void paragraphResized(qreal bottom, qreal change);
    // Moves the view by the heights changed above it, to show the same text.
    void keepView();
    NotesLayout* notesLayout() const;
    bool inLongParagraph(int position) const;
    // Moves the caret for a key that moves it in or into a very long paragraph.
    bool moveInLongParagraph(QKeyEvent* event);

    qreal wantedX_ = 0; // where moves by lines keep the caret
    int movedTo_ = -1;  // where the last move by lines left it

    std::unique_ptr<rtf::DocumentLoad> loading_;
    QTimer* loadTimer_;
    QMetaObject::Connection userEdits_;
    bool appending_ = false;
    bool changedWhileLoading_ = false;
    int pastedPercent_ = -1;
    // A paste in steps goes on: the caret is brought into view once, at its end.
    bool pasting_ = false;
    int toldPercent_ = -1;
    qreal viewShift_ = 0; // the change of height above the view not yet followed
    bool shiftQueued_ = false;
    bool shifting_ = false;
};
