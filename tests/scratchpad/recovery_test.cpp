// The recovery copy without the window: its life beside the document's commands, what it holds,
// also while a big paste goes on, the copies a start finds, and a folder that cannot be written.
// Everything lives in a fresh temporary directory that stands for $XDG_STATE_HOME.
#include "common/filesave.h"
#include "rtf/rtf.h"
#include "scratchpad/bignotes.h"
#include "scratchpad/document.h"
#include "scratchpad/notesedit.h"
#include "scratchpad/recovery.h"
#include "tests/support/scripteddialogs.h"
#include "widgets/dialogs.h"

#include <QClipboard>
#include <QDir>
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
#include <functional>
#include <ostream>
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

} // namespace
