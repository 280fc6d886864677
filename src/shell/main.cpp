#include "calculator/tapefile.h"
#include "common/filename.h"
#include "scratchpad/recovery.h"
#include "scratchpad/scratchpadpane.h"
#include "shell/application.h"
#include "shell/commandline.h"
#include "shell/endsignals.h"
#include "shell/translations.h"
#include "shell/zarvelf.h"
#include "widgets/dialogs.h"
#include "widgets/qtdialogs.h"

#include <QPointer>
#include <QScreen>
#include <QSessionManager>

#include <cstdio>
#include <vector>

int main(int argc, char** argv) {
    // The command line is read before Qt starts, so --help and --version need no display.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(fileNameString(argv[i]));
    const CommandLine command = parseCommandLine(arguments);
    if (command.action != CommandLine::Action::Run) {
        // Answered in the user's language, which needs the application's core but no display.
        int coreArgc = 1;
        const QCoreApplication core(coreArgc, argv);
        const Translations translations;
        switch (command.action) {
        case CommandLine::Action::Help:
            std::fputs(helpText().toLocal8Bit().constData(), stdout);
            return std::fflush(stdout) == 0 ? 0 : 1;
        case CommandLine::Action::Version:
            std::fputs(versionText().toLocal8Bit().constData(), stdout);
            return std::fflush(stdout) == 0 ? 0 : 1;
        case CommandLine::Action::UsageError:
            // Read again, so that the message is made in the user's language.
            std::fprintf(stderr, "%s\n",
                         parseCommandLine(arguments).error.toLocal8Bit().constData());
            return CommandLine::UsageStatus;
        case CommandLine::Action::Run:
            break;
        }
    }

    // Qt is given the program's name and its own standard options (a restored session's
    // -session ID, -style...), as parseCommandLine found them; never the file or our options.
    std::vector<QByteArray> qtArguments{QByteArray(argv[0])};
    for (const QString& argument : command.qtArguments)
        qtArguments.push_back(fileNameBytes(argument));
    std::vector<char*> qtArgv;
    for (QByteArray& argument : qtArguments)
        qtArgv.push_back(argument.data());
    qtArgv.push_back(nullptr);
    int qtArgc = int(qtArguments.size());
    // The dialogs outlive the application object, which may report to them until its end.
    QtDialogs dialogs;
    Application app(qtArgc, qtArgv.data());
    app.setApplicationVersion(QStringLiteral(ZARVEL_VERSION));
    // Ties the window to the installed desktop entry (its icon and name in docks and task bars).
    app.setDesktopFileName(QStringLiteral("zarvel"));
    app.setDialogs(&dialogs);
    // Before anything is made that shows a text.
    const Translations translations;
    // Asked to end, the program ends at once and asks nothing: nobody may be there to answer.
    // Unsaved notes wait in their recovery copy for the next start. Caught from before the
    // window is built; the event loop, once it runs, ends.
    TForm1* window = nullptr;
    const EndSignals endSignals([&](int) {
        if (window) guarded(dialogs, [&] { window->keepNotesForNextStart(); });
        QCoreApplication::exit(0);
    });
    int status = 0;
    guarded(dialogs, [&] {
        prepareApplication(app);
        TForm1 form(dialogs);
        dialogs.setParentWindow(&form);
        // The guide may cover the keys where the screen has no room beside the window, never the
        // notes being written from it.
        dialogs.setHelpKeepsClear([pane = QPointer<ScratchpadPane>(&form.scratchpad())] {
            return pane ? pane->notesArea() : QRect();
        });
        form.keepRecoveryCopies(recovery::defaultFolder());
        form.keepTape(tapeFilePath());
        window = &form;
        struct Forget {
            TForm1*& window;
            ~Forget() { window = nullptr; }
        } forget{window};
        QObject::connect(&app, &QGuiApplication::commitDataRequest, &form,
                         [&](QSessionManager& manager) {
                             guarded(dialogs, [&] {
                                 const bool mayAsk = manager.allowsInteraction();
                                 if (!form.sessionEnds(mayAsk)) manager.cancel();
                                 if (mayAsk) manager.release();
                             });
                         });
        // A restored session starts the program again with the note that is open now; notes
        // not saved come back through their recovery copy, as after a kill.
        QObject::connect(
            &app, &QGuiApplication::saveStateRequest, &form, [&](QSessionManager& manager) {
                const ScratchpadDocument& notes = form.scratchpad().notesDocument();
                manager.setRestartCommand(
                    restartCommand(QCoreApplication::applicationFilePath(),
                                   manager.sessionId() + u'_' + manager.sessionKey(),
                                   notes.isUntitled() ? QString() : notes.DocumentName));
                // XSMP's CurrentDirectory: the settings file is in the start folder.
                manager.setManagerProperty(QStringLiteral("CurrentDirectory"), form.WorkDir);
            });
        const QRect screen = form.screen()->availableGeometry();
        form.move(screen.center() - form.rect().center());
        form.show();
        form.activateWindow();
        // After the start-up restore, over the shown window, as if chosen in the open dialog; a
        // file that cannot be read is reported and the window carries on.
        if (!command.file.isEmpty())
            form.whenShown([&form, file = command.file] { openFromCommandLine(form, file); });
        status = app.exec();
    });
    return status;
}
