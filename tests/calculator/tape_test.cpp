// The calculation tape without the window: its limit, its watcher, and the file it is kept in.
// What each key prints is tested on the window (tests/shell/tape_test.cpp), where the keys are
// the ones the user presses.
#include "calculator/tape.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// Copies the tape's lines into a vector so that EXPECT_EQ can compare them with a Lines list.
Lines linesOf(const Tape& tape) {
    return {tape.lines().begin(), tape.lines().end()};
}

// "N =" and the result N, n times: 2n lines.
void printResults(Tape& tape, Calculator& calculator, int n) {
    // Each round clears the calculator and enters the digit i % 10, so round 12 prints "2 =" and
    // then "2". Two lines per round means 500 rounds make exactly 1000 lines.
    for (int i = 0; i < n; ++i) {
        calculator.Clear();
        calculator.EnterDigit(char('0' + i % 10));
        tape.run(calculator, {TapeKey::Equals, "="}, [](Calculator& c) { c.EnterOperator('='); });
    }
}

TEST(Tape, KeepsTheLastThousandLines) {
    Tape tape;
    Calculator calculator;
    printResults(tape, calculator, 500);
    ASSERT_EQ(tape.lines().size(), Tape::MaxLines);
    EXPECT_EQ(tape.lines().front(), "0 =");
    // The 501st round enters 0 again. Its two lines push out the first round's "0 =" and "0",
    // which leaves round 1's "1 =" at the top and the new "0 =" second from the bottom.
    printResults(tape, calculator, 1);
    ASSERT_EQ(tape.lines().size(), Tape::MaxLines);
    EXPECT_EQ(tape.lines().front(), "1 =") << "the oldest two lines have gone";
    EXPECT_EQ(tape.lines()[Tape::MaxLines - 2], "0 =");
}

TEST(Tape, TellsItsWatcherOfEachChange) {
    Tape tape;
    Calculator calculator;
    std::vector<std::pair<Tape::Change, std::string>> told;
    tape.setWatcher(
        [&](Tape::Change change, const std::string& line) { told.emplace_back(change, line); });
    calculator.EnterDigit('2');
    tape.run(calculator, {TapeKey::Operator, "+"}, [](Calculator& c) { c.EnterOperator('+'); });
    // An operator pressed right after another one replaces the last line instead of adding one, so
    // the watcher hears LastChanged with "2 *".
    tape.run(calculator, {TapeKey::Operator, "*"}, [](Calculator& c) { c.EnterOperator('*'); });
    // An entry key prints nothing by itself. The 3 shows up in the "3 =" line of the next key, and
    // then the result 2 * 3 = 6 follows.
    tape.run(calculator, {TapeKey::Entry, {}}, [](Calculator& c) { c.EnterDigit('3'); });
    tape.run(calculator, {TapeKey::Equals, "="}, [](Calculator& c) { c.EnterOperator('='); });
    // Clearing is reported as Reset with an empty line, and the tape is left empty.
    tape.clear();
    const std::vector<std::pair<Tape::Change, std::string>> expected = {
        {Tape::Change::Appended, "2 +"}, {Tape::Change::LastChanged, "2 *"},
        {Tape::Change::Appended, "3 ="}, {Tape::Change::Appended, "6"},
        {Tape::Change::Reset, ""},
    };
    EXPECT_EQ(told, expected);
    EXPECT_TRUE(tape.empty());
}

TEST(Tape, AnErrorIsPrintedAndThrownOn) {
    Tape tape;
    Calculator calculator;
    calculator.ShowValue(3e38f);
    // Even though the action throws, the key's line with the shown value and the error's message
    // are both printed, and the exception still reaches the caller.
    EXPECT_THROW(tape.run(calculator, {TapeKey::Function, "In->Cm"},
                          [](Calculator&) { throw FloatingPointOverflow(); }),
                 FloatingPointOverflow);
    EXPECT_EQ(linesOf(tape), (Lines{"3e+38 In->Cm", "Floating point overflow."}));
}

TEST(Tape, RestoredLinesGoAboveThoseSincePrinted) {
    Tape tape;
    Calculator calculator;
    printResults(tape, calculator, 1);
    // The restored lines go above the "0 =" and "0" that were printed before the restore.
    tape.restore({"1 +", "2 =", "3", ""});
    EXPECT_EQ(linesOf(tape), (Lines{"1 +", "2 =", "3", "", "0 =", "0"}));
    // Beyond the limit the oldest restored lines give way.
    tape.restore(Lines(Tape::MaxLines, "old"));
    // With 1000 more restored lines the tape would hold 1006, so the six oldest "old" lines are
    // dropped. The earlier six lines fill the last six slots, with "old" just above them.
    ASSERT_EQ(tape.lines().size(), Tape::MaxLines);
    EXPECT_EQ(tape.lines()[Tape::MaxLines - 7], "old");
    EXPECT_EQ(tape.lines()[Tape::MaxLines - 6], "1 +");
}

TEST(TapeFile, RoundTrip) {
    Tape tape;
    Calculator calculator;
    // 300 rounds give 600 lines and the restore adds 5, making 605 in all. That is below the
    // limit, so nothing is dropped, and empty, non-ASCII and error lines all make the round trip.
    printResults(tape, calculator, 300);
    tape.restore({"", "Floating point overflow.", "-1.5e-07 1/x", "Horsepower->Kilowatts", "é €"});
    const std::string text = tape.fileText();
    EXPECT_TRUE(text.starts_with("zarvel calculation tape 1\n")) << text.substr(0, 40);
    const std::optional<Lines> read = Tape::parseFile(text);
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, linesOf(tape));
    EXPECT_EQ(read->size(), 605u);
    // An empty tape's file text parses to an empty list, not to a refusal.
    EXPECT_EQ(Tape::parseFile(Tape().fileText()), Lines{});
}

TEST(TapeFile, KeepsTheLastThousandLinesOfALongerFile) {
    // The file has 1500 lines after the header. Parsing keeps only the last 1000, so lines "500 ="
    // through "1499 =" remain.
    std::string text(Tape::FileHeader);
    for (int i = 0; i < 1500; ++i)
        text += std::to_string(i) + " =\n";
    const std::optional<Lines> read = Tape::parseFile(text);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->size(), Tape::MaxLines);
    EXPECT_EQ(read->front(), "500 =");
    EXPECT_EQ(read->back(), "1499 =");
}

TEST(TapeFile, AnythingButATapeIsRefused) {
    const std::string header(Tape::FileHeader);
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"another first line", "zarvel calculation tape 2\n1 =\n"},
        {"header without its line feed", "zarvel calculation tape 1"},
        {"last line without its line feed", header + "2 +\n3"},
        {"carriage return", header + "2 +\r\n"},
        {"NUL", header + std::string("2\0+\n", 4)},
        {"escape", header + "\x1b[31m\n"},
        {"delete", header + "\x7f\n"},
        {"C1 control", header + "\xc2\x85\n"},
        {"Latin-1 byte", header + "caf\xe9\n"},
        {"lone continuation byte", header + "\x80\n"},
        {"overlong slash", header + "\xc0\xaf\n"},
        {"overlong three bytes", header + "\xe0\x80\xaf\n"},
        {"surrogate", header + "\xed\xa0\x80\n"},
        {"beyond U+10FFFF", header + "\xf4\x90\x80\x80\n"},
        {"cut sequence", header + "\xe2\x82\n"},
        {"line too long", header + std::string(Tape::MaxLineBytes + 1, '9') + "\n"},
        {"binary", header + std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)},
    };
    // Each case must be refused as a whole: parseFile gives no list at all, not a partial one.
    for (const auto& c : cases)
        EXPECT_FALSE(Tape::parseFile(c.text)) << c.name;
    // A line of exactly MaxLineBytes is accepted, so the limit is inclusive and only one byte more
    // is refused.
    EXPECT_TRUE(Tape::parseFile(header + std::string(Tape::MaxLineBytes, '9') + "\n"));
}

} // namespace
