/*
 * Parameterized tests pin down how IniFile reads and writes single entries of a settings file kept
 * in a temporary folder. Each case struct gives the file bytes before, the entry asked for, and
 * the expected value or the expected file bytes after. The shared fixture writes the starting
 * file, the test makes one or two IniFile calls, and the file is read back as raw bytes. Later
 * fixtures cover failed writes, what may stand at the path, links, writes that change nothing, the
 * size limit, two writing processes, full disks and file ownership. Every test builds its IniFile
 * fresh on the path, so only the file itself carries state between calls.
 */
#include "common/inifile.h"
#include "tests/common/savetesting.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// Readable failure messages: texts with their line ends and other control bytes spelled out.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QByteArray& bytes, std::ostream* out) {
    *out << '"';
    // Line ends and tabs are spelled out; any other byte below 0x20 or from 0x7f up is shown as a
    // hex escape. char may be signed, so each byte is cast to unsigned char before the range test;
    // without the cast, bytes from 0x80 up would compare as negative and print raw.
    for (const char c : bytes) {
        if (c == '\r')
            *out << "\\r";
        else if (c == '\n')
            *out << "\\n";
        else if (c == '\t')
            *out << "\\t";
        else if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7f)
            *out << "\\x" << std::hex << (static_cast<unsigned char>(c) & 0xff) << std::dec;
        else
            *out << c;
    }
    *out << '"';
}

// Goes through the UTF-8 bytes so a QString mismatch shows the same escapes. Non-ASCII letters
// therefore appear as their byte escapes. Both overloads sit between the Qt namespace macros so
// that gtest finds them by argument lookup on Qt's types.
inline void PrintTo(const QString& text, std::ostream* out) {
    PrintTo(text.toUtf8(), out);
}
QT_END_NAMESPACE

namespace {

// Default for readString in most tests. No case file holds this value, so getting it back shows
// the entry was treated as missing rather than read.
const QString DefaultName = QStringLiteral("untitled.rtf");

// Base for each fixture below, combined with a gtest class. Each test gets its own temporary
// folder, removed with the fixture, so cases never see one another's files.
class IniFileTest {
protected:
    QTemporaryDir dir;

    // Every test uses this one name unless it needs a second file beside it.
    QString path(const QString& name = QStringLiteral("brimola.ini")) const {
        return dir.filePath(name);
    }

    // Writes the bytes exactly as given, with no line-end conversion, since line ends are part of
    // what is tested. An ASSERT here ends only this helper, not the calling test.
    static void put(const QString& file, const QByteArray& bytes) {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        ASSERT_EQ(out.write(bytes), bytes.size());
    }

    static QByteArray get(const QString& file) {
        QFile in(file);
        // No expected file content equals this marker, so a missing file fails comparisons visibly
        // instead of matching an empty expectation.
        if (!in.open(QIODevice::ReadOnly)) return "(no file)";
        return in.readAll();
    }

    // Leaves the file absent for a case without contents.
    void prepare(const std::optional<QByteArray>& contents) const {
        ASSERT_TRUE(dir.isValid());
        // std::nullopt and empty bytes differ: the first tests a missing file, the second an
        // existing empty one.
        if (contents) put(path(), *contents);
    }
};

// Gives each instantiated case its readable name as the test suffix. gtest accepts only letters,
// digits and underscores there, and the case names keep to these.
template <typename Case> std::string caseName(const testing::TestParamInfo<Case>& info) {
    return info.param.name;
}

template <typename Case> void printCase(const Case& c, std::ostream* out) {
    *out << c.name;
}

// ---- readString -------------------------------------------------------------------------------

struct ReadStringCase {
    std::string name;
    std::optional<QByteArray> contents;
    QString section;
    QString key;
    QString expected;
};

// Only the name is printed for a failing parameter, so the 5000- and 70000-byte cases don't flood
// the output.
void PrintTo(const ReadStringCase& c, std::ostream* out) {
    printCase(c, out);
}

std::vector<ReadStringCase> readStringCases() {
    // A 5000-byte value that must come back whole.
    const QByteArray longValue(5000, 'x');
    // One comment line of 70000 semicolons ahead of the section: a long line must not stop the
    // lines after it from being parsed.
    const QByteArray longLine(70000, ';');
    return {
        {"NoFile", std::nullopt, "Defaults", "FileName", DefaultName},
        {"EmptyFile", "", "Defaults", "FileName", DefaultName},
        {"NoSection", "[Other]\nFilename=/a.rtf\n", "Defaults", "FileName", DefaultName},
        {"NoKey", "[Defaults]\nShowHints=1\n", "Defaults", "FileName", DefaultName},
        {"EmptyValueIsNotMissing", "[Defaults]\nFilename=\n", "Defaults", "FileName", ""},
        {"KeyWrittenAsFilename", "[Defaults]\nFilename=/a.rtf\n", "Defaults", "FileName", "/a.rtf"},
        {"KeyUpperCase", "[Defaults]\nFILENAME=/a.rtf\n", "Defaults", "FileName", "/a.rtf"},
        {"KeyLowerCase", "[Defaults]\nfilename=/a.rtf\n", "Defaults", "FileName", "/a.rtf"},
        {"SectionOtherCase", "[DEFAULTS]\nFilename=/a.rtf\n", "Defaults", "FileName", "/a.rtf"},
        {"BlanksAroundEverything", "  [ Defaults ]  \n\t Filename \t=  /a b.rtf \t\n", "Defaults",
         "FileName", "/a b.rtf"},
        {"DoubleQuotesRemoved", "[Defaults]\nFilename=\" /a.rtf \"\n", "Defaults", "FileName",
         " /a.rtf "},
        {"SingleQuotesRemoved", "[Defaults]\nFilename='/a.rtf'\n", "Defaults", "FileName",
         "/a.rtf"},
        {"OnlyOnePairOfQuotes", "[Defaults]\nFilename=\"\"/a.rtf\"\"\n", "Defaults", "FileName",
         "\"/a.rtf\""},
        {"UnmatchedQuoteKept", "[Defaults]\nFilename=\"/a.rtf\n", "Defaults", "FileName",
         "\"/a.rtf"},
        {"QuotesInsideKept", "[Defaults]\nFilename=/a \"b\" c.rtf\n", "Defaults", "FileName",
         "/a \"b\" c.rtf"},
        {"EqualsInValue", "[Defaults]\nFilename=/a=b.rtf\n", "Defaults", "FileName", "/a=b.rtf"},
        {"CrLfLineEnds", "[Defaults]\r\nShowHints=1\r\nFilename=C:\\docs\\a.rtf\r\n", "Defaults",
         "FileName", "C:\\docs\\a.rtf"},
        {"NoFinalLineEnd", "[Defaults]\nFilename=/a.rtf", "Defaults", "FileName", "/a.rtf"},
        {"ByteOrderMark", "\xEF\xBB\xBF[Defaults]\nFilename=/a.rtf\n", "Defaults", "FileName",
         "/a.rtf"},
        {"Utf8Value", "[Defaults]\nFilename=/home/j\xC3\xB6rg/\xE2\x82\xAC.rtf\n", "Defaults",
         "FileName", QStringLiteral(u"/home/j\u00F6rg/\u20AC.rtf")},
        {"Windows1252Value", "[Defaults]\nFilename=C:\\J\xF6rg\\\x80.rtf\n", "Defaults", "FileName",
         QStringLiteral(u"C:\\J\u00F6rg\\\u20AC.rtf")},
        {"CommentIsNoEntry", "[Defaults]\n;Filename=/a.rtf\n", "Defaults", "FileName", DefaultName},
        {"EntryBeforeAnySection", "Filename=/a.rtf\n[Defaults]\n", "Defaults", "FileName",
         DefaultName},
        {"EntryOfAnotherSection", "[Defaults]\n[Other]\nFilename=/a.rtf\n", "Defaults", "FileName",
         DefaultName},
        {"FirstOfTwoKeys", "[Defaults]\nFilename=/a.rtf\nFILENAME=/b.rtf\n", "Defaults", "FileName",
         "/a.rtf"},
        {"FirstOfTwoSections", "[Defaults]\nShowHints=1\n[Defaults]\nFilename=/b.rtf\n", "Defaults",
         "FileName", DefaultName},
        {"LongValueReadWhole", "[Defaults]\nFilename=" + longValue + "\n", "Defaults", "FileName",
         QString::fromLatin1(longValue)},
        {"LongLineBefore", longLine + "\n[Defaults]\nFilename=/a.rtf\n", "Defaults", "FileName",
         "/a.rtf"},
    };
}

// Each case writes its file, then one readString looks up the case's section and key with
// DefaultName as the default. Section and key match regardless of case, and blanks around names
// and values are dropped. One pair of matching outer quotes is removed, and an empty value counts
// as a value, not as missing. Only the first matching section and the first matching key count.
// Going by Windows1252Value, bytes that are not UTF-8 are read as Windows-1252.
class ReadString : public IniFileTest, public testing::TestWithParam<ReadStringCase> {};

TEST_P(ReadString, GivesValueOrDefault) {
    const ReadStringCase& c = GetParam();
    prepare(c.contents);
    // A new IniFile per case, reading the file that prepare wrote.
    EXPECT_EQ(IniFile(path()).readString(c.section, c.key, DefaultName), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReadString, testing::ValuesIn(readStringCases()),
                         caseName<ReadStringCase>);

// ---- readInteger and readBool -----------------------------------------------------------------

struct ReadNumberCase {
    std::string name;
    std::optional<QByteArray> contents;
    int integer; // read with the default 7
    bool on;     // read with the default off
};

void PrintTo(const ReadNumberCase& c, std::ostream* out) {
    printCase(c, out);
}

std::vector<ReadNumberCase> readNumberCases() {
    // Builds a file whose only entry is Defaults/ShowHints, with the value given verbatim, blanks
    // and quotes included.
    const auto hints = [](const char* value) {
        return QByteArray("[Defaults]\nShowHints=") + value + "\n";
    };
    // A sign is allowed only on decimal numbers. Hex takes 0x, 0X or $ and no sign, and 32-bit hex
    // wraps, so $FFFFFFFF reads as -1. Any other value that is present, including an empty one or
    // a number beyond int, reads as 0 rather than the default 7. For a present key, readBool is on
    // exactly when that integer is non-zero.
    return {
        {"NoFile", std::nullopt, 7, false},
        {"NoKey", "[Defaults]\nFilename=\n", 7, false},
        {"Zero", hints("0"), 0, false},
        {"One", hints("1"), 1, true},
        {"OneWithBlanks", hints(" \t 1 \t "), 1, true},
        {"Quoted", hints("\"1\""), 1, true},
        {"PlusSign", hints("+5"), 5, true},
        {"MinusOne", hints("-1"), -1, true},
        {"HexLowerX", hints("0x10"), 16, true},
        {"HexUpperX", hints("0X1f"), 31, true},
        {"HexDollar", hints("$1F"), 31, true},
        {"HexAllBits", hints("$FFFFFFFF"), -1, true},
        {"LargestInt", hints("2147483647"), 2147483647, true},
        {"SmallestInt", hints("-2147483648"), -2147483647 - 1, true},
        {"Yes", hints("yes"), 0, false},
        {"EmptyValue", hints(""), 0, false},
        {"TrailingLetters", hints("12abc"), 0, false},
        {"Fraction", hints("1.5"), 0, false},
        {"SignAlone", hints("-"), 0, false},
        {"BlankAfterSign", hints("- 1"), 0, false},
        {"HexPrefixAlone", hints("0x"), 0, false},
        {"DollarAlone", hints("$"), 0, false},
        {"SignedHex", hints("-0x10"), 0, false},
        {"HexWithSign", hints("0x-10"), 0, false},
        {"BadHexDigit", hints("0x1G"), 0, false},
        {"DecimalTooLarge", hints("2147483648"), 0, false},
        {"HexTooLarge", hints("0x100000000"), 0, false},
        {"KeyOtherCase", "[defaults]\nSHOWHINTS=1\n", 1, true},
    };
}

class ReadNumber : public IniFileTest, public testing::TestWithParam<ReadNumberCase> {};

TEST_P(ReadNumber, ReadsWholeNumbers) {
    const ReadNumberCase& c = GetParam();
    prepare(c.contents);
    const IniFile ini(path());
    // The default 7 differs from the 0 that a parse failure gives, so the cases can tell a missing
    // key from an unreadable value.
    EXPECT_EQ(ini.readInteger(u"Defaults", u"ShowHints", 7), c.integer);
    EXPECT_EQ(ini.readBool(u"Defaults", u"ShowHints", false), c.on);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReadNumber, testing::ValuesIn(readNumberCases()),
                         caseName<ReadNumberCase>);

// Mirror of ReadNumber with the default on. Only a missing file or key gives on; a present but
// unreadable value such as yes, or an empty one, reads as off, not as the default.
struct BoolDefaultCase {
    std::string name;
    std::optional<QByteArray> contents;
    bool on; // read with the default on
};

void PrintTo(const BoolDefaultCase& c, std::ostream* out) {
    printCase(c, out);
}

class ReadBoolDefaultOn : public IniFileTest, public testing::TestWithParam<BoolDefaultCase> {};

TEST_P(ReadBoolDefaultOn, DefaultOnlyForMissingKey) {
    const BoolDefaultCase& c = GetParam();
    prepare(c.contents);
    EXPECT_EQ(IniFile(path()).readBool(u"Defaults", u"ShowHints", true), c.on);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReadBoolDefaultOn,
                         testing::Values(BoolDefaultCase{"NoFile", std::nullopt, true},
                                         BoolDefaultCase{"NoKey", "[Defaults]\n", true},
                                         BoolDefaultCase{"Yes", "[Defaults]\nShowHints=yes", false},
                                         BoolDefaultCase{"Empty", "[Defaults]\nShowHints=", false},
                                         BoolDefaultCase{"Zero", "[Defaults]\nShowHints=0", false}),
                         caseName<BoolDefaultCase>);

// ---- writeString and writeBool ----------------------------------------------------------------

struct WriteCase {
    std::string name;
    // nullopt means there is no file before the write.
    std::optional<QByteArray> before;
    QString key;
    QString value;
    // The whole file expected afterwards, byte for byte.
    QByteArray after;
};

void PrintTo(const WriteCase& c, std::ostream* out) {
    printCase(c, out);
}

std::vector<WriteCase> writeCases() {
    // A file mixing a leading comment, a same-named key in another section, a comment, a line that
    // is no entry, and blank lines. Only the ShowHints line of [Defaults] may change.
    const QByteArray others = "; kept as it is\n"
                              "[Other]\n"
                              "ShowHints=5\n"
                              "\n"
                              "[Defaults]\n"
                              "; a comment\n"
                              "ShowHints=yes\n"
                              "not an entry\n"
                              "\n"
                              "[Last]\n"
                              "x = 1\n";
    QByteArray othersAfter = others;
    // The expected result is the same bytes with that one value replaced: ShowHints=yes becomes
    // ShowHints=0 and every other line stays.
    othersAfter.replace("ShowHints=yes", "ShowHints=0");
    // The file's own spelling and indentation of the key stay, and trailing blanks go. A new key
    // goes after the section's last non-blank line. A missing section is appended, after adding a
    // missing final line end. New lines take the file's existing line ends, LF or CRLF. Only the
    // first matching key changes. A value with blanks at its ends, or with outer quotes, is
    // written inside double quotes so that reading gives it back.
    return {
        {"NoFileCreatesSectionAndKey", std::nullopt, "ShowHints", "0", "[Defaults]\nShowHints=0\n"},
        {"EmptyFile", "", "ShowHints", "1", "[Defaults]\nShowHints=1\n"},
        {"ReplacesInPlaceKeepingOtherLines", others, "ShowHints", "0", othersAfter},
        {"KeepsFileSpellingOfKey", "[DEFAULTS]\nFILENAME=/a.rtf\n", "Filename", "/b.rtf",
         "[DEFAULTS]\nFILENAME=/b.rtf\n"},
        {"KeepsBlanksAroundEquals", "[Defaults]\n  ShowHints = yes  \n", "ShowHints", "0",
         "[Defaults]\n  ShowHints = 0\n"},
        {"EmptyValue", "[Defaults]\nFilename=/a.rtf\n", "Filename", "", "[Defaults]\nFilename=\n"},
        {"ValueIntoEmptyOne", "[Defaults]\nFilename=  \n", "Filename", "/a.rtf",
         "[Defaults]\nFilename=/a.rtf\n"},
        {"AddsKeyAfterLastLineOfSection", "[Defaults]\nShowHints=1\n; end\n\n[Other]\nFilename=x\n",
         "Filename", "/a.rtf",
         "[Defaults]\nShowHints=1\n; end\nFilename=/a.rtf\n\n[Other]\nFilename=x\n"},
        {"AddsKeyToSectionAtEndWithoutLineEnd", "[Defaults]\nShowHints=1", "Filename", "/a.rtf",
         "[Defaults]\nShowHints=1\nFilename=/a.rtf\n"},
        {"AddsKeyToEmptySection", "[Defaults]\n[Other]\n", "ShowHints", "1",
         "[Defaults]\nShowHints=1\n[Other]\n"},
        {"AppendsMissingSection", "; only a comment", "ShowHints", "0",
         "; only a comment\n[Defaults]\nShowHints=0\n"},
        {"ReplacesLastLineWithoutLineEnd", "[Defaults]\nShowHints=1", "ShowHints", "0",
         "[Defaults]\nShowHints=0"},
        {"CrLfReplaced", "[Defaults]\r\nShowHints=1\r\nFilename=C:\\a.rtf\r\n", "ShowHints", "0",
         "[Defaults]\r\nShowHints=0\r\nFilename=C:\\a.rtf\r\n"},
        {"CrLfKeyAdded", "[Defaults]\r\nShowHints=1\r\n", "Filename", "/a.rtf",
         "[Defaults]\r\nShowHints=1\r\nFilename=/a.rtf\r\n"},
        {"CrLfSectionAppended", "; \xE9t\xE9\r\n[Other]\r\nA=1", "ShowHints", "1",
         "; \xE9t\xE9\r\n[Other]\r\nA=1\r\n[Defaults]\r\nShowHints=1\r\n"},
        {"OnlyFirstMatchingKeyReplaced", "[Defaults]\nFilename=/a\nfilename=/b\n", "Filename", "/c",
         "[Defaults]\nFilename=/c\nfilename=/b\n"},
        {"BlanksAtEndsQuoted", "[Defaults]\n", "Filename", " /a.rtf ",
         "[Defaults]\nFilename=\" /a.rtf \"\n"},
        {"SurroundingQuotesQuoted", "[Defaults]\n", "Filename", "'/a.rtf'",
         "[Defaults]\nFilename=\"'/a.rtf'\"\n"},
        {"InnerQuotesAsTheyAre", "[Defaults]\n", "Filename", "/a \"b\".rtf",
         "[Defaults]\nFilename=/a \"b\".rtf\n"},
        {"Utf8Written", "[Defaults]\n", "Filename", QStringLiteral(u"/j\u00F6rg.rtf"),
         "[Defaults]\nFilename=/j\xC3\xB6rg.rtf\n"},
    };
}

class WriteString : public IniFileTest, public testing::TestWithParam<WriteCase> {};

TEST_P(WriteString, ChangesOnlyTheEntry) {
    const WriteCase& c = GetParam();
    prepare(c.before);
    // The section is fixed; only the key and the value vary per case.
    IniFile(path()).writeString(u"Defaults", c.key, c.value);
    EXPECT_EQ(get(path()), c.after);
}

INSTANTIATE_TEST_SUITE_P(Cases, WriteString, testing::ValuesIn(writeCases()), caseName<WriteCase>);

struct WriteBoolCase {
    std::string name;
    // Not optional: every case starts from an existing file.
    QByteArray before;
    bool value;
    QByteArray after;
};

void PrintTo(const WriteBoolCase& c, std::ostream* out) {
    printCase(c, out);
}

class WriteBool : public IniFileTest, public testing::TestWithParam<WriteBoolCase> {};

TEST_P(WriteBool, WritesOneOrZero) {
    const WriteBoolCase& c = GetParam();
    prepare(c.before);
    IniFile ini(path());
    ini.writeBool(u"Defaults", u"ShowHints", c.value);
    EXPECT_EQ(get(path()), c.after);
    // Reads with the opposite default, so a default coming back can't pass for the written value.
    EXPECT_EQ(ini.readBool(u"Defaults", u"ShowHints", !c.value), c.value);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WriteBool,
    testing::Values(WriteBoolCase{"YesRewrittenOff", "[Defaults]\nShowHints=yes\n", false,
                                  "[Defaults]\nShowHints=0\n"},
                    WriteBoolCase{"HexRewrittenOn", "[Defaults]\nShowHints=0x10\n", true,
                                  "[Defaults]\nShowHints=1\n"},
                    WriteBoolCase{"MinusOneRewrittenOn", "[Defaults]\nshowhints=-1\n", true,
                                  "[Defaults]\nshowhints=1\n"}),
    caseName<WriteBoolCase>);

// Whatever is written comes back unchanged, in particular values that reading would trim or
// unquote.
struct RoundTripCase {
    std::string name;
    QString value;
};

void PrintTo(const RoundTripCase& c, std::ostream* out) {
    printCase(c, out);
}

class RoundTrip : public IniFileTest, public testing::TestWithParam<RoundTripCase> {};

TEST_P(RoundTrip, ReadsBackWhatWasWritten) {
    // There is no prepare, so the file does not exist and writeString creates it.
    ASSERT_TRUE(dir.isValid());
    IniFile ini(path());
    ini.writeString(u"Defaults", u"Filename", GetParam().value);
    // Written under Filename and read under FileName, so the key match also ignores case here.
    EXPECT_EQ(ini.readString(u"Defaults", u"FileName", DefaultName), GetParam().value);
}

// Values that reading would change if they were written plainly: outer blanks, outer quotes of
// either kind, lone quotes, and the format's own characters = ; [ ].
INSTANTIATE_TEST_SUITE_P(
    Values, RoundTrip,
    testing::Values(RoundTripCase{"Empty", ""}, RoundTripCase{"Path", "/a.rtf"},
                    RoundTripCase{"LeadingBlank", " /a.rtf"},
                    RoundTripCase{"TrailingTab", "/a.rtf\t"},
                    RoundTripCase{"DoubleQuoted", "\"/a.rtf\""},
                    RoundTripCase{"SingleQuoted", "'/a.rtf'"}, RoundTripCase{"OneQuote", "\""},
                    RoundTripCase{"TwoQuotes", "\"\""},
                    RoundTripCase{"FormatCharacters", "a=b;c[d]"},
                    RoundTripCase{"NonAscii", QStringLiteral(u"/home/j\u00F6rg/\u20AC \u00E9.rtf")},
                    RoundTripCase{"Long", QString(5000, u'y')}),
    caseName<RoundTripCase>);

// ---- failures and file handling ---------------------------------------------------------------

class IniFileFailure : public IniFileTest, public testing::Test {};

// A path whose parent is a plain file. The write must fail with the reason given by the system and
// create nothing beside the file already there, and reads must stay at their defaults.
TEST_F(IniFileFailure, ParentIsARegularFile) {
    ASSERT_TRUE(dir.isValid());
    put(path("notadir"), "plain file\n");
    const QString target = path("notadir") + QStringLiteral("/brimola.ini");
    IniFile ini(target);
    try {
        ini.writeBool(u"Defaults", u"ShowHints", false);
        // FAIL returns from the test, so getting past the write without an exception ends it here.
        FAIL() << "no error raised";
    } catch (const IniError& error) {
        // The message is the fixed text, then the full path, then the system's error text.
        EXPECT_EQ(QString::fromStdString(error.what()),
                  "Unable to write to " + target + ": Not a directory");
    }
    EXPECT_EQ(get(path("notadir")), "plain file\n");
    // No temporary file or lock file may be left behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{"notadir"});
    // The failed write changed nothing that a read can see.
    EXPECT_TRUE(ini.readBool(u"Defaults", u"ShowHints", true));
}

// A folder where the file should be reads as a missing file, and a write throws without removing
// or replacing the folder.
TEST_F(IniFileFailure, TargetIsADirectory) {
    ASSERT_TRUE(QDir(dir.path()).mkdir("brimola.ini"));
    IniFile ini(path());
    EXPECT_EQ(ini.readString(u"Defaults", u"FileName", DefaultName), DefaultName);
    EXPECT_THROW(ini.writeString(u"Defaults", u"Filename", "/a.rtf"), IniError);
    EXPECT_TRUE(QFileInfo(path()).isDir());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{"brimola.ini"});
}

// A value holding CR or LF would break the line format. The write throws with a message that
// carries no reason, and the file stays byte for byte.
TEST_F(IniFileFailure, LineBreakInValueLeavesFileAlone) {
    const QByteArray before = "[Defaults]\r\nFilename=/a.rtf\r\n";
    prepare(before);
    IniFile ini(path());
    // Both line-break bytes are tried against the same starting file. ADD_FAILURE, unlike FAIL,
    // lets the loop go on to the second value.
    for (const QString& value : {QStringLiteral("/a\n.rtf"), QStringLiteral("/a\r.rtf")}) {
        try {
            ini.writeString(u"Defaults", u"Filename", value);
            ADD_FAILURE() << "no error raised";
        } catch (const IniError& error) {
            EXPECT_EQ(QString::fromStdString(error.what()), "Unable to write to " + path());
        }
        EXPECT_EQ(get(path()), before);
    }
}

// Names that would not read back as the same section or key: a ] ends the section name, an = ends
// the key, a leading ; makes a comment, and a section name may not be empty. Each is refused
// before any file is made.
TEST_F(IniFileFailure, NamesTheFormatCannotHold) {
    prepare(std::nullopt);
    IniFile ini(path());
    EXPECT_THROW(ini.writeString(u"Def]aults", u"Filename", "x"), IniError);
    EXPECT_THROW(ini.writeString(u"Defaults", u"File=name", "x"), IniError);
    EXPECT_THROW(ini.writeString(u"Defaults", u";Filename", "x"), IniError);
    EXPECT_THROW(ini.writeString(u"", u"Filename", "x"), IniError);
    EXPECT_FALSE(QFile::exists(path()));
}

class IniFileAccess : public IniFileTest, public testing::Test {};

// No value is cached. The next read sees the file as changed behind the IniFile's back, and the
// next write adds to that content rather than to what this object wrote.
TEST_F(IniFileAccess, EveryAccessGoesToTheFile) {
    prepare(std::nullopt);
    IniFile ini(path());
    ini.writeBool(u"Defaults", u"ShowHints", true);
    put(path(), "[Defaults]\nShowHints=0\n");
    EXPECT_FALSE(ini.readBool(u"Defaults", u"ShowHints", true));
    ini.writeString(u"Defaults", u"Filename", "/a.rtf");
    EXPECT_EQ(get(path()), "[Defaults]\nShowHints=0\nFilename=/a.rtf\n");
}

// What stands where the settings file should be: nothing but a regular file (also behind a link)
// is read or replaced; reading anything else gives the defaults at once (a FIFO would block,
// /dev/zero never ends) and writing fails, leaving it as it was.
TEST_F(IniFileFailure, OnlyRegularFilesAreReadOrReplaced) {
    // Native path bytes for the POSIX calls below.
    const QByteArray name = QFile::encodeName(path());
    struct Case {
        const char* name;
        std::function<bool()> make;
        mode_t kind; // what must stand there afterwards (0: nothing needs checking)
    };
    const Case cases[] = {
        {"fifo", [&] { return ::mkfifo(name.constData(), 0600) == 0; }, S_IFIFO},
        {"device node",
         [&] { return ::mknod(name.constData(), S_IFCHR | 0666, makedev(1, 3)) == 0; }, S_IFCHR},
        {"link to /dev/null", [&] { return QFile::link("/dev/null", path()); }, S_IFCHR},
        {"link to /dev/zero", [&] { return QFile::link("/dev/zero", path()); }, S_IFCHR},
        {"folder", [&] { return QDir(dir.path()).mkdir("brimola.ini"); }, S_IFDIR},
    };
    // Each case starts from an empty path: remove drops the file or link and rmdir drops the
    // folder that the previous case left.
    for (const Case& c : cases) {
        QFile::remove(path());
        QDir(dir.path()).rmdir("brimola.ini");
        if (!c.make()) {
            // Making a device node needs the right to; the links cover devices then.
            EXPECT_STREQ(c.name, "device node");
            continue;
        }
        IniFile ini(path());
        // Reads must give the defaults without reading what stands there, and the write must
        // throw.
        EXPECT_EQ(ini.readString(u"Defaults", u"FileName", DefaultName), DefaultName) << c.name;
        EXPECT_TRUE(ini.readBool(u"Defaults", u"ShowHints", true)) << c.name;
        EXPECT_THROW(ini.writeBool(u"Defaults", u"ShowHints", false), IniError) << c.name;
        struct stat status;
        // stat follows links, so a link to /dev/null reports a character device here. The kind
        // shows that the node was not replaced by a regular file.
        ASSERT_EQ(::stat(name.constData(), &status), 0) << c.name;
        EXPECT_EQ(status.st_mode & S_IFMT, c.kind) << c.name;
    }
    // The writes through the links must not have changed the device they point at.
    struct stat null;
    ASSERT_EQ(::stat("/dev/null", &null), 0);
    EXPECT_TRUE(S_ISCHR(null.st_mode));
}

// A link to a regular file reads and writes that file and stays a link; a link that leads
// nowhere reads as a missing file and the write creates its target.
TEST_F(IniFileFailure, LinksLeadToTheirTarget) {
    const QString target = path("real.ini");
    put(target, "[Defaults]\nShowHints=0\n");
    // The settings path is a symbolic link to real.ini.
    ASSERT_TRUE(QFile::link(target, path()));
    IniFile ini(path());
    EXPECT_FALSE(ini.readBool(u"Defaults", u"ShowHints", true));
    ini.writeString(u"Defaults", u"Filename", "/a.rtf");
    // The write went into the target, and the link was not replaced by a regular file.
    EXPECT_TRUE(QFileInfo(path()).isSymLink());
    EXPECT_EQ(get(target), "[Defaults]\nShowHints=0\nFilename=/a.rtf\n");

    // The link now dangles. Reads give the defaults, and the write makes real.ini holding only the
    // new entry while the link stays.
    QFile::remove(target);
    EXPECT_EQ(ini.readString(u"Defaults", u"Filename", DefaultName), DefaultName);
    ini.writeBool(u"Defaults", u"ShowHints", true);
    EXPECT_TRUE(QFileInfo(path()).isSymLink());
    EXPECT_EQ(get(target), "[Defaults]\nShowHints=1\n");
}

// A write that leaves the bytes as they are does not replace the file (the program writes its
// options at every start).
TEST_F(IniFileAccess, WritingTheSameValueLeavesTheFileAlone) {
    // The value already present is 1, with blanks around = and CRLF, so writing on must see that
    // the bytes would not change.
    prepare("[Defaults]\r\nShowHints = 1\r\n");
    // The inode of whatever stands at the path, or 0 if stat fails. A new inode means the file was
    // replaced by a new one rather than written in place.
    const auto inode = [this] {
        struct stat status;
        return ::stat(QFile::encodeName(path()).constData(), &status) == 0 ? status.st_ino : 0;
    };
    const ino_t before = inode();
    IniFile ini(path());
    ini.writeBool(u"Defaults", u"ShowHints", true);
    // The bytes are unchanged, so there is no new file.
    EXPECT_EQ(inode(), before);
    ini.writeBool(u"Defaults", u"ShowHints", false);
    // The value changed, so a new file takes the name, keeping the blanks and the CRLF of the old
    // line.
    EXPECT_NE(inode(), before);
    EXPECT_EQ(get(path()), "[Defaults]\r\nShowHints = 0\r\n");
}

// A settings file grown huge is read only as far as its first mebibyte, whole lines: the keys
// at its top read as ever, one past it reads as missing, and a write keeps what was read.
TEST_F(IniFileAccess, OnlyTheFirstMebibyteIsRead) {
    // Each padding line is a comment of 58 bytes.
    const QByteArray padding = "; padding padding padding padding padding padding padding\n";
    QByteArray big = "[Defaults]\nShowHints=1\nFilename=/notes.rtf\n";
    // Pads until the next line would pass 1 MiB minus 20. The loop ends with big between 1048498
    // and 1048555 bytes, all of them whole lines.
    while (big.size() + padding.size() < (1 << 20) - 20)
        big += padding;
    // Everything that a reader of whole lines within the first mebibyte sees.
    const qsizetype within = big.size();
    big += "Late=" + QByteArray(80, 'z') + "\n"; // crosses the first mebibyte
    // Then one line of three mebibytes and a last key, far past the limit.
    big += QByteArray(3 << 20, 'x') + "\nLast=1\n";
    prepare(big);
    IniFile ini(path());
    EXPECT_TRUE(ini.readBool(u"Defaults", u"ShowHints", false));
    EXPECT_EQ(ini.readString(u"Defaults", u"Filename", "none"), "/notes.rtf");
    // Late is cut by the limit, so it must read as missing, not as a shortened value.
    EXPECT_EQ(ini.readString(u"Defaults", u"Late", "none"), "none");
    EXPECT_EQ(ini.readString(u"Defaults", u"Last", "none"), "none");
    ini.writeBool(u"Defaults", u"ShowHints", false);
    const QByteArray written = get(path());
    // The rewrite keeps only what was read, so the file shrinks to within bytes. Changing
    // ShowHints=1 to 0 keeps the length.
    EXPECT_EQ(written.size(), within);
    EXPECT_TRUE(written.startsWith("[Defaults]\nShowHints=0\nFilename=/notes.rtf\n"));
    // The first 23 bytes are [Defaults] and the ShowHints line. From there on, the written file
    // equals the original up to within.
    EXPECT_TRUE(written.mid(23) == big.mid(23, within - 23)) << "the rest as it was read";
}

// Two processes writing their own keys into one file many times: with each read-modify-write
// under the lock no write undoes another, so every key holds its last value.
TEST_F(IniFileAccess, TwoProcessesWritingLoseNothing) {
    prepare(std::nullopt);
    // However slow the machine, no write may go ahead without the lock here.
    IniFile::setLockWait(std::chrono::minutes(10));
    // Each process writes keys named by i % 7, so seven keys each, every key rewritten about 14
    // times while the other process writes too.
    constexpr int Writes = 100;
    auto writeKeys = [this](const char* key) {
        IniFile ini(path());
        for (int i = 1; i <= Writes; ++i)
            ini.writeString(u"Defaults", QString::fromLatin1(key) + QString::number(i % 7),
                            QString::number(i));
    };
    // The lock wait is set before the fork, so the child uses the same wait. After the fork, both
    // processes run writeKeys on the same path at once.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child ends with _exit, so no gtest or static teardown runs in it. Any exception becomes
    // exit status 1 for the parent to see.
    if (child == 0) {
        try {
            writeKeys("Child");
        } catch (...) {
            ::_exit(1);
        }
        ::_exit(0);
    }
    writeKeys("Parent");
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // The child must have finished all its writes without an exception.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    IniFile ini(path());
    // For Writes 100 and k 0, (100 - 0) % 7 is 2, so last is 98, and 98 % 7 is 0. For k 2 the
    // remainder is 0, so last is 100.
    for (const char* key : {"Parent", "Child"})
        for (int k = 0; k < 7; ++k) {
            // The last i below Writes + 1 with i % 7 == k.
            const int last = Writes - ((Writes - k) % 7 + 7) % 7;
            EXPECT_EQ(
                ini.readString(u"Defaults", QString::fromLatin1(key) + QString::number(k), "lost"),
                QString::number(last))
                << key << k;
        }
    // The lock file beside the settings file is removed after use.
    EXPECT_FALSE(QFile::exists(path() + ".lock"));
}

// ---- the write on a full disk, and what the file is ---------------------------------------------

// A settings file of every size around 16 KiB (the most a buffered writer holds back) on a disk
// full at every point of the write: the write fails naming the file and the reason, and the file
// keeps every byte.
TEST_F(IniFileFailure, AFullDiskLeavesTheFileAsItWas) {
    // The head is 32 bytes; the old file adds /old.rtf and a line end.
    const QByteArray head = "[Defaults]\nShowHints=1\nFilename=";
    const QByteArray before = head + "/old.rtf\n";
    for (const qsizetype size : {16383, 16384, 16385}) {
        // The value fills the file to exactly size bytes. For 16384 that is 32 bytes of head,
        // 16351 x and one line end.
        const QString value(size - head.size() - 1, u'x');
        const QByteArray after = head + value.toUtf8() + '\n';
        ASSERT_EQ(after.size(), size);
        // Room runs from none, through the amounts around the buffered size, up to exactly the new
        // size.
        for (const qint64 room : {qint64(0), qint64(1), qint64(4096), qint64(8192), qint64(16383),
                                  qint64(16384), qint64(size)}) {
            SCOPED_TRACE(std::to_string(size) + " bytes, room " + std::to_string(room));
            // Each attempt starts from the old file, written before disk and use are made.
            put(path(), before);
            savetesting::FullDisk disk(room);
            UseSaveDisk use(disk);
            std::string error = "no error";
            try {
                IniFile(path()).writeString(u"Defaults", u"Filename", value);
            } catch (const IniError& e) {
                error = e.what();
            }
            // Room equal to size is enough, since the new file fits exactly.
            const bool fits = room >= size;
            EXPECT_EQ(error, fits ? "no error"
                                  : "Unable to write to " + path().toStdString() +
                                        ": No space left on device");
            // The file holds either the whole new content or the whole old content, never a mix.
            EXPECT_TRUE(get(path()) == (fits ? after : before));
            // No temporary file stays, after a failed write or a successful one.
            EXPECT_EQ(savetesting::entriesOf(dir.path()), QStringList{"brimola.ini"});
        }
    }
}

// A write keeps what the file is: its other hard links see the new value, its mode stays, its
// owner too (as root, who may keep it), and a file the user may write is written also in a
// start folder that takes no new file (nor the lock beside it).
TEST_F(IniFileAccess, AWriteKeepsWhatTheFileIs) {
    using savetesting::AsOrdinaryUser;
    // Cases that need another owner run only as root, since only root may give a file away with
    // chown.
    const bool root = ::geteuid() == 0;
    const struct {
        const char* name;
        mode_t mode;
        uid_t owner;
        bool secondLink;
        bool readOnlyFolder; // and written as an ordinary user
    } cases[] = {
        {"second hard link", 0644, ::geteuid(), true, false},
        {"read-only file", 0444, ::geteuid(), false, false},
        {"another user's file", 0600, AsOrdinaryUser::Nobody, false, false},
        {"read-only start folder", 0644, AsOrdinaryUser::uid(), false, true},
    };
    const QByteArray before = "[Defaults]\r\nShowHints=0\r\n";
    const QByteArray after = "[Defaults]\r\nShowHints=0\r\nFilename=/a.rtf\r\n";
    // The ordinary user of the last case must be able to reach the folders.
    ASSERT_TRUE(savetesting::openToOthers(dir.path()));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (!root && c.owner != ::geteuid()) continue;
        const QString folder = dir.filePath(c.name);
        ASSERT_TRUE(QDir().mkdir(folder));
        const QString file = folder + "/brimola.ini";
        const QByteArray name = QFile::encodeName(file);
        put(file, before);
        // chown to one's own uid needs no privilege, so the cases owned by the current user also
        // run unprivileged.
        ASSERT_EQ(::chown(name.constData(), c.owner, ::getegid()), 0);
        ASSERT_EQ(::chmod(name.constData(), c.mode), 0);
        if (c.secondLink) {
            // A second name for the same inode. A write that replaced the file would leave this
            // name with the old bytes.
            ASSERT_EQ(::link(name.constData(), (name + ".other").constData()), 0);
        }
        if (c.readOnlyFolder) {
            // The folder takes no new entries, so no new file and no lock can be made beside the
            // settings file. The file itself stays writable by its owner.
            ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0555), 0);
            AsOrdinaryUser user;
            // Skips this case when switching to the ordinary user is refused.
            if (!user.refused().empty()) GTEST_SKIP() << user.refused();
            IniFile(file).writeString(u"Defaults", u"Filename", "/a.rtf");
        } else {
            IniFile(file).writeString(u"Defaults", u"Filename", "/a.rtf");
        }
        EXPECT_EQ(get(file), after);
        if (c.secondLink) {
            EXPECT_EQ(get(file + ".other"), after);
        }
        const struct stat status = savetesting::statusOf(file);
        // The permission bits, plus the setuid, setgid and sticky bits, must match the mode set
        // before the write.
        EXPECT_EQ(status.st_mode & 07777, c.mode);
        EXPECT_EQ(status.st_uid, c.owner);
    }
}

} // namespace
