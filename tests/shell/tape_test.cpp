// The calculation tape on the window: what each key prints, its window (Options > Show Tape),
// Copy All, Send to Scratchpad and Clear Tape, and its file between starts, hostile ones too.
#include "tests/shell/windowfixture.h"

#include "calculator/tape.h"
#include "calculator/tapefile.h"
#include "common/inifile.h"
#include "tests/calculator/keyrun.h"
#include "widgets/speedbutton.h"
#include "widgets/timer.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using Lines = std::vector<std::string>;

const std::string Nines23 = std::string(23, '9');

class TapeTest : public WindowTest {
protected:
    TapeTest() : WindowTest(false) {}

    Lines lines() const {
        const auto& tape = form->calculator().tape().lines();
        return {tape.begin(), tape.end()};
    }
    QWidget* tapeWindow() const { return control("tapewindow"); }
    QString tapeText() const { return control<QPlainTextEdit>("tapelines")->toPlainText(); }
    QString tapePath() const { return workDir.filePath(QStringLiteral("state/zarvel/tape.txt")); }
    // Options > Show Tape, and the turn of the event loop in which the window system shows the
    // window (the offscreen platform activates it there, and the main window again after it).
    void toggleTape() {
        control<QAction>("showtape")->trigger();
        QApplication::processEvents();
    }
    // The start the program makes: the tape kept in its file under $XDG_STATE_HOME.
    void startKeepingTape() {
        start([](TForm1& window) { window.keepTape(tapeFilePath()); });
    }
    // What the timer does once the tape has changed, then the wait for the write's end.
    void writeTape() {
        control<TTimer>("tapetimer")->tick();
        form->calculator().tapeFile()->waitForWrite();
    }
    static std::string tapeFile(const Lines& lines) {
        std::string text(Tape::FileHeader);
        for (const std::string& line : lines)
            text += line + '\n';
        return text;
    }
    // The kind of file at path itself (S_IFREG, S_IFLNK...), 0 when there is none.
    static mode_t typeOf(const QString& path) {
        struct stat status;
        return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & S_IFMT
                                                                          : 0;
    }
    static mode_t modeOf(const QString& path) {
        struct stat status;
        return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777
                                                                          : 0;
    }
};

// The keys as calckeys names them, pressed as a user does, and every line of the tape after them.
TEST_F(TapeTest, EachKeyPrintsWhatThePrintingCalculatorPrints) {
    const struct {
        const char* name;
        std::string keys;
        Lines lines;
    } cases[] = {
        {"a sum", "2 + 3 =", {"2 +", "3 =", "5"}},
        {"left to right", "2 + 3 * 4 =", {"2 +", "3 *", "4 =", "20"}},
        {"typed on the keyboard", "type:1 type:2 type:/ type:4 Enter", {"12 /", "4 =", "3"}},
        {"an operator replaced", "2 + * 3 =", {"2 *", "3 =", "6"}},
        {"an operator replaced by =", "2 + =", {"2 =", "2"}},
        {"on from a result", "2 + 3 = + 4 =", {"2 +", "3 =", "5", "5 +", "4 =", "9"}},
        {"= again", "2 + 3 = =", {"2 +", "3 =", "5", "5 =", "5"}},
        {"an operator first", "+ 3 =", {"0 +", "3 =", "3"}},
        {"a square root", "9 sqrt", {"9 sqrt", "3"}},
        {"no square root of a negative number", "4 +/- sqrt", {"4 +/-", "-4", "-4 sqrt", "-4"}},
        {"a reciprocal", "4 1/x", {"4 1/x", "0.25"}},
        {"no reciprocal of 0", "0 1/x", {"0 1/x", "0"}},
        {"percent", "2 0 0 + 5 0 % =", {"200 +", "50 %", "400", "400 =", "800"}},
        {"memory", "1 2 MS Clear 5 M+ MR MC", {"12 MS", "", "5 M+", "17", "12 MR", "MC"}},
        {"memory keys", "2 MS Mx M- M/", {"2 MS", "2 Mx", "4", "4 M-", "2", "2 M/", "1"}},
        {"recalled into a sum", "3 MS + MR =", {"3 MS", "3 +", "3 MR", "3 =", "6"}},
        {"M/ with nothing stored", "5 M/", {"5 M/", "5"}},
        {"Clear separates once", "Clear 2 + Clear Clear 3 =", {"2 +", "", "3 =", "3"}},
        {"Escape is Clear", "2 + 1 = Escape", {"2 +", "1 =", "3", ""}},
        {"CE", "5 + 7 CE 3 =", {"5 +", "3 =", "8"}},
        {"CE between operators", "2 + CE * 3 =", {"2 *", "3 =", "6"}},
        {"CE on a result", "2 + 3 = CE + 4 =", {"2 +", "3 =", "5", "+", "4 =", "9"}},
        {"Back", "1 2 3 Back + 1 =", {"12 +", "1 =", "13"}},
        {"Back to nothing", "5 Back + 2 =", {"+", "2 =", "2"}},
        {"an overflow",
         repeatKey("9", 23) + "* " + repeatKey("9", 23) + "= = Clear 3 =",
         {Nines23 + " *", Nines23 + " =", "Floating point overflow.", Nines23 + " =",
          "Floating point overflow.", "", "3 =", "3"}},
        {"a paste", "paste:1,234.50 + 1 =", {"1234.50 +", "1 =", "1235.5"}},
        {"a paste after a result", "5 + 3 = paste:7 + 1 =", {"5 +", "3 =", "8", "7 +", "1 =", "8"}},
        {"conversions both ways", "1 incm:R incm:L", {"1 In->Cm", "2.54", "2.54 Cm->In", "1"}},
        {"a temperature", "2 1 2 fc:R", {"212 F->C", "100"}},
        {"a conversion in a sum", "2 + 1 incm:R =", {"2 +", "1 In->Cm", "2.54", "2.54 =", "4.54"}},
        {"a conversion that overflows",
         repeatKey("9", 23) + "* " + repeatKey("9", 15) + "= tons:R",
         {Nines23 + " *", std::string(15, '9') + " =", "1e+38", "1e+38 Tons->Kilograms",
          "Floating point overflow."}},
    };
    for (const auto& c : cases) {
        start();
        keys(c.keys);
        EXPECT_EQ(lines(), c.lines) << c.name << ": " << c.keys;
        // Every number on the tape is a text the display showed.
        if (!c.lines.empty() && c.lines.back() != "Floating point overflow." &&
            c.lines.back() != "" && c.lines.back() != "MC") {
            EXPECT_EQ(displayText().toStdString(), c.lines.back()) << c.name;
        }
    }
}

TEST_F(TapeTest, ShowTapeOpensItsWindowBesideTheKeysAndTheNotes) {
    start();
    keys("2 + * 3");
    QAction* item = control<QAction>("showtape");
    EXPECT_EQ(item->text(), "Show &Tape");
    EXPECT_FALSE(item->isChecked());
    EXPECT_FALSE(form->calculator().tapeShown());
    toggleTape();
    EXPECT_TRUE(item->isChecked());
    ASSERT_TRUE(tapeWindow()->isVisible());
    EXPECT_TRUE(tapeWindow()->isWindow());
    EXPECT_EQ(tapeWindow()->windowTitle(), "Calculation Tape");
    EXPECT_EQ(IniFile(settingsFile()).readString(u"Defaults", u"ShowTape", {}), "1");
    EXPECT_EQ(tapeText(), "2 *");
    // The calculator keeps the keyboard.
    EXPECT_EQ(focused(), control<QPushButton>("equal"));

    const QRect frame = tapeWindow()->frameGeometry();
    EXPECT_FALSE(frame.intersects(form->calculator().screenArea()));
    EXPECT_TRUE(tapeWindow()->screen()->availableGeometry().contains(frame));

    // The window follows the keys, the newest line at the bottom.
    keys("= + *");
    EXPECT_EQ(tapeText(), "2 *\n3 =\n6\n6 *");
    QScrollBar* bar = control<QPlainTextEdit>("tapelines")->verticalScrollBar();
    keys(repeatKey("1 =", 40));
    EXPECT_EQ(tapeText().count(QLatin1Char('\n')) + 1, 84);
    EXPECT_GT(bar->maximum(), 0);
    EXPECT_EQ(bar->value(), bar->maximum());

    toggleTape();
    EXPECT_FALSE(item->isChecked());
    EXPECT_FALSE(tapeWindow()->isVisible());
    EXPECT_EQ(IniFile(settingsFile()).readString(u"Defaults", u"ShowTape", {}), "0");
    // Hidden, it follows nothing; it shows the whole tape when it opens again.
    const QString before = tapeText();
    keys("Clear 7 =");
    EXPECT_EQ(tapeText(), before);
    toggleTape();
    EXPECT_EQ(tapeText(), before + "\n\n7 =\n7");
    EXPECT_TRUE(dialogs.calls().empty());
}

TEST_F(TapeTest, TheWindowFollowsTheLimitOfTheTape) {
    start();
    toggleTape();
    keys(repeatKey("1 =", int(Tape::MaxLines) / 2) + "2 + *", false);
    const Lines all = lines();
    ASSERT_EQ(all.size(), Tape::MaxLines);
    EXPECT_EQ(all.front(), "1");
    EXPECT_EQ(all.back(), "2 *");
    QString expected;
    for (const std::string& line : all)
        expected += QString::fromStdString(line) + '\n';
    expected.chop(1);
    EXPECT_EQ(tapeText(), expected);
}

TEST_F(TapeTest, ClosingTheWindowTakesTheMarkOff) {
    start();
    toggleTape();
    for (const QKeyCombination key :
         {QKeyCombination(Qt::Key_Escape), QKeyCombination(Qt::ControlModifier, Qt::Key_W)}) {
        if (!tapeWindow()->isVisible()) toggleTape();
        QTest::keyClick(control<QPlainTextEdit>("tapelines"), key.key(), key.keyboardModifiers());
        EXPECT_FALSE(tapeWindow()->isVisible());
        EXPECT_FALSE(control<QAction>("showtape")->isChecked());
        EXPECT_EQ(IniFile(settingsFile()).readString(u"Defaults", u"ShowTape", {}), "0");
    }
    toggleTape();
    tapeWindow()->close();
    EXPECT_FALSE(control<QAction>("showtape")->isChecked());
}

TEST_F(TapeTest, ItsWindowOpensAtStartWhenItWasShown) {
    writeFile(settingsFile(), "[Defaults]\nShowHints=0\nShowTape=1\n");
    start();
    EXPECT_TRUE(control<QAction>("showtape")->isChecked());
    EXPECT_TRUE(tapeWindow()->isVisible());
    EXPECT_EQ(readFile(settingsFile()), "[Defaults]\nShowHints=0\nShowTape=1\n");
    EXPECT_EQ(focused(), control<QPushButton>("equal"));
}

TEST_F(TapeTest, AScreenReaderReadsTheLines) {
    start();
    keys("2 + 3 =");
    toggleTape();
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(tapeWindow());
    ASSERT_TRUE(window);
    EXPECT_EQ(window->text(QAccessible::Name), "Calculation Tape");
    EXPECT_EQ(window->role(), QAccessible::Dialog);
    QAccessibleInterface* text =
        QAccessible::queryAccessibleInterface(control<QPlainTextEdit>("tapelines"));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(QAccessible::Name), "Calculation tape");
    EXPECT_TRUE(text->state().readOnly);
    QAccessibleTextInterface* lines = text->textInterface();
    ASSERT_TRUE(lines);
    EXPECT_EQ(lines->text(0, lines->characterCount()), "2 +\n3 =\n5");
    int start = 0, end = 0;
    EXPECT_EQ(lines->textAtOffset(5, QAccessible::LineBoundary, &start, &end).trimmed(), "3 =");
    const QStringList buttons = {"Copy All", "Send to Scratchpad", "Clear Tape"};
    for (const char* name : {"tapecopy", "tapesend", "tapeclear"}) {
        QAccessibleInterface* button = QAccessible::queryAccessibleInterface(control(name));
        EXPECT_TRUE(buttons.contains(button->text(QAccessible::Name))) << name;
        EXPECT_EQ(button->role(), QAccessible::Button) << name;
    }
}

TEST_F(TapeTest, CopyAllAndClearTape) {
    start();
    toggleTape();
    QClipboard* clipboard = QApplication::clipboard();
    clipboard->setText(QStringLiteral("before"));
    control<QPushButton>("tapecopy")->click();
    EXPECT_EQ(clipboard->text(), "before") << "an empty tape copies nothing";
    keys("2 + 3 = Clear 4 sqrt");
    control<QPushButton>("tapecopy")->click();
    EXPECT_EQ(clipboard->text(), "2 +\n3 =\n5\n\n4 sqrt\n2\n");

    control<QPushButton>("tapeclear")->click();
    EXPECT_TRUE(lines().empty());
    EXPECT_EQ(tapeText(), "");
    // The calculation goes on where it was.
    keys("+ 1 =");
    EXPECT_EQ(lines(), (Lines{"2 +", "1 =", "3"}));
    EXPECT_EQ(tapeText(), "2 +\n1 =\n3");
    EXPECT_TRUE(dialogs.calls().empty());
}

// The notes are the file plus exactly the tape sent; one Undo gives back the file.
TEST_F(TapeTest, SendToScratchpadInsertsAtTheCaretAsOneUndoableEdit) {
    writeFile(QStringLiteral("notes.rtf"), "{\\rtf1\\ansi Total: {\\b bold}\\par end\\par}");
    writeFile(settingsFile(), "[Defaults]\nFilename=notes.rtf\n");
    start();
    const QString file = editor()->toPlainText();
    ASSERT_EQ(file, "Total: bold\nend");
    toggleTape();
    // An empty tape sends nothing.
    control<QPushButton>("tapesend")->click();
    EXPECT_EQ(editor()->toPlainText(), file);
    EXPECT_FALSE(editor()->document()->isUndoAvailable());

    keys("2 + 3 =");
    const QString tape = "2 +\n3 =\n5\n";
    form->scratchpad().select(7, 7);
    control<QPushButton>("tapesend")->click();
    EXPECT_EQ(editor()->toPlainText(), file.left(7) + tape + file.mid(7));
    EXPECT_EQ(form->scratchpad().selection().position, 7 + tape.size());
    EXPECT_TRUE(editor()->document()->isModified());
    driver->choose(driver->menuItem("undoe"));
    EXPECT_EQ(editor()->toPlainText(), file);
    EXPECT_FALSE(editor()->document()->isModified());
    EXPECT_FALSE(editor()->document()->isUndoAvailable()) << "one edit, one Undo";

    // After edits of the user's, a selection is replaced as a paste replaces it, and one Undo
    // takes back the tape alone.
    driver->focusByClick(editor());
    driver->typeText(QStringLiteral("Sum "));
    const QString typed = editor()->toPlainText();
    form->scratchpad().select(0, 3);
    control<QPushButton>("tapesend")->click();
    EXPECT_EQ(editor()->toPlainText(), tape + typed.mid(3));
    driver->choose(driver->menuItem("undoe"));
    EXPECT_EQ(editor()->toPlainText(), typed);
    EXPECT_TRUE(editor()->document()->isModified());
    EXPECT_TRUE(dialogs.calls().empty());
}

// A note still coming in gets the tape where the caret is, and the rest after it.
TEST_F(TapeTest, SendToScratchpadWaitsForTheWholeNote) {
    QByteArray rtf = "{\\rtf1\\ansi ";
    QString text;
    for (int i = 0; i < 40000; ++i) {
        rtf += "line " + QByteArray::number(i) + "\\par ";
        text += "line " + QString::number(i) + '\n';
    }
    // The file's last paragraph mark ends its last paragraph; no empty one follows.
    text.chop(1);
    writeFile(QStringLiteral("big.rtf"), rtf + "}");
    start();
    keys("4 sqrt");
    toggleTape();
    // Its start is shown at once, the rest follows while the program is idle.
    form->scratchpad().openNote(NoteSource::CommandLine, QDir::current().filePath("big.rtf"));
    ASSERT_LT(editor()->document()->blockCount(), 40000);
    control<QPushButton>("tapesend")->click();
    EXPECT_EQ(editor()->toPlainText(), "4 sqrt\n2\n" + text);
    driver->choose(driver->menuItem("undoe"));
    EXPECT_EQ(editor()->toPlainText(), text);
    EXPECT_FALSE(editor()->document()->isModified());
}

TEST_F(TapeTest, TheFileFollowsXdgStateHomeAndKeepsTheTapeForTheNextStart) {
    EXPECT_EQ(tapeFilePath(), tapePath());
    startKeepingTape();
    keys("2 + 3 = Clear 4 incm:R");
    EXPECT_FALSE(QFile::exists(tapePath())) << "written at the timer's tick, not at each key";
    EXPECT_TRUE(control<TTimer>("tapetimer")->isRunning());
    writeTape();
    const Lines written = {"2 +", "3 =", "5", "", "4 In->Cm", "10.16"};
    EXPECT_EQ(readFile(tapePath()).toStdString(), tapeFile(written));
    EXPECT_EQ(modeOf(tapePath()), 0600u);
    EXPECT_EQ(modeOf(workDir.filePath("state/zarvel")), 0700u);
    EXPECT_FALSE(control<TTimer>("tapetimer")->isRunning());

    // What changed after the last write is written at once when the program must end (a
    // signal), and as the window goes.
    keys("MS");
    EXPECT_TRUE(form->keepNotesForNextStart());
    const Lines stored = {"2 +", "3 =", "5", "", "4 In->Cm", "10.16", "10.16 MS"};
    EXPECT_EQ(readFile(tapePath()).toStdString(), tapeFile(stored));
    keys("MR");
    form.reset();
    const Lines all = {"2 +", "3 =", "5", "", "4 In->Cm", "10.16", "10.16 MS", "10.16 MR"};
    EXPECT_EQ(readFile(tapePath()).toStdString(), tapeFile(all));

    startKeepingTape();
    EXPECT_EQ(lines(), all);
    keys("Clear 1 =");
    toggleTape();
    EXPECT_EQ(tapeText(), "2 +\n3 =\n5\n\n4 In->Cm\n10.16\n10.16 MS\n10.16 MR\n\n1 =\n1");
    control<QPushButton>("tapeclear")->click();
    writeTape();
    EXPECT_EQ(readFile(tapePath()).toStdString(), tapeFile({}));
    EXPECT_TRUE(dialogs.calls().empty());
}

TEST_F(TapeTest, AnUnchangedTapeWritesNothing) {
    startKeepingTape();
    keys("1 2 Back CE");
    form.reset();
    EXPECT_FALSE(QFile::exists(tapePath()));
    EXPECT_TRUE(dialogs.calls().empty());
}

TEST_F(TapeTest, TheFileKeepsTheLastThousandLines) {
    startKeepingTape();
    keys(repeatKey("1 =", int(Tape::MaxLines)) + "2 =", false);
    form.reset();
    const std::optional<Lines> kept = Tape::parseFile(readFile(tapePath()).toStdString());
    ASSERT_TRUE(kept);
    ASSERT_EQ(kept->size(), Tape::MaxLines);
    EXPECT_EQ(kept->back(), "2");
    EXPECT_EQ(kept->front(), "1 =");
    startKeepingTape();
    EXPECT_EQ(lines(), *kept);
    keys("3 =");
    ASSERT_EQ(lines().size(), Tape::MaxLines);
    EXPECT_EQ(lines().back(), "3");
    EXPECT_EQ(lines().front(), "1 =");
}

// A tape file that is not one the program wrote is ignored with one message once the window is
// shown, and the tape starts empty; one that no link or other kind of file stands in for is
// written again as the tape changes. Nothing is ever read or written through a link, and no
// start waits on a FIFO.
TEST_F(TapeTest, AHostileFileIsIgnoredWithOneMessage) {
    const QString elsewhere = workDir.filePath(QStringLiteral("elsewhere.txt"));
    const QByteArray valid = QByteArray::fromStdString(tapeFile({"6 *", "7 =", "42"}));
    const struct {
        const char* name;
        std::function<void(const QString& path)> make;
        const char* problem;
        bool replaced;
    } cases[] = {
        {"huge",
         [](const QString& path) {
             QFile file(path);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             file.write(QByteArray::fromStdString(std::string(Tape::FileHeader)));
             // Sparse: the read stops at its limit, whatever the size.
             ASSERT_TRUE(file.resize(qint64(4) << 30));
         },
         "It holds more than 129026 bytes", true},
        {"garbage",
         [](const QString& path) {
             writeFile(path, QByteArray("\x7f"
                                        "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0\x03\0>\0",
                                        20));
         },
         "It is not a calculation tape", true},
        {"a tape with a damaged line",
         [&](const QString& path) { writeFile(path, valid + "1\x1b[2J\n"); },
         "It is not a calculation tape", true},
        {"a link to a tape",
         [&](const QString& path) {
             writeFile(elsewhere, valid);
             ASSERT_EQ(::symlink(QFile::encodeName(elsewhere).constData(),
                                 QFile::encodeName(path).constData()),
                       0);
         },
         "Not a regular file", false},
        {"a FIFO",
         [](const QString& path) {
             ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
         },
         "Not a regular file", false},
        {"a folder", [](const QString& path) { ASSERT_TRUE(QDir().mkdir(path)); }, "Is a directory",
         false},
    };
    for (const auto& c : cases) {
        form.reset();
        QDir(workDir.filePath("state")).removeRecursively();
        QFile::remove(elsewhere);
        ASSERT_TRUE(QDir().mkpath(workDir.filePath("state/zarvel")));
        c.make(tapePath());
        const mode_t kind = typeOf(tapePath());
        dialogs.clear();
        startKeepingTape();
        EXPECT_EQ(dialogs.errorReports(),
                  QStringList("The calculation tape " + tapePath() + " was not read: " + c.problem +
                              ". The tape starts empty."))
            << c.name;
        EXPECT_TRUE(lines().empty()) << c.name;

        keys("6 * 7 =");
        writeTape();
        keys("Clear");
        form.reset();
        EXPECT_EQ(dialogs.errorReports().size(), 1) << c.name << ": the one message";
        // A link, a FIFO or a folder stays what it was; the file a link led to too.
        EXPECT_EQ(typeOf(tapePath()), kind) << c.name;
        if (c.replaced) {
            EXPECT_EQ(readFile(tapePath()).toStdString(), tapeFile({"6 *", "7 =", "42", ""}))
                << c.name;
            EXPECT_EQ(modeOf(tapePath()), 0600u) << c.name;
        }
        if (QFile::exists(elsewhere)) {
            EXPECT_EQ(readFile(elsewhere), valid) << c.name;
        }
    }
}

TEST_F(TapeTest, AWriteThatFailsIsReportedOnceUntilOneSucceeds) {
    startKeepingTape();
    // The state folder cannot be made: a regular file stands where it goes.
    writeFile(workDir.filePath("state"), "in the way");
    keys("1 =");
    writeTape();
    const QString failure =
        "Cannot keep the calculation tape in " + tapePath() + ": Not a directory.";
    EXPECT_EQ(dialogs.errorReports(), QStringList(failure));
    keys("2 =");
    writeTape();
    EXPECT_EQ(dialogs.errorReports().size(), 1);

    QFile::remove(workDir.filePath("state"));
    keys("3 =");
    writeTape();
    EXPECT_EQ(readFile(tapePath()).toStdString(), tapeFile({"1 =", "1", "2 =", "2", "3 =", "3"}));
    QDir(workDir.filePath("state")).removeRecursively();
    writeFile(workDir.filePath("state"), "in the way again");
    keys("4 =");
    writeTape();
    EXPECT_EQ(dialogs.errorReports(), QStringList({failure, failure}));
    QFile::remove(workDir.filePath("state"));
}

} // namespace
