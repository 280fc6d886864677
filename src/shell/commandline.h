#pragma once

#include <QString>
#include <QStringList>

class TForm1;

// What the command line asks of the program: "zarvel [QT-OPTIONS] [FILE]", "zarvel --help",
// "zarvel --version". Read before any window or display is needed, left to right: the first of
// -h/--help and --version decides, Qt's standard options (-session ID, -style NAME, -platform
// NAME...) are kept for Qt, an unknown option is a usage error, "--" ends the options, at most
// one file may be named ("-" is a file name), and none beside help or the version.
struct CommandLine {
    enum class Action { Run, Help, Version, UsageError };
    Action action = Action::Run;
    QString file;            // Run: the file to open in the Scratchpad; empty for none
    QStringList qtArguments; // Run: Qt's options with their values, in their order, for Qt
    QString error;           // UsageError: the one line to print on standard error

    // The status the program ends with when it does not run: 0 after help or version, 2 after a
    // usage error.
    static constexpr int UsageStatus = 2;
};

// arguments: the command line without the program's name.
CommandLine parseCommandLine(const QStringList& arguments);

// The command that brings the program back in a restored session: program, Qt's -session
// with session (the session manager's id and key, "ID_KEY"), and the note that is open (none
// while it is untitled; its unsaved changes come back through the recovery copy).
QStringList restartCommand(const QString& program, const QString& session, const QString& note);

// What --help and --version print on standard output, each ending in a newline.
QString helpText();
QString versionText();

// Opens file in the Scratchpad as Open does with file chosen in its dialog (a relative name is
// taken from the current directory, as the dialog would give it): the question about unsaved
// changes first, then the load, the caption and the keyboard focus in the Scratchpad; the
// remembered document name is not changed and the open dialog then starts on file. An error
// (a file that cannot be read) is thrown, as from Open, and the document stays as it was.
void openFromCommandLine(TForm1& form, const QString& file);
