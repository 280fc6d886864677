#pragma once

#include <QString>
#include <QTextEdit>

class QEvent;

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
