#include "application.h"
#include "widgets/dialogs.h"
#include "zarvelf.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char** argv) {
    // The command line is not used.
    QApplication app(argc, argv);
    QtDialogs dialogs;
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
