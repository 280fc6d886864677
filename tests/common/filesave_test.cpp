// Saving a file: which way the bytes go, what a failure leaves behind, on a disk that fills up
// (a stand-in, and a real small file system where one can be mounted). Every file lives in a
// fresh temporary folder, and every check reads the whole file back.
#include "common/filesave.h"
#include "tests/common/savetesting.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <functional>
#include <sched.h>
#include <set>
#include <string>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace savetesting;

namespace {

// Numbered lines cut at size: a copy that is shifted, cut short or mixed with another shows.
QByteArray pattern(qsizetype size, char tag) {
    QByteArray bytes;
    for (int line = 0; bytes.size() < size; ++line)
        bytes += tag + QByteArray::number(line).rightJustified(7, '0') + '\n';
    bytes.truncate(size);
    return bytes;
}

// "same", or where the file parts from what was expected.
std::string compared(const QByteArray& got, const QByteArray& expected) {
    if (got == expected) return "same";
    qsizetype at = 0;
    while (at < got.size() && at < expected.size() && got[at] == expected[at])
        ++at;
    return "differs from byte " + std::to_string(at) + " (" + std::to_string(got.size()) +
           " bytes, " + std::to_string(expected.size()) + " expected)";
}

std::string outcome(const SaveResult& result) {
    if (!result.failure) return result.inPlace ? "in place" : "new file";
    return (result.failure->step == SaveFailure::Create ? "create: " : "write: ") +
           result.failure->reason.toStdString();
}

// A modification time long past, which any write would change.
constexpr timespec OldTime = {978307200, 0};

void setOldTime(const QString& path) {
    const timespec times[2] = {OldTime, OldTime};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
}

bool hasOldTime(const QString& path) {
    const struct stat status = statusOf(path);
    return status.st_mtim.tv_sec == OldTime.tv_sec && status.st_mtim.tv_nsec == OldTime.tv_nsec;
}

bool link(const QString& from, const QString& to) {
    return ::link(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

// Public, so that the lambdas of the tables can lay out the folder.
class SaveFileTest : public testing::Test {
public:
    QString path(const QString& name) const { return dir.filePath(name); }
    void clear() const {
        for (const QString& name : entriesOf(dir.path())) {
            QFile::remove(path(name));
            QDir(path(name)).removeRecursively();
        }
    }

    QTemporaryDir dir;
    const QByteArray old = pattern(1000, 'o');
};

// The two ways a save can go: a new file renamed over the old one, or, for a file with a second
// hard link, in place, where only the growth takes room.
struct Way {
    const char* name;
    bool secondLink;
};
const Way Ways[] = {{"new file", false}, {"in place", true}};

// Every size around 16 KiB, the most a buffered writer holds back before it writes, on a disk
// that is full at every point of the write: the save fails and the file keeps every old byte,
// or it succeeds with every new one; no temporary file stays behind.
TEST_F(SaveFileTest, AFullDiskFailsTheSaveAndLeavesTheFileAsItWas) {
    for (const Way& way : Ways)
        for (const qsizetype size : {4095, 4096, 16383, 16384, 16385, 40000}) {
            const std::set<qint64> rooms = {0,     1,     4095,        4096,     8192, 16383,
                                            16384, 16385, size - 1000, size - 1, size};
            for (const qint64 room : rooms) {
                SCOPED_TRACE(std::string(way.name) + ", " + std::to_string(size) + " bytes, room " +
                             std::to_string(room));
                clear();
                put(path("note"), old);
                QStringList names = {"note"};
                if (way.secondLink) {
                    ASSERT_TRUE(link(path("note"), path("other")));
                    names << "other";
                }
                setOldTime(path("note"));
                const QByteArray bytes = pattern(size, 'n');
                const bool fits = room >= (way.secondLink ? size - old.size() : size);
                FullDisk disk(room);
                UseSaveDisk use(disk);
                const SaveResult saved = saveFile(path("note"), bytes);
                EXPECT_EQ(outcome(saved), fits ? way.name : "write: No space left on device");
                for (const QString& name : names)
                    EXPECT_EQ(compared(bytesOf(path(name)), fits ? bytes : old), "same")
                        << name.toStdString();
                EXPECT_EQ(entriesOf(dir.path()), names);
                EXPECT_TRUE(fits || hasOldTime(path("note"))) << "not a byte was written";
            }
        }
}

TEST_F(SaveFileTest, ASyncThatFailsFailsTheSave) {
    for (const Way& way : Ways) {
        SCOPED_TRACE(way.name);
        clear();
        put(path("note"), old);
        if (way.secondLink) {
            ASSERT_TRUE(link(path("note"), path("other")));
        }
        FailingSync disk;
        UseSaveDisk use(disk);
        EXPECT_EQ(outcome(saveFile(path("note"), pattern(20000, 'n'))),
                  "write: Input/output error");
        EXPECT_EQ(compared(bytesOf(path("note")), old), "same");
        EXPECT_EQ(entriesOf(dir.path()).size(), way.secondLink ? 2 : 1);
    }
}

// A tmpfs of the given size mounted on a folder, in a mount namespace of the process's own so
// that it goes with the process however the test ends. Needs the right to mount.
class SmallFileSystem {
public:
    SmallFileSystem(const QString& folder, qint64 size) : folder_(QFile::encodeName(folder)) {
        const QByteArray options = "size=" + QByteArray::number(size) + ",mode=0755";
        if (::unshare(CLONE_NEWNS) != 0)
            refused_ = std::string("unshare: ") + ::strerror(errno);
        else if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            refused_ = std::string("making the mounts private: ") + ::strerror(errno);
        else if (::mount("zarvel-test", folder_.constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                         options.constData()) != 0)
            refused_ = std::string("mount: ") + ::strerror(errno);
    }
    ~SmallFileSystem() {
        if (refused_.empty()) ::umount2(folder_.constData(), MNT_DETACH);
    }
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    const std::string& refused() const { return refused_; }

private:
    QByteArray folder_;
    std::string refused_;
};

// What the stand-in disk above models, on a real file system filled to the brim, or but for four
// pages: a new file fits when its pages do; in place, when the pages it grows by do.
TEST_F(SaveFileTest, ARealFullFileSystemFailsTheSaveAndLeavesTheFileAsItWas) {
    const QString small = path("small");
    ASSERT_TRUE(QDir().mkdir(small));
    SmallFileSystem fileSystem(small, 64 * 1024);
    if (!fileSystem.refused().empty())
        GTEST_SKIP() << "no tmpfs can be mounted here (" << fileSystem.refused()
                     << "); AFullDiskFailsTheSaveAndLeavesTheFileAsItWas covers the full disk";
    const QString note = small + "/note", other = small + "/other", filler = small + "/filler";
    const qint64 page = ::sysconf(_SC_PAGESIZE);
    const auto pages = [page](qint64 bytes) { return (bytes + page - 1) / page; };

    for (const qint64 freePages : {0, 4})
        for (const Way& way : Ways)
            for (const qint64 size :
                 {qint64(1), page, 4 * page - 1, 4 * page, 4 * page + 1, 5 * page, 5 * page + 1}) {
                SCOPED_TRACE(std::string(way.name) + ", " + std::to_string(size) + " bytes, " +
                             std::to_string(freePages) + " pages free");
                for (const QString& name : entriesOf(small))
                    QFile::remove(small + '/' + name);
                put(note, old);
                QStringList names = {"filler", "note"};
                if (way.secondLink) {
                    ASSERT_TRUE(link(note, other));
                    names << "other";
                }
                // Fill the file system, then give back the free pages.
                const int fd = ::open(QFile::encodeName(filler).constData(),
                                      O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
                ASSERT_GE(fd, 0);
                const QByteArray chunk(page, 'f');
                while (::write(fd, chunk.constData(), chunk.size()) > 0) {
                }
                struct stat status;
                ASSERT_EQ(::fstat(fd, &status), 0);
                ASSERT_EQ(::ftruncate(fd, (pages(status.st_blocks * 512) - freePages) * page), 0);
                ::close(fd);
                struct statvfs space;
                ASSERT_EQ(::statvfs(QFile::encodeName(small).constData(), &space), 0);
                ASSERT_EQ(qint64(space.f_bavail) * qint64(space.f_frsize), freePages * page);

                setOldTime(note);
                const QByteArray bytes = pattern(size, 'n');
                const bool fits =
                    pages(size) - (way.secondLink ? pages(old.size()) : 0) <= freePages;
                const SaveResult saved = saveFile(note, bytes);
                EXPECT_EQ(outcome(saved), fits ? way.name : "write: No space left on device");
                EXPECT_EQ(compared(bytesOf(note), fits ? bytes : old), "same");
                EXPECT_TRUE(fits || hasOldTime(note)) << "not a byte was written";
                if (way.secondLink) {
                    EXPECT_EQ(compared(bytesOf(other), fits ? bytes : old), "same");
                }
                EXPECT_EQ(entriesOf(small), names);
            }
}

// A link stays a link and the file it leads to gets the bytes; a file with another hard link is
// written in place, so that both names show the new bytes.
TEST_F(SaveFileTest, TheFileBehindEveryNameGetsTheBytes) {
    const struct {
        const char* name;
        std::function<bool(SaveFileTest&)> make; // lays out the folder; "note" is saved
        QString target;                          // the file that must hold the new bytes
        QStringList links;                       // names that must stay symbolic links
        QString hardLink;                        // a second name of the target, if any
    } cases[] = {
        {"link",
         [](SaveFileTest& t) { return QFile::link(t.path("file"), t.path("note")); },
         "file",
         {"note"},
         {}},
        {"chain of links",
         [](SaveFileTest& t) {
             return QFile::link(t.path("file"), t.path("middle")) &&
                    QFile::link(t.path("middle"), t.path("note"));
         },
         "file",
         {"note", "middle"},
         {}},
        {"relative link into another folder",
         [](SaveFileTest& t) {
             return QDir(t.dir.path()).mkdir("sub") &&
                    ::symlink("sub/file", QFile::encodeName(t.path("note")).constData()) == 0;
         },
         "sub/file",
         {"note"},
         {}},
        {"link that leads nowhere",
         [](SaveFileTest& t) {
             QFile::remove(t.path("file"));
             return QFile::link(t.path("file"), t.path("note"));
         },
         "file",
         {"note"},
         {}},
        {"two hard links",
         [](SaveFileTest& t) {
             return QFile::rename(t.path("file"), t.path("note")) &&
                    link(t.path("note"), t.path("second"));
         },
         "note",
         {},
         "second"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        clear();
        put(path("file"), old);
        ASSERT_TRUE(c.make(*this));
        const struct stat before = statusOf(path(c.target));
        const QByteArray bytes = pattern(3000, 'n');
        EXPECT_EQ(outcome(saveFile(path("note"), bytes)),
                  c.hardLink.isEmpty() ? "new file" : "in place");
        EXPECT_EQ(compared(bytesOf(path(c.target)), bytes), "same");
        for (const QString& name : c.links)
            EXPECT_TRUE(S_ISLNK(statusOf(path(name)).st_mode)) << name.toStdString();
        if (!c.hardLink.isEmpty()) {
            EXPECT_EQ(compared(bytesOf(path(c.hardLink)), bytes), "same");
            EXPECT_EQ(statusOf(path(c.target)).st_ino, before.st_ino);
            EXPECT_EQ(statusOf(path(c.target)).st_nlink, 2u);
        }
    }
}

// Nothing but a regular file is replaced, and the message gives the system's reason.
TEST_F(SaveFileTest, OnlyARegularFileIsReplaced) {
    const struct {
        const char* name;
        std::function<bool(SaveFileTest&)> make;
        QString saved;
        const char* outcome;
    } cases[] = {
        {"folder", [](SaveFileTest& t) { return QDir(t.dir.path()).mkdir("note"); }, "note",
         "create: Is a directory"},
        {"FIFO",
         [](SaveFileTest& t) {
             return ::mkfifo(QFile::encodeName(t.path("note")).constData(), 0600) == 0;
         },
         "note", "create: Not a regular file"},
        {"link to a device",
         [](SaveFileTest& t) { return QFile::link("/dev/null", t.path("note")); }, "note",
         "create: Not a regular file"},
        {"folder that is a file",
         [](SaveFileTest& t) {
             put(t.path("x"), "x");
             return true;
         },
         "x/note", "create: Not a directory"},
        {"missing folder", [](SaveFileTest&) { return true; }, "missing/note",
         "create: No such file or directory"},
        {"links in a loop",
         [](SaveFileTest& t) {
             return QFile::link(t.path("loop"), t.path("note")) &&
                    QFile::link(t.path("note"), t.path("loop"));
         },
         "note", "create: Too many levels of symbolic links"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        clear();
        ASSERT_TRUE(c.make(*this));
        const QStringList before = entriesOf(dir.path());
        const mode_t kind = statusOf(path(c.saved)).st_mode & S_IFMT;
        EXPECT_EQ(outcome(saveFile(path(c.saved), old)), c.outcome);
        EXPECT_EQ(entriesOf(dir.path()), before);
        EXPECT_EQ(statusOf(path(c.saved)).st_mode & S_IFMT, kind);
    }
    struct stat null;
    ASSERT_EQ(::stat("/dev/null", &null), 0);
    EXPECT_TRUE(S_ISCHR(null.st_mode));
}

// The new file that takes the old one's place takes its mode too, and its owner and group where
// the process may give them (as root: always). A new file gets 0666 less the umask.
TEST_F(SaveFileTest, ANewFileKeepsTheModeAndOwnerOfTheOldOne) {
    const bool root = ::geteuid() == 0;
    const uid_t me = ::geteuid();
    const gid_t myGroup = ::getegid();
    const struct {
        mode_t mode;
        uid_t owner;
        gid_t group;
    } cases[] = {
        {0600, me, myGroup}, {0644, me, myGroup},    {0444, me, myGroup},
        {0755, me, myGroup}, {02750, me, myGroup},   {0600, 65534, 65534},
        {0640, me, 65534},   {0604, 65534, myGroup}, {04755, 65534, 65534},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode) + " owner " + std::to_string(c.owner) + ":" +
                     std::to_string(c.group));
        if (!root && (c.owner != me || c.group != myGroup)) continue;
        clear();
        const QByteArray name = QFile::encodeName(path("note"));
        put(path("note"), old);
        ASSERT_EQ(::chown(name.constData(), c.owner, c.group), 0);
        ASSERT_EQ(::chmod(name.constData(), c.mode), 0);
        const ino_t before = statusOf(path("note")).st_ino;
        EXPECT_EQ(outcome(saveFile(path("note"), pattern(5000, 'n'))), "new file");
        const struct stat after = statusOf(path("note"));
        EXPECT_NE(after.st_ino, before);
        EXPECT_EQ(after.st_mode & 07777, c.mode);
        EXPECT_EQ(after.st_uid, c.owner);
        EXPECT_EQ(after.st_gid, c.group);
    }
    for (const mode_t mask : {022, 077, 0}) {
        clear();
        const mode_t previous = ::umask(mask);
        EXPECT_EQ(outcome(saveFile(path("new"), old)), "new file");
        ::umask(previous);
        EXPECT_EQ(statusOf(path("new")).st_mode & 07777, mode_t(0666 & ~mask)) << mask;
        EXPECT_EQ(compared(bytesOf(path("new")), old), "same");
    }
    if (!root) GTEST_SKIP() << "not root: only the modes of own files were checked";
}

// As an ordinary user: a file that may be written is saved also where the folder takes no new
// file (in place then), and one that may not be written is left as it was.
TEST_F(SaveFileTest, AnOrdinaryUserSavesWhatTheyMayWrite) {
    // Root lays out the folders and files; not run as root, the user's own stand in for root's
    // where that changes nothing, and the cases that need another's file are left out.
    const bool root = ::geteuid() == 0;
    const uid_t user = AsOrdinaryUser::uid();
    const gid_t group = AsOrdinaryUser::gid();
    ASSERT_TRUE(openToOthers(dir.path()));
    const struct {
        const char* name;
        mode_t folderMode;
        uid_t folderOwner; // 0: root's
        bool fileThere;
        mode_t fileMode;
        uid_t fileOwner; // 0: root's
        qsizetype size;
        const char* outcome;
    } cases[] = {
        {"read-only folder, own file", 0555, 0, true, 0644, user, 3000, "in place"},
        {"read-only folder, own file grows", 0555, 0, true, 0644, user, 100000, "in place"},
        {"read-only folder, own file shrinks", 0555, 0, true, 0644, user, 10, "in place"},
        {"read-only folder, own read-only file", 0555, 0, true, 0444, user, 3000,
         "create: Permission denied"},
        {"read-only folder, another's file", 0555, 0, true, 0644, 0, 3000,
         "create: Permission denied"},
        {"read-only folder, no file", 0555, 0, false, 0, 0, 3000, "create: Permission denied"},
        {"own folder, own file", 0755, user, true, 0644, user, 3000, "new file"},
        {"shared folder with the sticky bit, another's writable file", 01777, 0, true, 0666, 0,
         3000, "in place"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const bool another = c.fileThere && c.fileOwner == 0;
        if (!root && (another || c.folderMode & S_ISVTX)) continue;
        const uid_t folderOwner = c.folderOwner == 0 && !root ? user : c.folderOwner;
        const QString folder = path("folder");
        QDir(folder).removeRecursively();
        ASSERT_TRUE(QDir().mkdir(folder));
        const QString note = folder + "/note";
        const QByteArray noteName = QFile::encodeName(note);
        if (c.fileThere) {
            put(note, old);
            ASSERT_EQ(::chown(noteName.constData(), c.fileOwner, c.fileOwner ? group : 0), 0);
            ASSERT_EQ(::chmod(noteName.constData(), c.fileMode), 0);
        }
        const QByteArray folderName = QFile::encodeName(folder);
        ASSERT_EQ(::chown(folderName.constData(), folderOwner, folderOwner ? group : 0), 0);
        ASSERT_EQ(::chmod(folderName.constData(), c.folderMode), 0);
        const struct stat before = statusOf(note);
        const QByteArray bytes = pattern(c.size, 'n');
        SaveResult saved;
        {
            AsOrdinaryUser ordinary;
            if (!ordinary.refused().empty()) GTEST_SKIP() << ordinary.refused();
            if (::access(QFile::encodeName(dir.path()).constData(), X_OK) != 0)
                GTEST_SKIP() << "an ordinary user cannot reach " << dir.path().toStdString();
            saved = saveFile(note, bytes);
        }
        EXPECT_EQ(outcome(saved), c.outcome);
        const bool written = !saved.failure;
        const QByteArray expected = written ? bytes : c.fileThere ? old : QByteArray("(no file)");
        EXPECT_EQ(compared(bytesOf(note), expected), "same");
        EXPECT_EQ(entriesOf(folder), c.fileThere || written ? QStringList{"note"} : QStringList{});
        if (saved.inPlace) {
            const struct stat after = statusOf(note);
            EXPECT_EQ(after.st_ino, before.st_ino);
            EXPECT_EQ(after.st_uid, before.st_uid);
            EXPECT_EQ(after.st_mode, before.st_mode);
        }
        ::chmod(folderName.constData(), 0755);
    }
}

// The save into a folder open as a descriptor (the recovery copies): always a new file renamed
// into place, exactly the mode asked for whatever the umask, and nothing at the name ever
// followed or written into: a link (to a file of the user's, to /dev/zero), a FIFO, a file with
// a second hard link are replaced; only a folder is refused.
TEST_F(SaveFileTest, IntoAnOpenFolderNothingAtTheNameIsFollowed) {
    const QByteArray bytes = pattern(5000, 'n');
    const struct {
        const char* name;
        std::function<void(SaveFileTest&)> plant;
        std::string outcome;
    } cases[] = {
        {"nothing there", [](SaveFileTest&) {}, "new file"},
        {"a file", [](SaveFileTest& t) { put(t.path("copy"), t.old); }, "new file"},
        {"a link to a file of the user's",
         [](SaveFileTest& t) {
             ASSERT_EQ(::symlink(QFile::encodeName(t.path("victim")).constData(),
                                 QFile::encodeName(t.path("copy")).constData()),
                       0);
         },
         "new file"},
        {"a link to /dev/zero",
         [](SaveFileTest& t) {
             ASSERT_EQ(::symlink("/dev/zero", QFile::encodeName(t.path("copy")).constData()), 0);
         },
         "new file"},
        {"a FIFO",
         [](SaveFileTest& t) {
             ASSERT_EQ(::mkfifo(QFile::encodeName(t.path("copy")).constData(), 0600), 0);
         },
         "new file"},
        {"a second hard link",
         [](SaveFileTest& t) { ASSERT_TRUE(link(t.path("victim"), t.path("copy"))); }, "new file"},
        {"a folder", [](SaveFileTest& t) { ASSERT_TRUE(QDir().mkdir(t.path("copy"))); },
         "create: Is a directory"},
    };
    const mode_t umask = ::umask(0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        clear();
        put(path("victim"), old);
        ASSERT_EQ(::chmod(QFile::encodeName(path("victim")).constData(), 0644), 0);
        c.plant(*this);
        const int folder =
            ::open(QFile::encodeName(dir.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ASSERT_GE(folder, 0);
        EXPECT_EQ(outcome(saveFileAt(folder, "copy", bytes, 0600)), c.outcome);
        ::close(folder);
        EXPECT_EQ(compared(bytesOf(path("victim")), old), "same") << "the file behind it";
        EXPECT_EQ(statusOf(path("victim")).st_mode & 07777, 0644u);
        if (c.outcome == "new file") {
            const struct stat status = statusOf(path("copy"));
            EXPECT_TRUE(S_ISREG(status.st_mode));
            EXPECT_EQ(status.st_mode & 07777, 0600u);
            EXPECT_EQ(status.st_nlink, 1u);
            EXPECT_EQ(compared(bytesOf(path("copy")), bytes), "same");
        }
        EXPECT_EQ(entriesOf(dir.path()).size(), 2u) << "no temporary file stays";
    }
    ::umask(umask);
}

// A sync that fails, or a disk that fills up, fails the save into an open folder too, with the
// old file whole and nothing left behind; and a program killed at any moment of such saves leaves
// the old file or the new one, whole.
TEST_F(SaveFileTest, IntoAnOpenFolderAFailureOrAKillLeavesTheOldFileWhole) {
    const int folder =
        ::open(QFile::encodeName(dir.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(folder, 0);
    put(path("copy"), old);
    {
        FailingSync disk;
        UseSaveDisk use(disk);
        EXPECT_EQ(outcome(saveFileAt(folder, "copy", pattern(20000, 'n'))),
                  "write: Input/output error");
    }
    {
        FullDisk disk(3000);
        UseSaveDisk use(disk);
        EXPECT_EQ(outcome(saveFileAt(folder, "copy", pattern(20000, 'n'))),
                  "write: No space left on device");
    }
    EXPECT_EQ(compared(bytesOf(path("copy")), old), "same");
    EXPECT_EQ(entriesOf(dir.path()), QStringList{"copy"});

    const QByteArray first(3 << 20, 'a'), second(5 << 20, 'b');
    ASSERT_FALSE(saveFileAt(folder, "copy", first).failure);
    for (int round = 0; round < 6; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int i = 0;; ++i)
                static_cast<void>(saveFileAt(folder, "copy", i % 2 ? first : second));
        }
        ::usleep(useconds_t(20000 + round * 37000));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        const QByteArray left = bytesOf(path("copy"));
        EXPECT_TRUE(left == first || left == second) << "round " << round << ": " << left.size();
    }
    ::close(folder);
}

} // namespace
