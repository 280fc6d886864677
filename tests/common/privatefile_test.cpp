// The files the program keeps for the user alone: where they live, and that only a regular file
// of their own name is read or written, never through a link, and what is written is 0600.
#include "common/privatefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Each test gets a fresh temporary folder and runs under umask 022, so a file made by write gets
// 0644 and a folder made with QDir gets 0755; any 0600 or 0700 seen later was set by the code
// under test.
class PrivateFileTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // umask hands back the mask in force, which TearDown puts back so tests outside this
        // fixture keep the process's own mask.
        previousMask = ::umask(022);
    }
    void TearDown() override { ::umask(previousMask); }

    QString path(const QString& name) const { return dir.filePath(name); }
    // A failed open fails the test but returns from this helper only; the calling test goes on.
    static void write(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        file.write(bytes);
    }
    // A file that cannot be opened reads as an empty array, so a missing file and an empty one
    // compare alike.
    static QByteArray read(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // lstat gives a link's own mode, not its target's; masking with 07777 drops the file-type
    // bits, so a regular 0100600 gives 0600, and a path that does not exist gives 0.
    static mode_t modeOf(const QString& path) {
        struct stat status;
        return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777
                                                                          : 0;
    }

    QTemporaryDir dir;
    mode_t previousMask = 022;
};

TEST_F(PrivateFileTest, TheStateFolderFollowsXdgStateHome) {
    // qgetenv gives an empty array both for an unset variable and for one set empty, so wasSet
    // records which of the two to restore at the end.
    const QByteArray saved = qgetenv("XDG_STATE_HOME");
    const bool wasSet = qEnvironmentVariableIsSet("XDG_STATE_HOME");
    qputenv("XDG_STATE_HOME", dir.path().toUtf8());
    EXPECT_EQ(stateFolder(), dir.path() + "/zarvel");
    // The base directory rules ignore a relative path, and an empty one.
    for (const char* ignored : {"relative/state", ""}) {
        qputenv("XDG_STATE_HOME", ignored);
        EXPECT_EQ(stateFolder(), QDir::homePath() + "/.local/state/zarvel") << ignored;
    }
    if (wasSet)
        qputenv("XDG_STATE_HOME", saved);
    else
        qunsetenv("XDG_STATE_HOME");
}

// A regular file, a link to it, a link to nothing, a FIFO and a folder are made side by side; only
// the regular file is read, and the link to it is refused like the rest, so a link is judged by
// itself, never by its target.
TEST_F(PrivateFileTest, ReadsOnlyARegularFileOfItsOwnName) {
    write(path("tape"), "lines\n");
    ASSERT_EQ(::symlink(QFile::encodeName(path("tape")).constData(),
                        QFile::encodeName(path("link")).constData()),
              0);
    ASSERT_EQ(::symlink("nowhere", QFile::encodeName(path("dangling")).constData()), 0);
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("fifo")).constData(), 0600), 0);
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
    const struct {
        const char* name;
        FileRead state;
        QByteArray bytes;
        const char* reason;
    } cases[] = {
        {"tape", FileRead::Read, "lines\n", ""},
        {"link", FileRead::NotRegular, {}, "Not a regular file"},
        {"dangling", FileRead::NotRegular, {}, "Not a regular file"},
        // Opening a FIFO would wait for a writer: it is never opened.
        {"fifo", FileRead::NotRegular, {}, "Not a regular file"},
        {"folder", FileRead::NotRegular, {}, "Is a directory"},
        {"missing", FileRead::Missing, {}, "No such file or directory"},
    };
    for (const auto& c : cases) {
        // The limit of 100 is above the six bytes of "lines\n", so no case may report truncation.
        const FileContents read = readPrivateFile(path(c.name), 100);
        EXPECT_EQ(read.state, c.state) << c.name;
        EXPECT_EQ(read.bytes, c.bytes) << c.name;
        EXPECT_EQ(read.reason, c.reason) << c.name;
        EXPECT_FALSE(read.truncated) << c.name;
    }
}

// Of 5000 bytes with a limit of 100 only the first 100 come back, marked truncated; a limit equal
// to the size is not truncation.
TEST_F(PrivateFileTest, ReadsNoMoreThanItsLimit) {
    write(path("big"), QByteArray(5000, 'x'));
    const FileContents read = readPrivateFile(path("big"), 100);
    EXPECT_EQ(read.state, FileRead::Read);
    EXPECT_TRUE(read.truncated);
    EXPECT_EQ(read.bytes, QByteArray(100, 'x'));
    EXPECT_FALSE(readPrivateFile(path("big"), 5000).truncated);
}

// Neither state nor state/zarvel exists yet: saving makes both as 0700 and the file as 0600, where
// the fixture's umask alone would give 0755 and 0644.
TEST_F(PrivateFileTest, WritesTheUsersOwnFileInTheUsersOwnFolders) {
    const QString file = path("state/zarvel/tape");
    const SaveResult saved = savePrivateFile(file, "one\n");
    // The streamed reason is evaluated only when the assertion fails, that is when failure is set,
    // so it is never dereferenced empty.
    ASSERT_FALSE(saved.failure) << saved.failure->reason.toStdString();
    EXPECT_EQ(read(file), "one\n");
    EXPECT_EQ(modeOf(file), 0600u);
    EXPECT_EQ(modeOf(path("state/zarvel")), 0700u);
    EXPECT_EQ(modeOf(path("state")), 0700u);

    // A file someone opened up is closed again by the next write.
    ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), 0644), 0);
    ASSERT_FALSE(savePrivateFile(file, "two\n").failure);
    EXPECT_EQ(read(file), "two\n");
    EXPECT_EQ(modeOf(file), 0600u);
}

// Each name is refused at the Create step and nothing is written: the link's target keeps its
// bytes and the 0644 that write gave it, the dangling link's target is never created, and the link
// still points where it did.
TEST_F(PrivateFileTest, WritesNothingThroughALinkOrIntoAnythingElse) {
    write(path("elsewhere"), "not ours\n");
    ASSERT_EQ(::symlink(QFile::encodeName(path("elsewhere")).constData(),
                        QFile::encodeName(path("link")).constData()),
              0);
    ASSERT_EQ(::symlink(QFile::encodeName(path("created-through-link")).constData(),
                        QFile::encodeName(path("dangling")).constData()),
              0);
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("fifo")).constData(), 0600), 0);
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
    const struct {
        const char* name;
        const char* reason;
    } cases[] = {
        {"link", "Not a regular file"},
        {"dangling", "Not a regular file"},
        {"fifo", "Not a regular file"},
        {"folder", "Is a directory"},
    };
    for (const auto& c : cases) {
        const SaveResult saved = savePrivateFile(path(c.name), "tape\n");
        ASSERT_TRUE(saved.failure) << c.name;
        EXPECT_EQ(saved.failure->step, SaveFailure::Create) << c.name;
        EXPECT_EQ(saved.failure->reason, c.reason) << c.name;
    }
    EXPECT_EQ(read(path("elsewhere")), "not ours\n");
    EXPECT_EQ(modeOf(path("elsewhere")), 0644u);
    EXPECT_FALSE(QFile::exists(path("created-through-link")));
    EXPECT_EQ(QFileInfo(path("link")).symLinkTarget(), path("elsewhere"));

    // A folder that cannot be made (its parent is a regular file) is the system's reason.
    const SaveResult saved = savePrivateFile(path("elsewhere/zarvel/tape"), "tape\n");
    // The parent elsewhere is a regular file, so making elsewhere/zarvel fails, and the reason is
    // the system's text for that error.
    ASSERT_TRUE(saved.failure);
    EXPECT_EQ(saved.failure->reason, "Not a directory");
}

} // namespace
