/*
 * Tests the calculator: parsing and formatting of display text, whole key sequences run through
 * runKeys on a fresh Calculator, the registers left after keys, clipboard paste, and overflow.
 * Most tests loop over tables of cases, printing the keys or text of any case that fails. runKeys'
 * result is compared with empty when no error is expected and with "Floating point overflow"
 * otherwise.
 */
#include "calculator/calculator.h"
#include "tests/calculator/keyrun.h"

#include <cfloat>
#include <clocale>
#include <gtest/gtest.h>

namespace {

struct ParseCase {
    const char* text;
    float value;
};

// Only the longest numeric prefix is read: "1.5.2" gives 1.5, "1e+" gives 1 because an exponent
// without digits is dropped, and "1e-055" underflows to 0 without an error. Empty, "." and "-" all
// give 0.
TEST(DisplayText, ParsesLongestNumericPrefix) {
    const ParseCase cases[] = {
        {"", 0},
        {".", 0},
        {"5.", 5},
        {".5", 0.5f},
        {"1.5.2", 1.5f},
        {"007", 7},
        {"-2.5", -2.5f},
        {"1e+08", 1e8f},
        {"1e-055", 0},
        {"-", 0},
        {"3.", 3},
        {"1e+", 1},
        {"3.402823e+38", 3.402823e38f},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseDisplayText(c.text), c.value) << '"' << c.text << '"';
}

// Values beyond the float range throw rather than become infinity, for either sign.
TEST(DisplayText, BeyondSinglePrecisionIsOverflow) {
    EXPECT_THROW(parseDisplayText("3.402823e+385"), FloatingPointOverflow);
    EXPECT_THROW(parseDisplayText("-1e39"), FloatingPointOverflow);
}

struct FormatCase {
    float value;
    const char* text;
};

// Seven significant digits with trailing zeros dropped. An exponent of 7 or more, or below -4,
// switches to e-notation: 12345678 gives 1.234568e+07, 0.0001 stays fixed and 0.00001 gives 1e-05.
// Negative zero shows as 0.
const FormatCase FormatCases[] = {
    {8, "8"},
    {-2.5f, "-2.5"},
    {1.0f / 3.0f, "0.3333333"},
    {2.0f / 3.0f, "0.6666667"},
    {123456.789f, "123456.8"},
    {1234567, "1234567"},
    {12345678.0f, "1.234568e+07"},
    {10000000, "1e+07"},
    {99999999.0f, "1e+08"},
    {0.0001f, "0.0001"},
    {0.00012345678f, "0.0001234568"},
    {0.00001f, "1e-05"},
    {FLT_MAX, "3.402823e+38"},
    {FLT_TRUE_MIN, "1.401298e-45"},
    {0.0f, "0"},
    {-0.0f, "0"},
};

TEST(DisplayText, FormatsLikeSevenDigitG) {
    for (const auto& c : FormatCases)
        EXPECT_EQ(formatDisplayValue(c.value), c.text) << c.value;
}

// The application object installs the user's locale; a decimal comma must not leak into the
// display.
TEST(DisplayText, IndependentOfTheProcessLocale) {
    // The current locale is saved to be restored at the end; a failed setlocale leaves the locale
    // unchanged, so the skip needs no restore.
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
        GTEST_SKIP() << "locale de_DE.UTF-8 is not installed";
    char probe[16];
    // The probe proves the locale really writes a decimal comma, without which the test would show
    // nothing.
    std::snprintf(probe, sizeof probe, "%g", 1.5);
    EXPECT_STREQ(probe, "1,5") << "the locale does not use a decimal comma";

    EXPECT_EQ(parseDisplayText("1.5"), 1.5f);
    // The comma ends the numeric prefix, so "1,5" reads as 1.
    EXPECT_EQ(parseDisplayText("1,5"), 1.0f);
    for (const auto& c : FormatCases)
        EXPECT_EQ(formatDisplayValue(c.value), c.text);
    Calculator calc;
    runKeys(calc, "1 . 5 + 1 =");
    EXPECT_EQ(calc.displayText(), "2.5");
    std::setlocale(LC_ALL, saved.c_str());
}

// In Sequences, keys are space-separated names, and "paste:" takes the rest of its token as the
// clipboard. Operators evaluate left to right ("2 + 3 * 4 =" gives 20), a second "=" repeats
// nothing ("5 + 3 = =" stays 8), and dividing by 0 keeps the left operand.
struct SequenceCase {
    const char* keys;
    const char* display;
};

// Key sequences from start-up and the display they end with.
const SequenceCase Sequences[] = {
    // entry and the binary operators
    {"7", "7"},
    {"0", "0"},
    {"0 0 7", "7"},
    {". 5", ".5"},
    {". 5 .", ".5"},
    {"3 . +", "3."},
    {"0 0 3", "3"},
    {"5 + 3 =", "8"},
    {"2 + 3 * 4 =", "20"},
    {"2 + 3 *", "5"},
    {"5 + - 3 =", "2"},
    {"5 + 3 = =", "8"},
    {"5 + 3 = * 2 =", "16"},
    {"5 + 3 = 4 + 1 =", "5"},
    {"5 + =", "5"},
    {"+ 3 =", "3"},
    {"7 =", "7"},
    {"3 . =", "3."},
    {"8 / 0 =", "8"},
    {"1 / 3 =", "0.3333333"},
    {"1 / 3 = * 3 =", "1"},
    {". 5 + 1 =", "1.5"},
    {"0 . 1 + 0 . 2 =", "0.3"},
    {"9 9 9 9 9 9 9 9 + 1 =", "1e+08"},
    // functions and clearing
    {"5 = +/- + 1 =", "-4"},
    {"5 + 3 +/- =", "-6"},
    {"+/-", "0"},
    {"CE +/-", "0"},
    {"5 +/- Back", "-"},
    {"5 +/- Back +/-", "0"},
    {"1 . 5 0 +/-", "-1.5"},
    {"1 . 5 0 +/- +/-", "1.5"},
    {"1 6 = sqrt + 1 =", "5"},
    {"5 + 1 6 sqrt =", "8"},
    {"4 +/- sqrt", "-4"},
    {"2 sqrt", "1.414214"},
    {"4 1/x", "0.25"},
    {"4 1/x + 1 =", "1.25"},
    {"4 = 1/x", "0.25"},
    {"4 = 1/x + 1 =", "5"},
    {"5 + 4 1/x =", "4.25"},
    {"0 1/x", "0"},
    {"CE 1/x", ""},
    {"3 1/x", "0.3333333"},
    {"5 0 + 2 0 0 %", "25"},
    {"5 0 + 2 0 0 % =", "50"},
    {"5 0 + 2 0 0 % 1", "251"},
    {"2 0 0 * 5 %", "4000"},
    {"5 0 + 0 %", "50"},
    {"5 0 %", "50"},
    {"5 0 % %", "100"},
    {"1 2 3 Back", "12"},
    {"1 2 3 Back Back Back", ""},
    {"1 2 3 Back Back Back Back", ""},
    {"5 + 3 CE 4 =", "9"},
    {"5 + 3 CE =", "5"},
    {"5 + 3 = CE", ""},
    {"5 + 3 = CE 4", "4"},
    {"5 + Clear", "0"},
    {"5 + Clear 3 =", "3"},
    {"5 + Clear .", "0."},
    // the point flag follows the display
    {"1 . Back .", "1."},
    {"1 . 5 Back Back . 2", "1.2"},
    {"2 . 5 MS Clear MR .", "2.5"},
    {"2 sqrt .", "1.414214"},
    {"3 = 1 . 5 = .", "."},
    // memory register
    {"MR", "0"},
    {"2 . 5 0 MS MR", "2.5"},
    {"3 MS Clear 5 M+", "8"},
    {"3 MS Clear 5 M-", "2"},
    {"3 MS Clear 5 Mx", "15"},
    {"3 MS Clear 5 M/", "1.666667"},
    {"3 MS Clear 5 M/ MR", "3"},
    {"MC 5 M/", "5"},
    {"7 . 0 MC M+", "7"},
    {"3 MS Clear 5 + MR =", "8"},
    {"3 MS Clear MR + 1 =", "4"},
    {"3 MS Clear MR 4", "34"},
    {"MR 4", "4"},
    {"3 MS Clear 5 + 2 M+ =", "10"},
    {"3 MS Clear 5 + M+", "8"},
    {"3 MS Clear 5 + M+ =", "8"},
    // display paste
    {"paste:42", "42"},
    {"paste:3.14", "3.14"},
    {"paste:-12", "-12"},
    {"paste:1,234.50", "1234.50"},
    {"paste:1e+08", "108"},
    {"paste:1e-08", "108"},
    {"paste:abc", ""},
    {"paste:", ""},
    {"paste:-", ""},
    {"paste:.", ""},
    {"paste:-.", ""},
    {"paste:0.3333333", "0.3333333"},
    {"paste:1.2.3", "1.23"},
    {"paste:--5", "-5"},
    {"paste:5-3", "53"},
    {"paste:-.5", "-.5"},
    {"paste:$-1.5", "-1.5"},
    {"paste:-12 + 2 =", "-10"},
    {"paste:3.14 .", "3.14"},
    {"paste:3.14 . 1", "3.141"},
    {"paste:12 .", "12."},
    {"1 . paste:42 .", "42."},
    {"paste:12 3", "123"},
    {"5 + paste:12 =", "17"},
    {"5 + 3 = paste:7 + 1 =", "8"},
    {"paste:12345678901234567890123456789 .", "12345678901234567890123456789."},
    {"paste:12345678901234567890123456789 1", "12345678901234567890123456789"},
};

// Each sequence starts from a fresh Calculator and must raise no error.
TEST(KeySequences, EndWithTheListedDisplay) {
    for (const auto& c : Sequences) {
        Calculator calc;
        EXPECT_EQ(runKeys(calc, c.keys), "") << c.keys;
        EXPECT_EQ(calc.displayText(), c.display) << c.keys;
    }
}

// Paste stops at the first line break and keeps at most 29 characters of the raw text before
// filtering: 10 letters and 25 fours leave 19 fours, and a leading "-" or "0." uses up part of the
// 29. Afterwards NewEntry is false, so typed digits append.
TEST(KeySequences, PasteTakesTheFirstLineAndAtMost29Characters) {
    const struct {
        std::string clipboard, display;
    } cases[] = {
        {"12\n34", "12"},
        {"12\r\n34", "12"},
        {std::string(40, '7'), std::string(29, '7')},
        {"abcdefghij" + std::string(25, '4'), std::string(19, '4')},
        {"\xc3\xa4\xc3\xa4" + std::string(30, '1'), std::string(27, '1')},
        {"-" + std::string(40, '7'), "-" + std::string(28, '7')},
        {"0." + std::string(40, '3'), "0." + std::string(27, '3')},
    };
    for (const auto& c : cases) {
        Calculator calc;
        calc.Paste(c.clipboard);
        EXPECT_EQ(calc.displayText(), c.display) << c.clipboard;
        EXPECT_FALSE(calc.NewEntry);
    }
}

// Twenty-five "1" keys give 23 digits; the point is still appended after that, but the following
// digit is dropped.
TEST(KeySequences, TypedLengthLimit) {
    Calculator calc;
    runKeys(calc, repeatKey("1", 25));
    EXPECT_EQ(calc.displayText(), std::string(23, '1'));
    runKeys(calc, ". 2");
    EXPECT_EQ(calc.displayText(), std::string(23, '1') + ".");
}

// "8 / 0 =" leaves the accumulator at 8 with one operand. Whenever NewEntry holds, PointEntered
// must be false.
TEST(CalculatorState, RegistersAfterKeys) {
    struct {
        const char* keys;
        float accumulator;
        int count;
        char pending;
        bool newEntry;
    } cases[] = {
        {"", 0, 0, '=', true},
        {"5 + =", 5, 1, '=', true},
        {"7 =", 7, 1, '=', true},
        {"5 + 3", 5, 1, '+', false},
        {"5 + 3 = 4", 8, 0, '=', false},
        {"8 / 0 =", 8, 1, '=', true},
        {"5 + Clear 3 =", 3, 1, '=', true},
        {"5 + Clear", 0, 0, '+', false},
        {"5 0 + 2 0 0 %", 25, 1, '+', false},
        {"4 = 1/x", 4, 1, '=', true},
        {"3 MS Clear 5 + M+ =", 5, 1, '=', true},
    };
    for (const auto& c : cases) {
        Calculator calc;
        runKeys(calc, c.keys);
        EXPECT_EQ(calc.Accumulator, c.accumulator) << c.keys;
        EXPECT_EQ(calc.OperandCount, c.count) << c.keys;
        EXPECT_EQ(calc.PendingOperator, c.pending) << c.keys;
        EXPECT_EQ(calc.NewEntry, c.newEntry) << c.keys;
        if (calc.NewEntry) {
            EXPECT_FALSE(calc.PointEntered) << c.keys;
        }
    }
}

// memoryText keeps MS's display text as typed ("2.50"). The memory arithmetic keys leave it as it
// is, and MS on an empty display stores "" with the value 0.
TEST(CalculatorState, MemoryTextIsTheStoredDisplayText) {
    Calculator calc;
    runKeys(calc, "2 . 5 0 MS");
    EXPECT_EQ(calc.memoryText(), "2.50");
    EXPECT_EQ(calc.MemoryValue, 2.5f);
    runKeys(calc, "Clear 5 M+ M- Mx M/");
    EXPECT_EQ(calc.memoryText(), "2.50");
    runKeys(calc, "CE MS");
    EXPECT_EQ(calc.memoryText(), "");
    EXPECT_EQ(calc.MemoryValue, 0.0f);
    runKeys(calc, "3 MS MC");
    EXPECT_EQ(calc.memoryText(), "");
    EXPECT_EQ(calc.MemoryValue, 0.0f);
}

// When 23 nines times 23 nines overflows, the display keeps the typed text and the accumulator its
// left operand. Operand holds the right value as a float, 1e23, while the count is 2 and '*' stays
// pending.
TEST(Overflow, EvaluateStoresOperandAndCountOnly) {
    Calculator calc;
    const std::string nines = repeatKey("9", 23);
    EXPECT_EQ(runKeys(calc, nines + "*"), "");
    const float left = calc.Accumulator;
    EXPECT_EQ(runKeys(calc, nines + "="), "Floating point overflow");
    EXPECT_EQ(calc.displayText(), std::string(23, '9'));
    EXPECT_EQ(calc.Accumulator, left);
    EXPECT_EQ(calc.Operand, 1e23f);
    EXPECT_EQ(calc.OperandCount, 2);
    EXPECT_EQ(calc.PendingOperator, '*');
    EXPECT_FALSE(calc.NewEntry);

    // "=" again repeats the error; the count of 2 or more still counts as 2.
    EXPECT_EQ(runKeys(calc, "="), "Floating point overflow");
    EXPECT_EQ(calc.OperandCount, 3);
    EXPECT_EQ(calc.displayText(), std::string(23, '9'));

    EXPECT_EQ(runKeys(calc, "Clear 3 ="), "");
    EXPECT_EQ(calc.displayText(), "3");
    EXPECT_EQ(calc.Accumulator, 3.0f);
}

// A count of 3 evaluates as 2 and drops back to 1 after success: the Backs clear the 20 nines, and
// "2 =" turns the accumulator of about 1e20 into 2e+20.
TEST(Overflow, CountAboveTwoEvaluatesAsTwoAndReturnsToOne) {
    Calculator calc;
    EXPECT_EQ(runKeys(calc, repeatKey("9", 20) + "* " + repeatKey("9", 20) + "= ="),
              "Floating point overflow");
    EXPECT_EQ(calc.OperandCount, 3);
    EXPECT_EQ(runKeys(calc, repeatKey("Back", 20) + "2 ="), "");
    EXPECT_EQ(calc.OperandCount, 1);
    EXPECT_EQ(calc.displayText(), "2e+20");
}

// Three hundred failed evaluations in a row must leave the count at 2 or more.
TEST(Overflow, CountDoesNotWrapAroundAfterManyOverflows) {
    Calculator calc;
    runKeys(calc, repeatKey("9", 23) + "* " + repeatKey("9", 23));
    for (int i = 0; i < 300; ++i)
        EXPECT_THROW(calc.EnterOperator('='), FloatingPointOverflow);
    EXPECT_GE(calc.OperandCount, 2);
}

// For each key the result leaves the float range, for example 1/1e-40 = 1e40, and the display and
// memory must stay as they were.
TEST(Overflow, FunctionsAndMemoryKeysKeepDisplayAndMemory) {
    struct Case {
        const char* name;
        std::function<void(Calculator&)> setup;
        const char* key;
    };
    const Case cases[] = {
        {"reciprocal of a tiny number", [](Calculator& c) { c.ShowValue(1e-40f); }, "1/x"},
        {"percentage beyond the range",
         [](Calculator& c) {
             c.Accumulator = 1e38f;
             c.OperandCount = 1;
             c.Paste("1");
         },
         "%"},
        {"display divided by a tiny memory",
         [](Calculator& c) {
             c.MemoryValue = 1e-30f;
             c.ShowValue(1e20f);
         },
         "M/"},
        {"sum of two maxima",
         [](Calculator& c) {
             c.MemoryValue = FLT_MAX;
             c.ShowValue(FLT_MAX);
         },
         "M+"},
        {"product of two large numbers",
         [](Calculator& c) {
             c.MemoryValue = 1e30f;
             c.ShowValue(1e30f);
         },
         "Mx"},
    };
    for (const auto& c : cases) {
        Calculator calc;
        c.setup(calc);
        const std::string before = calc.displayText();
        const float memory = calc.MemoryValue;
        EXPECT_EQ(runKeys(calc, c.key), "Floating point overflow") << c.name;
        EXPECT_EQ(calc.displayText(), before) << c.name;
        EXPECT_EQ(calc.MemoryValue, memory) << c.name;
    }
}

// The reciprocal has already moved its argument into the accumulator when it overflows.
TEST(Overflow, ReciprocalHasAlreadyStoredItsArgument) {
    Calculator calc;
    calc.ShowValue(1e-40f);
    runKeys(calc, "1/x");
    EXPECT_EQ(calc.Accumulator, parseDisplayText(calc.displayText()));
}

// MR shows FLT_MAX as "3.402823e+38". The typed 5 extends its exponent to e+385, so the next
// operator or function fails to parse the display.
TEST(Overflow, RecalledMaximumWithMoreDigitsIsAnError) {
    Calculator calc;
    calc.MemoryValue = FLT_MAX;
    runKeys(calc, "MR 5");
    EXPECT_EQ(calc.displayText(), "3.402823e+385");
    EXPECT_EQ(runKeys(calc, "+"), "Floating point overflow");
    EXPECT_EQ(calc.displayText(), "3.402823e+385");
    EXPECT_EQ(runKeys(calc, "sqrt"), "Floating point overflow");
}

} // namespace
