// The recovery copy without the window: its life beside the document's commands, what it holds,
// also while a big paste goes on, the copies a start finds, and a folder that cannot be written.
// Everything lives in a fresh temporary directory that stands for $XDG_STATE_HOME.
#include "common/filesave.h"
#include "rtf/rtf.h"
#include "scratchpad/bignotes.h"
#include "scratchpad/document.h"
#include "scratchpad/notesedit.h"
#include "scratchpad/recovery.h"
#include "tests/common/savetesting.h"
#include "tests/support/scripteddialogs.h"
#include "widgets/dialogs.h"

#include <QClipboard>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QLockFile>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <map>
#include <ostream>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace {

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

// A note with every format the notes keep: faces, sizes, colours, bold, italic, underline,
// strike-out, the alignments and bullets.
const QByteArray FormattedNote =
    "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\froman Times New Roman;}{\\f1\\fswiss Arial;}"
    "{\\f2\\fmodern\\fprq1 Courier "
    "New;}}{\\colortbl;\\red200\\green0\\blue0;\\red0\\green0\\blue0;}"
    "\\pard\\qc\\f1\\fs28 {\\b Title} {\\i in italics} {\\ul under}{\\strike struck}\\par"
    "\\pard\\qr\\f0\\fs20 {\\cf1 red} {\\cf2 black} auto \\u8364? \\'e9\\par"
    "\\pard\\qj\\f2\\fs17 justified, fixed pitch\\par"
    "{\\pntext\\'95\\tab}{\\*\\pn\\pnlvlblt{\\pntxtb\\'95}}\\pard\\fi-360\\li720 a bullet\\par"
    "{\\pntext\\'95\\tab}{\\*\\pn\\pnlvlblt{\\pntxtb\\'95}}\\pard\\fi-360\\li720 another\\par"
    "\\pard\\ql\\b\\fs40\\par}";

class RecoveryTest : public testing::Test {
public:
    QString folder() const { return dir.filePath(QStringLiteral("state/zarvel/recovery")); }
    QStringList files() const {
        return QDir(folder()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }
    QString path(const QString& name) const { return dir.filePath(name); }
    // What the timers do, and then the wait until the copy is on disk or given up.
    void copyNow() {
        recovery.startWrite();
        EXPECT_TRUE(QTest::qWaitFor([this] { return !recovery.writing(); }, 30000));
        recovery.waitForWrite();
    }
    void type(const QString& text) {
        QTextCursor cursor = editor.textCursor();
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(text);
    }
    // The notes as the copy holds them, written again the way the editor's notes are.
    static QByteArray copyOfNotes(const QString& copy) {
        QTextDocument back;
        rtf::loadDocument(copy, back);
        return rtf::writeRtf(back);
    }
    QString named(const QString& name, const QByteArray& rtf) {
        writeAll(path(name), rtf);
        document.load(path(name));
        return path(name);
    }

    QTemporaryDir dir;
    NotesEdit editor;
    ScriptedDialogs dialogs;
    ScratchpadDocument document{editor, dialogs, [](const QString&) {}};
    RecoveryCopy recovery{editor, dialogs, folder(), [this] {
                              return recovery::Record{document.DocumentName, dir.path(),
                                                      QDateTime::currentDateTimeUtc(),
                                                      document.fileIdentity()};
                          }};
};

struct LifeCase {
    const char* name;
    std::function<void(RecoveryTest&)> after; // what happens once the copy is written
    bool kept;
};

// A copy exists exactly while the notes hold changes no file has: written after a change, and
// removed by every command that leaves the notes without unsaved changes.
TEST_F(RecoveryTest, TheCopyLivesWhileTheNotesHoldUnsavedChanges) {
    const LifeCase cases[] = {
        {"typing goes on", [](RecoveryTest&) {}, true},
        {"Save", [](RecoveryTest& t) { EXPECT_TRUE(t.document.save()); }, false},
        {"Close", [](RecoveryTest& t) { t.document.close(); }, false},
        {"undone back to the file", [](RecoveryTest& t) { t.editor.document()->undo(); }, false},
        {"another file opened",
         [](RecoveryTest& t) { t.document.load(t.named("other.rtf", "{\\rtf1 other}")); }, false},
        {"the changes let go (No to the close question)",
         [](RecoveryTest& t) { t.recovery.discard(); }, false},
    };
    for (const LifeCase& c : cases) {
        SCOPED_TRACE(c.name);
        named(QStringLiteral("notes.rtf"), FormattedNote);
        copyNow();
        EXPECT_TRUE(files().isEmpty()) << "notes never changed get no copy";

        type(QStringLiteral(" typed"));
        EXPECT_TRUE(recovery.pending());
        copyNow();
        ASSERT_EQ(files().size(), 3) << files().join(' ').toStdString();
        EXPECT_TRUE(recovery.hasCopy());
        EXPECT_EQ(copyOfNotes(recovery.copyPath()), rtf::writeRtf(*editor.document()));

        c.after(*this);
        recovery.waitForWrite();
        EXPECT_EQ(!files().isEmpty(), c.kept) << files().join(' ').toStdString();
        if (c.kept) {
            type(QStringLiteral(" more"));
            copyNow();
            EXPECT_EQ(copyOfNotes(recovery.copyPath()), rtf::writeRtf(*editor.document()))
                << "the copy follows every change";
        }
        document.close();
    }
}

// The copy holds every format of the notes, and its record what the notes were called, where
// the program started and which file they came from. Folder and files are the owner's only.
TEST_F(RecoveryTest, TheCopyHoldsEveryFormatAndItsRecordTheNotesName) {
    const QString file = named(QStringLiteral("notes.rtf"), FormattedNote);
    QTextCursor cursor(editor.document());
    cursor.setPosition(3);
    QTextCharFormat green;
    green.setForeground(QColor(0, 128, 0));
    cursor.insertText(QStringLiteral("inserted"), green);
    copyNow();
    EXPECT_EQ(copyOfNotes(recovery.copyPath()), rtf::writeRtf(*editor.document()));

    std::optional<recovery::Orphan> none = recovery::newestOrphan(folder());
    EXPECT_FALSE(none) << "a running program's copy is no orphan";

    const std::optional<recovery::Record> record = recovery::parseRecord(
        readAll(recovery.copyPath().replace(QStringLiteral(".rtf"), QStringLiteral(".json"))));
    ASSERT_TRUE(record);
    EXPECT_EQ(record->documentName, file);
    EXPECT_EQ(record->startFolder, dir.path());
    EXPECT_EQ(record->file, identityOf(file));
    EXPECT_LE(record->changed.secsTo(QDateTime::currentDateTimeUtc()), 60);
    EXPECT_EQ(recovery::parseRecord(recovery::recordText(*record)), record);

    struct stat status;
    ASSERT_EQ(::stat(QFile::encodeName(folder()).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0700u);
    for (const QString& name : files()) {
        ASSERT_EQ(::stat(QFile::encodeName(QDir(folder()).filePath(name)).constData(), &status), 0);
        EXPECT_EQ(status.st_mode & 0777, 0600u) << name.toStdString();
    }
}

// A note still loading is copied only once it is whole, with the changes made meanwhile.
TEST_F(RecoveryTest, ALoadInProgressIsCopiedOnlyWhenWhole) {
    QByteArray big = "{\\rtf1\\ansi ";
    for (int i = 0; i < 20000; ++i)
        big += "Paragraph " + QByteArray::number(i) + " of a long note.\\par ";
    big += "}";
    writeAll(path("big.rtf"), big);
    // Recovered notes are shown modified from the start.
    document.recover(path("big.rtf"), path("big.rtf"), std::nullopt);
    ASSERT_TRUE(editor.isLoading());
    recovery.startWrite();
    QCoreApplication::processEvents();
    EXPECT_TRUE(files().isEmpty());
    editor.finishLoading();
    copyNow();
    ASSERT_FALSE(files().isEmpty());
    QTextDocument back;
    rtf::loadDocument(recovery.copyPath(), back);
    EXPECT_EQ(back.blockCount(), editor.document()->blockCount());
    EXPECT_GE(back.blockCount(), 20000);
    EXPECT_EQ(back.toPlainText(), editor.toPlainText());
}

// What a big paste meets: the timers' write, or an end of the program (writeNow), asked whenever
// the paste lets events run; with or without a copy of the notes before it.
struct MidPaste {
    const char* name;
    bool copiedBefore;
    bool endAsked;
};

void PrintTo(const MidPaste& c, std::ostream* out) {
    *out << c.name;
}

class BigPasteTest : public RecoveryTest, public testing::WithParamInterface<MidPaste> {};

// A copy written while a big paste goes on is always a whole version of the notes: as they were
// before the paste or with all of it, never with part of it. The timers' write waits for the
// paste's end; an end asked for meanwhile writes the whole note as soon as the paste has ended,
// before any event. The paste is one undo step.
TEST_P(BigPasteTest, TheCopyHoldsTheNotesBeforeOrAfterThePasteNeverPartOfIt) {
    const MidPaste& c = GetParam();
    type(QStringLiteral("notes typed before the paste"));
    if (c.copiedBefore) {
        copyNow();
        ASSERT_TRUE(recovery.hasCopy());
    }
    const QString textBefore = editor.toPlainText();
    const QByteArray before = rtf::writeRtf(editor.notes());

    // The length of the notes as their changes tell it.
    int toldLength = editor.notes().characterCount();
    // However fast the machine, each step of the paste takes long enough to be told of.
    bool first = true;
    QObject::connect(editor.document(), &QTextDocument::contentsChange, &editor,
                     [&](int, int removed, int added) {
                         toldLength += added - removed;
                         if (!editor.isPasting()) return;
                         const qint64 wait = (std::exchange(first, false) ? bignotes::QuietNs : 0) +
                                             bignotes::PaintNs + 1'000'000;
                         std::this_thread::sleep_for(std::chrono::nanoseconds(wait));
                     });
    int midPaste = 0;
    QList<QByteArray> copies; // the copy on disk at each step, where it changed
    QObject::connect(&editor, &NotesEdit::loadProgressed, &editor, [&] {
        if (editor.pastedPercent() < 0) return;
        ++midPaste;
        EXPECT_TRUE(editor.isPasting());
        EXPECT_EQ(editor.notes().characterCount(), toldLength)
            << "the events run with text in the notes that no change told of";
        if (c.endAsked)
            EXPECT_TRUE(recovery.writeNow()) << "safe once the paste ends, before the event loop";
        else
            recovery.startWrite();
        // The timers run, and a write that starts is let finish.
        EXPECT_TRUE(QTest::qWaitFor([this] { return !recovery.writing(); }, 60000));
        recovery.waitForWrite();
        const QByteArray copy = readAll(recovery.copyPath());
        if (copies.isEmpty() || copies.back() != copy) copies.append(copy);
    });
    const QString text =
        (QString(99, u'p') + u'\n').repeated((bignotes::PastedAtOnce + bignotes::PasteStep) / 100);
    QGuiApplication::clipboard()->setText(text);
    editor.moveCursor(QTextCursor::End);
    editor.paste();
    // Nothing has run since the paste ended.
    const QByteArray atTheEnd = readAll(recovery.copyPath());
    ASSERT_GT(midPaste, 0) << "the paste never told of its progress";
    EXPECT_FALSE(editor.isPasting());
    ASSERT_EQ(editor.toPlainText(), textBefore + text);
    const QByteArray after = rtf::writeRtf(editor.notes());

    // Which version of the notes a copy holds.
    const auto version = [&](const QByteArray& copy) -> std::string {
        if (copy.isEmpty()) return "none";
        QTextDocument back;
        rtf::readRtf(copy, back);
        const QByteArray notes = rtf::writeRtf(back);
        return notes == before ? "before" : notes == after ? "after" : "part of the paste";
    };
    const std::string copiedBefore = c.copiedBefore ? "before" : "none";
    for (const QByteArray& copy : copies)
        EXPECT_EQ(version(copy), copiedBefore) << "written during the paste";
    if (c.endAsked) {
        EXPECT_EQ(version(atTheEnd), "after") << "written as the paste ended";
        EXPECT_FALSE(recovery.pending());
    } else {
        EXPECT_EQ(version(atTheEnd), copiedBefore) << "the timers wait for the paste's end";
        EXPECT_TRUE(recovery.pending());
        // The timers' write follows, as after any change.
        EXPECT_TRUE(
            QTest::qWaitFor([this] { return !recovery.pending() && !recovery.writing(); }, 60000));
        recovery.waitForWrite();
        EXPECT_EQ(version(readAll(recovery.copyPath())), "after");
    }

    editor.undo();
    EXPECT_EQ(editor.toPlainText(), textBefore) << "one undo takes all of the paste back";
}

INSTANTIATE_TEST_SUITE_P(Recovery, BigPasteTest,
                         testing::Values(MidPaste{"TimersWithoutACopy", false, false},
                                         MidPaste{"TimersOverACopy", true, false},
                                         MidPaste{"EndWithoutACopy", false, true},
                                         MidPaste{"EndOverACopy", true, true}),
                         [](const testing::TestParamInfo<MidPaste>& info) {
                             return std::string(info.param.name);
                         });

// A folder that cannot be made is told once, not at every write; the notes stay as they are
// and a later write that works makes the copy.
TEST_F(RecoveryTest, AFolderThatCannotBeWrittenIsReportedOnce) {
    writeAll(dir.filePath(QStringLiteral("state")), "a file where the folder should be");
    type(QStringLiteral("notes"));
    copyNow();
    type(QStringLiteral(" and more"));
    copyNow();
    ASSERT_EQ(dialogs.errorReports().size(), 1);
    EXPECT_TRUE(dialogs.errorReports()[0].startsWith(
        QStringLiteral("Cannot keep a recovery copy of the notes in %1: ").arg(folder())))
        << dialogs.errorReports()[0].toStdString();
    EXPECT_EQ(editor.toPlainText(), QStringLiteral("notes and more"));
    EXPECT_TRUE(recovery.pending());

    QFile::remove(dir.filePath(QStringLiteral("state")));
    copyNow();
    EXPECT_EQ(files().size(), 3);
    EXPECT_EQ(dialogs.errorReports().size(), 1);
}

// The copies a start finds: only those whose program has gone, the newest first; a lock that a
// live program holds keeps its copy from being offered, however old the lock file.
TEST(RecoveryFolder, OffersTheNewestCopyWhoseOwnerHasGone) {
    QTemporaryDir dir;
    const QString folder = dir.path();
    const auto leave = [&](const QString& stem, const QString& name, const QString& when) {
        writeAll(folder + '/' + stem + ".rtf", "{\\rtf1 " + name.toUtf8() + "}");
        writeAll(folder + '/' + stem + ".json",
                 recovery::recordText(
                     {name, dir.path(), QDateTime::fromString(when, Qt::ISODate), std::nullopt}));
    };
    // A process that has ended: its number names nobody now.
    QProcess ended;
    ended.start(QStringLiteral("true"));
    ASSERT_TRUE(ended.waitForFinished());
    const qint64 deadPid = ended.processId() ? ended.processId() : 999999;
    const auto deadLock = [&](const QString& stem) {
        writeAll(folder + '/' + stem + ".lock", QByteArray::number(deadPid) + "\nzarvel\n" +
                                                    QSysInfo::machineHostName().toUtf8() + "\n");
    };
    leave("notes-old", "old.rtf", "2026-01-01T10:00:00Z");
    deadLock("notes-old");
    leave("notes-newest-live", "live.rtf", "2026-03-01T10:00:00Z");
    QLockFile live(folder + "/notes-newest-live.lock");
    live.setStaleLockTime(0);
    ASSERT_TRUE(live.tryLock(0));
    leave("notes-newer", "newer.rtf", "2026-02-01T10:00:00Z");
    deadLock("notes-newer");

    std::optional<recovery::Orphan> first = recovery::newestOrphan(folder);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->record().documentName, "newer.rtf");
    EXPECT_EQ(first->copyPath(), folder + "/notes-newer.rtf");
    EXPECT_EQ(recovery::recoverQuestion(first->record()),
              QStringLiteral("Unsaved notes from %1 (newer.rtf) were found. Recover them?")
                  .arg(QDateTime::fromString("2026-02-01T10:00:00Z", Qt::ISODate)
                           .toLocalTime()
                           .toString("yyyy-MM-dd HH:mm")));

    // While this start holds it, another start is offered the next one.
    std::optional<recovery::Orphan> second = recovery::newestOrphan(folder);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->record().documentName, "old.rtf");
    EXPECT_FALSE(recovery::newestOrphan(folder));

    // Let go (Cancel), a copy is offered again; removed (No), it is gone.
    second.reset();
    first->remove();
    first.reset();
    std::optional<recovery::Orphan> again = recovery::newestOrphan(folder);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->record().documentName, "old.rtf");
    EXPECT_FALSE(QFile::exists(folder + "/notes-newer.rtf"));

    // A copy whose record was never written is still offered, as untitled notes.
    again.reset();
    live.unlock();
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    writeAll(folder + "/notes-bare.rtf", "{\\rtf1 bare}");
    std::optional<recovery::Orphan> bare = recovery::newestOrphan(folder);
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->record().documentName, "untitled.rtf");
}

// A program killed at any moment of writing its copy leaves the copy before that write, whole,
// or the new one, whole: never a mix, never nothing.
TEST(RecoveryFolder, AWriteKilledMidwayLeavesTheLastCopyWhole) {
    QTemporaryDir dir;
    const QString copy = dir.filePath("notes-1.rtf");
    const QByteArray first(3 << 20, 'a'), second(5 << 20, 'b');
    ASSERT_FALSE(saveFile(copy, first, 0600).failure);
    for (int round = 0; round < 6; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Writes the two copies in turn until it is killed.
            for (int i = 0;; ++i)
                static_cast<void>(saveFile(copy, i % 2 ? first : second, 0600));
        }
        // Killed at a different point of a write each round.
        ::usleep(useconds_t(20000 + round * 37000));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        const QByteArray left = readAll(copy);
        EXPECT_TRUE(left == first || left == second) << "round " << round << ": " << left.size();
    }
}

// ---------------------------------------------------------------------------------------------
// What an attacker, or a mishap, may have put where the copies are written and read.

using savetesting::AsOrdinaryUser;

QByteArray nameBytes(const QString& path) {
    return QFile::encodeName(path);
}

bool makeLink(const QString& target, const QString& link) {
    QFile::remove(link);
    return ::symlink(nameBytes(target).constData(), nameBytes(link).constData()) == 0;
}

bool makeFifo(const QString& path) {
    QFile::remove(path);
    return ::mkfifo(nameBytes(path).constData(), 0600) == 0;
}

struct stat lstatOf(const QString& path) {
    struct stat status {};
    if (::lstat(nameBytes(path).constData(), &status) != 0) status.st_mode = 0;
    return status;
}

// Everything under root but skipped, as lstat sees it (no link is followed): kind, mode, owner,
// size and a regular file's bytes. A change outside the recovery folder shows here.
std::map<QString, QString> snapshot(const QString& root, const QString& skipped) {
    std::map<QString, QString> seen;
    const std::function<void(const QString&)> walk = [&](const QString& folder) {
        for (const QString& name : QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot |
                                                          QDir::Hidden | QDir::System)) {
            const QString path = folder + '/' + name;
            if (path == skipped) continue;
            const struct stat status = lstatOf(path);
            QString what = QStringLiteral("%1 %2 %3")
                               .arg(status.st_mode, 0, 8)
                               .arg(status.st_uid)
                               .arg(status.st_size);
            if (S_ISREG(status.st_mode))
                what +=
                    ' ' +
                    QString::fromLatin1(
                        QCryptographicHash::hash(readAll(path), QCryptographicHash::Md5).toHex());
            if (S_ISLNK(status.st_mode)) what += ' ' + QFile::symLinkTarget(path);
            seen[path] = what;
            if (S_ISDIR(status.st_mode)) walk(path);
        }
    };
    walk(root);
    return seen;
}

QString notPrivate(const QString& folder) {
    return QStringLiteral("Cannot keep a recovery copy of the notes in %1: it is not a private "
                          "folder of yours.")
        .arg(folder);
}

const QByteArray VictimBytes = "a file of the user's own that no copy may reach\n";

struct PlantedCase {
    const char* name;
    std::function<void(RecoveryTest&)> before;  // planted before the first copy
    std::function<void(RecoveryTest&)> between; // planted between the first copy and the second
    bool kept;   // copies are kept there; else refused with the one message, and none kept
    bool asRoot; // needs root to plant (another user's folder)
};

void PrintTo(const PlantedCase& c, std::ostream* out) {
    *out << c.name;
}

class PlantedTest : public RecoveryTest, public testing::WithParamInterface<PlantedCase> {
public:
    QString victim() const { return dir.filePath("victim.txt"); }
    QString shared() const { return dir.filePath("shared"); }
    QString ours(const QString& suffix) const { return recovery.copyPath().chopped(4) + suffix; }
};

// The copies go only into a real folder of the user's own that nobody else may enter: one that
// others may enter is made private; a link, another user's folder or anything else is refused
// with one message and no copy. In the folder, a copy, record or lock swapped for a link, a FIFO
// or a link to /dev/zero is never followed: the next copy replaces it (a lock is never opened
// again). Nothing outside the folder changes, and every file in it is the user's, regular, 0600.
TEST_P(PlantedTest, NothingIsWrittenOutsideAPrivateFolder) {
    const PlantedCase& c = GetParam();
    if (c.asRoot && ::geteuid() != 0) GTEST_SKIP() << "only root can give a folder to another user";
    ASSERT_TRUE(QDir().mkpath(dir.filePath("state/zarvel")));
    writeAll(victim(), VictimBytes);
    ASSERT_TRUE(QDir().mkdir(shared()));
    ASSERT_EQ(::chmod(nameBytes(shared()).constData(), 0777), 0);
    c.before(*this);
    const std::map<QString, QString> outside = snapshot(dir.path(), folder());
    const struct stat plantedFolder = lstatOf(folder());

    type(QStringLiteral("first notes"));
    copyNow();
    if (c.between) {
        ASSERT_EQ(files().size(), 3);
        c.between(*this);
    }
    type(QStringLiteral(" and more"));
    copyNow();

    EXPECT_EQ(snapshot(dir.path(), folder()), outside) << "something outside the folder changed";
    EXPECT_EQ(readAll(victim()), VictimBytes);
    if (c.kept) {
        EXPECT_TRUE(dialogs.errorReports().isEmpty())
            << dialogs.errorReports().join(' ').toStdString();
        const struct stat status = lstatOf(folder());
        EXPECT_TRUE(S_ISDIR(status.st_mode));
        EXPECT_EQ(status.st_mode & 07777, 0700u);
        EXPECT_EQ(status.st_uid, ::geteuid());
        EXPECT_EQ(files().size(), 3) << files().join(' ').toStdString();
        EXPECT_FALSE(recovery.pending());
        EXPECT_EQ(copyOfNotes(recovery.copyPath()), rtf::writeRtf(*editor.document()));
    } else {
        EXPECT_EQ(dialogs.errorReports(), QStringList{notPrivate(folder())}) << "once";
        EXPECT_TRUE(recovery.pending());
        EXPECT_FALSE(recovery.hasCopy());
        const struct stat status = lstatOf(folder());
        EXPECT_EQ(status.st_mode, plantedFolder.st_mode) << "the refused folder stays as it was";
        EXPECT_EQ(status.st_uid, plantedFolder.st_uid);
    }
    for (const QString& name : QDir(folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot |
                                                        QDir::Hidden | QDir::System)) {
        const struct stat status = lstatOf(folder() + '/' + name);
        EXPECT_TRUE(S_ISREG(status.st_mode)) << name.toStdString();
        EXPECT_EQ(status.st_mode & 07777, 0600u) << name.toStdString();
        EXPECT_EQ(status.st_uid, ::geteuid()) << name.toStdString();
    }

    // The notes saved: the copy goes, with whatever was put in place of its files.
    recovery.discard();
    if (c.kept) {
        const QStringList left = QDir(folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot |
                                                          QDir::Hidden | QDir::System);
        EXPECT_TRUE(left.isEmpty()) << left.join(' ').toStdString();
    }
    EXPECT_EQ(readAll(victim()), VictimBytes);
}

INSTANTIATE_TEST_SUITE_P(
    Recovery, PlantedTest,
    testing::Values(
        PlantedCase{"LinkToA0777Folder",
                    [](RecoveryTest& t) {
                        ASSERT_TRUE(makeLink(static_cast<PlantedTest&>(t).shared(), t.folder()));
                    },
                    {},
                    false,
                    false},
        PlantedCase{"LinkToAPrivateFolderOfTheUsers",
                    [](RecoveryTest& t) {
                        ASSERT_TRUE(QDir().mkdir(t.path("mine")));
                        ASSERT_EQ(::chmod(nameBytes(t.path("mine")).constData(), 0700), 0);
                        ASSERT_TRUE(makeLink(t.path("mine"), t.folder()));
                    },
                    {},
                    false,
                    false},
        PlantedCase{"Real0777FolderOfTheUsersOwnIsMadePrivate",
                    [](RecoveryTest& t) {
                        ASSERT_TRUE(QDir().mkdir(t.folder()));
                        ASSERT_EQ(::chmod(nameBytes(t.folder()).constData(), 0777), 0);
                    },
                    {},
                    true,
                    false},
        PlantedCase{"FolderOfAnotherUser",
                    [](RecoveryTest& t) {
                        ASSERT_TRUE(QDir().mkdir(t.folder()));
                        ASSERT_EQ(::chmod(nameBytes(t.folder()).constData(), 0700), 0);
                        ASSERT_EQ(::chown(nameBytes(t.folder()).constData(), AsOrdinaryUser::Nobody,
                                          AsOrdinaryUser::Nobody),
                                  0);
                    },
                    {},
                    false,
                    true},
        PlantedCase{"FifoForTheFolder",
                    [](RecoveryTest& t) { ASSERT_TRUE(makeFifo(t.folder())); },
                    {},
                    false,
                    false},
        PlantedCase{"LinkToDevZeroForTheFolder",
                    [](RecoveryTest& t) { ASSERT_TRUE(makeLink("/dev/zero", t.folder())); },
                    {},
                    false,
                    false},
        PlantedCase{"FileForTheFolder",
                    [](RecoveryTest& t) { writeAll(t.folder(), "a file"); },
                    {},
                    false,
                    false},
        PlantedCase{"CopySwappedForALink", [](RecoveryTest&) {},
                    [](RecoveryTest& t) {
                        auto& p = static_cast<PlantedTest&>(t);
                        ASSERT_TRUE(makeLink(p.victim(), p.ours(".rtf")));
                    },
                    true, false},
        PlantedCase{"RecordSwappedForALink", [](RecoveryTest&) {},
                    [](RecoveryTest& t) {
                        auto& p = static_cast<PlantedTest&>(t);
                        ASSERT_TRUE(makeLink(p.victim(), p.ours(".json")));
                    },
                    true, false},
        PlantedCase{"LockSwappedForALink", [](RecoveryTest&) {},
                    [](RecoveryTest& t) {
                        auto& p = static_cast<PlantedTest&>(t);
                        ASSERT_TRUE(makeLink(p.victim(), p.ours(".lock")));
                    },
                    true, false},
        PlantedCase{"CopySwappedForAFifo", [](RecoveryTest&) {},
                    [](RecoveryTest& t) {
                        ASSERT_TRUE(makeFifo(static_cast<PlantedTest&>(t).ours(".rtf")));
                    },
                    true, false},
        PlantedCase{"RecordSwappedForALinkToDevZero", [](RecoveryTest&) {},
                    [](RecoveryTest& t) {
                        ASSERT_TRUE(
                            makeLink("/dev/zero", static_cast<PlantedTest&>(t).ours(".json")));
                    },
                    true, false},
        PlantedCase{"LockSwappedForAFifo", [](RecoveryTest&) {},
                    [](RecoveryTest& t) {
                        ASSERT_TRUE(makeFifo(static_cast<PlantedTest&>(t).ours(".lock")));
                    },
                    true, false}),
    [](const testing::TestParamInfo<PlantedCase>& info) { return std::string(info.param.name); });

// Sets an environment variable for a scope, or unsets it (value null), and puts it back.
class Environment {
public:
    Environment(const char* name, const char* value)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
        if (value)
            qputenv(name, value);
        else
            qunsetenv(name);
    }
    ~Environment() {
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }

private:
    const char* name_;
    bool had_;
    QByteArray old_;
};

// XDG_STATE_HOME as the XDG base directory rules have it: an absolute path is taken, an empty or
// relative one is ignored for ~/.local/state.
TEST(RecoveryFolder, StateHomeIsTakenOnlyWhenAbsolute) {
    const Environment home("HOME", "/home/someone");
    const struct {
        const char* state;
        QString folder;
    } cases[] = {
        {nullptr, "/home/someone/.local/state/zarvel/recovery"},
        {"", "/home/someone/.local/state/zarvel/recovery"},
        {"state", "/home/someone/.local/state/zarvel/recovery"},
        {"./state", "/home/someone/.local/state/zarvel/recovery"},
        {"~/state", "/home/someone/.local/state/zarvel/recovery"},
        {"/var/state", "/var/state/zarvel/recovery"},
    };
    for (const auto& c : cases) {
        const Environment state("XDG_STATE_HOME", c.state);
        EXPECT_EQ(recovery::defaultFolder(), c.folder) << (c.state ? c.state : "(not set)");
    }
}

// A home that cannot be written: the one message, once, no copy, and at once (no wait, no
// retry loop).
TEST(RecoveryFolder, AnUnwritableHomeGivesTheOneMessageAndNoCopy) {
    QTemporaryDir dir;
    const QString home = dir.filePath("home");
    ASSERT_TRUE(QDir().mkdir(home));
    ASSERT_TRUE(savetesting::openToOthers(dir.path()));
    ASSERT_EQ(::chmod(nameBytes(home).constData(), 0555), 0);
    const Environment homeVariable("HOME", nameBytes(home).constData());
    const Environment state("XDG_STATE_HOME", "relative/state");
    const QString folder = recovery::defaultFolder();
    ASSERT_EQ(folder, home + "/.local/state/zarvel/recovery");
    {
        const AsOrdinaryUser ordinary;
        if (!ordinary.refused().empty()) GTEST_SKIP() << ordinary.refused();
        NotesEdit editor;
        ScriptedDialogs dialogs;
        RecoveryCopy recovery(editor, dialogs, folder, [] {
            return recovery::Record{"untitled.rtf", "/", QDateTime::currentDateTimeUtc(), {}};
        });
        QTextCursor(editor.document()).insertText(QStringLiteral("notes"));
        QElapsedTimer clock;
        clock.start();
        for (int i = 0; i < 3; ++i) {
            recovery.startWrite();
            ASSERT_TRUE(QTest::qWaitFor([&] { return !recovery.writing(); }, 10000));
            recovery.waitForWrite();
        }
        EXPECT_LT(clock.elapsed(), 5000);
        EXPECT_EQ(dialogs.errorReports(), QStringList{notPrivate(folder)});
        EXPECT_FALSE(recovery.hasCopy());
    }
    EXPECT_TRUE(QDir(home).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
}

// A folder with a copy left by a program that is gone, for the tests of what a start reads.
class LeftCopy {
public:
    LeftCopy() {
        folder = dir.filePath("recovery");
        QDir().mkdir(folder);
        ::chmod(nameBytes(folder).constData(), 0700);
    }
    // A copy named stem, written at the given second, with a lock of a program that has ended.
    void leave(const QString& stem, const QByteArray& rtf, qint64 writtenAt) {
        writeAll(path(stem + ".rtf"), rtf);
        const struct timespec times[2] = {{writtenAt, 0}, {writtenAt, 0}};
        ::utimensat(AT_FDCWD, nameBytes(path(stem + ".rtf")).constData(), times, 0);
        writeAll(path(stem + ".lock"), deadLock());
    }
    QString path(const QString& name) const { return folder + '/' + name; }
    static QByteArray deadLock() {
        QProcess ended;
        ended.start(QStringLiteral("true"));
        ended.waitForFinished();
        const qint64 pid = ended.processId() ? ended.processId() : 999999;
        return QByteArray::number(pid) + "\nzarvel\n" + QSysInfo::machineHostName().toUtf8() + "\n";
    }

    QTemporaryDir dir;
    QString folder;
};

QByteArray paddedTo(QByteArray text, qint64 size) {
    text.chop(text.endsWith('\n') ? 1 : 0);
    return text + QByteArray(size - text.size(), ' ');
}

// A record is read only when it is a regular file of the user's own no longer than
// recovery::LongestRecord. Any other (a longer one, a huge sparse one, a FIFO, a link to
// /dev/zero or to a record elsewhere) is no record: the copy is offered as untitled notes
// changed when the copy was written, at once and without reading it.
TEST(RecoveryFolder, ARecordIsReadOnlyWhenSmallRegularAndTheUsers) {
    const recovery::Record record{"/notes/list.rtf", "/",
                                  QDateTime::fromSecsSinceEpoch(1'800'000'000, Qt::UTC),
                                  std::nullopt};
    const QByteArray text = recovery::recordText(record);
    ASSERT_LT(text.size(), 300);
    const struct {
        const char* name;
        std::function<void(LeftCopy&, const QString&)> plant;
        bool read;
    } cases[] = {
        {"a record", [&](LeftCopy&, const QString& path) { writeAll(path, text); }, true},
        {"a record of the longest size read",
         [&](LeftCopy&, const QString& path) {
             writeAll(path, paddedTo(text, recovery::LongestRecord));
         },
         true},
        {"a record a byte longer",
         [&](LeftCopy&, const QString& path) {
             writeAll(path, paddedTo(text, recovery::LongestRecord + 1));
         },
         false},
        {"a sparse record of 3 GB",
         [&](LeftCopy&, const QString& path) {
             writeAll(path, text);
             ASSERT_EQ(::truncate(nameBytes(path).constData(), off_t(3) << 30), 0);
         },
         false},
        {"a FIFO", [](LeftCopy&, const QString& path) { ASSERT_TRUE(makeFifo(path)); }, false},
        {"a link to /dev/zero",
         [](LeftCopy&, const QString& path) { ASSERT_TRUE(makeLink("/dev/zero", path)); }, false},
        {"a link to a record elsewhere",
         [&](LeftCopy& left, const QString& path) {
             writeAll(left.dir.filePath("elsewhere.json"), text);
             ASSERT_TRUE(makeLink(left.dir.filePath("elsewhere.json"), path));
         },
         false},
        {"another user's record",
         [&](LeftCopy&, const QString& path) {
             writeAll(path, text);
             if (::geteuid() == 0) {
                 ASSERT_EQ(::chown(nameBytes(path).constData(), AsOrdinaryUser::Nobody,
                                   AsOrdinaryUser::Nobody),
                           0);
             }
         },
         ::geteuid() != 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LeftCopy left;
        left.leave("notes-1-gone", "{\\rtf1 left behind}", 1'700'000'000);
        c.plant(left, left.path("notes-1-gone.json"));
        QElapsedTimer clock;
        clock.start();
        const std::optional<recovery::Orphan> orphan = recovery::newestOrphan(left.folder);
        EXPECT_LT(clock.elapsed(), 1000) << "nothing big is read";
        ASSERT_TRUE(orphan);
        if (c.read) {
            EXPECT_EQ(orphan->record(), record);
        } else {
            EXPECT_EQ(orphan->record().documentName, "untitled.rtf");
            EXPECT_EQ(orphan->record().changed,
                      QDateTime::fromSecsSinceEpoch(1'700'000'000, Qt::UTC))
                << "the copy's own time";
        }
    }
}

// A start offers only a regular file of the user's own, and only under a lock it can take: a
// link (to /dev/zero, to a file elsewhere), a FIFO, another user's file are neither offered nor
// read; a lock that is a link or a FIFO is never opened, and keeps its copy from being offered.
TEST(RecoveryFolder, OnlyRegularCopiesOfTheUsersOwnAreOffered) {
    LeftCopy left;
    const QByteArray record = recovery::recordText(
        {"planted.rtf", "/", QDateTime::fromSecsSinceEpoch(1'900'000'000, Qt::UTC), {}});
    const auto planted = [&](const QString& stem) {
        writeAll(left.path(stem + ".json"), record);
        writeAll(left.path(stem + ".lock"), LeftCopy::deadLock());
    };
    writeAll(left.dir.filePath("elsewhere.rtf"), "{\\rtf1 elsewhere}");
    planted("notes-1-zero");
    ASSERT_TRUE(makeLink("/dev/zero", left.path("notes-1-zero.rtf")));
    planted("notes-2-fifo");
    ASSERT_TRUE(makeFifo(left.path("notes-2-fifo.rtf")));
    planted("notes-3-link");
    ASSERT_TRUE(makeLink(left.dir.filePath("elsewhere.rtf"), left.path("notes-3-link.rtf")));
    if (::geteuid() == 0) {
        planted("notes-4-other");
        writeAll(left.path("notes-4-other.rtf"), "{\\rtf1 another user's}");
        ASSERT_EQ(::chown(nameBytes(left.path("notes-4-other.rtf")).constData(),
                          AsOrdinaryUser::Nobody, AsOrdinaryUser::Nobody),
                  0);
    }
    // Real copies whose locks are not files that can be taken.
    writeAll(left.path("notes-5-linklock.rtf"), "{\\rtf1 five}");
    writeAll(left.path("notes-5-linklock.json"), record);
    ASSERT_TRUE(makeLink(left.dir.filePath("elsewhere.rtf"), left.path("notes-5-linklock.lock")));
    writeAll(left.path("notes-6-fifolock.rtf"), "{\\rtf1 six}");
    writeAll(left.path("notes-6-fifolock.json"), record);
    ASSERT_TRUE(makeFifo(left.path("notes-6-fifolock.lock")));
    const std::map<QString, QString> before = snapshot(left.dir.path(), {});

    EXPECT_FALSE(recovery::newestOrphan(left.folder));
    EXPECT_EQ(snapshot(left.dir.path(), {}), before) << "nothing was taken or changed";

    // An older copy that is what it should be is offered past them.
    left.leave("notes-7-real", "{\\rtf1 real}", 1'600'000'000);
    std::optional<recovery::Orphan> orphan = recovery::newestOrphan(left.folder);
    ASSERT_TRUE(orphan);
    EXPECT_EQ(orphan->copyPath(), left.path("notes-7-real.rtf"));
    const struct stat lock = lstatOf(left.path("notes-7-real.lock"));
    EXPECT_TRUE(S_ISREG(lock.st_mode));
    EXPECT_EQ(lock.st_mode & 07777, 0600u);
    EXPECT_TRUE(readAll(left.path("notes-7-real.lock"))
                    .startsWith(QByteArray::number(QCoreApplication::applicationPid()) + '\n'));
    orphan.reset();
    EXPECT_FALSE(QFile::exists(left.path("notes-7-real.lock"))) << "let go with the orphan";
    EXPECT_EQ(readAll(left.dir.filePath("elsewhere.rtf")), "{\\rtf1 elsewhere}");
}

// A start looks at the folder as a private folder too: behind a link it reads nothing; the
// user's own folder that others may enter is made private first.
TEST(RecoveryFolder, AStartReadsOnlyAPrivateFolder) {
    LeftCopy left;
    left.leave("notes-1-gone", "{\\rtf1 left}", 1'700'000'000);
    const QString link = left.dir.filePath("link");
    ASSERT_TRUE(makeLink(left.folder, link));
    EXPECT_FALSE(recovery::newestOrphan(link));
    EXPECT_FALSE(QFile::exists(left.path("notes-1-gone.lock")) &&
                 readAll(left.path("notes-1-gone.lock"))
                     .startsWith(QByteArray::number(QCoreApplication::applicationPid()) + '\n'));

    ASSERT_EQ(::chmod(nameBytes(left.folder).constData(), 0777), 0);
    EXPECT_TRUE(recovery::newestOrphan(left.folder));
    EXPECT_EQ(lstatOf(left.folder).st_mode & 07777, 0700u);
}

// Who holds a lock: a live owner is never taken for a dead one, a dead owner's lock is taken
// over. Locks that cannot be told (empty, not a number, another machine's) are left alone.
TEST(RecoveryFolder, ALiveOwnerIsNeverTakenForADeadOne) {
    QProcess sleeper;
    sleeper.start(QStringLiteral("sleep"), {QStringLiteral("60")});
    ASSERT_TRUE(sleeper.waitForStarted());
    const QByteArray host = QSysInfo::machineHostName().toUtf8();
    const QByteArray self = QByteArray::number(QCoreApplication::applicationPid());
    const QByteArray selfName =
        QFileInfo(QFile::symLinkTarget("/proc/self/exe")).fileName().toUtf8();
    const QByteArray machine = QSysInfo::machineUniqueId();
    const QByteArray boot = QSysInfo::bootUniqueId();
    const struct {
        const char* name;
        QByteArray text;
        bool flocked; // held with flock by a live program
        bool taken;
    } cases[] = {
        {"a dead program's", LeftCopy::deadLock(), false, true},
        {"held by a live program", LeftCopy::deadLock(), true, false},
        {"a live program of its name", self + '\n' + selfName + '\n' + host + '\n', false, false},
        {"a number now another program's",
         QByteArray::number(sleeper.processId()) + "\nzarvel\n" + host + '\n', false, true},
        {"another machine's", self + '\n' + selfName + "\nelsewhere\nsomeid\n", false, false},
        {"an earlier boot's",
         self + '\n' + selfName + '\n' + host + '\n' + machine + "\nold-boot\n", false,
         !boot.isEmpty()},
        {"empty", "", false, false},
        {"not a number", "zarvel\n", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LeftCopy left;
        left.leave("notes-1-gone", "{\\rtf1 left}", 1'700'000'000);
        writeAll(left.path("notes-1-gone.lock"), c.text);
        int held = -1;
        if (c.flocked) {
            held = ::open(nameBytes(left.path("notes-1-gone.lock")).constData(), O_RDONLY);
            ASSERT_EQ(::flock(held, LOCK_EX), 0);
        }
        EXPECT_EQ(bool(recovery::newestOrphan(left.folder)), c.taken);
        if (held >= 0) ::close(held);
    }
    sleeper.kill();
    sleeper.waitForFinished();
}

// A save in place (a note with a second hard link) killed in the middle of its write leaves the
// note neither old nor new; the recovery copy written before that write holds the notes as they
// were being saved, so nothing is lost: changes copied long before, changes made just before the
// save, and notes saved without changes alike.
struct InPlaceKill {
    const char* name;
    const char* typed; // typed before the save; nothing for notes saved unchanged
    bool copiedBefore; // the timers' copy was written before the save
};

void PrintTo(const InPlaceKill& c, std::ostream* out) {
    *out << c.name;
}

class InPlaceKillTest : public RecoveryTest, public testing::WithParamInterface<InPlaceKill> {};

// Writes half of what a write of the note's file asks, then kills the program.
class KilledInTheWrite : public SaveDisk {
public:
    explicit KilledInTheWrite(ino_t note) : note_(note) {}
    ssize_t write(int fd, const char* data, size_t size, off_t offset) override {
        struct stat status;
        if (::fstat(fd, &status) != 0 || status.st_ino != note_)
            return SaveDisk::write(fd, data, size, offset);
        const ssize_t written = ::pwrite(fd, data, size / 2, offset);
        ::fsync(fd);
        ::kill(::getpid(), SIGKILL);
        return written;
    }

private:
    ino_t note_;
};

TEST_P(InPlaceKillTest, TheCopyOutlivesAKillInTheMiddleOfTheWrite) {
    const InPlaceKill& c = GetParam();
    const QString note = named(QStringLiteral("notes.rtf"), FormattedNote);
    ASSERT_EQ(::link(nameBytes(note).constData(), nameBytes(path("second-name.rtf")).constData()),
              0);
    document.setBeforeInPlaceWrite([this] { recovery.keepForInPlaceSave(); });
    if (*c.typed) type(QString::fromUtf8(c.typed));
    const QByteArray notes = rtf::writeRtf(*editor.document());
    const QByteArray old = readAll(note);
    ASSERT_NE(notes, old);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The program: its copy (when the timers have written it), then Save.
        if (c.copiedBefore && !recovery.writeNow()) ::_exit(3);
        KilledInTheWrite disk(lstatOf(note).st_ino);
        const UseSaveDisk use(disk);
        try {
            document.save();
        } catch (...) {
            ::_exit(4);
        }
        ::_exit(5); // never reached: the write kills the program
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the program ended with " << status;
    const QByteArray left = readAll(note);
    EXPECT_NE(left, old) << "killed inside the write";
    EXPECT_NE(left, notes);
    EXPECT_TRUE(left.startsWith(notes.left(notes.size() / 2))) << "new bytes, then the old tail";

    std::optional<recovery::Orphan> orphan = recovery::newestOrphan(folder());
    ASSERT_TRUE(orphan) << "no copy outlived the kill";
    EXPECT_EQ(orphan->record().documentName, note);
    EXPECT_EQ(copyOfNotes(orphan->copyPath()), notes) << "the notes being saved";
    for (const QString& name : files())
        EXPECT_EQ(lstatOf(folder() + '/' + name).st_mode & 07777, 0600u);
}

INSTANTIATE_TEST_SUITE_P(
    Recovery, InPlaceKillTest,
    testing::Values(InPlaceKill{"ChangesCopiedBefore", " typed long before", true},
                    InPlaceKill{"ChangesJustBeforeTheSave", " typed just before", false},
                    InPlaceKill{"NotesSavedUnchanged", "", false}),
    [](const testing::TestParamInfo<InPlaceKill>& info) { return std::string(info.param.name); });

// A save in place that works leaves no copy of notes without changes, and one of changed notes
// goes as they are saved.
TEST_F(RecoveryTest, ASaveInPlaceThatWorksLeavesNoCopy) {
    const QString note = named(QStringLiteral("notes.rtf"), FormattedNote);
    ASSERT_EQ(::link(nameBytes(note).constData(), nameBytes(path("second-name.rtf")).constData()),
              0);
    bool kept = false;
    document.setBeforeInPlaceWrite([&] {
        recovery.keepForInPlaceSave();
        kept = files().size() == 3;
    });
    for (const bool changed : {false, true}) {
        SCOPED_TRACE(changed ? "changed" : "unchanged");
        kept = false;
        if (changed) type(QStringLiteral(" more"));
        EXPECT_TRUE(document.save());
        recovery.saveEnded();
        EXPECT_TRUE(kept) << "a copy was on disk while the file was written";
        EXPECT_TRUE(files().isEmpty()) << files().join(' ').toStdString();
        EXPECT_EQ(readAll(path("second-name.rtf")), readAll(note)) << "written in place";
    }
}

// A signal while recovered notes are still coming in: the copy they came from stays whole, as
// it was; nothing of the half-loaded notes is written over it.
TEST_F(RecoveryTest, AnEndDuringTheLoadOfRecoveredNotesKeepsTheirCopyWhole) {
    QByteArray big = "{\\rtf1\\ansi ";
    for (int i = 0; i < 20000; ++i)
        big += "Paragraph " + QByteArray::number(i) + " of recovered notes.\\par ";
    big += "}";
    ASSERT_TRUE(QDir().mkpath(folder()));
    ::chmod(nameBytes(folder()).constData(), 0700);
    writeAll(folder() + "/notes-1-gone.rtf", big);
    writeAll(folder() + "/notes-1-gone.lock", LeftCopy::deadLock());
    std::optional<recovery::Orphan> orphan = recovery::newestOrphan(folder());
    ASSERT_TRUE(orphan);
    document.recover(orphan->copyPath(), orphan->record().documentName, std::nullopt);
    recovery.adopt(std::move(*orphan));
    ASSERT_TRUE(editor.isLoading());
    EXPECT_TRUE(recovery.writeNow());
    EXPECT_EQ(readAll(folder() + "/notes-1-gone.rtf"), big);
    EXPECT_TRUE(recovery.hasCopy());
}

} // namespace
