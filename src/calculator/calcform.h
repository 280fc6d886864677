#pragma once

class TForm1;

// Builds the calculator's controls (display, keys, memory box) on the window's client area
// and wires them and the key feedback timer to their handlers; adds the "Edit (Calculator)"
// menu's items.
void buildCalculator(TForm1& form);
