// The Scratchpad's document commands over a bare editor with scripted dialogs; files live in a
// fresh temporary directory.
#include "common/inifile.h"
#include "rtf/attributes.h"
#include "rtf/rtf.h"
#include "scratchpad/document.h"
#include "scratchpad/editing.h"
#include "scratchpad/notesedit.h"
#include "scratchpad/noteslayout.h"
#include "tests/common/failure.h"
#include "tests/support/scripteddialogs.h"
#include "widgets/dialogs.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QSignalBlocker>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

using Kinds = std::vector<Dialogs::Kind>;

class DocumentTest : public testing::Test {
protected:
    void TearDown() override {
        EXPECT_FALSE(dialogs.failure()) << dialogs.failure().value_or("").toStdString();
    }
    QString path(const QString& name) const { return dir.filePath(name); }
    QString writeFile(const QString& name, const QByteArray& bytes) const {
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path(name);
    }
    static QString textOf(const QString& file) {
        QTextDocument doc;
        rtf::loadDocument(file, doc);
        return doc.toPlainText();
    }
    void type(const QString& text) { editor.textCursor().insertText(text); }
    bool modified() const { return editor.document()->isModified(); }
    // The kinds of the dialogs shown so far, in order.
    Kinds shown() const {
        Kinds kinds;
        for (const DialogCall& call : dialogs.calls())
            kinds.push_back(call.kind);
        return kinds;
    }
    // A named, clean document holding text, as after an Open.
    QString named(const QString& name, const QString& text) {
        const QString file = writeFile(name, "{\\rtf1 " + text.toUtf8() + "}");
        document.load(file);
        return file;
    }

    QTemporaryDir dir;
    NotesEdit editor;
    ScriptedDialogs dialogs;
    QStringList remembered; // every name written for the next start
    QStringList captions;   // every caption the document told of between commands
    ScratchpadDocument document{editor, dialogs,
                                [this](const QString& name) { remembered << name; },
                                [this] { captions << document.caption(); }};
};

TEST_F(DocumentTest, StartsUntitledAndCleanWithTheBareCaption) {
    EXPECT_EQ(document.DocumentName, "untitled.rtf");
    EXPECT_TRUE(document.isUntitled());
    EXPECT_FALSE(document.isModified());
    EXPECT_EQ(document.caption(), "Editor:");
    for (const char* name : {"Untitled.rtf", "/tmp/untitled.rtf", "untitled.rtf "}) {
        document.DocumentName = name;
        EXPECT_FALSE(document.isUntitled()) << name;
    }
}

TEST_F(DocumentTest, OpenLoadsTheChosenFileCleanWithTheCaretAtTheStart) {
    const QString file = writeFile(
        "notes.rtf", "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 first\\par {\\b second}}");
    dialogs.queue(DialogAnswer::open(file));
    EXPECT_TRUE(document.open());
    EXPECT_EQ(editor.toPlainText(), "first\nsecond");
    EXPECT_EQ(document.DocumentName, file);
    EXPECT_EQ(document.caption(), "Editor:" + file);
    EXPECT_FALSE(modified());
    EXPECT_FALSE(editor.document()->isUndoAvailable());
    EXPECT_EQ(editor.textCursor().position(), 0);
    EXPECT_TRUE(remembered.isEmpty()) << "Open does not change the remembered name";
    ASSERT_EQ(dialogs.calls().size(), 1u);
    EXPECT_EQ(dialogs.calls()[0].caption, "Open");
    EXPECT_EQ(dialogs.calls()[0].text, "") << "the first Open starts on no file";

    // The loaded document is the editor's own: typing marks it changed and can be undone.
    type("x");
    EXPECT_TRUE(modified());
    EXPECT_TRUE(editor.document()->isUndoAvailable());

    // The next Open starts on the file chosen last; a second document replaces the first.
    document.save();
    const QString second = writeFile("second.txt", "plain line\n");
    dialogs.queue(DialogAnswer::open(second));
    EXPECT_TRUE(document.open());
    EXPECT_EQ(dialogs.calls().back().text, file);
    EXPECT_EQ(editor.toPlainText(), "plain line");
    EXPECT_EQ(document.caption(), "Editor:" + second);
    // Repeated loads leave one document in the editor, not one per load.
    EXPECT_EQ(editor.findChildren<QTextDocument*>(Qt::FindDirectChildrenOnly).size(), 1);
}

TEST_F(DocumentTest, CancelledDialogsChangeNothing) {
    type("notes");
    struct Case {
        const char* name;
        std::function<bool(ScratchpadDocument&)> command;
        std::vector<DialogAnswer> answers; // the file dialog's cancel last
    };
    const Case cases[] = {
        {"save as", &ScratchpadDocument::saveAs, {DialogAnswer::cancel()}},
        {"save of an untitled document", &ScratchpadDocument::save, {DialogAnswer::cancel()}},
        {"open, question answered No",
         [](ScratchpadDocument& d) { return d.open(); },
         {DialogAnswer::no(), DialogAnswer::cancel()}},
    };
    for (const Case& c : cases) {
        for (const DialogAnswer& answer : c.answers)
            dialogs.queue(answer);
        EXPECT_FALSE(c.command(document)) << c.name;
        EXPECT_EQ(dialogs.calls().size(), c.answers.size()) << c.name;
        EXPECT_EQ(editor.toPlainText(), "notes") << c.name;
        EXPECT_EQ(document.DocumentName, "untitled.rtf") << c.name;
        EXPECT_EQ(document.caption(), "Editor:") << c.name;
        EXPECT_TRUE(modified()) << c.name;
        EXPECT_TRUE(remembered.isEmpty()) << c.name;
        dialogs.clear();
    }
}

TEST_F(DocumentTest, SaveOfAnUntitledDocumentAsksForANameProposingUntitled) {
    type("shopping");
    const QString target = path("list");
    dialogs.queue(DialogAnswer::save(target));
    EXPECT_TRUE(document.save());
    ASSERT_EQ(shown(), Kinds{Dialogs::Kind::Save});
    EXPECT_EQ(dialogs.calls()[0].text, "untitled.rtf");
    EXPECT_EQ(dialogs.calls()[0].caption, "Save As");
    // A name without an extension gets ".rtf", as the save dialog adds it.
    EXPECT_EQ(document.DocumentName, target + ".rtf");
    EXPECT_EQ(textOf(target + ".rtf"), "shopping");
    EXPECT_FALSE(modified());
    EXPECT_EQ(remembered, QStringList{target + ".rtf"});
    EXPECT_EQ(document.caption(), "Editor:" + target + ".rtf");

    // A named document saves in place without a dialog, also when nothing changed; Save As
    // proposes its name and writes it anew under the chosen one, overwriting what is there.
    dialogs.clear();
    EXPECT_TRUE(document.save());
    EXPECT_TRUE(dialogs.calls().empty());
    const QString other = writeFile("other.rtf", "{\\rtf1 old}");
    dialogs.queue(DialogAnswer::save(other));
    EXPECT_TRUE(document.saveAs());
    EXPECT_EQ(dialogs.calls()[0].text, target + ".rtf");
    EXPECT_EQ(textOf(other), "shopping");
    EXPECT_EQ(remembered, QStringList({target + ".rtf", target + ".rtf", other}));
    EXPECT_EQ(document.caption(), "Editor:" + other);
}

TEST_F(DocumentTest, OpenOffersAllFilesAndSaveOnlyRtf) {
    const struct {
        const char* name;
        std::function<bool(ScratchpadDocument&)> command;
        Dialogs::Kind kind;
        QString filter;
    } cases[] = {
        {"open", [](ScratchpadDocument& d) { return d.open(); }, Dialogs::Kind::Open,
         "Rich text files (*.rtf);;All files (*)"},
        {"save as", &ScratchpadDocument::saveAs, Dialogs::Kind::Save, "Rich text files (*.rtf)"},
    };
    for (const auto& c : cases) {
        dialogs.clear();
        dialogs.queue(DialogAnswer::cancel());
        EXPECT_FALSE(c.command(document)) << c.name;
        ASSERT_EQ(shown(), Kinds{c.kind}) << c.name;
        EXPECT_EQ(dialogs.calls()[0].filter, c.filter) << c.name;
    }
}

TEST_F(DocumentTest, PlainTextOpenedIsSavedBackAsRtfUnderItsName) {
    const QString file = writeFile("todo.txt", "milk\r\neggs\n");
    dialogs.queue(DialogAnswer::open(file));
    document.open();
    EXPECT_EQ(editor.toPlainText(), "milk\neggs");
    document.save();
    QFile saved(file);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_TRUE(saved.readAll().startsWith("{\\rtf1"));
    EXPECT_EQ(textOf(file), "milk\neggs");
}

TEST_F(DocumentTest, CloseSavesThenEmptiesTheEditorAndForgetsTheName) {
    const QString file = named("kept.rtf", "kept");
    type("more ");
    document.close();
    EXPECT_EQ(textOf(file), "more kept") << "a named document is saved without a question";
    EXPECT_TRUE(dialogs.calls().empty());
    EXPECT_TRUE(editor.toPlainText().isEmpty());
    EXPECT_EQ(document.DocumentName, "untitled.rtf");
    EXPECT_EQ(document.caption(), "Editor:");
    EXPECT_FALSE(modified());
    EXPECT_EQ(remembered, QStringList({file, ""}));

    // Close of the untitled document asks for a name; cancelling stops Close with nothing
    // cleared and the remembered name as it was.
    type("draft");
    dialogs.queue(DialogAnswer::cancel());
    document.close();
    EXPECT_EQ(editor.toPlainText(), "draft");
    EXPECT_TRUE(modified());
    EXPECT_EQ(remembered, QStringList({file, ""}));
}

TEST_F(DocumentTest, CloseQuestionDecidesWhetherTheWindowMayClose) {
    EXPECT_TRUE(document.closeQuery()) << "no question without changes";
    EXPECT_TRUE(dialogs.calls().empty());

    const QString file = named("a.rtf", "a");
    type("changed ");
    const struct {
        const char* name;
        DialogAnswer answer;
        bool mayClose;
        bool saved;
    } cases[] = {
        {"cancel", DialogAnswer::cancel(), false, false},
        {"no", DialogAnswer::no(), true, false},
        {"yes", DialogAnswer::yes(), true, true},
    };
    for (const auto& c : cases) {
        dialogs.clear();
        dialogs.queue(c.answer);
        EXPECT_EQ(document.closeQuery(), c.mayClose) << c.name;
        ASSERT_EQ(dialogs.calls().size(), 1u) << c.name;
        const DialogCall& question = dialogs.calls()[0];
        EXPECT_EQ(question.text, "Save changes to " + file + " ?");
        EXPECT_EQ(question.caption, "Confirmation");
        EXPECT_EQ(question.flags, unsigned(Dialogs::MB_YESNOCANCEL)) << "Yes is the default";
        EXPECT_EQ(textOf(file) == "changed a", c.saved) << c.name;
        EXPECT_EQ(modified(), !c.saved) << c.name;
    }

    // Untitled: Yes asks for a name; cancelling that dialog keeps the window open.
    document.close();
    type("draft");
    dialogs.clear();
    dialogs.queue(DialogAnswer::yes());
    dialogs.queue(DialogAnswer::cancel());
    EXPECT_FALSE(document.closeQuery());
    EXPECT_EQ(shown(), (Kinds{Dialogs::Kind::MessageBox, Dialogs::Kind::Save}));
    EXPECT_EQ(dialogs.calls()[0].text, "Save changes to untitled.rtf ?");
    dialogs.queue(DialogAnswer::yes());
    dialogs.queue(DialogAnswer::save(path("draft.rtf")));
    EXPECT_TRUE(document.closeQuery());
    EXPECT_EQ(textOf(path("draft.rtf")), "draft");
}

TEST_F(DocumentTest, OpenWithUnsavedChangesAsksFirst) {
    const QString first = named("first.rtf", "first");
    const QString second = writeFile("second.rtf", "{\\rtf1 second}");
    type("edited ");

    // Cancel stops Open before its dialog.
    dialogs.queue(DialogAnswer::cancel());
    EXPECT_FALSE(document.open());
    EXPECT_EQ(shown(), Kinds{Dialogs::Kind::MessageBox});
    EXPECT_EQ(editor.toPlainText(), "edited first");

    // Yes saves, then opens.
    dialogs.clear();
    dialogs.queue(DialogAnswer::yes());
    dialogs.queue(DialogAnswer::open(second));
    EXPECT_TRUE(document.open());
    EXPECT_EQ(textOf(first), "edited first");
    EXPECT_EQ(editor.toPlainText(), "second");
    EXPECT_EQ(remembered, QStringList{first});

    // No discards the changes.
    type("lost ");
    dialogs.clear();
    dialogs.queue(DialogAnswer::no());
    dialogs.queue(DialogAnswer::open(first));
    EXPECT_TRUE(document.open());
    EXPECT_EQ(textOf(second), "second");
    EXPECT_EQ(editor.toPlainText(), "edited first");

    // Yes whose save fails stops Open with the changes still there.
    type("unsaved ");
    QFile::remove(first);
    ASSERT_TRUE(QDir(dir.path()).mkdir("first.rtf")); // a folder where the document should go
    dialogs.clear();
    dialogs.queue(DialogAnswer::yes());
    EXPECT_EQ(failureOf([&] { document.open(); }),
              "Cannot create file " + first.toStdString() + ": Is a directory");
    EXPECT_EQ(shown(), Kinds{Dialogs::Kind::MessageBox});
    EXPECT_EQ(editor.toPlainText(), "unsaved edited first");
    EXPECT_TRUE(modified());
}

TEST_F(DocumentTest, FailedOpenKeepsTheDocumentAndItsName) {
    const QString kept = named("kept.rtf", "kept");
    type("changed ");
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("fifo")).constData(), 0600), 0);
    const QString cases[] = {path("missing.rtf"), dir.path(), kept + "/x.rtf", path("fifo"),
                             QStringLiteral("/dev/zero")};
    for (const QString& chosen : cases) {
        dialogs.clear();
        dialogs.queue(DialogAnswer::no());
        dialogs.queue(DialogAnswer::open(chosen));
        EXPECT_EQ(failureOf([&] { document.open(); }), "Cannot open file " + chosen.toStdString());
        EXPECT_EQ(editor.toPlainText(), "changed kept") << chosen.toStdString();
        EXPECT_EQ(document.DocumentName, kept) << chosen.toStdString();
        EXPECT_EQ(document.caption(), "Editor:" + kept) << chosen.toStdString();
        EXPECT_TRUE(modified()) << chosen.toStdString();
    }
    // A later Save writes the kept text to the kept name.
    document.save();
    EXPECT_EQ(textOf(kept), "changed kept");
}

TEST_F(DocumentTest, FailedSaveChangesNothingButTheNameChosenInSaveAs) {
    const QString kept = named("kept.rtf", "kept");
    type("changed ");
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.rtf"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("pipe.rtf")).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/null"), path("null.rtf")));
    const struct {
        QString chosen;
        std::string reason;
    } cases[] = {{path("folder.rtf"), "Is a directory"},
                 {kept + "/x.rtf", "Not a directory"},
                 {path("missing/x.rtf"), "No such file or directory"},
                 {path("pipe.rtf"), "Not a regular file"},
                 {path("null.rtf"), "Not a regular file"}};
    for (const auto& [chosen, reason] : cases) {
        document.DocumentName = kept;
        dialogs.queue(DialogAnswer::save(chosen));
        EXPECT_EQ(failureOf([&] { document.saveAs(); }),
                  "Cannot create file " + chosen.toStdString() + ": " + reason);
        EXPECT_EQ(document.DocumentName, chosen) << "Save As has already taken the name";
        EXPECT_TRUE(modified()) << chosen.toStdString();
        EXPECT_EQ(document.caption(), "Editor:" + kept) << chosen.toStdString();
        EXPECT_TRUE(remembered.isEmpty()) << chosen.toStdString();
    }
    // Nothing but a regular file is ever replaced.
    struct stat status;
    ASSERT_EQ(::stat(QFile::encodeName(path("pipe.rtf")).constData(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
    ASSERT_EQ(::lstat(QFile::encodeName(path("null.rtf")).constData(), &status), 0);
    EXPECT_TRUE(S_ISLNK(status.st_mode));
    ASSERT_EQ(::stat("/dev/null", &status), 0);
    EXPECT_TRUE(S_ISCHR(status.st_mode));

    // Close whose save fails clears nothing.
    document.DocumentName = path("folder.rtf");
    EXPECT_EQ(failureOf([&] { document.close(); }),
              "Cannot create file " + path("folder.rtf").toStdString() + ": Is a directory");
    EXPECT_EQ(editor.toPlainText(), "changed kept");
}

// A link to a note opens the note, and saving replaces the note and keeps the link; a link
// that leads nowhere cannot be opened, and saving creates the file it names.
TEST_F(DocumentTest, LinksLeadToTheirNote) {
    const QString note = writeFile("note.rtf", "{\\rtf1 linked}");
    ASSERT_TRUE(QFile::link(note, path("link.rtf")));
    document.load(path("link.rtf"));
    EXPECT_EQ(editor.toPlainText(), "linked");
    type("still ");
    document.save();
    EXPECT_TRUE(QFileInfo(path("link.rtf")).isSymLink());
    EXPECT_EQ(textOf(note), "still linked");

    ASSERT_TRUE(QFile::link(path("gone.rtf"), path("dangling.rtf")));
    EXPECT_EQ(failureOf([&] { document.load(path("dangling.rtf")); }),
              "Cannot open file " + path("dangling.rtf").toStdString());
    document.DocumentName = path("dangling.rtf");
    document.save();
    EXPECT_TRUE(QFileInfo(path("dangling.rtf")).isSymLink());
    EXPECT_EQ(textOf(path("gone.rtf")), "still linked");
}

// Faces the machine lacks are shown in families it has, a file naming hundreds of them in a
// handful, and every face is saved again under its own name.
TEST_F(DocumentTest, MissingFacesAreShownByStandInsAndSavedByName) {
    constexpr int Faces = 300;
    QByteArray rtf = "{\\rtf1{\\fonttbl{\\f0\\fswiss Liberation Sans;}";
    for (int i = 1; i <= Faces; ++i)
        rtf += "{\\f" + QByteArray::number(i) + "\\froman Missing Face " + QByteArray::number(i) +
               ";}";
    rtf += "}";
    for (int i = 0; i <= Faces; ++i)
        rtf += "{\\f" + QByteArray::number(i) + " w" + QByteArray::number(i) + " }";
    rtf += "}";
    const QString file = writeFile("faces.rtf", rtf);

    const auto faces = [](const QTextDocument& doc) {
        QStringList names;
        QSet<QString> shown;
        for (auto it = doc.begin().begin(); !it.atEnd(); ++it) {
            names << rtf::faceName(it.fragment().charFormat());
            shown.insert(it.fragment().charFormat().fontFamilies().toStringList().value(0));
        }
        return std::pair{names, shown};
    };
    document.load(file);
    const auto [names, shown] = faces(*editor.document());
    ASSERT_EQ(names.size(), Faces + 1);
    EXPECT_EQ(names.first(), "Liberation Sans");
    EXPECT_EQ(names.last(), "Missing Face 300");
    EXPECT_LE(shown.size(), 70) << "at most the matched stand-ins and a default family";
    EXPECT_FALSE(shown.contains("Missing Face 300"));

    document.save();
    QTextDocument back;
    rtf::loadDocument(file, back);
    EXPECT_EQ(faces(back).first, names);
}

TEST_F(DocumentTest, SettingsThatCannotBeWrittenLeaveTheSavedDocumentCleanButTheCaptionOld) {
    ScratchpadDocument failing{editor, dialogs, [](const QString&) {
                                   IniFile(QStringLiteral("/proc/brimola.ini"))
                                       .writeString(u"Defaults", u"Filename", QStringLiteral("x"));
                               }};
    type("text");
    dialogs.queue(DialogAnswer::save(path("saved.rtf")));
    EXPECT_EQ(failureOf([&] { failing.save(); }),
              "Unable to write to /proc/brimola.ini: No such file or directory");
    EXPECT_EQ(textOf(path("saved.rtf")), "text");
    EXPECT_FALSE(modified());
    EXPECT_EQ(failing.caption(), "Editor:");
}

TEST(EditState, FollowsSelectionClipboardAndUndo) {
    QTextEdit editor;
    QGuiApplication::clipboard()->setMimeData(new QMimeData); // no text
    EditState state = editState(editor);
    EXPECT_FALSE(state.canPaste);
    EXPECT_FALSE(state.hasSelection);
    EXPECT_FALSE(state.canUndo);

    QGuiApplication::clipboard()->setText("clip");
    editor.textCursor().insertText("some words");
    editor.selectAll();
    state = editState(editor);
    EXPECT_TRUE(state.canPaste);
    EXPECT_TRUE(state.hasSelection);
    EXPECT_TRUE(state.canUndo);

    deleteSelection(editor);
    EXPECT_TRUE(editor.toPlainText().isEmpty());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "clip");
}

// A file longer than the machine can show is refused before a byte of it is read; one at the
// limit opens. (The limit is lowered here; on this machine it is a fifth of its memory, and never
// more characters than the editor counts.)
TEST_F(DocumentTest, AFileTooLargeForTheMachineIsRefused) {
    EXPECT_GT(rtf::largestFile(), qint64(100) << 20);
    EXPECT_LE(rtf::largestFile(), qint64(std::numeric_limits<int>::max()) - rtf::LongestParagraph);
    named("kept.rtf", "kept notes");
    const QString big = writeFile("big.rtf", "{\\rtf1 " + QByteArray(2493, 'x') + "}");
    const QString fits = writeFile("fits.rtf", "{\\rtf1 " + QByteArray(2492, 'y') + "}");
    rtf::setLargestFile(2500);
    EXPECT_EQ(failureOf([&] { document.load(big); }),
              big.toStdString() + " is too large to open (2.5 kB)");
    EXPECT_EQ(editor.toPlainText(), "kept notes");
    EXPECT_EQ(document.DocumentName, path("kept.rtf"));
    document.load(fits);
    EXPECT_EQ(editor.toPlainText(), QString(2492, u'y'));
    rtf::setLargestFile(0);
}

} // namespace

namespace {

// A big file: shown before all of it is in, appended while the event loop is idle; readable
// and editable meanwhile, with the modified flag telling only of the user's changes; Save writes
// all of it.
class BigFileTest : public DocumentTest {
protected:
    static constexpr int Paragraphs = 30'000;
    QString bigFile() {
        QByteArray rtf = "{\\rtf1 ";
        for (int i = 0; i < Paragraphs; ++i)
            rtf += "line " + QByteArray::number(i) + "\\par ";
        return writeFile("big.rtf", rtf + "end}");
    }
    void loadToTheEnd() {
        for (int turn = 0; turn < 100'000 && editor.isLoading(); ++turn)
            QCoreApplication::processEvents();
        ASSERT_FALSE(editor.isLoading());
    }
    QString wholeText() const {
        QString text;
        for (int i = 0; i < Paragraphs; ++i)
            text += QStringLiteral("line %1\n").arg(i);
        return text + QStringLiteral("end");
    }
};

TEST_F(BigFileTest, ShowsTheStartThenAppendsTheRestWhileIdle) {
    const QString file = bigFile();
    document.load(file);
    EXPECT_TRUE(editor.isLoading());
    EXPECT_LT(editor.document()->blockCount(), Paragraphs);
    EXPECT_EQ(editor.document()->firstBlock().text(), "line 0");
    const QRegularExpression loading("^Editor:" + QRegularExpression::escape(file) +
                                     " \\(loading ([0-9]+)%\\)$");
    EXPECT_TRUE(loading.match(document.caption()).hasMatch()) << document.caption().toStdString();
    EXPECT_FALSE(document.isModified());
    EXPECT_FALSE(editor.document()->isUndoAvailable());
    // The layout waits for the whole note before laying out what is not shown.
    auto* layout = qobject_cast<NotesLayout*>(editor.document()->documentLayout());
    ASSERT_NE(layout, nullptr);
    EXPECT_FALSE(layout->layingOut());
    loadToTheEnd();
    // The caption told of the load as it went, and names the file alone once it is whole.
    ASSERT_GE(captions.size(), 3);
    EXPECT_EQ(captions.back(), "Editor:" + file);
    EXPECT_EQ(document.caption(), "Editor:" + file);
    int shown = -1;
    for (qsizetype i = 0; i + 1 < captions.size(); ++i) {
        const QRegularExpressionMatch match = loading.match(captions[i]);
        ASSERT_TRUE(match.hasMatch()) << captions[i].toStdString();
        EXPECT_GT(match.captured(1).toInt(), shown);
        shown = match.captured(1).toInt();
    }
    EXPECT_TRUE(layout->layingOut());
    EXPECT_EQ(editor.document()->toPlainText(), wholeText());
    EXPECT_FALSE(document.isModified());
    EXPECT_TRUE(editor.document()->isUndoRedoEnabled());
    type("x");
    EXPECT_TRUE(editor.document()->isUndoAvailable());
}

TEST_F(BigFileTest, KeepsWhatIsTypedWhileLoadingAndSavesItAll) {
    const QString file = bigFile();
    document.load(file);
    ASSERT_TRUE(editor.isLoading());
    type("typed ");
    QCoreApplication::processEvents();
    EXPECT_TRUE(document.isModified());
    // Save finishes the load first and writes everything.
    EXPECT_TRUE(document.save());
    EXPECT_FALSE(editor.isLoading());
    EXPECT_FALSE(document.isModified());
    EXPECT_EQ(textOf(file), "typed " + wholeText());
}

// What the user does while a big note loads acts where the caret is shown, on the whole note:
// the text is the file plus exactly that edit, the caret stays where the edit left it, and
// undoing everything gives back the file.
TEST_F(BigFileTest, EditsWhileLoadingLandAtTheCaretAndCanBeUndone) {
    enum Where { AtParagraph10, AtTheLoadedEnd };
    struct Case {
        const char* name;
        Where where;
        int selectedBefore; // characters selected before the caret
        std::function<void(QTextEdit&)> act;
        // The whole text expected, from the file's and the caret's place when the user acted.
        std::function<QString(QString, int)> expected;
    };
    const auto keys = [](const QString& text) {
        return [text](QTextEdit& e) { QTest::keyClicks(&e, text); };
    };
    const auto key = [](Qt::Key k, Qt::KeyboardModifiers modifiers = {}) {
        return [k, modifiers](QTextEdit& e) { QTest::keyClick(&e, k, modifiers); };
    };
    const auto insert = [](const QString& what) {
        return [what](QString text, int at) { return text.insert(at, what); };
    };
    const Case cases[] = {
        {"typing", AtParagraph10, 0, keys("abc"), insert("abc")},
        {"typing at the loaded end", AtTheLoadedEnd, 0, keys("abc"), insert("abc")},
        {"Enter at the loaded end", AtTheLoadedEnd, 0, key(Qt::Key_Return), insert("\n")},
        {"Backspace at the loaded end", AtTheLoadedEnd, 0, key(Qt::Key_Backspace),
         [](QString text, int at) { return text.remove(at - 1, 1); }},
        // The paragraph after the loaded part is there when the key acts: Delete joins it.
        {"Delete at the loaded end", AtTheLoadedEnd, 0, key(Qt::Key_Delete),
         [](QString text, int at) { return text.remove(at, 1); }},
        {"a paste", AtTheLoadedEnd, 0,
         [](QTextEdit& e) {
             QGuiApplication::clipboard()->setText(QStringLiteral("one\ntwo"));
             QTest::keyClick(&e, Qt::Key_V, Qt::ControlModifier);
         },
         insert("one\ntwo")},
        {"a cut of a selection to the loaded end", AtTheLoadedEnd, 20,
         key(Qt::Key_X, Qt::ControlModifier),
         [](QString text, int at) { return text.remove(at - 20, 20); }},
        {"Ctrl+End, then typing", AtParagraph10, 0,
         [](QTextEdit& e) {
             QTest::keyClick(&e, Qt::Key_End, Qt::ControlModifier);
             QTest::keyClicks(&e, QStringLiteral("NOTE5"));
         },
         [](QString text, int) { return text + "NOTE5"; }},
        {"Ctrl+Shift+End, then Backspace", AtParagraph10, 0,
         [](QTextEdit& e) {
             QTest::keyClick(&e, Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier);
             QTest::keyClick(&e, Qt::Key_Backspace);
         },
         [](QString text, int at) { return text.left(at); }},
        {"Ctrl+A, then typing", AtParagraph10, 0,
         [](QTextEdit& e) {
             QTest::keyClick(&e, Qt::Key_A, Qt::ControlModifier);
             QTest::keyClicks(&e, QStringLiteral("x"));
         },
         [](QString, int) { return QStringLiteral("x"); }},
    };
    const QString file = bigFile();
    const QString whole = wholeText();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        document.load(file);
        // A few of the load's steps: the user acts on a part of the note.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        ASSERT_TRUE(editor.isLoading());
        QTextCursor caret(editor.document());
        if (c.where == AtParagraph10)
            caret = QTextCursor(editor.document()->findBlockByNumber(10));
        else
            caret.movePosition(QTextCursor::End);
        const int at = caret.position();
        if (c.where == AtTheLoadedEnd) {
            ASSERT_EQ(whole.at(at), u'\n') << "the loaded part ends a paragraph of the file";
            // More paragraphs come after a caret at the end of the loaded part; it stays put.
            // (The view following the caret there is the end shown, which takes in the rest:
            // the view is kept away from it, as after scrolling back up.)
            const QSignalBlocker quiet(editor.verticalScrollBar());
            editor.setTextCursor(caret);
            QCoreApplication::processEvents();
            ASSERT_TRUE(editor.isLoading());
            EXPECT_EQ(editor.textCursor().position(), at);
            caret.setPosition(at - c.selectedBefore);
            caret.setPosition(at, QTextCursor::KeepAnchor);
        }
        editor.setTextCursor(caret);
        c.act(editor);
        loadToTheEnd();
        EXPECT_EQ(editor.toPlainText(), c.expected(whole, at));
        EXPECT_TRUE(document.isModified());
        while (editor.document()->isUndoAvailable())
            editor.undo();
        EXPECT_EQ(editor.toPlainText(), whole);
    }
}

// The view shows the top of a note just opened or closed, wherever it was in the last one.
TEST_F(BigFileTest, TheViewShowsTheTopAfterOpenAndClose) {
    editor.resize(300, 100);
    editor.show();
    QScrollBar* bar = editor.verticalScrollBar();
    const QString small = named("small.rtf", QString(300, u'x').replace(u'x', "line\\par "));
    const QString big = bigFile();
    // One line of 2.7 MB: paragraphs longer than the view is high, laid out only when shown.
    const QString oneLine =
        writeFile("one line.txt", QByteArray("allotment beans compost ").repeated(110'000));
    for (const QString& next : {small, big, big, oneLine, big}) {
        SCOPED_TRACE(next.toStdString());
        editor.moveCursor(QTextCursor::End);
        QCoreApplication::processEvents();
        ASSERT_GT(bar->value(), 0);
        dialogs.queue(DialogAnswer::open(next));
        ASSERT_TRUE(document.open());
        QCoreApplication::processEvents();
        EXPECT_EQ(editor.textCursor().position(), 0);
        EXPECT_EQ(bar->value(), 0);
    }
    editor.moveCursor(QTextCursor::End);
    QCoreApplication::processEvents();
    ASSERT_GT(bar->value(), 0);
    document.close();
    QCoreApplication::processEvents();
    EXPECT_EQ(bar->value(), 0);
}

TEST_F(BigFileTest, OpeningAnotherFileStopsTheLoad) {
    document.load(bigFile());
    ASSERT_TRUE(editor.isLoading());
    named("small.rtf", "small");
    EXPECT_FALSE(editor.isLoading());
    QCoreApplication::processEvents();
    EXPECT_EQ(editor.document()->toPlainText(), "small");
}

} // namespace
