// Short inputs for the reading rules that real files rarely show one at a time. Each row gives
// the expected document in the fixtures' JSON form; omitted attributes are not checked.
#include "expect.h"
#include "rtf/builder.h"
#include "rtf/rtf.h"

#include <QJsonArray>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

#include <chrono>

namespace {

// One row of the table: its name becomes the test's name, the input is fed to readRtf as raw
// bytes, and expected is JSON in the fixtures' form.
struct Rule {
    const char* name;
    QByteArray input;
    QByteArray expected;
};

// Lets gtest print a failing row by its name instead of dumping the QByteArray members byte by
// byte.
std::ostream& operator<<(std::ostream& os, const Rule& r) {
    return os << r.name;
}

// Paragraph texts only, the most common expectation.
QByteArray texts(std::initializer_list<const char*> paragraphs) {
    // Each paragraph is pasted into the JSON unescaped, so JSON escapes must already be in the C++
    // literal; for example, "a\\tb" reaches the parser as the escape \t, which is a tab.
    // texts({"A","B"}) gives {"paragraphs":[{"text":"A"},{"text":"B"}]}.
    QByteArray json = R"({"paragraphs":[)";
    bool first = true;
    for (const char* p : paragraphs) {
        json += first ? "" : ",";
        json += R"({"text":")" + QByteArray(p) + R"("})";
        first = false;
    }
    return json + "]}";
}

const Rule Rules[] = {
    // Paragraph ends.
    {"CellEndsParagraph", R"({\rtf1 A\cell B\cell\row C})", texts({"A", "B", "C"})},
    {"ParThenCellGivesEmptyParagraph", R"({\rtf1 A\par\cell B})", texts({"A", "", "B"})},
    {"NestcellSectAndPageEndParagraphs", R"({\rtf1 A\nestcell B\sect C\page D})",
     texts({"A", "B", "C", "D"})},
    {"BackslashLineEndIsPar", "{\\rtf1 A\\\nB\\\r\nC}", texts({"A", "B", "C"})},
    {"TextAfterLastParIsAParagraph", R"({\rtf1 A\par B})", texts({"A", "B"})},
    {"AfterOutermostBraceIgnored", R"({\rtf1 A\par}B\par)", texts({"A"})},
    {"EndOfDataClosesGroups", R"({\rtf1 A\par{\b B{\i C)",
     R"({"paragraphs":[{"text":"A"},{"text":"BC","runs":[{"from":0,"to":1,"bold":true,
        "italic":false},{"from":1,"to":2,"bold":true,"italic":true}]}]})"},

    // Characters.
    {"LineEndsAreNotText", "{\\rtf1 a\r\nb\rc\nd}", texts({"abcd"})},
    {"TabWordAndTabByte", "{\\rtf1 a\\tab b\tc}", texts({"a\\tb\\tc"})},
    {"LineIsLineSeparator", R"({\rtf1 a\line b})", texts({"a\u2028b"})},
    {"NamedCharacters",
     R"({\rtf1 \emdash\endash\lquote\rquote\ldblquote\rdblquote\bullet\emspace\enspace\qmspace\zwj\zwnj})",
     texts({"\u2014\u2013\u2018\u2019\u201c\u201d\u2022\u2003\u2002\u2005\u200d\u200c"})},
    {"ControlSymbols", R"({\rtf1 a\~b\_c\-d\\e\{f\}g})", texts({"a\u00a0b\u2011cd\\\\e{f}g"})},
    {"AutomaticNumbersGiveNoText", R"({\rtf1 a\chftn\chpgn\chdate b})", texts({"ab"})},
    {"HexWithoutDigitsIgnored", R"({\rtf1 a\'zz})", texts({"azz"})},
    {"ParagraphSeparatorBecomesLineBreak", R"({\rtf1 a\u8233?b})", texts({"a\u2028b"})},
    {"ControlCharactersDropped", R"({\rtf1 a\u0?\'0d\'0a\'00b\u13?c})", texts({"abc"})},

    // Unicode and fallbacks.
    {"UnicodeSkipsOneByDefault", R"({\rtf1 caf\u233?e})", texts({"caf\u00e9e"})},
    {"UcCountsHexAndWords", R"({\rtf1\uc2 x\u8364\'80\'80y\uc1\u8226\bullet z})",
     texts({"x\u20acy\u2022z"})},
    {"UcSkipStopsAtBrace", R"({\rtf1{\uc4\u8230..}tail})", texts({"\u2026tail"})},
    {"UcIsGroupScoped", R"({\rtf1{\uc0\u233}\u233?e})", texts({"\u00e9\u00e9e"})},
    {"AbsurdUcIgnored", R"({\rtf1\uc99999\u233?e})", texts({"\u00e9e"})},
    {"NegativeUnicode", R"({\rtf1 \u-4064?})", texts({"\uf020"})},
    {"NegativeSurrogatePair", R"({\rtf1 \u-10179?\u-8704?})", texts({"\U0001F600"})},
    {"PositiveSurrogatePair", R"({\rtf1 \u55357?\u56832?})", texts({"\U0001F600"})},
    {"LoneSurrogateReplaced", R"({\rtf1 a\u55357?b\u56832?c})", texts({"a\ufffdb\ufffdc"})},
    {"OutOfRangeUnicodeKeepsFallback", R"({\rtf1 a\u99999?b})", texts({"a?b"})},
    {"AstralRunOffsetsCountTwoUnits", R"({\rtf1 \u55357?\u56832?{\b x}})",
     R"({"paragraphs":[{"text":"\ud83d\ude00x","runs":[{"from":0,"to":2,"bold":false},
        {"from":2,"to":3,"bold":true}]}]})"},

    // Code pages.
    {"FontCharsetChoosesCodePage",
     R"({\rtf1\ansi{\fonttbl{\f0\fcharset204 A;}{\f1\fcharset161 B;}}\f0\'c0\f1\'c1})",
     texts({"\u0410\u0391"})},
    {"CpgChoosesCodePage", R"({\rtf1{\fonttbl{\f0\cpg1250 A;}}\f0\'a5})", texts({"\u0104"})},
    {"AnsiCpgIsTheDefault", R"({\rtf1\ansi\ansicpg1253 \'e1})", texts({"\u03b1"})},
    {"UnknownAnsiCpgKeeps1252", R"({\rtf1\ansi\ansicpg99999 \'e9})", texts({"\u00e9"})},
    {"DoubleByteEscapedPair", R"({\rtf1\ansicpg932 \'83\'5c})", texts({"\u30bd"})},
    {"DoubleByteTrailBackslash", "{\\rtf1\\ansicpg932 \\'95\\x}", texts({"\u8868x"})},
    {"DoubleByteTrailBrace", "{\\rtf1\\ansicpg932 \\'95}x}", texts({"\u6276x"})},
    {"DoubleByteRawBytes", "{\\rtf1\\ansicpg932 \x95\x5c\x83\x5c}", texts({"\u8868\u30bd"})},
    {"GbkPair", R"({\rtf1\ansicpg936 \'d6\'d0})", texts({"\u4e2d"})},
    {"DoubleByteTrailBraceInSkippedGroup", "{\\rtf1\\ansicpg932 {\\*\\x \x95}}after}",
     texts({"after"})},

    // Destinations.
    {"BinBytesAreData", "{\\rtf1 a\\bin3 {\\}b}", texts({"ab"})},
    {"BinClampedAtEnd", R"({\rtf1 a\bin99999 xyz)", texts({"a"})},
    {"IgnorableUnknownSkipped", R"({\rtf1 a{\*\foo b{c\par}d}e})", texts({"ae"})},
    {"UnknownNotIgnorableShown", R"({\rtf1 a{\foo b}c\zzz42 d})", texts({"abcd"})},
    {"KnownDestinationsSkipped",
     R"({\rtf1{\info{\title T}}{\header H}{\footer F}{\footnote N}{\pict 0a}{\object x}{\shp s}a{\nonesttables n\par}})",
     texts({"a"})},
    {"FieldShowsResult", R"({\rtf1{\field{\*\fldinst HYPERLINK "u"}{\fldrslt link}} end})",
     texts({"link end"})},
    {"IgnorableFieldResultShown", R"({\rtf1{\field{\*\fldinst X}{\*\fldrslt link}}})",
     texts({"link"})},
    {"HiddenTextDropped", R"({\rtf1 a{\v hidden}b\v c\v0 d})", texts({"abd"})},
    {"UnicodeReplacementGroups", R"({\rtf1{\upr{ansi}{\*\ud{uni}}}})", texts({"uni"})},

    // Character attributes.
    {"UnderlineStylesAndColourWord", R"({\rtf1\ulwave a\ulnone b\uldb c\ul0 d\ulc5 e})",
     R"({"paragraphs":[{"text":"abcde","runs":[{"from":0,"to":1,"underline":true},
        {"from":1,"to":2,"underline":false},{"from":2,"to":3,"underline":true},
        {"from":3,"to":5,"underline":false}]}]})"},
    {"StrikeForms", R"({\rtf1\striked1 a\striked0 b\strike c\strike0 d})",
     R"({"paragraphs":[{"text":"abcd","runs":[{"from":0,"to":1,"strike":true},
        {"from":1,"to":2,"strike":false},{"from":2,"to":3,"strike":true},
        {"from":3,"to":4,"strike":false}]}]})"},
    {"BoldParameter", R"({\rtf1\b a\b0 b\b2 c})",
     R"({"paragraphs":[{"text":"abc","runs":[{"from":0,"to":1,"bold":true},
        {"from":1,"to":2,"bold":false},{"from":2,"to":3,"bold":true}]}]})"},
    {"SizeInHalfPoints", R"({\rtf1 a\fs30 b\fs0 c\fs d})",
     R"({"paragraphs":[{"text":"abcd","runs":[{"from":0,"to":1,"size":12},
        {"from":1,"to":3,"size":15},{"from":3,"to":4,"size":12}]}]})"},
    {"ColourTable", R"({\rtf1{\colortbl;\red255\green0\blue0;}a\cf1 b\cf0 c\cf9 d\cf1{\cf0 e}f})",
     R"({"paragraphs":[{"text":"abcdef","runs":[{"from":0,"to":1,"color":"#000000"},
        {"from":1,"to":2,"color":"#FF0000"},{"from":2,"to":4,"color":"#000000"},
        {"from":4,"to":5,"color":"#000000"},{"from":5,"to":6,"color":"#ff0000"}]}]})"},
    {"PlainResetsCharacterNotParagraph",
     R"({\rtf1{\fonttbl{\f0 A;}{\f1 B;}}{\colortbl;\red1\green2\blue3;}\qc\f1\b\i\ul\strike\cf1\fs40 x\plain y})",
     R"({"paragraphs":[{"text":"xy","align":"center","runs":[{"from":0,"to":1,"font":"B",
        "bold":true,"size":20,"color":"#010203"},{"from":1,"to":2,"font":"A","bold":false,
        "italic":false,"underline":false,"strike":false,"size":12,"color":"#000000"}]}]})"},
    {"DeffBeforeAnyFont", R"({\rtf1\deff1{\fonttbl{\f0 A;}{\f1 B;}}a})",
     R"({"paragraphs":[{"text":"a","runs":[{"from":0,"to":1,"font":"B"}]}]})"},
    {"FontTableWithoutGroups", R"({\rtf1{\fonttbl\f0\fswiss Arial;\f1\froman Times;}\f1 a})",
     R"({"paragraphs":[{"text":"a","runs":[{"from":0,"to":1,"font":"Times"}]}]})"},
    {"FontNameWithoutAltAndPanose",
     R"({\rtf1{\fonttbl{\f0\froman{\*\panose 02020603050405020304}Liberation Serif{\*\falt Times};}}\f0 a})",
     R"({"paragraphs":[{"text":"a","runs":[{"from":0,"to":1,"font":"Liberation Serif"}]}]})"},
    {"FontNameInItsCodePage", R"({\rtf1\ansi{\fonttbl{\f0\fcharset204 \'c0\'e1;}}\f0 a})",
     R"({"paragraphs":[{"text":"a","runs":[{"from":0,"to":1,"font":"\u0410\u0431"}]}]})"},

    // Paragraph properties.
    {"AlignmentAtParagraphEnd", R"({\rtf1 a\qr\par b\par})",
     R"({"paragraphs":[{"text":"a","align":"right"},{"text":"b","align":"right"}]})"},
    {"ParagraphPropertiesGroupScoped", R"({\rtf1{\qc a\par}b\par{\qj c}\par})",
     R"({"paragraphs":[{"text":"a","align":"center"},{"text":"b","align":"left"},
        {"text":"c","align":"left"}]})"},
    {"PardResetsParagraphNotCharacter", R"({\rtf1\qc\b a\par\pard b\par})",
     R"({"paragraphs":[{"text":"a","align":"center"},{"text":"b","align":"left",
        "runs":[{"from":0,"to":1,"bold":true}]}]})"},
    {"ListTableBullet",
     R"({\rtf1{\*\listtable{\list{\listlevel\levelnfc23{\leveltext\'01\u8226 ?;}}{\listlevel\levelnfc0}\listid7}}{\listoverridetable{\listoverride\listid7\ls3}}{\listtext\'95\tab}\ls3 a\par{\listtext 1.\tab}\ls3\ilvl1 b\par\pard c\par{\listtext x\tab}\ls9 d\par})",
     R"({"paragraphs":[{"text":"a","bullet":true},{"text":"1.\tb","bullet":false},
        {"text":"c","bullet":false},{"text":"x\td","bullet":false}]})"},
    {"OldStyleBulletUntilPard",
     R"({\rtf1{\fonttbl{\f0 Arial;}{\f1\fcharset2 Symbol;}}\f0{\pntext\f1\'b7\tab}{\*\pn\pnlvlblt{\pntxtb\'b7}}a\par{\pntext\f1\'b7\tab}b\par\pard c\par})",
     R"({"paragraphs":[{"text":"a","bullet":true,"runs":[{"from":0,"to":1,"font":"Arial"}]},
        {"text":"b","bullet":true},{"text":"c","bullet":false}]})"},
    {"NumberedPnKeepsText", R"({\rtf1{\pntext 1.\tab}{\*\pn\pnlvlbody\pndec}a\par})",
     R"({"paragraphs":[{"text":"1.\ta","bullet":false}]})"},
    {"PnGroupAppliesToEnclosingGroup", R"({\rtf1{{\*\pn\pnlvlblt}a\par}b\par})",
     R"({"paragraphs":[{"text":"a","bullet":true},{"text":"b","bullet":false}]})"},

    // Not RTF.
    {"PlainTextLines", "one\r\ntwo\rthree\nfour\n",
     R"({"plain_fallback":true,"paragraphs":[{"text":"one","align":"left","bullet":false},
        {"text":"two"},{"text":"three"},{"text":"four"}]})"},
    {"PlainTextBlankLineKept", "a\n\nb", R"({"plain_fallback":true,"paragraphs":[
        {"text":"a"},{"text":""},{"text":"b"}]})"},
    {"PlainTextUtf8WithBom",
     "\xEF\xBB\xBF"
     "caf\xC3\xA9",
     R"({"plain_fallback":true,
        "paragraphs":[{"text":"caf\u00e9"}]})"},
    {"PlainText1252WhenNotUtf8", "caf\xE9 \x80", R"({"plain_fallback":true,
        "paragraphs":[{"text":"caf\u00e9 \u20ac"}]})"},
    {"LeadingBlankMeansPlainText", " {\\rtf1 a}", R"({"plain_fallback":true,
        "paragraphs":[{"text":" {\\rtf1 a}"}]})"},
    {"BomThenRtf", "\xEF\xBB\xBF{\\rtf1 a}", R"({"plain_fallback":false,
        "paragraphs":[{"text":"a"}]})"},
    {"EmptyFileIsEmptyPlainText", "", R"({"plain_fallback":true,"paragraphs":[]})"},
};

// Runs GivesExpectedDocument once for each row of Rules.
class ReadingRule : public testing::TestWithParam<Rule> {};

TEST_P(ReadingRule, GivesExpectedDocument) {
    const Rule& rule = GetParam();
    QTextDocument doc;
    // Reads straight from the row's bytes, with no file involved, so any plain-text fallback is
    // decided from those bytes alone.
    const rtf::ReadResult result = rtf::readRtf(rule.input, doc);
    const QJsonObject expected = parseJson(rule.expected);
    // A typo in a row's JSON would also be reported by differences(), but stopping here shows the
    // parser's offset first, without a list of comparisons that never ran.
    ASSERT_FALSE(expected.contains("json_error"))
        << expected.value("json_error").toString().toStdString();
    // The plain-fallback flag is passed through so that rows giving "plain_fallback" are checked
    // against how the input was actually taken.
    const QStringList diffs = differences(documentJson(doc, result.plainFallback), expected);
    EXPECT_TRUE(diffs.isEmpty()) << diffs.join("\n").toStdString();
}

// Test names come from Rule::name, so each row's name must be unique and made only of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Table, ReadingRule, testing::ValuesIn(Rules),
                         [](const testing::TestParamInfo<Rule>& info) { return info.param.name; });

// More bullets in a row than one QTextList takes: every paragraph is still a bullet.
TEST(ReadingRuleLong, LongBulletRun) {
    // One old-style bullet paragraph: the \pntext group holds the bullet glyph and a tab, and the
    // \pn group with \pnlvlblt marks the bullet level.
    const QByteArray item = "{\\pntext\\'95\\tab}{\\*\\pn\\pnlvlblt}a\\par ";
    QTextDocument doc;
    // 600 bullet items, then \pard ends the bullet state, so the "end" paragraph after them is
    // plain: 601 paragraphs in all.
    rtf::readRtf("{\\rtf1 " + item.repeated(600) + "\\pard end\\par}", doc);
    const QJsonObject json = documentJson(doc);
    const QJsonArray paragraphs = json.value("paragraphs").toArray();
    ASSERT_EQ(paragraphs.size(), 601);
    for (int i = 0; i < 600; ++i)
        EXPECT_TRUE(paragraphs[i].toObject().value("bullet").toBool()) << i;
    EXPECT_FALSE(paragraphs[600].toObject().value("bullet").toBool());
}

// A paragraph longer than the editor can lay out is broken into paragraphs of at most 2^20
// characters, after the last space before the limit where there is one; no character is lost.
TEST(ReadingRuleLong, ParagraphBeyondTheLongest) {
    // 2^20 = 1048576 characters, the longest paragraph this test allows.
    constexpr int longest = 1 << 20;
    struct Case {
        QByteArray text;
        std::vector<int> lengths;
    };
    // "garden " is 7 bytes, repeated 149796 + 10 = 149806 times, giving 1048642 bytes. The last
    // space at or before the limit ends word 149796, at 1048572 = longest / 7 * 7, so the first
    // paragraph is 1048572 characters long and the second is the remaining 70.
    const QByteArray words = QByteArray("garden ").repeated(longest / 7 + 10);
    // Without any space the text is cut exactly at the limit: 2097157 characters become 1048576,
    // 1048576 and 5.
    const QByteArray letters = QByteArray(2 * longest + 5, 'x');
    for (const Case& c : {Case{words, {longest / 7 * 7, int(words.size()) - longest / 7 * 7}},
                          Case{letters, {longest, longest, 5}}}) {
        QTextDocument doc;
        // The first ten characters sit in a bold group, so the long paragraph is made of more than
        // one run when it is broken.
        rtf::readRtf("{\\rtf1 {\\b " + c.text.left(10) + "}" + c.text.mid(10) + "\\par next}", doc);
        // One block for each expected piece, plus the "next" paragraph after \par.
        ASSERT_EQ(doc.blockCount(), int(c.lengths.size()) + 1);
        QString joined;
        for (std::size_t i = 0; i < c.lengths.size(); ++i) {
            const QTextBlock block = doc.findBlockByNumber(int(i));
            // QTextBlock::length() counts the block's separator, so one is taken off to compare
            // characters.
            EXPECT_EQ(block.length() - 1, c.lengths[i]) << i;
            joined += block.text();
        }
        EXPECT_EQ(joined, QString::fromLatin1(c.text));
        EXPECT_EQ(doc.lastBlock().text(), QStringLiteral("next"));
    }
}

// A paragraph of more runs than the editor takes in one is broken before the run that would
// pass the most; each run keeps its format and no character is lost.
TEST(ReadingRuleLong, ParagraphOfTooManyRuns) {
    constexpr int most = rtf::MostRuns;
    QByteArray body;
    // Runs alternate a plain "a" and a bold "b", starting and ending with "a" because the last
    // index, 2 * most + 2, is even. No two neighbours share a format, so each character is its own
    // run.
    const int runs = 2 * most + 3;
    for (int i = 0; i < runs; ++i)
        body += i % 2 ? "{\\b b}" : "a";
    QTextDocument doc;
    rtf::readRtf("{\\rtf1 " + body + "\\par next}", doc);
    // 2 * most + 3 runs break into blocks of most, most and 3, and "next" makes the fourth block.
    ASSERT_EQ(doc.blockCount(), 4);
    // The same characters in one string: "ab" repeated most + 1 times, then the final "a", 2 *
    // most + 3 units in all.
    const QString all = QStringLiteral("ab").repeated(most + 1) + u'a';
    QString joined;
    for (int i = 0; i < 3; ++i) {
        const QTextBlock block = doc.findBlockByNumber(i);
        EXPECT_EQ(block.length() - 1, i < 2 ? most : 3) << i;
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            // Each fragment must be bold exactly when its text is "b", so a run that lost its
            // format, or merged with a neighbour, fails here.
            EXPECT_EQ(fragment.charFormat().fontWeight() == QFont::Bold,
                      fragment.text() == QStringLiteral("b"))
                << i << " " << fragment.position();
        }
        joined += block.text();
    }
    EXPECT_EQ(joined, all);
    EXPECT_EQ(doc.lastBlock().text(), QStringLiteral("next"));
}

// Text of many megabytes with no control word in it, in RTF and as plain text, with a line break
// across the point where the plain parse tells how far it is: the text is all there, in the
// same paragraphs, less what the notes drop (NULs, other controls), and the parse says how far
// it is on the way, further each time.
TEST(ReadingRuleLong, TextOfManyMegabytes) {
    constexpr qsizetype mb = 1 << 20;
    // 3 MiB + 7 bytes of 'a' with no control word. Every 1000 bytes a NUL, a 0xE9 byte and a space
    // are set; the last group starts at 3145000 and stays inside the 3145735 bytes.
    QByteArray line(3 * mb + 7, 'a');
    for (qsizetype i = 0; i < line.size(); i += 1000) {
        line[i] = '\0';
        line[i + 1] = '\xE9';
        line[i + 2] = ' ';
    }
    // Latin-1 and Windows-1252 agree on 0xE9 and on 'a', so the same decoding gives the expected
    // text for both cases once the NULs are removed.
    QString expected = QString::fromLatin1(line);
    expected.remove(QChar(0));
    struct Case {
        const char* name;
        QByteArray input;
        QStringList paragraphs;
    };
    QByteArray plain = line;
    // The CR LF goes at 1048575 and 1048576, neither of which is a multiple of 1000 or one or two
    // past one, so it replaces two 'a's and leaves the scattered bytes where they were.
    plain[mb - 1] = '\r';
    plain[mb] = '\n';
    // The plain case's first line is the 1048575 bytes before the CR, less 1049 NULs, which is
    // under 2^20; only the second line is long enough to be broken.
    QString first = QString::fromLatin1(plain.left(mb - 1)),
            second = QString::fromLatin1(plain.mid(mb + 1));
    first.remove(QChar(0));
    second.remove(QChar(0));
    // The high byte is not UTF-8: the plain text is read as Windows-1252.
    for (const Case& c : {Case{"rtf", "{\\rtf1\\ansi " + line + "}", {expected}},
                          Case{"plain", plain, {first, second}}}) {
        std::vector<double> told;
        // The pieces are thrown away; only the reported fractions of the input read are kept, one
        // for each call of the last callback.
        rtf::detail::parse(
            c.input, [](rtf::detail::ParsedDocument&&) {}, rtf::detail::PieceParagraphs,
            [&](double read) { told.push_back(read); });
        // At least two reports, never going back and strictly between 0 and 1, show that progress
        // is told during the parse rather than only at its ends.
        EXPECT_GE(told.size(), 2u) << c.name;
        EXPECT_TRUE(std::is_sorted(told.begin(), told.end())) << c.name;
        EXPECT_TRUE(!told.empty() && told.front() > 0 && told.back() < 1) << c.name;

        QTextDocument doc;
        rtf::readRtf(c.input, doc);
        QStringList paragraphs;
        for (QTextBlock block = doc.begin(); block.isValid(); block = block.next())
            paragraphs << block.text();
        // Past the longest paragraph the notes break the text up: joined, it is all there.
        ASSERT_GE(paragraphs.size(), c.paragraphs.size()) << c.name;
        // Both inputs hold lines longer than 2^20, so more paragraphs than expected may come out;
        // joining them with nothing in between checks that no character was lost or added.
        EXPECT_EQ(paragraphs.join(QString()), c.paragraphs.join(QString())) << c.name;
        // Only the plain case expects two paragraphs; its first line is under the limit, so it
        // must come out whole as the first paragraph.
        if (c.paragraphs.size() == 2) {
            EXPECT_EQ(paragraphs.first(), c.paragraphs.first());
        }
    }
}

// Steps told to wait no longer for the parse take only the pieces it has read, each step
// ending where the parse is; together they build the same document as one whole build.
TEST(ReadingRuleLong, StepsWaitForTheParseOnlyUntilTold) {
    using rtf::detail::Parse;
    // 20000 short paragraphs for many early pieces, then 8 MiB of 'x' in one paragraph, broken
    // into several pieces, so the worker is still reading while steps run.
    const QByteArray input = "{\\rtf1 " + QByteArray("garden frost\\par ").repeated(20000) +
                             QByteArray(8 << 20, 'x') + "\\par end}";
    QTextDocument whole, stepped;
    // The reference document, parsed and built whole on this thread.
    rtf::detail::build(std::make_unique<Parse>(input, Parse::On::Caller), whole);
    rtf::detail::Builder builder(std::make_unique<Parse>(input, Parse::On::Worker), stepped);
    double progress = 0;
    // The deadline is a second in the past, so a step never waits for the worker: it builds up to
    // 1000 of whatever is ready and returns false until the whole input has been built.
    while (!builder.step(1000, Parse::Clock::now() - std::chrono::seconds(1))) {
        // Progress must never go back between steps.
        EXPECT_GE(builder.progress(), progress);
        progress = builder.progress();
    }
    // Once the last step returns true, progress is exactly 1.
    EXPECT_EQ(builder.progress(), 1);
    EXPECT_EQ(stepped.toPlainText(), whole.toPlainText());
    EXPECT_EQ(stepped.blockCount(), whole.blockCount());
}

// Far deeper than the saved group states go: formatting set beyond the cap still ends with the
// outermost unsaved group, and nothing overflows.
TEST(ReadingRuleDeep, NestingBeyondTheCap) {
    // 50000 nested groups, far more than the saved group states hold; \b is set inside the
    // innermost group.
    const int depth = 50000;
    // After all the groups close, " top" must not be bold. The second part nests the same depth
    // inside an ignorable \*\x destination, which is skipped as a whole, so "after" is still read
    // once it closes.
    const QByteArray input = "{\\rtf1 " + QByteArray(depth, '{') + "\\b deep" +
                             QByteArray(depth, '}') + " top\\par{\\*\\x" + QByteArray(depth, '{') +
                             QByteArray(depth, '}') + "}after}";
    QTextDocument doc;
    rtf::readRtf(input, doc);
    // "deep" is bold in units 0 to 4; the space after the closing braces and "top" fill units 4 to
    // 8 and are not bold.
    const QStringList diffs = differences(documentJson(doc), parseJson(R"({"paragraphs":[
        {"text":"deep top","runs":[{"from":0,"to":4,"bold":true},{"from":4,"to":8,"bold":false}]},
        {"text":"after"}]})"));
    EXPECT_TRUE(diffs.isEmpty()) << diffs.join("\n").toStdString();
}

} // namespace
