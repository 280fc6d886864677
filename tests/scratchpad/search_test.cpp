// The Scratchpad's search and Replace All over plain text, and their one edit of a document.
#include "scratchpad/search.h"

#include <QFont>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

// Plain is the default options: case is ignored and a match may sit inside a longer word, as the
// caseIgnored and wholeWords cases show.
constexpr SearchOptions Plain{}, Case{.matchCase = true}, Word{.wholeWord = true},
    WordCase{.wholeWord = true, .matchCase = true};
// A length far past the end of every test text, so the searched range runs to the text's end.
constexpr qsizetype ToEnd = 1 << 30;
// U+2029 is the character that stands for each paragraph break in the searched text, and
// whole-word search treats it as a word boundary.
const QString TwoParagraphs = QStringLiteral("one\u2029two");

// One findText call: the range is start and length into text, and found is the expected index of
// the match, or -1.
struct FindCase {
    const char* name;
    QString text, what;
    qsizetype start, length;
    SearchOptions options;
    qsizetype found;
};

class FindTextTest : public testing::TestWithParam<FindCase> {};

TEST_P(FindTextTest, FindsTheFirstOccurrenceInTheRange) {
    const FindCase& c = GetParam();
    EXPECT_EQ(findText(c.text, c.what, c.start, c.length, c.options), c.found);
}

// A match must begin at or after start and end within start + length. A rejected whole-word
// candidate does not hide one that overlaps it: in "xa-a-a", "a-a" at 1 follows 'x', so the match
// at 3 is found. Digits count as word characters and underscores do not. Neighbours left of start
// are still checked.
INSTANTIATE_TEST_SUITE_P(
    Search, FindTextTest,
    testing::Values(FindCase{"caseIgnored", "Hello hello", "HELLO", 0, ToEnd, Plain, 0},
                    FindCase{"caseMatched", "Hello hello", "hello", 0, ToEnd, Case, 6},
                    FindCase{"caseMatchedNowhere", "Hello", "HELLO", 0, ToEnd, Case, -1},
                    FindCase{"fromTheStart", "abc abc", "abc", 1, ToEnd, Plain, 4},
                    FindCase{"atTheStart", "abc abc", "abc", 4, ToEnd, Plain, 4},
                    FindCase{"neverWraps", "abc abc", "abc", 5, ToEnd, Plain, -1},
                    FindCase{"rangeCutsTheOccurrence", "xxabc", "abc", 0, 4, Plain, -1},
                    FindCase{"rangeHoldsTheOccurrence", "xxabc", "abc", 0, 5, Plain, 2},
                    FindCase{"startAtTheEnd", "abc", "abc", 3, ToEnd, Plain, -1},
                    FindCase{"emptyTextNeverFound", "abc", "", 0, ToEnd, Plain, -1},
                    FindCase{"wordOverlapsARejectedOne", "xa-a-a", "a-a", 0, ToEnd, Word, 3},
                    FindCase{"wordTouchesARejectedOne", "aab ab", "ab", 0, ToEnd, Word, 4},
                    FindCase{"wordNotAfterADigit", "1ab ab", "ab", 0, ToEnd, Word, 4},
                    FindCase{"wordAfterAnUnderscore", "_ab", "ab", 0, ToEnd, Word, 1},
                    FindCase{"wordInsideAWord", "cabin", "ab", 0, ToEnd, Word, -1},
                    FindCase{"wordLooksLeftOfTheStart", "xab ab", "ab", 1, ToEnd, Word, 4},
                    FindCase{"wordAtDocumentEnds", "ab", "ab", 0, ToEnd, WordCase, 0},
                    FindCase{"wordAtParagraphEnd", TwoParagraphs, "one", 0, ToEnd, Word, 0},
                    FindCase{"wordAtParagraphStart", TwoParagraphs, "TWO", 0, ToEnd, Word, 4},
                    FindCase{"wordAndCase", "Ab ab", "ab", 0, ToEnd, WordCase, 3}),
    [](const auto& info) { return std::string(info.param.name); });

// start is where replacing begins, and result is the text once every reported occurrence is
// replaced.
struct ReplaceCase {
    const char* name;
    QString text, what, with;
    qsizetype start;
    SearchOptions options;
    QString result;
};

class ReplaceAllTest : public testing::TestWithParam<ReplaceCase> {};

TEST_P(ReplaceAllTest, ReplacesFromTheStartToTheEnd) {
    const ReplaceCase& c = GetParam();
    // The positions index the original text in ascending order and are never rescanned, so "aaa"
    // with "a" to "aa" gives three positions, not an endless run.
    const std::vector<qsizetype> at =
        replaceAllPositions(c.text, c.what, c.with, c.start, c.text.size(), c.options);
    QString result = c.text;
    // Replacing from the last position back leaves the earlier positions valid, since each edit
    // only shifts the text after it.
    for (auto it = at.rbegin(); it != at.rend(); ++it)
        result.replace(*it, c.what.size(), c.with);
    EXPECT_EQ(result, c.result);
}

INSTANTIATE_TEST_SUITE_P(
    Search, ReplaceAllTest,
    testing::Values(
        ReplaceCase{"letterDoubled", "aaa", "a", "aa", 0, Plain, "aaaaaa"},
        ReplaceCase{"replaceTextHoldsTheFindText", "ab ab", "ab", "xab", 0, Plain, "xab xab"},
        ReplaceCase{"occurrencesBeforeTheStartStay", "a b a b", "a", "c", 1, Plain, "a b c b"},
        ReplaceCase{"emptyReplaceTextDeletes", "a-a-a", "a", "", 2, Plain, "a--"},
        ReplaceCase{"emptyFindTextChangesNothing", "abc", "", "x", 0, Plain, "abc"},
        ReplaceCase{"caseMatched", "Ab ab AB", "ab", "x", 0, Case, "Ab x AB"},
        ReplaceCase{"wholeWords", "ab cab ab", "ab", "x", 0, Word, "x cab x"},
        // The second occurrence's left neighbour is the inserted letter by then.
        ReplaceCase{"insertedTextIsANeighbour", "-a--a-", "-a-", "b", 0, Word, "b-a-"},
        ReplaceCase{"wholeWordsDeleted", "-a- -a-", "-a-", "", 0, Word, " "}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReplaceAt, OneEditOutsideTheUndoHistory) {
    QTextDocument document;
    QTextCursor(&document).insertText(QStringLiteral("one two one"));
    document.setModified(false);
    ASSERT_TRUE(document.isUndoAvailable());

    const QString text = searchableText(document);
    const auto at = replaceAllPositions(text, u"one", u"three", 0, text.size(), Plain);
    // The result is the position just past the last replacement in the new text: "one" at 8 moves
    // to 10 after the first edit grows the text by 2, and 10 + 5 = 15.
    EXPECT_EQ(replaceAt(document, at, 3, QStringLiteral("three")), 15);
    EXPECT_EQ(document.toPlainText(), "three two three");
    EXPECT_FALSE(document.isUndoAvailable());
    EXPECT_TRUE(document.isModified());
    // With no positions, nothing is replaced and the result is -1.
    EXPECT_EQ(replaceAt(document, {}, 3, QString()), -1);
}

// Every run of the document as (text, format) pairs, paragraph by paragraph.
QList<QPair<QString, QTextCharFormat>> runsOf(const QTextDocument& document) {
    QList<QPair<QString, QTextCharFormat>> runs;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it)
            runs.append({it.fragment().text(), it.fragment().charFormat()});
        // Each paragraph end is recorded with its block's character format, so a format change at
        // a break also shows up.
        runs.append({QStringLiteral("\u2029"), block.charFormat()});
    }
    return runs;
}

// Formatted runs, occurrences inside runs, across their borders and filling them, in several
// paragraphs: the replacement keeps every other character's format and takes that of the last
// character it replaces, as replacing each occurrence with a cursor does.
TEST(ReplaceAt, KeepsTheFormatsAsOneReplacementAtATimeDoes) {
    // The texts cycle through four formats, and each empty entry starts a new paragraph without
    // using up a format. The paragraphs are "xabbabab x", "abababxab" and "ab", which hold 3, 4
    // and 1 "ab" for a total of 8.
    const auto fill = [](QTextDocument& document) {
        QTextCursor cursor(&document);
        QTextCharFormat bold, red, big;
        bold.setFontWeight(QFont::Bold);
        red.setForeground(Qt::red);
        big.setFontPointSize(20);
        const QTextCharFormat formats[] = {{}, bold, red, big};
        const char* runs[] = {"xab", "ba", "b", "ab x", "", "abab", "a", "bxab", "", "ab"};
        int next = 0;
        for (const char* run : runs) {
            if (!*run)
                cursor.insertBlock();
            else
                cursor.insertText(QString::fromLatin1(run), formats[next++ % 4]);
        }
    };
    // The replacement is empty, shorter than "ab" and longer than "ab", so the shifts are negative
    // and positive.
    for (const QString& with : {QString(), QStringLiteral("Q"), QStringLiteral("QRS")}) {
        QTextDocument expected, document;
        fill(expected);
        fill(document);
        const QString text = searchableText(document);
        const auto at = replaceAllPositions(text, u"ab", with, 0, text.size(), Plain);
        ASSERT_EQ(at.size(), 8U);
        QTextCursor cursor(&expected);
        // The expected document gets one cursor replacement per occurrence, from back to front.
        for (auto it = at.rbegin(); it != at.rend(); ++it) {
            cursor.setPosition(int(*it));
            cursor.setPosition(int(*it + 2), QTextCursor::KeepAnchor);
            cursor.insertText(with);
        }
        EXPECT_EQ(replaceAt(document, at, 2, with),
                  at.back() + 7 * (with.size() - 2) + with.size());
        EXPECT_EQ(document.toRawText(), expected.toRawText());
        EXPECT_EQ(runsOf(document), runsOf(expected)) << with.toStdString();
    }
}

TEST(ReplaceInDocument, OneOrAllFromTheStartOnAndNothingWhenNotFound) {
    const struct {
        ReplaceCount count;
        qsizetype start;
        const char* what;
        const char* result;
        qsizetype caret;
    } cases[] = {
        {ReplaceCount::One, 1, "one", "one two 1", 9},
        {ReplaceCount::All, 0, "one", "1 two 1", 1 + 6},
        {ReplaceCount::All, 0, "four", "one two one", -1},
    };
    for (const auto& c : cases) {
        QTextDocument document;
        QTextCursor(&document).insertText(QStringLiteral("one two one"));
        EXPECT_EQ(replaceInDocument(document, QString::fromLatin1(c.what), QStringLiteral("1"),
                                    c.start, Plain, c.count),
                  c.caret)
            << c.result;
        EXPECT_EQ(document.toPlainText(), c.result);
    }
}

TEST(SearchableText, CountsOneCharacterPerParagraphBreak) {
    QTextDocument document;
    QTextCursor cursor(&document);
    cursor.insertText(QStringLiteral("one"));
    cursor.insertBlock();
    cursor.insertText(QStringLiteral("two"));
    const QString text = searchableText(document);
    // characterCount counts one more character than the text it holds, so the break between the
    // two paragraphs takes exactly one character here.
    EXPECT_EQ(text.size(), document.characterCount() - 1);
    // "two" starts at 4 because the break occupies index 3, and the break passes as a word
    // boundary.
    EXPECT_EQ(findText(text, u"two", 0, text.size(), Word), 4);
}

} // namespace
