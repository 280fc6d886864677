// The installed program's command line, run as a user runs it: a separate process in a fresh
// temporary directory that is also its HOME, with no display to show a window on.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <grp.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <tuple>
#include <unistd.h>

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
// shutdown asks, at each stage of its start and after: it ends with status 0 whenever the signal
// comes, asks nothing, and leaves files as they were: a settings file it could not write, a note
// it was loading, the notes a program before it could not save (for the next start).
class EndSignalTest;

// A stage of the start, or after it.
struct Stage {
    const char* name;
    // Before the start: files planted, the process set up.
    std::function<void(EndSignalTest&)> prepare;
    // Whether the stage has been reached, asked again and again until it is.
    std::function<bool(EndSignalTest&)> reached;
    // After the end, besides the status: what must hold.
    std::function<void(EndSignalTest&)> check;
    // Whether the signal came before the window was made (asked once the program has ended;
    // the start is tried again otherwise). Nothing: any moment of the stage will do.
    std::function<bool(EndSignalTest&)> early;
};

void PrintTo(const Stage& stage, std::ostream* out) {
    *out << stage.name;
}

class EndSignalTest : public ::testing::TestWithParam<std::tuple<Stage, int>> {
public:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", dir.path());
        environment.insert("XDG_STATE_HOME", dir.filePath("state"));
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        program.setProcessEnvironment(environment);
        program.setWorkingDirectory(dir.path());
    }
    void TearDown() override {
        // The folder made unwritable is the test's to remove.
        ::chmod(QFile::encodeName(dir.path()).constData(), 0700);
    }
    QString folder() const { return dir.filePath("state/zarvel/recovery"); }
    QString settings() const { return dir.filePath("brimola.ini"); }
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
    static bool waitFor(const std::function<bool()>& ready, int ms = 60000) {
        QDeadlineTimer deadline(ms);
        while (!ready()) {
            if (deadline.hasExpired()) return false;
            QThread::msleep(2);
        }
        return true;
    }
    // A line of /proc/PID/status, as "SigCgt:\t0000000000004a02".
    QByteArray status(const QByteArray& key) const {
        const QByteArray text = read(QStringLiteral("/proc/%1/status").arg(program.processId()));
        for (const QByteArray& line : text.split('\n'))
            if (line.startsWith(key + ':')) return line.mid(key.size() + 1).trimmed();
        return {};
    }
    // Whether the program catches the signal (its handler is in place).
    bool catches(int signal) const {
        bool ok = false;
        const quint64 caught = status("SigCgt").toULongLong(&ok, 16);
        return ok && (caught >> (signal - 1)) & 1;
    }
    // Whether the program's main thread waits in poll, as an event loop does with nothing to do.
    bool waitsInAnEventLoop() const {
        const QByteArray call =
            read(QStringLiteral("/proc/%1/syscall").arg(program.processId())).split(' ').value(0);
        bool ok = false;
        const long number = call.toLong(&ok);
        if (!ok) return false;
#ifdef SYS_poll
        if (number == SYS_poll) return true;
#endif
        return number == SYS_ppoll;
    }
    // Bytes the program has read so far (/proc/PID/io).
    qint64 readSoFar() const {
        const QByteArray text = read(QStringLiteral("/proc/%1/io").arg(program.processId()));
        for (const QByteArray& line : text.split('\n'))
            if (line.startsWith("rchar:")) return line.mid(6).trimmed().toLongLong();
        return 0;
    }
    // A start-up message waits for an answer: the main thread stays in its event loop (before
    // the window, the message's loop is the only one that waits).
    bool waitsForAnAnswer() {
        for (int i = 0; i < 15; ++i) {
            if (!waitsInAnEventLoop()) return false;
            QThread::msleep(20);
        }
        return true;
    }
    void endWithSignal(int signal) {
        ::kill(pid_t(program.processId()), signal);
        ASSERT_TRUE(program.waitForFinished(60000));
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
    }
    void runOnce() {
        const auto& [stage, signal] = GetParam();
        program.start(QStringLiteral(ZARVEL_PROGRAM), {});
        ASSERT_TRUE(program.waitForStarted());
        ASSERT_TRUE(waitFor([&] { return stage.reached(*this); })) << "the stage never came";
        endWithSignal(signal);
    }

    QTemporaryDir dir;
    QProcess program;
};

TEST_P(EndSignalTest, EndsWithStatusZeroWheneverItComes) {
    const auto& [stage, signal] = GetParam();
    if (stage.prepare) stage.prepare(*this);
    if (HasFatalFailure() || IsSkipped()) return;
    // A signal meant to come before the window may come after it on a busy machine: the start
    // is tried again until one came early.
    for (int attempt = 0;; ++attempt) {
        runOnce();
        if (HasFatalFailure() || !stage.early || stage.early(*this)) break;
        ASSERT_LT(attempt, 20) << "the signal never came before the window";
        QFile::remove(settings());
    }
    if (stage.check) stage.check(*this);
}

const QByteArray LeftCopy = "{\\rtf1 notes of a program that was killed\\par}";

// A session manager restarts the program with Qt's -session and the note that was open. Once
// for each signal: the start with the window up is the stage it belongs to.
TEST_P(EndSignalTest, StartsInARestoredSessionWithItsNote) {
    const auto& [stage, signal] = GetParam();
    if (std::string_view(stage.name) != "BeforeTheWindow") GTEST_SKIP() << "once per signal";
    write(dir.filePath("-note.rtf"), "{\\rtf1 restored\\par}");
    program.start(QStringLiteral(ZARVEL_PROGRAM),
                  {"-session", "10ab_20cd", "-style", "fusion", "--", dir.filePath("-note.rtf")});
    ASSERT_TRUE(program.waitForStarted());
    ASSERT_TRUE(waitFor([&] { return QFile::exists(dir.filePath("brimola.ini")); }));
    endWithSignal(signal);
    EXPECT_FALSE(program.readAllStandardError().contains("zarvel:"));
}

const Stage Stages[] = {
    {"BeforeTheWindow",
     {},
     // As soon as the handlers are in place, before the application and the window are made.
     [](EndSignalTest& t) { return t.catches(SIGTERM); },
     [](EndSignalTest& t) { EXPECT_FALSE(QFile::exists(t.folder())); },
     [](EndSignalTest& t) { return !QFile::exists(t.settings()); }},
    {"StartUpMessageOfASettingsFileThatIsAFifo",
     [](EndSignalTest& t) {
         ASSERT_EQ(::mkfifo(QFile::encodeName(t.settings()).constData(), 0600), 0);
     },
     [](EndSignalTest& t) { return t.waitsForAnAnswer(); },
     [](EndSignalTest& t) {
         struct stat status;
         ASSERT_EQ(::lstat(QFile::encodeName(t.settings()).constData(), &status), 0);
         EXPECT_TRUE(S_ISFIFO(status.st_mode)) << "left as it was";
     },
     {}},
    {"StartUpMessageOfASettingsFileLinkedToDevZero",
     [](EndSignalTest& t) { ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), t.settings())); },
     [](EndSignalTest& t) { return t.waitsForAnAnswer(); },
     [](EndSignalTest& t) {
         EXPECT_EQ(QFile::symLinkTarget(t.settings()), QStringLiteral("/dev/zero"));
     },
     {}},
    {"StartUpMessageOfAStartFolderThatCannotBeWritten",
     [](EndSignalTest& t) {
         // An ordinary user in a folder of root's, or the user in a folder made read-only.
         if (::geteuid() == 0) {
             ASSERT_EQ(::chmod(QFile::encodeName(t.dir.path()).constData(), 0755), 0);
             t.program.setChildProcessModifier([] {
                 if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)
                     ::_exit(99);
             });
         } else {
             ASSERT_EQ(::chmod(QFile::encodeName(t.dir.path()).constData(), 0555), 0);
         }
     },
     [](EndSignalTest& t) { return t.waitsForAnAnswer(); },
     [](EndSignalTest& t) { EXPECT_FALSE(QFile::exists(t.settings())); },
     {}},
    {"WithTheWindowUp",
     {},
     // The settings file is written as the window is built.
     [](EndSignalTest& t) { return QFile::exists(t.settings()); },
     [](EndSignalTest& t) {
         EXPECT_FALSE(
             QFile::exists(t.folder()) &&
             !QDir(t.folder()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
             << "notes never changed leave no copy and no lock";
     },
     {}},
    {"DuringTheRecoveryOffer",
     [](EndSignalTest& t) {
         QDir().mkpath(t.folder());
         ::chmod(QFile::encodeName(t.folder()).constData(), 0700);
         EndSignalTest::write(t.folder() + "/notes-1-gone.rtf", LeftCopy);
         EndSignalTest::write(t.folder() + "/notes-1-gone.json",
                              R"({"documentName": "untitled.rtf", "startFolder": "/", )"
                              R"("changed": "2026-01-02T03:04:05Z"})");
     },
     // The start takes the copy's lock while it asks whether to recover it.
     [](EndSignalTest& t) {
         const QByteArray pid = QByteArray::number(t.program.processId());
         return EndSignalTest::read(t.folder() + "/notes-1-gone.lock").startsWith(pid + '\n') &&
                t.waitsForAnAnswer();
     },
     [](EndSignalTest& t) {
         EXPECT_EQ(EndSignalTest::read(t.folder() + "/notes-1-gone.rtf"), LeftCopy)
             << "the copy waits for the next start";
         EXPECT_FALSE(QFile::exists(t.folder() + "/notes-1-gone.lock")) << "and nobody holds it";
     },
     {}},
    {"DuringTheLoadOfABigNote",
     [](EndSignalTest& t) {
         QByteArray big = "{\\rtf1\\ansi ";
         for (int i = 0; i < 200000; ++i)
             big += "Paragraph " + QByteArray::number(i) + " of a long note.\\par ";
         big += "}";
         EndSignalTest::write(t.dir.filePath("big.rtf"), big);
         EndSignalTest::write(t.settings(), "[Defaults]\nShowHints=0\nFilename=" +
                                                QFile::encodeName(t.dir.filePath("big.rtf")) +
                                                "\n");
     },
     // The note is read (the whole file, then put into the notes a step at a time).
     [](EndSignalTest& t) { return t.readSoFar() > QFileInfo(t.dir.filePath("big.rtf")).size(); },
     [](EndSignalTest& t) {
         QByteArray big = "{\\rtf1\\ansi ";
         for (int i = 0; i < 200000; ++i)
             big += "Paragraph " + QByteArray::number(i) + " of a long note.\\par ";
         big += "}";
         EXPECT_TRUE(EndSignalTest::read(t.dir.filePath("big.rtf")) == big)
             << "the note is untouched";
         EXPECT_FALSE(
             QFile::exists(t.folder()) &&
             !QDir(t.folder()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
             << "a note only loaded needs no copy";
     },
     {}},
};

INSTANTIATE_TEST_SUITE_P(Stages, EndSignalTest,
                         ::testing::Combine(::testing::ValuesIn(Stages),
                                            ::testing::Values(SIGTERM, SIGHUP, SIGINT)),
                         [](const ::testing::TestParamInfo<std::tuple<Stage, int>>& info) {
                             const int signal = std::get<1>(info.param);
                             return std::string(std::get<0>(info.param).name) +
                                    (signal == SIGTERM  ? "_SIGTERM"
                                     : signal == SIGHUP ? "_SIGHUP"
                                                        : "_SIGINT");
                         });

} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
