#pragma once

class QApplication;

// What every start of the window needs before it is built: the style, the stand-ins for the
// font faces the layout names, the application icon.
void prepareApplication(QApplication& app);
