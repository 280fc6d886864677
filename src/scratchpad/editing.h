#pragma once

#include <QString>
#include <QTextEdit>

class QEvent;
class QMimeData;

class NotesLayout;
class QKeyEvent;

// The Scratchpad's editor. A paste of plain text keeps to the notes' longest paragraph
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

    // Where the caret is drawn, in the viewport.
    QRect caretRect() const;

protected:
    void insertFromMimeData(const QMimeData* source) override;
    void keyPressEvent(QKeyEvent* event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

private slots:
    // In place of Qt's: brings rect, or the caret in a very long paragraph, into view.
    void makeVisible(const QRectF& rect);
    void repaintCaret();

private:
    NotesLayout* notesLayout() const;
    bool inLongParagraph(int position) const;
    // Moves the caret for a key that moves it in or into a very long paragraph.
    bool moveInLongParagraph(QKeyEvent* event);

    qreal wantedX_ = 0; // where moves by lines keep the caret
    int movedTo_ = -1;  // where the last move by lines left it
};

// Ends every line of text longer than rtf::LongestParagraph with a line feed where a file's
// paragraph would be broken; returns whether there was one.
bool breakLongLines(QString& text);

// Whether an event on the editor or its viewport is about to change the notes or asks for their
// end: a key that does more than move the caret, select or copy (Ctrl+End and Ctrl+Shift+End
// too), text from an input method, a drop, a paste with the middle button.
bool asksForWholeNote(const QEvent& event);

// What the Scratchpad's edit commands can act on at this moment; the menus grey out the rest.
struct EditState {
    bool canPaste = false;     // the clipboard holds text
    bool hasSelection = false; // Cut, Copy and Delete have something to act on
    bool canUndo = false;
};

EditState editState(const QTextEdit& editor);

// Delete: removes the selection without touching the clipboard.
void deleteSelection(QTextEdit& editor);
