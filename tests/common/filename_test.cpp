#include "common/filename.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Every byte sequence comes back from its text; valid UTF-8 reads as Qt reads it.
TEST(FileNames, AnyBytesComeBackFromTheirText) {
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"ascii", "/notes/plain.rtf"},
        {"utf-8", "/notes/caf\xc3\xa9 \xf0\x9f\x8c\xb1.rtf"},
        {"latin-1", "/notes/caf\xe9.rtf"},
        {"every high byte alone",
         [] {
             QByteArray all;
             for (int b = 0x80; b <= 0xFF; ++b)
                 all += char(b), all += 'x';
             return all;
         }()},
        {"cut short", "end\xe2\x82"},
        {"overlong", "\xc0\xaf\xe0\x80\xaf"},
        {"an encoded surrogate", "\xed\xa0\x80\xed\xb2\x80"},
        {"past U+10FFFF", "\xf4\x90\x80\x80"},
        {"control characters", "a\nb\tc\rd\x7f"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString text = fileNameString(c.bytes);
        EXPECT_EQ(fileNameBytes(text), c.bytes);
        if (QString::fromUtf8(c.bytes).toUtf8() == c.bytes) {
            EXPECT_EQ(text, QString::fromUtf8(c.bytes));
        }
    }
    // Text that holds no escaped byte is plain UTF-8 (a lone surrogate after a high one is half
    // of a pair).
    EXPECT_EQ(fileNameBytes(QStringLiteral("a\U0001F331b")), QByteArray("a\xf0\x9f\x8c\xb1\x62"));
}

// The settings file holds a name as it is unless it needs a form of one line that reads back
// exactly.
TEST(FileNames, StoredFormReadsBackExactly) {
    const struct {
        QString name;
        QString stored;
    } cases[] = {
        {"/notes/plain.rtf", "/notes/plain.rtf"},
        {"/notes/caf\u00e9 100%.rtf", "/notes/caf\u00e9 100%.rtf"},
        {"/notes/a\nb.rtf", "file:///notes/a%0Ab.rtf"},
        {"/notes/a\tb\r.rtf", "file:///notes/a%09b%0D.rtf"},
        {fileNameString("/notes/caf\xe9.rtf"), "file:///notes/caf%E9.rtf"},
        {"file:///x.rtf", "file://file%3A///x.rtf"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        EXPECT_EQ(storedFileName(c.name), c.stored);
        EXPECT_EQ(fileNameFromStored(storedFileName(c.name)), c.name);
    }
}

// A name Qt decoded (its file dialogs do) has U+FFFD where bytes were not UTF-8: the one entry
// of its folder that decodes to it is the file meant.
TEST(FileNames, DecodedNamesFindTheirFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray folder = QFile::encodeName(dir.path()) + "/sub\xff";
    ASSERT_EQ(::mkdir(folder.constData(), 0700), 0);
    const QByteArray file = folder + "/caf\xe9.rtf";
    const int fd = ::open(file.constData(), O_WRONLY | O_CREAT, 0600);
    ASSERT_GE(fd, 0);
    ::close(fd);
    const QString decoded = QString::fromUtf8(file);
    ASSERT_TRUE(decoded.contains(QChar::ReplacementCharacter));
    EXPECT_EQ(fileNameBytes(decoded), file);
    // Two entries that decode alike: neither is guessed.
    const QByteArray twin = folder + "/caf\xe8.rtf";
    ASSERT_GE(::close(::open(twin.constData(), O_WRONLY | O_CREAT, 0600)), 0);
    EXPECT_NE(fileNameBytes(decoded), file);
    EXPECT_NE(fileNameBytes(decoded), twin);
}

} // namespace
