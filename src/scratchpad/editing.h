#pragma once

#include <QTextEdit>

// What the Scratchpad's edit commands can act on at this moment; the menus grey out the rest.
struct EditState {
    bool canPaste = false;     // the clipboard holds text
    bool hasSelection = false; // Cut, Copy and Delete have something to act on
    bool canUndo = false;
};

EditState editState(const QTextEdit& editor);

// Delete: removes the selection without touching the clipboard.
void deleteSelection(QTextEdit& editor);
