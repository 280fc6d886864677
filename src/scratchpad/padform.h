#pragma once

#include <QColor>
#include <QString>

class QAction;
class TForm1;
namespace recovery {
struct Record;
}

// Builds the Scratchpad's controls (the caption, the formatting tool panel, the editor in its
// group box, the editor's and the colour pop-up menus) on the window's client area, creates
// its document and adds its items to the File and "Edit (Scratchpad)" menus.
void buildScratchpad(TForm1& form);

// Shows the document's caption on the editor's group box.
void showDocumentCaption(TForm1& form);

// Where a note to open comes from: File > Open (its dialog, after the question about unsaved
// notes), a file named on the command line or dropped on the window (the same with the name
// given), the note the last start remembered (loaded as it is: the window has nothing to lose
// yet), or the recovery copy of notes a program that ended without saving left (shown unsaved,
// under their own name).
enum class NoteSource { OpenDialog, CommandLine, Dropped, Remembered, Recovered };

// Every way of opening a note: the document loads it; the caption then names what the editor
// holds, whether the load succeeded or not; once loaded, the tools show the formatting at its
// start, and but for the start-up restore the Scratchpad takes the focus. Returns whether a
// note was loaded; a failure throws as the load does.
// recovered: what the recovery copy's record says of the notes (NoteSource::Recovered only).
bool openNote(TForm1& form, NoteSource source, const QString& path = {},
              const recovery::Record* recovered = nullptr);

// Makes the whole window a place to drop a file on: one local file dropped on any of its
// controls opens as File > Open opens it (NoteSource::Dropped), once the drop is over. A drag
// of other things (text, an address on the web) stays with the control under it: text dropped
// on the editor is inserted. Call once every control is built.
void acceptFileDrops(TForm1& form);

// The start-up restore: the recovery copy left by a program that ended without saving, if there
// is one and the user wants it back, else the note the last start remembered (remembered; an
// empty name or one that names no file loads nothing).
void restoreNotes(TForm1& form, const QString& remembered);

// The colour of an item of the colour button's menu (its table is with the menu).
QColor colourOf(QAction* TForm1::*item);
