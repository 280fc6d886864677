// The notes' file where the system makes it hard: saving on a full disk, through links, with
// modes, owners and folders that take no new file, over another program's change; reading a
// file too big for the memory left. Every case compares the whole file on disk with what it must
// hold, and the notes and their modified flag with what the user must be told.
#include "rtf/rtf.h"
#include "scratchpad/document.h"
#include "scratchpad/notesedit.h"
#include "tests/common/failure.h"
#include "tests/common/savetesting.h"
#include "tests/support/scripteddialogs.h"
#include "widgets/dialogs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <functional>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace savetesting;

namespace {

class SavingTest : public testing::Test {
public:
    void TearDown() override {
        EXPECT_FALSE(dialogs.failure()) << dialogs.failure().value_or("").toStdString();
    }
    QString path(const QString& name) const { return dir.filePath(name); }
    // A named, clean note as after Open, holding old.
    QString named(const QString& name) {
        put(path(name), old);
        document.load(path(name));
        return path(name);
    }
    // Replaces the notes by text, as typing does; returns the RTF a save must write.
    QByteArray edit(const QString& text) {
        QTextCursor cursor(editor.document());
        cursor.select(QTextCursor::Document);
        cursor.insertText(text);
        return rtf::writeRtf(*editor.document());
    }
    // Notes whose RTF is exactly size bytes; returns it.
    QByteArray editToSize(qsizetype size) {
        qsizetype letters = size;
        QByteArray rtf = edit(QString(letters, u'n'));
        for (int attempt = 0; attempt < 10 && rtf.size() != size; ++attempt) {
            letters += size - rtf.size();
            rtf = edit(QString(letters, u'n'));
        }
        EXPECT_EQ(rtf.size(), size);
        return rtf;
    }
    bool modified() const { return editor.document()->isModified(); }

    QTemporaryDir dir;
    NotesEdit editor;
    ScriptedDialogs dialogs;
    QStringList remembered;
    ScratchpadDocument document{editor, dialogs,
                                [this](const QString& name) { remembered << name; }};
    const QByteArray old = "{\\rtf1\\ansi old notes\\par}";
};

// The ways the notes get saved: Save, Close (which saves first) and Yes to the close question.
struct Command {
    const char* name;
    bool closeQuestion;                   // the test scripts its Yes, before any later answer
    std::function<bool(SavingTest&)> run; // returns whether the command went through
};
const Command Commands[] = {
    {"Save", false, [](SavingTest& t) { return t.document.save(); }},
    {"Close", false,
     [](SavingTest& t) {
         t.document.close();
         return t.document.isUntitled();
     }},
    {"Yes to the close question", true, [](SavingTest& t) { return t.document.closeQuery(); }},
};

// Notes of every size around 16 KiB, the most a buffered writer holds back, on a disk that is
// full at every point of the write. A save that does not fit fails visibly and changes nothing:
// the file keeps every old byte, the notes stay in the editor, modified.
TEST_F(SavingTest, AFullDiskFailsTheSaveAndKeepsFileAndNotes) {
    for (const Command& command : Commands)
        for (const qsizetype size : {16383, 16384, 16385})
            for (const qint64 room : {0, 4096, 8192, 16383, 16384, 16385}) {
                SCOPED_TRACE(std::string(command.name) + ", " + std::to_string(size) +
                             " bytes, room " + std::to_string(room));
                QFile::remove(path("notes.rtf"));
                remembered.clear();
                const QString file = named("notes.rtf");
                const QByteArray rtf = editToSize(size);
                const QString text = editor.toPlainText();
                const bool fits = room >= size;

                FullDisk disk(room);
                UseSaveDisk use(disk);
                if (command.closeQuestion) dialogs.queue(DialogAnswer::yes());
                bool done = false;
                EXPECT_EQ(failureOf([&] { done = command.run(*this); }),
                          fits ? "no error"
                               : "Failed to Save Stream to " + file.toStdString() +
                                     ": No space left on device");
                EXPECT_TRUE(bytesOf(file) == (fits ? rtf : old)) << bytesOf(file).left(80).data();
                EXPECT_EQ(modified(), !fits);
                EXPECT_EQ(entriesOf(dir.path()), QStringList{"notes.rtf"});
                if (fits) {
                    EXPECT_TRUE(done);
                    continue;
                }
                EXPECT_EQ(editor.toPlainText(), text);
                EXPECT_EQ(document.DocumentName, file);
                EXPECT_EQ(document.caption(), "Editor:" + file);
                EXPECT_TRUE(remembered.isEmpty());
            }
}

// A save keeps what the file is: the other names of a file with hard links see the new notes,
// a link stays a link, the mode and (as root) the owner stay, and a note the user may write is
// saved in a folder that takes no new file.
TEST_F(SavingTest, ASaveKeepsWhatTheFileIs) {
    const bool root = ::geteuid() == 0;
    const struct {
        const char* name;
        std::function<void(SavingTest&, const QString& file)> prepare; // after Open
        bool asOrdinaryUser;
        QStringList sameNotes; // other names that must hold the saved notes
        std::function<void(const QString& file)> check;
    } cases[] = {
        {"second hard link",
         [](SavingTest& t, const QString& file) {
             ASSERT_EQ(::link(QFile::encodeName(file).constData(),
                              QFile::encodeName(t.path("other.rtf")).constData()),
                       0);
         },
         false,
         {"other.rtf"},
         [](const QString&) {}},
        {"mode and owner of another user's note",
         [root](SavingTest&, const QString& file) {
             const QByteArray name = QFile::encodeName(file);
             ASSERT_EQ(::chmod(name.constData(), 0600), 0);
             ASSERT_TRUE(!root || ::chown(name.constData(), AsOrdinaryUser::Nobody, 0) == 0);
         },
         false,
         {},
         [root](const QString& file) {
             const struct stat status = statusOf(file);
             EXPECT_EQ(status.st_mode & 07777, 0600u);
             EXPECT_EQ(status.st_uid, root ? AsOrdinaryUser::Nobody : ::geteuid());
         }},
        {"the user's note in a read-only folder",
         [](SavingTest& t, const QString& file) {
             ASSERT_TRUE(openToOthers(t.dir.path()));
             ASSERT_EQ(::chown(QFile::encodeName(file).constData(), AsOrdinaryUser::uid(),
                               AsOrdinaryUser::gid()),
                       0);
             ASSERT_EQ(::chmod(QFile::encodeName(t.dir.path()).constData(), 0555), 0);
         },
         true,
         {},
         [](const QString& file) { EXPECT_EQ(statusOf(file).st_uid, AsOrdinaryUser::uid()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ::chmod(QFile::encodeName(dir.path()).constData(), 0700);
        for (const QString& name : entriesOf(dir.path()))
            QFile::remove(path(name));
        const QString file = named("notes.rtf");
        c.prepare(*this, file);
        const QByteArray rtf = edit(QStringLiteral("saved notes"));
        if (c.asOrdinaryUser) {
            AsOrdinaryUser user;
            if (!user.refused().empty()) GTEST_SKIP() << user.refused();
            EXPECT_EQ(failureOf([&] { document.save(); }), "no error");
        } else {
            EXPECT_EQ(failureOf([&] { document.save(); }), "no error");
        }
        EXPECT_TRUE(bytesOf(file) == rtf) << bytesOf(file).data();
        for (const QString& other : c.sameNotes)
            EXPECT_TRUE(bytesOf(path(other)) == rtf) << other.toStdString();
        EXPECT_FALSE(modified());
        c.check(file);
    }
    ::chmod(QFile::encodeName(dir.path()).constData(), 0700);
}

// Another program's change to the file since Open or the last Save: Save asks before it writes
// over it, also when Close or the close question saves. Yes saves; No cancels the save as a
// cancelled Save As would, and the file keeps the other program's bytes. Changes that cannot
// lose anything (the file removed, its mode changed) ask nothing.
TEST_F(SavingTest, AChangeByAnotherProgramIsOverwrittenOnlyWhenTheUserSaysSo) {
    const QByteArray theirs = "{\\rtf1\\ansi their notes, longer than the old ones\\par}";
    const auto setTime = [](const QString& file, timespec time) {
        const timespec times[2] = {time, time};
        ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(file).constData(), times, 0), 0);
    };
    const struct {
        const char* name;
        std::function<void(SavingTest&, const QString& file)> make;
        bool asks;
    } changes[] = {
        {"none", [](SavingTest&, const QString&) {}, false},
        {"other bytes", [&](SavingTest&, const QString& file) { put(file, theirs); }, true},
        {"bytes of the same length at another time",
         [&](SavingTest& t, const QString& file) {
             const timespec time = statusOf(file).st_mtim;
             put(file, QByteArray(t.old).replace("old", "new"));
             setTime(file, {time.tv_sec - 60, time.tv_nsec});
         },
         true},
        {"another time only",
         [&](SavingTest&, const QString& file) {
             setTime(file, {978307200, 0});
         },
         true},
        {"another file of the same bytes and time put in its place",
         [&](SavingTest& t, const QString& file) {
             const timespec time = statusOf(file).st_mtim;
             put(t.path("copy"), t.old);
             setTime(t.path("copy"), time);
             ASSERT_EQ(::rename(QFile::encodeName(t.path("copy")).constData(),
                                QFile::encodeName(file).constData()),
                       0);
         },
         true},
        {"removed", [](SavingTest&, const QString& file) { QFile::remove(file); }, false},
        {"mode changed",
         [](SavingTest&, const QString& file) {
             ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), 0600), 0);
         },
         false},
    };
    const unsigned questionFlags =
        Dialogs::MB_YESNO | Dialogs::MB_ICONWARNING | Dialogs::MB_DEFBUTTON2;
    for (const auto& change : changes)
        for (const Command& command : Commands)
            for (const int answer : {Dialogs::IDYES, Dialogs::IDNO}) {
                if (!change.asks && answer == Dialogs::IDNO) continue;
                SCOPED_TRACE(std::string(change.name) + ", " + command.name +
                             (answer == Dialogs::IDYES ? ", Yes" : ", No"));
                QFile::remove(path("notes.rtf"));
                remembered.clear();
                dialogs.clear();
                const QString file = named("notes.rtf");
                const QByteArray rtf = edit(QStringLiteral("our notes"));
                change.make(*this, file);
                const QByteArray onDisk = bytesOf(file);
                if (command.closeQuestion) dialogs.queue(DialogAnswer::yes());
                if (change.asks)
                    dialogs.queue(answer == Dialogs::IDYES ? DialogAnswer::yes()
                                                           : DialogAnswer::no());

                const bool done = command.run(*this);
                QStringList questions;
                for (const DialogCall& call : dialogs.calls())
                    if (call.kind == Dialogs::Kind::MessageBox && call.caption == "Confirmation" &&
                        call.flags == questionFlags)
                        questions << call.text;
                EXPECT_EQ(questions,
                          change.asks ? QStringList{file + " has been changed by another program. "
                                                           "Overwrite it?"}
                                      : QStringList{});
                const bool saved = !change.asks || answer == Dialogs::IDYES;
                EXPECT_EQ(done, saved);
                EXPECT_TRUE(bytesOf(file) == (saved ? rtf : onDisk)) << bytesOf(file).data();
                EXPECT_EQ(modified(), !saved);
                if (saved) continue;
                EXPECT_EQ(editor.toPlainText(), "our notes");
                EXPECT_EQ(document.caption(), "Editor:" + file);
                EXPECT_TRUE(remembered.isEmpty());
            }
}

// Two copies of the program on one note (here two documents over one file): the one that saves
// second is asked, and its own saves before do not count as another program's.
TEST_F(SavingTest, TwoCopiesOnOneNoteDoNotSilentlyUndoEachOther) {
    const QString file = named("notes.rtf");
    NotesEdit otherEditor;
    ScriptedDialogs otherDialogs;
    ScratchpadDocument other{otherEditor, otherDialogs, [](const QString&) {}};
    other.load(file);

    edit(QStringLiteral("first copy"));
    EXPECT_TRUE(document.save());
    const QByteArray first = edit(QStringLiteral("first copy, saved again"));
    EXPECT_TRUE(document.save());
    EXPECT_TRUE(dialogs.calls().empty()) << "its own saves are no other program's";

    QTextCursor(otherEditor.document()).insertText(QStringLiteral("second copy "));
    otherDialogs.queue(DialogAnswer::no());
    EXPECT_FALSE(other.save());
    EXPECT_TRUE(bytesOf(file) == first);
    EXPECT_TRUE(otherEditor.document()->isModified());

    otherDialogs.queue(DialogAnswer::yes());
    EXPECT_TRUE(other.save());
    const QByteArray second = rtf::writeRtf(*otherEditor.document());
    EXPECT_TRUE(bytesOf(file) == second);
    EXPECT_EQ(otherDialogs.calls().size(), 2u);

    // Now the first copy is the one behind.
    edit(QStringLiteral("first copy, behind"));
    EXPECT_FALSE(document.save()) << "no answer scripted: Enter takes the default, No";
    EXPECT_TRUE(bytesOf(file) == second);
    EXPECT_TRUE(modified());
}

// Save As onto the changed file itself asks nothing more: the save dialog is where a file that
// is there is confirmed.
TEST_F(SavingTest, SaveAsOntoTheChangedFileAsksNothingMore) {
    const QString file = named("notes.rtf");
    const QByteArray rtf = edit(QStringLiteral("ours"));
    put(file, "{\\rtf1 theirs, written meanwhile}");
    dialogs.queue(DialogAnswer::save(file));
    EXPECT_TRUE(document.saveAs());
    ASSERT_EQ(dialogs.calls().size(), 1u);
    EXPECT_EQ(dialogs.calls()[0].kind, Dialogs::Kind::Save);
    EXPECT_TRUE(bytesOf(file) == rtf);
    EXPECT_FALSE(modified());
}

// A file too big for the memory left: the message says so and names the file, and the notes
// stay as they were. The memory is limited for the one load (the address space a little above
// what the process uses), and the file is a sparse one of 1 GiB.
TEST_F(SavingTest, AFileTooBigForTheMemoryKeepsTheNotes) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer reserves more address space than the limit would leave";
#endif
    const QString file = named("notes.rtf");
    edit(QStringLiteral("unsaved notes"));
    const QString big = path("big.rtf");
    {
        QFile sparse(big);
        ASSERT_TRUE(sparse.open(QIODevice::WriteOnly));
        ASSERT_TRUE(sparse.resize(qint64(1) << 30));
    }
    QFile statm(QStringLiteral("/proc/self/statm"));
    ASSERT_TRUE(statm.open(QIODevice::ReadOnly));
    const qint64 used = statm.readAll().split(' ').value(0).toLongLong() * ::sysconf(_SC_PAGESIZE);
    ASSERT_GT(used, 0);
    struct rlimit unlimited;
    ASSERT_EQ(::getrlimit(RLIMIT_AS, &unlimited), 0);
    struct rlimit limited = unlimited;
    limited.rlim_cur = rlim_t(used + (qint64(256) << 20));
    if (limited.rlim_cur > unlimited.rlim_max || ::setrlimit(RLIMIT_AS, &limited) != 0)
        GTEST_SKIP() << "the address space cannot be limited here";
    const std::string message = failureOf([&] { document.load(big); });
    ASSERT_EQ(::setrlimit(RLIMIT_AS, &unlimited), 0);

    EXPECT_EQ(message, "Not enough memory to open " + big.toStdString());
    EXPECT_EQ(editor.toPlainText(), "unsaved notes");
    EXPECT_TRUE(modified());
    EXPECT_EQ(document.DocumentName, file);
    EXPECT_EQ(document.caption(), "Editor:" + file);
    EXPECT_TRUE(bytesOf(file) == old);
}

} // namespace
