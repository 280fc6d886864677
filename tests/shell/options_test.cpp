/*
 * Tests the window's start-up and options. They cover the settings file as it is first written,
 * read and rewritten, the Show Hints and Stay on Top switches, failed writes, and when the
 * remembered notes are loaded. They also check the About box, the help guide and Exit. Each test
 * prepares files in the current directory before calling start(). Loops over cases reset form
 * before the next start, so each case reads its freshly written settings in a new window.
 */
#include "common/inifile.h"
#include "scratchpad/document.h"
#include "shell/about.h"
#include "tests/shell/windowfixture.h"
#include "widgets/helpviewer.h"
#include "widgets/hints.h"
#include "widgets/qtdialogs.h"
#include "widgets/speedbutton.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QWindow>

#include <gtest/gtest.h>
#include <memory>

namespace {

// The window is started by each test, after it has prepared the start-up directory.
class StartupTest : public WindowTest {
protected:
    // Passes false to WindowTest, and each test calls start() itself.
    StartupTest() : WindowTest(false) {}

    // Controls of each hint-bearing family: conversion buttons, memory keys, formatting tools.
    std::vector<QWidget*> hintControls() const {
        // Two controls from each container whose hints the showhints action switches; the equals
        // key stands outside them and is checked separately.
        return {control<TSpeedButton>("incm"),    control<TSpeedButton>("horse"),
                control<QPushButton>("MC"),       control<QPushButton>("M/"),
                control<TSpeedButton>("boldbut"), control<QPushButton>("colorbut")};
    }
    // Negated, this checks that hints are off across every listed family.
    bool anyHintShown() const {
        const auto controls = hintControls();
        return std::any_of(controls.begin(), controls.end(), hintShown);
    }
    // Used for the switched-on state, where a single control left without its hint fails.
    bool allHintsShown() const {
        const auto controls = hintControls();
        return std::all_of(controls.begin(), controls.end(), hintShown);
    }
};

// With no settings file, start-up writes one holding only ShowHints=0. The document name defaults
// to untitled.rtf, but no such file exists, so the editor and the group title stay bare.
TEST_F(StartupTest, FirstStartCreatesTheSettingsFileWithHintsOff) {
    start();
    EXPECT_FALSE(control<QAction>("showhints")->isChecked());
    EXPECT_FALSE(anyHintShown());
    EXPECT_EQ(form->WorkDir, QDir::currentPath() + "/");
    EXPECT_EQ(readFile(settingsFile()), "[Defaults]\nShowHints=0\n");
    EXPECT_EQ(form->scratchpad().notesDocument().DocumentName, "untitled.rtf");
    EXPECT_EQ(control<QGroupBox>("edgroup")->title(), "Editor:");
    EXPECT_TRUE(editor()->toPlainText().isEmpty());
    EXPECT_TRUE(dialogs.calls().empty());
    // The second start finds the file and keeps it as it was.
    form.reset();
    start();
    EXPECT_EQ(readFile(settingsFile()), "[Defaults]\nShowHints=0\n");
}

// Only values that read as nonzero numbers turn hints on: 0x10 and -1 count, while yes and an
// empty value read as off. Each value is rewritten as 1 or 0.
TEST_F(StartupTest, StoredHintsSettingIsReadAndRewritten) {
    const struct {
        const char* stored;
        bool shown;
        const char* rewritten;
    } cases[] = {
        {"1", true, "1"},  {"yes", false, "0"}, {"0x10", true, "1"},
        {"-1", true, "1"}, {"", false, "0"},    {"0", false, "0"},
    };
    for (const auto& c : cases) {
        // The lower-case section and key, CRLF endings, the spaced '=', a comment and a second
        // section must all survive the rewrite.
        writeFile(settingsFile(), QByteArray("[defaults]\r\nshowhints = ") + c.stored +
                                      "\r\n; kept\r\n[Other]\r\nx=1\r\n");
        start();
        EXPECT_EQ(control<QAction>("showhints")->isChecked(), c.shown) << c.stored;
        // Either every listed hint shows or none does, in line with the menu mark.
        EXPECT_EQ(c.shown ? allHintsShown() : !anyHintShown(), true) << c.stored;
        const QByteArray written = readFile(settingsFile());
        // The text before the value keeps its stored spelling.
        EXPECT_TRUE(written.startsWith("[defaults]\r\nshowhints =")) << c.stored;
        // Everything after the value is kept with its CRLF endings; for example, a stored 0x10
        // ends as 1 followed by the same tail.
        EXPECT_TRUE(written.endsWith(QByteArray(c.rewritten) + "\r\n; kept\r\n[Other]\r\nx=1\r\n"))
            << c.stored << ": " << written.toStdString();
        // The window is dropped so the next start builds a new one from the next case's file.
        form.reset();
    }
}

TEST_F(StartupTest, ShowHintsTwiceGoesBackWhereItWas) {
    start();
    control<QAction>("showhints")->trigger();
    EXPECT_TRUE(control<QAction>("showhints")->isChecked());
    EXPECT_TRUE(allHintsShown());
    EXPECT_EQ(control<TSpeedButton>("incm")->toolTip(), "Inches<->Centimetres");
    // The file is reread after each trigger, so the value must already be on disk.
    EXPECT_EQ(IniFile(settingsFile()).readString(u"Defaults", u"ShowHints", {}), "1");
    control<QAction>("showhints")->trigger();
    EXPECT_FALSE(control<QAction>("showhints")->isChecked());
    EXPECT_FALSE(anyHintShown());
    EXPECT_EQ(IniFile(settingsFile()).readString(u"Defaults", u"ShowHints", {}), "0");
    // Controls outside the listed containers are never switched.
    EXPECT_TRUE(hintShown(control<QPushButton>("equal")));
}

// Stay on Top is kept under a key of its own, written only when the user changes it: the other
// keys and their order stay as they were, and a file without the key reads as off.
TEST_F(StartupTest, StayOnTopIsKeptUnderItsOwnKey) {
    // Checks the widget's flag against the native window and the menu mark, so a flag set on only
    // one of them fails.
    const auto onTop = [this] {
        const bool widget = form->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        EXPECT_EQ(form->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint), widget);
        EXPECT_EQ(control<QAction>("stayontop")->isChecked(), widget);
        return widget;
    };
    // An empty file means no file is written. afterClick is the whole file after one click: a
    // missing key is appended to Defaults, an existing key is replaced in place, and yes reads as
    // off.
    const struct {
        const char* file;
        bool on;
        const char* afterClick;
    } cases[] = {
        {"", false, "[Defaults]\nShowHints=0\nStayOnTop=1\n"},
        {"[Defaults]\nFilename=\nShowHints=1\n", false,
         "[Defaults]\nFilename=\nShowHints=1\nStayOnTop=1\n"},
        {"[Defaults]\nStayOnTop=1\nShowHints=0\n[Other]\nx=1\n", true,
         "[Defaults]\nStayOnTop=0\nShowHints=0\n[Other]\nx=1\n"},
        {"[Defaults]\nShowHints=0\nStayOnTop=0\n", false, "[Defaults]\nShowHints=0\nStayOnTop=1\n"},
        {"[Defaults]\nShowHints=0\nStayOnTop=yes\n", false,
         "[Defaults]\nShowHints=0\nStayOnTop=1\n"},
    };
    for (const auto& c : cases) {
        // Removes the previous case's file so the empty case really starts without one.
        QFile::remove(settingsFile());
        if (*c.file) writeFile(settingsFile(), c.file);
        start();
        EXPECT_EQ(onTop(), c.on) << c.file;
        EXPECT_TRUE(form->isVisible());
        control<QAction>("stayontop")->trigger();
        EXPECT_EQ(onTop(), !c.on) << c.file;
        // Changing a shown widget's window flags hides it in Qt, so the window must come back
        // shown.
        EXPECT_TRUE(form->isVisible()) << "the window stays shown";
        EXPECT_EQ(readFile(settingsFile()), c.afterClick);
        form.reset();
    }
}

// With a directory at the settings path, start-up reports one error with the system's message. The
// window still opens with hints off.
TEST_F(StartupTest, AFailedWriteIsReportedAndTheWindowOpens) {
    // A folder where the settings file should be: the file cannot be written.
    ASSERT_TRUE(QDir::current().mkdir(QStringLiteral("brimola.ini")));
    // This document would otherwise load, so an empty editor shows that loading stopped after the
    // error.
    writeFile(QStringLiteral("untitled.rtf"), "{\\rtf1 remembered}");
    start();
    ASSERT_EQ(dialogs.errorReports().size(), 1);
    EXPECT_EQ(dialogs.errorReports().front(),
              "Unable to write to " + settingsFile() + ": Is a directory.");
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(control<QAction>("showhints")->isChecked());
    EXPECT_TRUE(editor()->toPlainText().isEmpty()) << "nothing is loaded after the error";
    EXPECT_EQ(control<QGroupBox>("edgroup")->title(), "Editor:");

    // Later writes to a settings path whose parent is a regular file fail the same way.
    writeFile(QStringLiteral("plainfile"), "x");
    // The settings path is built from WorkDir at the next write, so that write goes to
    // plainfile/brimola.ini.
    form->WorkDir = QDir::current().filePath(QStringLiteral("plainfile")) + "/";
    control<QAction>("showhints")->trigger();
    ASSERT_EQ(dialogs.errorReports().size(), 2);
    EXPECT_EQ(dialogs.errorReports().back(),
              "Unable to write to " + form->WorkDir + "brimola.ini: Not a directory.");
    // The action's mark changes before the write fails, and the hints stay switched on.
    EXPECT_TRUE(control<QAction>("showhints")->isChecked()) << "the mark has already changed";
    EXPECT_TRUE(allHintsShown());
}

TEST_F(StartupTest, LongStartupDirectoryKeepsItsSettingsFile) {
    QString deep = QDir::currentPath();
    // Each pass adds 39 characters until the path reaches 400 or more, so the settings file must
    // be created inside it and not at the file-system root.
    while (deep.size() < 400)
        deep += QStringLiteral("/a-rather-long-folder-name-for-the-test");
    ASSERT_TRUE(QDir().mkpath(deep));
    ASSERT_TRUE(QDir::setCurrent(deep));
    start();
    EXPECT_EQ(form->WorkDir, deep + "/");
    EXPECT_TRUE(QFile::exists(deep + "/brimola.ini"));
    EXPECT_FALSE(QFile::exists(QStringLiteral("/brimola.ini")));
}

TEST_F(StartupTest, RememberedDocumentIsLoadedWhenItExists) {
    // A long path, read whole (no cut at 1023 characters).
    QString dir = QDir::currentPath();
    // Each pass adds 31 characters until the path passes 1100, beyond 1023.
    while (dir.size() < 1100)
        dir += QStringLiteral("/folder-of-notes-kept-for-years");
    ASSERT_TRUE(QDir().mkpath(dir));
    const QString document = dir + "/notes.rtf";
    writeFile(document, "{\\rtf1\\ansi {\\b Shopping} list\\par second\\par}");
    // The remembered path is stored in full as UTF-8 under Filename.
    writeFile(settingsFile(), "[Defaults]\nShowHints=0\nFilename=" + document.toUtf8() + "\n");
    start();
    EXPECT_EQ(form->scratchpad().notesDocument().DocumentName, document);
    // The group title is "Editor:" followed by the full document name.
    EXPECT_EQ(control<QGroupBox>("edgroup")->title(), "Editor:" + document);
    // The bold group and the two \par marks give two paragraphs of plain text; formatting is not
    // compared.
    EXPECT_EQ(editor()->toPlainText(), "Shopping list\nsecond");
    // After loading, the cursor sits at the start and the document counts as unmodified.
    EXPECT_EQ(editor()->textCursor().position(), 0);
    EXPECT_FALSE(editor()->document()->isModified());
}

// The window is built and shown without the remembered notes; they follow at the first turn
// of the event loop, with their caption.
TEST_F(StartupTest, RememberedDocumentFollowsTheShownWindow) {
    writeFile(QStringLiteral("notes.rtf"), "{\\rtf1 later}");
    writeFile(settingsFile(), "[Defaults]\nFilename=notes.rtf\n");
    // Built directly rather than through start(), so the state before the event loop runs can be
    // checked.
    form = std::make_unique<TForm1>(dialogs);
    form->show();
    EXPECT_EQ(editor()->toPlainText(), "");
    EXPECT_EQ(control<QGroupBox>("edgroup")->title(), "Editor:");
    QApplication::processEvents(); // the window is shown
    QApplication::processEvents(); // and painted: the notes follow
    EXPECT_EQ(editor()->toPlainText(), "later");
    EXPECT_EQ(control<QGroupBox>("edgroup")->title(), "Editor:notes.rtf");
}

TEST_F(StartupTest, RememberedDocumentRules) {
    // The document name always ends as untitled.rtf, even when the key names gone.rtf. An empty
    // key loads nothing, even with untitled.rtf present, and the section and key match regardless
    // of case.
    const struct {
        const char* name;
        QByteArray settings;
        bool untitledExists;
        bool loaded;
    } cases[] = {
        {"no key, untitled.rtf present", "[Defaults]\nShowHints=0\n", true, true},
        {"no key, no file", "[Defaults]\nShowHints=0\n", false, false},
        {"empty key", "[Defaults]\nFilename=\n", true, false},
        {"key spelled FILENAME", "[DEFAULTS]\nFILENAME=untitled.rtf\n", true, true},
        {"deleted file", "[Defaults]\nFilename=gone.rtf\n", true, false},
    };
    for (const auto& c : cases) {
        // Clears the file left by the previous case.
        QDir::current().remove(QStringLiteral("untitled.rtf"));
        if (c.untitledExists) writeFile(QStringLiteral("untitled.rtf"), "{\\rtf1 hello}");
        writeFile(settingsFile(), c.settings);
        start();
        EXPECT_EQ(editor()->toPlainText(), c.loaded ? "hello" : "") << c.name;
        EXPECT_EQ(form->scratchpad().notesDocument().DocumentName, "untitled.rtf") << c.name;
        EXPECT_EQ(control<QGroupBox>("edgroup")->title(),
                  c.loaded ? "Editor:untitled.rtf" : "Editor:")
            << c.name;
        // A missing or unnamed document shows no dialog.
        EXPECT_TRUE(dialogs.calls().empty()) << c.name;
        form.reset();
    }
}

TEST_F(StartupTest, AboutBoxShowsTheProductModally) {
    TAboutBox box(nullptr);
    EXPECT_EQ(box.windowTitle(), "About Zarvel Conversion Calculator");
    EXPECT_EQ(box.size(), QSize(325, 264));
    EXPECT_EQ(box.ProductName->text(), "Product Name: Zarvel Conversion Calculator");
    EXPECT_EQ(box.Version->text(), "Version: 1.0");
    EXPECT_TRUE(box.Comments->text().startsWith("Comments Send to:"));
    EXPECT_GT(box.Comments->text().size(), QString("Comments Send to:").size());
    // The picture's frame is smaller than its 116 by 87 pixmap.
    EXPECT_EQ(box.Image1->geometry(), QRect(90, 12, 115, 73));
    EXPECT_EQ(box.Image1->pixmap().size(), QSize(116, 87));
    EXPECT_TRUE(box.OKButton->isDefault());
    EXPECT_EQ(box.OKButton->geometry(), QRect(129, 228, 75, 25));
    box.show();
    // Return on the default OK button accepts the box.
    QTest::keyClick(box.OKButton, Qt::Key_Return);
    EXPECT_EQ(box.result(), QDialog::Accepted);

    // Through the menu, the About item goes to dialogs as a modal call, with the box's title as
    // its caption.
    start();
    control<QAction>("About1")->trigger();
    ASSERT_EQ(dialogs.calls().size(), 1u);
    EXPECT_EQ(dialogs.calls().front().kind, Dialogs::Kind::Modal);
    EXPECT_EQ(dialogs.calls().front().caption, "About Zarvel Conversion Calculator");
}

TEST_F(StartupTest, AboutBoxIsWideEnoughForItsTitle) {
    // As QtDialogs shows it: widened for its title, the panel along it, picture and OK centred.
    TAboutBox box(nullptr);
    fitTitle(box);
    box.show();
    EXPECT_GE(box.width(), titleWidth(box.windowTitle()));
    EXPECT_EQ(box.height(), 264);
    // The panel's right edge stays 7 pixels inside the widened box.
    EXPECT_EQ(box.Panel1->geometry().right(), box.width() - 7);
    // At the design width of 325, the picture's centre plus 8 sits at 155 and the middle at 162.5.
    // Widening must keep that offset of -7.5 within one pixel.
    EXPECT_NEAR(box.Image1->geometry().center().x() + 8 - box.width() / 2.0, 155 - 162.5, 1);
    EXPECT_NEAR(box.OKButton->geometry().center().x() - box.width() / 2.0, 166 - 162.5, 1);
}

TEST_F(StartupTest, HelpOpensTheGuideFromAnyFocusedControl) {
    writeFile(QStringLiteral("brimola.hlp"), "<h1>Guide</h1><p>How to convert.</p>");
    start();
    // HelpFile starts as Zarvel.hlp and becomes the name of the guide that was found.
    EXPECT_EQ(form->HelpFile, "Zarvel.hlp");
    editor()->setFocus();
    QTest::keyClick(editor(), Qt::Key_F1);
    ASSERT_EQ(dialogs.calls().size(), 1u);
    EXPECT_EQ(dialogs.calls().front().kind, Dialogs::Kind::Help);
    EXPECT_EQ(dialogs.calls().front().text, QDir::current().filePath("brimola.hlp"));
    EXPECT_EQ(form->HelpFile, "brimola.hlp");
    // F1 types nothing into the editor.
    EXPECT_TRUE(editor()->toPlainText().isEmpty());

    // The viewer renders the guide's HTML, so its paragraph reads as plain text.
    HelpViewer viewer;
    viewer.showFile(dialogs.calls().front().text);
    EXPECT_TRUE(viewer.toPlainText().contains("How to convert."));
}

TEST_F(StartupTest, HelpWithoutTheFileSaysSo) {
    start();
    control<QAction>("Help1")->trigger();
    ASSERT_EQ(dialogs.calls().size(), 1u);
    const QString found = dialogs.calls().front().text;
    // With no guide in the current directory, the path handed over lies elsewhere, and the viewer
    // reports a missing file as not found.
    EXPECT_FALSE(found.startsWith(QDir::currentPath()));
    HelpViewer viewer;
    viewer.showFile(QDir::current().filePath("brimola.hlp"));
    EXPECT_TRUE(viewer.toPlainText().contains("could not be found"));
    EXPECT_TRUE(form->isVisible());
}

TEST_F(StartupTest, HelpPassesOverAFileThatIsNoGuide) {
    // A file with the guide's name whose bytes are not a guide must be passed over.
    writeFile(QStringLiteral("brimola.hlp"), QByteArray("?_\x03\x00\x1a\x01\x00\x00", 8));
    start();
    control<QAction>("Help1")->trigger();
    ASSERT_EQ(dialogs.calls().size(), 1u);
    EXPECT_NE(dialogs.calls().front().text, QDir::current().filePath("brimola.hlp"));
}

TEST_F(StartupTest, ExitClosesTheWindow) {
    start();
    control<QAction>("exite")->trigger();
    // Exit closes the window, so it is no longer visible.
    EXPECT_FALSE(form->isVisible());
}

} // namespace
