#pragma once

class TForm1;

// Builds the calculator's controls (display, keys, memory box) on the window's client area
// and wires them, the key feedback timer and the "Edit (Calculator)" menu to their handlers.
void buildCalculator(TForm1& form);
