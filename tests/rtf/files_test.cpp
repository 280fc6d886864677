// Loading and saving by path, as the Scratchpad's Open and Save call them. Every file lives in
// a fresh temporary directory.
#include "rtf/rtf.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

// Each test gets its own QTemporaryDir, which removes itself with the fixture, so files written by
// one test never appear in another test's directory listing.
class RtfFiles : public testing::Test {
protected:
    QString path(const QString& name) const { return dir.filePath(name); }
    // ASSERT_TRUE inside a helper returns only from the helper: if the file cannot be opened, the
    // test goes on and its later checks report the failure.
    void writeBytes(const QString& name, const QByteArray& bytes) const {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // Returns the message of the rtf::Error the action throws, or "no error" when it returns
    // normally; exceptions of other types are not caught and reach the test.
    static std::string errorOf(const std::function<void()>& action) {
        try {
            action();
        } catch (const rtf::Error& e) {
            return e.what();
        }
        return "no error";
    }

    QTemporaryDir dir;
};

TEST_F(RtfFiles, SaveThenLoadKeepsTheDocument) {
    QTextDocument doc;
    QTextCursor(&doc).insertText("notes");
    rtf::saveDocument(path("a.rtf"), doc);
    QTextDocument back;
    EXPECT_FALSE(rtf::loadDocument(path("a.rtf"), back).plainFallback);
    EXPECT_EQ(back.toPlainText(), "notes");
}

TEST_F(RtfFiles, SaveReplacesAnExistingFileAndLeavesNoTemporary) {
    writeBytes("a.rtf", "old content");
    QTextDocument doc;
    QTextCursor(&doc).insertText("new");
    rtf::saveDocument(path("a.rtf"), doc);
    QFile f(path("a.rtf"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Before the save the file held bytes that are not RTF, so an RTF header here shows they were
    // replaced; the listing then shows that no side file was left in the directory.
    EXPECT_TRUE(f.readAll().startsWith("{\\rtf1"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"a.rtf"});
}

TEST_F(RtfFiles, PlainTextFileLoadsAsText) {
    writeBytes("p.rtf", "line one\nline two\n");
    QTextDocument doc;
    EXPECT_TRUE(rtf::loadDocument(path("p.rtf"), doc).plainFallback);
    // The expected text shows that the trailing newline ends the second line without adding an
    // empty third paragraph.
    EXPECT_EQ(doc.toPlainText(), "line one\nline two");
}

TEST_F(RtfFiles, MissingFileCannotBeOpenedAndDocumentStays) {
    QTextDocument doc;
    QTextCursor(&doc).insertText("keep");
    const QString missing = path("missing.rtf");
    EXPECT_EQ(errorOf([&] { rtf::loadDocument(missing, doc); }),
              "Cannot open file " + missing.toStdString());
    EXPECT_EQ(doc.toPlainText(), "keep");
}

TEST_F(RtfFiles, DirectoryCannotBeOpened) {
    QTextDocument doc;
    EXPECT_EQ(errorOf([&] { rtf::loadDocument(dir.path(), doc); }),
              "Cannot open file " + dir.path().toStdString());
}

TEST_F(RtfFiles, UnreadableStreamFailsToLoad) {
    // Opens, but reading it fails.
    QTextDocument doc;
    QTextCursor(&doc).insertText("keep");
    EXPECT_EQ(errorOf([&] { rtf::loadDocument("/proc/self/mem", doc); }), "Failed to Load Stream");
    EXPECT_EQ(doc.toPlainText(), "keep");
}

TEST_F(RtfFiles, UncreatableFileCannotBeCreated) {
    writeBytes("file", "a regular file");
    QTextDocument doc;
    const QString underFile = path("file/doc.rtf");
    // A regular file named "file" stands where a directory is needed, so creation fails, and the
    // system's own reason is appended to the message.
    EXPECT_EQ(errorOf([&] { rtf::saveDocument(underFile, doc); }),
              "Cannot create file " + underFile.toStdString() + ": Not a directory");
    const QString missingDir = path("no/such/dir/doc.rtf");
    EXPECT_EQ(errorOf([&] { rtf::saveDocument(missingDir, doc); }),
              "Cannot create file " + missingDir.toStdString() + ": No such file or directory");
    // Neither failed save leaves anything behind: only the file written at the start of the test
    // remains.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"file"});
}

} // namespace
