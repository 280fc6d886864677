// The installed program's command line, run as a user runs it: a separate process in a fresh
// temporary directory that is also its HOME, with no display to show a window on.
#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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
        ProgramCase{
            "TwoFiles",
            {"a.rtf", "b.rtf"},
            2,
            "zarvel: more than one file named (usage: zarvel [--help] [--version] [FILE])"}),
    [](const ::testing::TestParamInfo<ProgramCase>& info) { return std::string(info.param.name); });

} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
