#include "shell/commandline.h"

#include "common/filename.h"
#include "common/inifile.h"
#include "scratchpad/scratchpadpane.h"
#include "shell/zarvelf.h"

#include <QCoreApplication>

namespace {

CommandLine usageError(const QString& what) {
    CommandLine line;
    line.action = CommandLine::Action::UsageError;
    line.error = QStringLiteral("zarvel: %1 (%2)")
                     .arg(what, QCoreApplication::translate(
                                    "CommandLine", "usage: zarvel [--help] [--version] [FILE]"));
    return line;
}

} // namespace

CommandLine parseCommandLine(const QStringList& arguments) {
    CommandLine line;
    QString asked; // the option that asked for help or the version, as given
    QStringList files;
    bool options = true;
    for (const QString& argument : arguments) {
        const bool help = argument == QLatin1String("--help") || argument == QLatin1String("-h");
        if (options && argument == QLatin1String("--")) {
            options = false;
        } else if (options && (help || argument == QLatin1String("--version"))) {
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
    if (files.size() > 1)
        return usageError(QCoreApplication::translate("CommandLine", "more than one file named"));
    if (!files.isEmpty()) line.file = files.front();
    return line;
}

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
        .arg(settingskeys::FileName);
}

QString versionText() {
    return QStringLiteral("zarvel (Zarvel Conversion Calculator) " ZARVEL_VERSION "\n") +
           QCoreApplication::translate("CommandLine", "Released under the MIT License.\n");
}

void openFromCommandLine(TForm1& form, const QString& file) {
    form.scratchpad().openNote(NoteSource::CommandLine, absoluteFileName(file));
}
