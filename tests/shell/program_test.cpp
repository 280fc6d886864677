// The installed program's command line, run as a user runs it: a separate process in a fresh
// temporary directory that is also its HOME, with no display to show a window on.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>

namespace {

struct ProgramCase {
    const char* name;
    QStringList arguments;
    int status;
    QString firstLine; // of standard output, or of standard error when the status is not 0
};

void PrintTo(const ProgramCase& c, std::ostream* out) {
    *out << c.name;
}

class ProgramTest : public ::testing::TestWithParam<ProgramCase> {};

TEST_P(ProgramTest, AnswersWithoutAWindowAndWritesNothing) {
    const ProgramCase& c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QProcess program;
    program.setWorkingDirectory(dir.path());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", dir.path());
    // The texts checked are the English ones, whatever the machine's language.
    environment.insert("LANGUAGE", "en");
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(name);
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(ZARVEL_PROGRAM), c.arguments);
    ASSERT_TRUE(program.waitForFinished(60000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), c.status);
    const QString out = QString::fromUtf8(program.readAllStandardOutput());
    const QString err = QString::fromUtf8(program.readAllStandardError());
    if (c.status == 0) {
        EXPECT_EQ(out.section('\n', 0, 0), c.firstLine);
        EXPECT_TRUE(out.endsWith('\n'));
        EXPECT_EQ(err, "");
    } else {
        // One line of usage error, nothing else.
        EXPECT_EQ(out, "");
        EXPECT_EQ(err, c.firstLine + '\n');
    }
    EXPECT_TRUE(QDir(dir.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProgramTest,
    ::testing::Values(
        ProgramCase{"Help", {"--help"}, 0, "Usage: zarvel [FILE]"},
        ProgramCase{"ShortHelp", {"-h"}, 0, "Usage: zarvel [FILE]"},
        ProgramCase{
            "Version", {"--version"}, 0, "zarvel (Zarvel Conversion Calculator) " ZARVEL_VERSION},
        ProgramCase{"UnknownOption",
                    {"--bogus"},
                    2,
                    "zarvel: unknown option '--bogus' (usage: zarvel [--help] [--version] [FILE])"},
        ProgramCase{"VersionAndAFile",
                    {"--version", "extra"},
                    2,
                    "zarvel: '--version' takes no file name (usage: zarvel [--help] [--version] "
                    "[FILE])"},
        ProgramCase{"HelpAndAFile",
                    {"--help", "extra"},
                    2,
                    "zarvel: '--help' takes no file name (usage: zarvel [--help] [--version] "
                    "[FILE])"},
        ProgramCase{"VersionInARestoredSession",
                    {"-session", "10ab_20cd", "--version"},
                    0,
                    "zarvel (Zarvel Conversion Calculator) " ZARVEL_VERSION},
        ProgramCase{"SessionWithoutItsId",
                    {"-session"},
                    2,
                    "zarvel: option '-session' needs a value (usage: zarvel [--help] [--version] "
                    "[FILE])"},
        ProgramCase{
            "TwoFiles",
            {"a.rtf", "b.rtf"},
            2,
            "zarvel: more than one file named (usage: zarvel [--help] [--version] [FILE])"}),
    [](const ::testing::TestParamInfo<ProgramCase>& info) { return std::string(info.param.name); });

// The program on a screen that nobody looks at, asked to end by a signal as a log-out or a
// shutdown asks: it ends at once with status 0, asks nothing, and leaves the notes a program
// before it could not save where the next start finds them.
class EndSignalTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", dir.path());
        environment.insert("XDG_STATE_HOME", dir.filePath("state"));
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        program.setProcessEnvironment(environment);
        program.setWorkingDirectory(dir.path());
    }
    QString folder() const { return dir.filePath("state/zarvel/recovery"); }
    static QByteArray read(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static void write(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // Waits, with a bound no loaded machine reaches, until ready() holds.
    static bool waitFor(const std::function<bool()>& ready) {
        QDeadlineTimer deadline(60000);
        while (!ready()) {
            if (deadline.hasExpired()) return false;
            QThread::msleep(20);
        }
        return true;
    }
    void endWithSignal() {
        ::kill(pid_t(program.processId()), GetParam());
        ASSERT_TRUE(program.waitForFinished(60000));
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 0);
    }

    QTemporaryDir dir;
    QProcess program;
};

TEST_P(EndSignalTest, EndsAtOnceWithNothingLeftBehind) {
    program.start(QStringLiteral(ZARVEL_PROGRAM), {});
    ASSERT_TRUE(program.waitForStarted());
    // The settings file is written as the window is built, after the signals are caught.
    ASSERT_TRUE(waitFor([&] { return QFile::exists(dir.filePath("brimola.ini")); }));
    endWithSignal();
    EXPECT_FALSE(QFile::exists(folder()) &&
                 !QDir(folder()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
        << "notes never changed leave no copy and no lock";
}

// A session manager restarts the program with Qt's -session and the note that was open.
TEST_P(EndSignalTest, StartsInARestoredSessionWithItsNote) {
    write(dir.filePath("-note.rtf"), "{\\rtf1 restored\\par}");
    program.start(QStringLiteral(ZARVEL_PROGRAM),
                  {"-session", "10ab_20cd", "-style", "fusion", "--", dir.filePath("-note.rtf")});
    ASSERT_TRUE(program.waitForStarted());
    ASSERT_TRUE(waitFor([&] { return QFile::exists(dir.filePath("brimola.ini")); }));
    endWithSignal();
    EXPECT_FALSE(program.readAllStandardError().contains("zarvel:"));
}

TEST_P(EndSignalTest, ARecoveryCopyBeingOfferedIsKeptForTheNextStart) {
    QDir().mkpath(folder());
    const QByteArray copy = "{\\rtf1 notes of a program that was killed\\par}";
    write(folder() + "/notes-1-gone.rtf", copy);
    write(
        folder() + "/notes-1-gone.json",
        R"({"documentName": "untitled.rtf", "startFolder": "/", "changed": "2026-01-02T03:04:05Z"})");
    program.start(QStringLiteral(ZARVEL_PROGRAM), {});
    ASSERT_TRUE(program.waitForStarted());
    // The start takes the copy's lock while it asks whether to recover it.
    const QByteArray pid = QByteArray::number(program.processId());
    ASSERT_TRUE(
        waitFor([&] { return read(folder() + "/notes-1-gone.lock").startsWith(pid + '\n'); }));
    endWithSignal();
    EXPECT_EQ(read(folder() + "/notes-1-gone.rtf"), copy) << "the copy waits for the next start";
    EXPECT_FALSE(QFile::exists(folder() + "/notes-1-gone.lock")) << "and nobody holds it";
}

INSTANTIATE_TEST_SUITE_P(Signals, EndSignalTest, ::testing::Values(SIGTERM, SIGHUP, SIGINT),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(info.param == SIGTERM  ? "SIGTERM"
                                                : info.param == SIGHUP ? "SIGHUP"
                                                                       : "SIGINT");
                         });

} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
