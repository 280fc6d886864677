#pragma once

class QEvent;

// Whether an event on the editor or its viewport is about to change the notes or asks for their
// end: a key that does more than move the caret, select or copy (Ctrl+End and Ctrl+Shift+End
// too), text from an input method, a drop, a paste with the middle button. NotesEdit takes in
// the rest of a note still loading before it lets such an event through.
bool asksForWholeNote(const QEvent& event);
