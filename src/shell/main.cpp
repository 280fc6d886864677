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
    // The dialogs outlive the application object, which may report to them until its end.
    QtDialogs dialogs;
    TForm1* window = nullptr;
    // Asked to end, the program ends with status 0 and asks nothing: nobody may be there to
    // answer. Caught from here on: until the application object is made a signal ends the
    // program at once; then it is handled on the event loop, whichever runs (a start-up
    // message's, the recovery offer's), or where the start looks for it: every question open
    // closes as if cancelled and every later one answers so at once, unsaved notes go to their
    // recovery copy for the next start, and every event loop ends; the application's is not
    // entered after that.
    EndSignals endSignals([&](int) {
        dialogs.end();
        if (window) guarded(dialogs, [&] { window->keepNotesForNextStart(); });
        QCoreApplication::exit(0);
    });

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
    Application app(qtArgc, qtArgv.data());
    app.setApplicationVersion(QStringLiteral(ZARVEL_VERSION));
    // Ties the window to the installed desktop entry (its icon and name in docks and task bars).
    app.setDesktopFileName(QStringLiteral("zarvel"));
    app.setDialogs(&dialogs);
    // Before anything is made that shows a text.
    const Translations translations;
    endSignals.listen();
    // Whether the program was asked to end: then it goes no further.
    const auto ended = [&] {
        endSignals.poll();
        return dialogs.ending();
    };
    int status = 0;
    guarded(dialogs, [&] {
        prepareApplication(app);
        if (ended()) return;
        // A start-up message (a settings file that cannot be written) may show meanwhile.
        TForm1 form(dialogs);
        if (ended()) return;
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
        // A signal from here on comes to the application's event loop, which it ends.
        if (!ended()) status = app.exec();
    });
    return status;
}
