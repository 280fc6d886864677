#include "shell/application.h"
#include "shell/zarvelf.h"
#include "widgets/dialogs.h"

#include <QScreen>

int main(int argc, char** argv) {
    // The command line is not used.
    // The dialogs outlive the application object, which may report to them until its end.
    QtDialogs dialogs;
    Application app(argc, argv);
    app.setDialogs(&dialogs);
    guarded(dialogs, [&] {
        prepareApplication(app);
        TForm1 form(dialogs);
        dialogs.setParentWindow(&form);
        const QRect screen = form.screen()->availableGeometry();
        form.move(screen.center() - form.rect().center());
        form.show();
        form.activateWindow();
        app.exec();
    });
    return 0;
}
