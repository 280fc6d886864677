#pragma once

class TForm1;

// Builds the Scratchpad's controls (the caption, the formatting tool panel, the editor in its
// group box, the editor's and the colour pop-up menus) on the window's client area, creates
// its document and wires the "Edit (Scratchpad)" menu and the pop-up to their handlers.
void buildScratchpad(TForm1& form);

// Shows the document's caption on the editor's group box.
void showDocumentCaption(TForm1& form);
