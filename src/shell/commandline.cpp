/*
 * Parses the program's arguments into a CommandLine, builds the restart command for a session
 * manager, supplies the help and version texts and opens a named file in the Scratchpad. Parsing
 * runs once, left to right. Qt's standard options are recognised from a table and set aside with
 * their values, "--" ends option handling and the first help or version request is remembered.
 * Anything else is a file or an immediate usage error. Checks over the whole line follow the loop.
 */
#include "shell/commandline.h"

#include "common/filename.h"
#include "common/inifile.h"
#include "scratchpad/scratchpadpane.h"
#include "shell/zarvelf.h"

#include <QCoreApplication>

namespace {

// Every usage error has one shape: the specific problem, then the usage line in parentheses. For
// example, "-x" gives "unknown option '-x'" followed by the usage line.
CommandLine usageError(const QString& what) {
    CommandLine line;
    line.action = CommandLine::Action::UsageError;
    line.error = QStringLiteral("zarvel: %1 (%2)")
                     .arg(what, QCoreApplication::translate(
                                    "CommandLine", "usage: zarvel [--help] [--version] [FILE]"));
    return line;
}

// Qt's standard options (QGuiApplication's and QApplication's, with xcb's -display and
// -geometry), which a session manager or a desktop may put on any Qt program's command line.
struct QtOption {
    QLatin1StringView name;
    bool takesValue;
    bool valueMayFollowEquals; // "-style=NAME" as well as "-style NAME"
};
// Only -style and -stylesheet accept a value after "=". The others take theirs as the next
// argument, or none at all for -reverse and -widgetcount.
constexpr QtOption QtOptions[] = {
    {QLatin1StringView("-session"), true, false},
    {QLatin1StringView("-style"), true, true},
    {QLatin1StringView("-stylesheet"), true, true},
    {QLatin1StringView("-platform"), true, false},
    {QLatin1StringView("-platformpluginpath"), true, false},
    {QLatin1StringView("-platformtheme"), true, false},
    {QLatin1StringView("-plugin"), true, false},
    {QLatin1StringView("-qwindowgeometry"), true, false},
    {QLatin1StringView("-qwindowicon"), true, false},
    {QLatin1StringView("-qwindowtitle"), true, false},
    {QLatin1StringView("-display"), true, false},
    {QLatin1StringView("-geometry"), true, false},
    {QLatin1StringView("-reverse"), false, false},
    {QLatin1StringView("-widgetcount"), false, false},
};

// The Qt option argument is, or nullptr; valueAttached: it carries its value after "=".
const QtOption* qtOption(const QString& argument, bool& valueAttached) {
    for (const QtOption& option : QtOptions) {
        // An exact match returns first, so "-style" alone takes the next argument. A prefix match
        // needs '=' right after the name, so "-stylesheet=x" fails the -style entry (its seventh
        // character is 's') and matches -stylesheet instead.
        if (argument == option.name) {
            valueAttached = false;
            return &option;
        }
        if (option.valueMayFollowEquals && argument.size() > option.name.size() &&
            argument.startsWith(option.name) && argument.at(option.name.size()) == u'=') {
            valueAttached = true;
            return &option;
        }
    }
    return nullptr;
}

} // namespace

CommandLine parseCommandLine(const QStringList& arguments) {
    CommandLine line;
    QString asked; // the option that asked for help or the version, as given
    QStringList files;
    bool options = true;
    for (auto next = arguments.cbegin(); next != arguments.cend(); ++next) {
        const QString& argument = *next;
        const bool help = argument == QLatin1String("--help") || argument == QLatin1String("-h");
        bool valueAttached = false;
        // After "--" nothing is read as a Qt option, so a file named "-style" can be given there.
        const QtOption* qt = options ? qtOption(argument, valueAttached) : nullptr;
        if (qt) {
            line.qtArguments.append(argument);
            if (qt->takesValue && !valueAttached) {
                // A value-taking option in last place has no value to take. "-session" alone is a
                // usage error, while "-session ID" puts both words into qtArguments and the loop
                // skips over ID.
                if (std::next(next) == arguments.cend())
                    return usageError(
                        QCoreApplication::translate("CommandLine", "option '%1' needs a value")
                            .arg(argument));
                line.qtArguments.append(*++next);
            }
        } else if (options && argument == QLatin1String("--")) {
            options = false;
        } else if (options && (help || argument == QLatin1String("--version"))) {
            // Later requests are ignored, so "--version --help" yields Version.
            if (asked.isEmpty()) {
                line.action = help ? CommandLine::Action::Help : CommandLine::Action::Version;
                asked = argument;
            }
        } else if (options && argument.startsWith(QLatin1Char('-')) &&
                   argument != QLatin1String("-")) {
            return usageError(
                QCoreApplication::translate("CommandLine", "unknown option '%1'").arg(argument));
        } else if (argument.isEmpty()) {
            return usageError(QCoreApplication::translate("CommandLine", "empty file name"));
        } else {
            files.append(argument);
        }
    }
    // Help and the version stand alone: a file beside them is a mistake to point out, not a
    // wish to drop in silence.
    if (!asked.isEmpty() && !files.isEmpty())
        return usageError(
            QCoreApplication::translate("CommandLine", "'%1' takes no file name").arg(asked));
    // Files are counted only after the loop, so an unknown option anywhere on the line is reported
    // before a second file name.
    if (files.size() > 1)
        return usageError(QCoreApplication::translate("CommandLine", "more than one file named"));
    if (!files.isEmpty()) line.file = files.front();
    // Help and the version start no Qt that would take its options.
    if (line.action != CommandLine::Action::Run) line.qtArguments.clear();
    return line;
}

QStringList restartCommand(const QString& program, const QString& session, const QString& note) {
    // The session id goes as a separate argument, as the parser's -session entry expects; it
    // accepts no "=".
    QStringList command{program, QStringLiteral("-session"), session};
    // "--" keeps a note whose name starts with "-" a file name.
    if (!note.isEmpty()) command << QStringLiteral("--") << note;
    return command;
}

// The settings file name fills the first translated text, and the note on Qt's options is a
// separate translation appended after it.
QString helpText() {
    return QCoreApplication::translate(
               "CommandLine",
               "Usage: zarvel [FILE]\n"
               "   or: zarvel --help | --version\n"
               "The Zarvel Conversion Calculator: a pocket calculator, twenty-one two-way unit\n"
               "conversions and the Scratchpad, a rich-text notes pane.\n"
               "\n"
               "  FILE           open FILE in the Scratchpad after start-up, as File > Open does\n"
               "                 (an RTF file; any other file is read as plain text)\n"
               "  -h, --help     print this help and exit\n"
               "      --version  print the version and exit\n"
               "  --             end the options: a FILE named after it may begin with '-'\n"
               "\n"
               "The settings file %1 is kept in the directory zarvel is started from;\n"
               "the last document saved there is opened again at the next start.\n"
               "Options > Help (F1) shows the user guide; see also zarvel(1).\n")
               .arg(settingskeys::FileName) +
           QCoreApplication::translate(
               "CommandLine", "\nQt's standard options, such as -session ID, -style NAME and "
                              "-platform NAME,\nare passed to Qt.\n");
}

QString versionText() {
    return QStringLiteral("zarvel (Zarvel Conversion Calculator) " ZARVEL_VERSION "\n") +
           QCoreApplication::translate("CommandLine", "Released under the MIT License.\n");
}

void openFromCommandLine(TForm1& form, const QString& file) {
    // absoluteFileName resolves a relative name against the current directory here, so openNote
    // receives a full path.
    form.scratchpad().openNote(NoteSource::CommandLine, absoluteFileName(file));
}
