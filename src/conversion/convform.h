#pragma once

class TForm1;

// Builds the six conversion group boxes with their buttons on the window's client area and
// wires them and the conversion timer to their handlers.
void buildConversions(TForm1& form);
