/*
 * Tests the command-line parser, the restart command made for a session manager, the help and
 * version texts, and opening a named file into a running window. parseCommandLine takes the
 * arguments without the program name and returns a CommandLine with an action, a file, the
 * arguments kept for Qt and an error message; table-driven cases check each of these. Each restart
 * command is fed back through parseCommandLine, so the two functions must agree. The open tests
 * call start() themselves once their files and settings are written, and they read errors from the
 * recorded dialog calls.
 */
#include "shell/commandline.h"

#include "common/filename.h"
#include "common/inifile.h"
#include "scratchpad/document.h"
#include "tests/shell/windowfixture.h"
#include "widgets/speedbutton.h"

#include <QAction>
#include <QGroupBox>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

namespace {

// Every usage error ends with this text, e.g. "zarvel: empty file name (usage: zarvel [--help]
// [--version] [FILE])".
const QString Usage = QStringLiteral(" (usage: zarvel [--help] [--version] [FILE])");

// One row of the parser table: the arguments, and the action, file and error expected. File and
// error stay empty unless the row gives them.
struct ParseCase {
    const char* name;
    QStringList arguments;
    CommandLine::Action action;
    QString file;
    QString error;
};

// The case's name stands for it in test names and messages.
void PrintTo(const ParseCase& c, std::ostream* out) {
    *out << c.name;
}

class ParseTest : public ::testing::TestWithParam<ParseCase> {};

// The fields are compared one by one, so a row that expects UsageError also needs an empty file.
TEST_P(ParseTest, ReadsTheArgumentsLeftToRight) {
    const ParseCase& c = GetParam();
    const CommandLine line = parseCommandLine(c.arguments);
    EXPECT_EQ(line.action, c.action);
    EXPECT_EQ(line.file, c.file);
    EXPECT_EQ(line.error, c.error);
}

using Action = CommandLine::Action;
// Ordering rules covered: "--" ends the options, so later dashed words are file names; help and
// version take no file before or after them; of the two, the first one wins; an unknown option is
// reported even beside help; "--version=2" is no option at all. "-session" and "-style" fail
// without a value, their two-dash forms are unknown options, and a Qt option's value is never
// counted as a file. The final lambda names each test after its row.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseTest,
    ::testing::Values(
        ParseCase{"Nothing", {}, Action::Run, {}, {}},
        ParseCase{"AFile", {"notes.rtf"}, Action::Run, "notes.rtf", {}},
        ParseCase{"DashIsAFileName", {"-"}, Action::Run, "-", {}},
        ParseCase{"DoubleDashEndsTheOptions", {"--", "--help"}, Action::Run, "--help", {}},
        ParseCase{"Help", {"--help"}, Action::Help, {}, {}},
        ParseCase{"ShortHelp", {"-h"}, Action::Help, {}, {}},
        ParseCase{"Version", {"--version"}, Action::Version, {}, {}},
        ParseCase{"HelpAfterAFile",
                  {"notes.rtf", "--help"},
                  Action::UsageError,
                  {},
                  "zarvel: '--help' takes no file name" + Usage},
        ParseCase{"HelpBeforeAFile",
                  {"--help", "extra"},
                  Action::UsageError,
                  {},
                  "zarvel: '--help' takes no file name" + Usage},
        ParseCase{"ShortHelpBeforeAFile",
                  {"-h", "extra"},
                  Action::UsageError,
                  {},
                  "zarvel: '-h' takes no file name" + Usage},
        ParseCase{"VersionBeforeAFile",
                  {"--version", "extra"},
                  Action::UsageError,
                  {},
                  "zarvel: '--version' takes no file name" + Usage},
        ParseCase{"VersionBeforeAFileAfterDoubleDash",
                  {"--version", "--", "-x"},
                  Action::UsageError,
                  {},
                  "zarvel: '--version' takes no file name" + Usage},
        ParseCase{"VersionWithDoubleDashAlone", {"--version", "--"}, Action::Version, {}, {}},
        ParseCase{"UnknownOptionAfterHelp",
                  {"--help", "-x"},
                  Action::UsageError,
                  {},
                  "zarvel: unknown option '-x'" + Usage},
        ParseCase{"DashedFileAfterDoubleDash", {"--", "-x"}, Action::Run, "-x", {}},
        ParseCase{"FirstOfHelpAndVersionWins", {"--version", "--help"}, Action::Version, {}, {}},
        ParseCase{"UnknownOption",
                  {"--bogus"},
                  Action::UsageError,
                  {},
                  "zarvel: unknown option '--bogus'" + Usage},
        ParseCase{"UnknownOptionBeforeHelp",
                  {"-x", "--help"},
                  Action::UsageError,
                  {},
                  "zarvel: unknown option '-x'" + Usage},
        ParseCase{"OptionWithAValue",
                  {"--version=2"},
                  Action::UsageError,
                  {},
                  "zarvel: unknown option '--version=2'" + Usage},
        ParseCase{"TwoFiles",
                  {"a.rtf", "b.rtf"},
                  Action::UsageError,
                  {},
                  "zarvel: more than one file named" + Usage},
        ParseCase{"EmptyName", {""}, Action::UsageError, {}, "zarvel: empty file name" + Usage},
        ParseCase{"SessionWithoutItsId",
                  {"-session"},
                  Action::UsageError,
                  {},
                  "zarvel: option '-session' needs a value" + Usage},
        ParseCase{"StyleWithoutItsName",
                  {"notes.rtf", "-style"},
                  Action::UsageError,
                  {},
                  "zarvel: option '-style' needs a value" + Usage},
        ParseCase{"QtOptionsWithTwoDashesAreNotQts",
                  {"--session", "abc"},
                  Action::UsageError,
                  {},
                  "zarvel: unknown option '--session'" + Usage},
        ParseCase{"AQtOptionsValueIsNoFile",
                  {"-session", "abc", "a.rtf", "b.rtf"},
                  Action::UsageError,
                  {},
                  "zarvel: more than one file named" + Usage},
        ParseCase{"HelpBesideAQtOption", {"-session", "abc", "--help"}, Action::Help, {}, {}},
        ParseCase{"VersionBesideAQtOption", {"--version", "-reverse"}, Action::Version, {}, {}}),
    [](const ::testing::TestParamInfo<ParseCase>& info) { return std::string(info.param.name); });

// Qt's standard options go to Qt with their values, in their order; the rest is ours.
struct QtOptionCase {
    // The row's name, used as the test name and in failure messages.
    const char* name;
    // The arguments as typed, without the program name.
    QStringList arguments;
    // What must reach Qt, values included, in the order typed.
    QStringList qtArguments;
    // The one file name left for the program, or empty when none is named.
    QString file;
};

void PrintTo(const QtOptionCase& c, std::ostream* out) {
    *out << c.name;
}

class QtOptionTest : public ::testing::TestWithParam<QtOptionCase> {};

// Every row must parse as Run. The error text is printed if not, so a Qt option that was wrongly
// rejected shows its message.
TEST_P(QtOptionTest, AreKeptForQt) {
    const QtOptionCase& c = GetParam();
    const CommandLine line = parseCommandLine(c.arguments);
    EXPECT_EQ(line.action, Action::Run) << line.error.toStdString();
    EXPECT_EQ(line.qtArguments, c.qtArguments);
    EXPECT_EQ(line.file, c.file);
}

// A value passes through even when it looks like an option, as in "-session --help". A value may
// also be attached with "=". After "--", even "-session" is a file name. "-reverse" and
// "-widgetcount" take no value, so the "n.rtf" after them is the file.
INSTANTIATE_TEST_SUITE_P(
    Cases, QtOptionTest,
    ::testing::Values(
        QtOptionCase{"ARestoredSession", {"-session", "1a2b_3c"}, {"-session", "1a2b_3c"}, {}},
        QtOptionCase{"ARestoredSessionWithItsNote",
                     {"-session", "1a2b_3c", "--", "/notes/-x.rtf"},
                     {"-session", "1a2b_3c"},
                     "/notes/-x.rtf"},
        QtOptionCase{"AFileBeforeTheSession",
                     {"notes.rtf", "-session", "id"},
                     {"-session", "id"},
                     "notes.rtf"},
        QtOptionCase{
            "ASessionIdThatLooksLikeAnOption", {"-session", "--help"}, {"-session", "--help"}, {}},
        QtOptionCase{"StyleWithItsValueAttached", {"-style=fusion"}, {"-style=fusion"}, {}},
        QtOptionCase{"StyleSheetAndPlatform",
                     {"-stylesheet", "a.qss", "-platform", "xcb", "n.rtf"},
                     {"-stylesheet", "a.qss", "-platform", "xcb"},
                     "n.rtf"},
        QtOptionCase{"EveryOptionWithAValue",
                     {"-platformpluginpath", "p", "-platformtheme", "t", "-plugin", "g",
                      "-qwindowgeometry", "300x200", "-qwindowicon", "i", "-qwindowtitle", "T",
                      "-display", ":1", "-geometry", "+0+0"},
                     {"-platformpluginpath", "p", "-platformtheme", "t", "-plugin", "g",
                      "-qwindowgeometry", "300x200", "-qwindowicon", "i", "-qwindowtitle", "T",
                      "-display", ":1", "-geometry", "+0+0"},
                     {}},
        QtOptionCase{"OptionsWithoutAValue",
                     {"-reverse", "-widgetcount", "n.rtf"},
                     {"-reverse", "-widgetcount"},
                     "n.rtf"},
        QtOptionCase{"AfterDoubleDashAFileName", {"--", "-session"}, {}, "-session"}),
    [](const ::testing::TestParamInfo<QtOptionCase>& info) {
        return std::string(info.param.name);
    });

// A session manager brings the program back with the command given at the session's save: the
// same session, and the note that was open, read back as the command line it is.
TEST(CommandLineRestart, ReopensTheNoteInTheSameSession) {
    // The note goes after "--", so a name that starts with a dash or holds a line break reads back
    // as that very file. With no note, neither "--" nor a file is added.
    const struct {
        QString note;
        QStringList command;
    } cases[] = {
        {{}, {"/usr/bin/zarvel", "-session", "10ab_20cd"}},
        {"/home/u/notes.rtf",
         {"/usr/bin/zarvel", "-session", "10ab_20cd", "--", "/home/u/notes.rtf"}},
        {"/home/u/-dash.rtf",
         {"/usr/bin/zarvel", "-session", "10ab_20cd", "--", "/home/u/-dash.rtf"}},
        {"/home/u/line\nbreak.rtf",
         {"/usr/bin/zarvel", "-session", "10ab_20cd", "--", "/home/u/line\nbreak.rtf"}},
    };
    for (const auto& c : cases) {
        // Each command is checked twice: against the expected list, and by parsing it without its
        // first word, the program path, back to the same note and session.
        const QStringList command = restartCommand("/usr/bin/zarvel", "10ab_20cd", c.note);
        EXPECT_EQ(command, c.command);
        const CommandLine line = parseCommandLine(command.mid(1));
        EXPECT_EQ(line.action, Action::Run);
        EXPECT_EQ(line.file, c.note);
        EXPECT_EQ(line.qtArguments, QStringList({"-session", "10ab_20cd"}));
    }
}

// Help must start with the usage line, end in a newline and explain "--". The first line of the
// version text must end with the ZARVEL_VERSION string.
TEST(CommandLineText, HelpAndVersionNameTheProgram) {
    EXPECT_TRUE(helpText().startsWith("Usage: zarvel [FILE]\n"));
    EXPECT_TRUE(helpText().endsWith('\n'));
    EXPECT_TRUE(helpText().contains("\n  --  ")) << "the help tells how to name a file \"-x\"";
    EXPECT_EQ(versionText().section('\n', 0, 0),
              "zarvel (Zarvel Conversion Calculator) " ZARVEL_VERSION);
}

// A file named on the command line, opened once the window has started.
class CommandLineOpenTest : public WindowTest {
protected:
    // The fixture is constructed with false. Each test here calls start() itself, after writing
    // its files and settings.
    CommandLineOpenTest() : WindowTest(false) {}

    // A remembered document that the start-up restore loads first.
    void rememberDocument() {
        // The note is created in the current directory, and its absolute path is stored under the
        // key "Filename" in section "Defaults" of the settings file.
        remembered = QDir::current().filePath("remembered.rtf");
        writeFile(remembered, "{\\rtf1\\ansi Remembered\\par}");
        IniFile(settingsFile()).writeString(u"Defaults", u"Filename", remembered);
    }
    QString rememberedName() const {
        // Reads the stored name back from section "Defaults", giving empty when it is absent.
        return IniFile(settingsFile()).readString(u"Defaults", u"FileName", {});
    }
    // As the program does it: an error goes to the error report.
    void openNamed(const QString& file) {
        // Wrapped in guarded, so a failure shows up in dialogs.calls() for the test to inspect.
        guarded(dialogs, [&] { openFromCommandLine(*form, file); });
    }

    QString remembered;
};

// The named file replaces the restored note. Its path is made absolute from the current directory,
// the document is unmodified, the caret is at 0 and focus is in the editor. The settings keep the
// old name until a save; after it they name the opened file, and the Open dialog then starts at
// that file.
TEST_F(CommandLineOpenTest, OpensTheFileAfterTheRestoreAsOpenDoes) {
    rememberDocument();
    writeFile("notes.rtf", "{\\rtf1\\ansi {\\b Bold} notes\\par}");
    start();
    ASSERT_EQ(editor()->toPlainText(), "Remembered");

    openNamed("notes.rtf");
    const QString path = QDir::current().filePath("notes.rtf");
    EXPECT_TRUE(dialogs.calls().empty());
    EXPECT_EQ(editor()->toPlainText(), "Bold notes");
    EXPECT_EQ(form->scratchpad().notesDocument().DocumentName, path);
    EXPECT_EQ(control<QGroupBox>("edgroup")->title(), "Editor:" + path);
    EXPECT_FALSE(form->scratchpad().notesDocument().isModified());
    // The caret at 0 sits on bold text, so the bold tool must show as down.
    EXPECT_EQ(editor()->textCursor().position(), 0);
    EXPECT_TRUE(control<TSpeedButton>("boldbut")->down())
        << "the tools show the formatting at the caret";
    EXPECT_EQ(focused(), editor());
    EXPECT_TRUE(control<QAction>("edfocus")->isChecked());
    EXPECT_FALSE(control<QAction>("calcfocus")->isChecked());
    // Opening remembers nothing; the next Save does.
    EXPECT_EQ(rememberedName(), remembered);
    // The typed change gives Ctrl+S something to save. The save writes the file and then stores
    // its name.
    QTest::keyClicks(editor(), "More ");
    QTest::keyClick(editor(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(rememberedName(), path);
    EXPECT_TRUE(readFile(path).contains("More"));

    // The open dialog then starts on the file, as after a choice made in it.
    control<QAction>("opene")->trigger();
    ASSERT_EQ(dialogs.calls().size(), 1u);
    EXPECT_EQ(dialogs.calls().front().kind, Dialogs::Kind::Open);
    EXPECT_EQ(dialogs.calls().front().text, path);
}

// Content that is no RTF loads as text with its braces kept. trimmed() drops the file's final
// newline.
TEST_F(CommandLineOpenTest, AFileThatIsNoRtfIsReadAsPlainText) {
    writeFile("plain.txt", "{\\b not rtf}\n");
    start();
    openNamed(QDir::current().filePath("plain.txt"));
    EXPECT_TRUE(dialogs.calls().empty());
    EXPECT_EQ(editor()->toPlainText().trimmed(), "{\\b not rtf}");
    EXPECT_EQ(control<QGroupBox>("edgroup")->title(),
              "Editor:" + QDir::current().filePath("plain.txt"));
}

// A missing file gives exactly one error report, naming the absolute path. The restored note, the
// title, the settings bytes and focus on the equals key all stay as they were.
TEST_F(CommandLineOpenTest, AMissingFileIsReportedAndTheRestoredDocumentStays) {
    rememberDocument();
    start();
    // The settings bytes are taken after the start, so comparing them later shows whether the
    // failed open wrote to the settings.
    const QByteArray settings = readFile(settingsFile());

    openNamed("missing.rtf");
    ASSERT_EQ(dialogs.calls().size(), 1u);
    EXPECT_EQ(dialogs.calls().front().kind, Dialogs::Kind::ErrorReport);
    EXPECT_EQ(dialogs.calls().front().text,
              "Cannot open file " + QDir::current().filePath("missing.rtf") + ".");
    EXPECT_EQ(dialogs.calls().front().caption, "Zarvel Converter");
    EXPECT_EQ(editor()->toPlainText(), "Remembered");
    EXPECT_EQ(form->scratchpad().notesDocument().DocumentName, remembered);
    EXPECT_EQ(control<QGroupBox>("edgroup")->title(), "Editor:" + remembered);
    EXPECT_EQ(readFile(settingsFile()), settings);
    EXPECT_EQ(focused(), control<QPushButton>("equal"));
    EXPECT_TRUE(form->isVisible());
}

// A file name is any bytes but '/' and NUL: names with line breaks, tabs or bytes that are not
// UTF-8 open from the command line, save, and are remembered in a form the settings file
// holds on one line and reads back exactly, so the next start opens the same file.
TEST_F(CommandLineOpenTest, NamesOfAnyBytesOpenSaveAndComeBackAtTheNextStart) {
    // POSIX calls take the path as bytes, so a name that is no UTF-8 is created exactly as given,
    // with no QString in between.
    const auto writeBytes = [](const QByteArray& path, const QByteArray& bytes) {
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ASSERT_GE(fd, 0) << path.toStdString();
        ASSERT_EQ(::write(fd, bytes.constData(), size_t(bytes.size())), bytes.size());
        ::close(fd);
    };
    const auto readBytes = [](const QByteArray& path) {
        QByteArray bytes;
        const int fd = ::open(path.constData(), O_RDONLY);
        if (fd < 0) return bytes;
        char buffer[4096];
        // Reads until read returns 0 at the end, or a negative number on error. A file that cannot
        // be opened gives empty bytes.
        for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;)
            bytes.append(buffer, n);
        ::close(fd);
        return bytes;
    };
    // Each path is built in bytes: the current directory as UTF-8, a slash, then the raw name.
    const QByteArray folder = QDir::currentPath().toUtf8() + '/';
    // The names hold control characters, bytes that are no UTF-8, percent signs and valid UTF-8
    // bytes. Any encoding that escaped or normalised them on the way would fail to come back the
    // same.
    for (const QByteArray& name :
         {QByteArray("line\nbreak.rtf"), QByteArray("tab\tand\rreturn.rtf"),
          QByteArray("latin\xe9\xff\xfe.rtf"), QByteArray("file:%0A.rtf"),
          QByteArray("caf\xc3\xa9 %41.rtf")}) {
        // The trace shows the name percent-encoded, so control bytes print readably.
        SCOPED_TRACE(name.toPercentEncoding().toStdString());
        const QByteArray path = folder + name;
        writeBytes(path, "{\\rtf1\\ansi Kept\\par}");
        start();
        // fileNameString turns the raw name into the QString that openFromCommandLine takes.
        // fileNameBytes below must turn the document's name back into the absolute path's exact
        // bytes.
        openNamed(fileNameString(name));
        ASSERT_TRUE(dialogs.calls().empty());
        EXPECT_EQ(editor()->toPlainText(), "Kept");
        EXPECT_EQ(fileNameBytes(form->scratchpad().notesDocument().DocumentName), path);
        QTest::keyClicks(editor(), "More ");
        QTest::keyClick(editor(), Qt::Key_S, Qt::ControlModifier);
        // On failure, prints the first recorded dialog's text and stops before the file is read.
        ASSERT_TRUE(dialogs.calls().empty()) << dialogs.calls().front().text.toStdString();
        EXPECT_TRUE(readBytes(path).contains("More Kept"));
        const QByteArray settings = readFile(settingsFile());
        // The settings must hold a line "Filename=" followed by the stored form of the path, with
        // line breaks on both sides.
        EXPECT_TRUE(
            settings.contains("\nFilename=" + storedFileName(fileNameString(path)).toUtf8() + "\n"))
            << settings.toStdString();

        // A second start, with no file named, must reopen the saved note from the settings alone.
        // That shows the stored form reads back to the same bytes.
        start();
        EXPECT_TRUE(dialogs.calls().empty());
        EXPECT_EQ(editor()->toPlainText(), "More Kept");
        EXPECT_EQ(fileNameBytes(form->scratchpad().notesDocument().DocumentName), path);
        ::unlink(path.constData());
    }
}

} // namespace
