/*
 * Defines the application object, whose notify catches any exception leaving event delivery and
 * reports it. Also defines the setup applied before the window is built: a global style, font
 * substitutions for the face names the layout uses, and the window icon.
 */
#include "shell/application.h"

#include "shell/style.h"
#include "widgets/dialogs.h"
#include "widgets/pictures.h"

#include <QFont>

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        // The receiver's own Dialogs is preferred. The one given through setDialogs serves only
        // when Dialogs::of finds none, and it is still null if setDialogs was never called.
        Dialogs* dialogs = Dialogs::of(receiver);
        reportHandlerError(dialogs ? dialogs : dialogs_, std::current_exception());
        // Returning false reports the event as unhandled; the event loop itself carries on.
        return false;
    }
}

void prepareApplication(QApplication& app) {
    // One style everywhere, so the window looks the same on every desktop and in tests.
    app.setStyle(new WindowStyle);
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans"),
                                QStringLiteral("Sans Serif")});
    QFont::insertSubstitutions(QStringLiteral("Times New Roman"),
                               {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif"),
                                QStringLiteral("Serif")});
    QFont::insertSubstitutions(QStringLiteral("Terminal"),
                               {QStringLiteral("Liberation Mono"),
                                QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Monospace")});
    QFont::insertSubstitutions(
        QStringLiteral("Liberation Sans Narrow"),
        {QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("Sans Serif")});
    // Drawn while the window is built.
    app.setWindowIcon(applicationIconDrawnAhead());
}
