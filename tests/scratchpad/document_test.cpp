// The Scratchpad's document and edit state over a bare editor; files live in a fresh
// temporary directory.
#include "rtf/rtf.h"
#include "scratchpad/document.h"
#include "scratchpad/editing.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {

class DocumentTest : public testing::Test {
protected:
    QString path(const QString& name) const { return dir.filePath(name); }
    QString writeFile(const QString& name, const QByteArray& bytes) const {
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path(name);
    }
    void type(const QString& text) { editor.textCursor().insertText(text); }

    QTemporaryDir dir;
    QTextEdit editor;
    ScratchpadDocument document{editor};
};

TEST_F(DocumentTest, StartsUntitledWithTheBareCaption) {
    EXPECT_EQ(document.DocumentName, "untitled.rtf");
    EXPECT_TRUE(document.isUntitled());
    EXPECT_EQ(document.caption(), "Editor:");
}

TEST_F(DocumentTest, UntitledMeansExactlyTheDefaultName) {
    for (const char* name : {"Untitled.rtf", "/tmp/untitled.rtf", "untitled.rtf "}) {
        document.DocumentName = name;
        EXPECT_FALSE(document.isUntitled()) << name;
    }
}

TEST_F(DocumentTest, LoadNamesTheFileAndLeavesItCleanWithTheCaretAtTheStart) {
    const QString rtfFile = writeFile(
        "notes.rtf", "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 first\\par {\\b second}}");
    type("unsaved text");
    document.load(rtfFile);
    EXPECT_EQ(editor.toPlainText(), "first\nsecond");
    EXPECT_EQ(document.DocumentName, rtfFile);
    EXPECT_FALSE(document.isUntitled());
    EXPECT_EQ(document.caption(), "Editor:" + rtfFile);
    EXPECT_FALSE(editor.document()->isModified());
    EXPECT_FALSE(editor.document()->isUndoAvailable());
    EXPECT_EQ(editor.textCursor().position(), 0);
    EXPECT_FALSE(editor.textCursor().hasSelection());

    // The loaded document is the editor's own: typing marks it changed and can be undone.
    type("x");
    EXPECT_TRUE(editor.document()->isModified());
    EXPECT_TRUE(editor.document()->isUndoAvailable());
}

TEST_F(DocumentTest, PlainTextFileLoadsAsText) {
    const QString textFile = writeFile("list.txt", "line one\nline two\n");
    document.load(textFile);
    EXPECT_EQ(editor.toPlainText(), "line one\nline two");
    EXPECT_EQ(document.DocumentName, textFile);
}

TEST_F(DocumentTest, FailedLoadKeepsTextNameCaptionAndModifiedFlag) {
    const QString first = writeFile("first.rtf", "{\\rtf1 kept}");
    document.load(first);
    type("changed ");
    const struct {
        const char* name;
        QString path;
    } cases[] = {
        {"missing file", path("missing.rtf")},
        {"folder", dir.path()},
        {"parent is a file", first + "/x.rtf"},
    };
    for (const auto& c : cases) {
        try {
            document.load(c.path);
            ADD_FAILURE() << c.name << ": no error";
        } catch (const rtf::Error& e) {
            EXPECT_EQ(e.what(), "Cannot open file " + c.path.toStdString()) << c.name;
        }
        EXPECT_EQ(editor.toPlainText(), "changed kept") << c.name;
        EXPECT_EQ(document.DocumentName, first) << c.name;
        EXPECT_EQ(document.caption(), "Editor:" + first) << c.name;
        EXPECT_TRUE(editor.document()->isModified()) << c.name;
    }
}

TEST_F(DocumentTest, RepeatedLoadsKeepOneDocument) {
    const QString file = writeFile("a.rtf", "{\\rtf1 text}");
    for (int i = 0; i < 5; ++i)
        document.load(file);
    EXPECT_EQ(editor.findChildren<QTextDocument*>(Qt::FindDirectChildrenOnly).size(), 1);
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

} // namespace
