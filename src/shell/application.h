#pragma once

#include <QApplication>

class Dialogs;

// The program's application object. Every handler runs guarded; should an exception still
// escape one (a handler someone forgot to guard), the event loop reports it through the error
// report of the receiver's window, or of dialogs when the receiver has none, and the program
// goes on instead of ending.
class Application : public QApplication {
    Q_OBJECT
public:
    Application(int& argc, char** argv);

    void setDialogs(Dialogs* dialogs) { dialogs_ = dialogs; }
    bool notify(QObject* receiver, QEvent* event) override;

private:
    Dialogs* dialogs_ = nullptr;
};

// What every start of the window needs before it is built: the style, the stand-ins for the
// font faces the layout names, the application icon.
void prepareApplication(QApplication& app);
