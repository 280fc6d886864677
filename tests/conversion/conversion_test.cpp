/*
 * Tests the unit-conversion buttons: the conversion table's shape, what ConvertDisplay leaves on a
 * Calculator's display, the short forms the tape prints, and that every conversion runs inside
 * MakeConversion. Key strings go through runKeys with conversionKeyAction, so a word such as
 * "incm:R" runs that conversion with the right button. run returns an empty string when the keys
 * raise no message, else the message, such as "Floating point overflow".
 */
#include "tests/calculator/keyrun.h"
#include "tests/conversion/conversionkeys.h"

#include <gtest/gtest.h>
#include <set>

namespace {

std::string run(Calculator& calc, const std::string& keys) {
    return runKeys(calc, keys, conversionKeyAction);
}

// Names must be unique, groups may never go down and stay within 1 to 6 (starting previousGroup at
// 1 rejects a first group below 1), every caption holds "<->", and only sqyd has no hint.
TEST(ConversionTable, HoldsTwentyOneButtonsInSixGroups) {
    std::set<std::string_view> names;
    int previousGroup = 1;
    for (const Conversion& row : ConversionTable) {
        EXPECT_TRUE(names.insert(row.name).second) << row.name;
        EXPECT_GE(row.group, previousGroup) << row.name;
        EXPECT_LE(row.group, 6) << row.name;
        EXPECT_NE(row.caption.find("<->"), std::string_view::npos) << row.name;
        EXPECT_EQ(row.hint.empty(), row.name == "sqyd") << row.name;
        previousGroup = row.group;
    }
    EXPECT_EQ(findConversion("tons")->factor, 1016.0469);
    EXPECT_EQ(findConversion("nope"), nullptr);
}

// Temperature is skipped because 0 F is not 0 C, as the -17.77778 case below shows. The second
// pass checks that an entry cleared with ClearEntry also converts to "0".
TEST(ConvertDisplay, ZeroStaysZeroUnderEveryLinearConversion) {
    for (const Conversion& row : ConversionTable) {
        if (row.formula == ConversionFormula::Temperature) continue;
        for (auto direction : {ConversionDirection::LeftClick, ConversionDirection::RightButton}) {
            Calculator calc;
            ConvertDisplay(calc, row, direction);
            EXPECT_EQ(calc.displayText(), "0") << row.name;
            calc.ClearEntry();
            ConvertDisplay(calc, row, direction);
            EXPECT_EQ(calc.displayText(), "0") << row.name << " on the empty display";
        }
    }
}

struct Case {
    const char* keys;
    const char* display;
};

// Results are rounded to seven significant digits: "2 1 2 fc:R" gives (212 - 32) * 5 / 9 = 100,
// and a bare "fc:R" gives -32 * 5 / 9 = -17.77778. Converting twice applies the factor twice, 1 /
// 2.54 / 2.54 = 0.1550003, and a round trip need not come back exactly, as 0.9999998 shows. After
// "2 + 3 =" the "+ 1 =" adds to the held 5, giving 6, while a converted typed entry is what +
// takes; a digit after a conversion extends the shown text.
TEST(ConvertDisplay, ShowsTheSingleRoundedResult) {
    const Case cases[] = {
        {"fc:R", "-17.77778"},
        {"fc:L", "32"},
        {"CE fc:R", "-17.77778"},
        {"1 incm:R", "2.54"},
        {"1 incm:R incm:L", "1"},
        {"1 2 incm:L", "4.72441"},
        {"1 0 0 fc:L", "212"},
        {"2 1 2 fc:R", "100"},
        {"3 7 fc:L", "98.6"},
        {"9 8 . 6 fc:R", "37"},
        {"4 0 +/- fc:L", "-40"},
        {"4 0 +/- fc:R", "-40"},
        {"1 tons:R", "1016.047"},
        {"1 gallons:L", "0.2199692"},
        {"1 gallons:L gallons:R", "0.9999998"},
        {"1 incm:L", "0.3937008"},
        {"1 incm:L incm:L", "0.1550003"},
        {"1 ftm:L", "3.28084"},
        {"1 ftm:R", "0.3048"},
        {"1 horse:R", "0.7456999"},
        // the calculator's registers are not touched
        {"5 incm:L", "1.968504"},
        {"5 incm:L + 1 =", "2.968504"},
        {"2 + 3 = incm:L", "1.968504"},
        {"2 + 3 = incm:L + 1 =", "6"},
        {"5 incm:L 1", "1.9685041"},
        {"1 2 incm:L .", "4.72441"},
        {"4 incm:R .", "10.16"},
    };
    for (const auto& c : cases) {
        Calculator calc;
        EXPECT_EQ(run(calc, c.keys), "") << c.keys;
        EXPECT_EQ(calc.displayText(), c.display) << c.keys;
    }
}

// 1e36 times the tons factor 1016.0469 is past the largest float, about 3.4e38, so the display
// keeps 1e+36; the other direction divides, giving 9.842065e+32.
TEST(ConvertDisplay, OverflowLeavesTheDisplay) {
    Calculator calc;
    calc.ShowValue(1e36f);
    EXPECT_EQ(run(calc, "tons:R"), "Floating point overflow");
    EXPECT_EQ(calc.displayText(), "1e+36");
    EXPECT_EQ(run(calc, "tons:L"), "");
    EXPECT_EQ(calc.displayText(), "9.842065e+32");
}

// The tape names a conversion by the units of its caption, from the one converted.
TEST(ConversionShortForm, NamesTheUnitsInTheDirectionOfTheConversion) {
    // The short form is the caption with "<->" made "->", one character shorter, and left click
    // swaps the two units.
    const struct {
        const char* name;
        const char* right;
        const char* left;
    } cases[] = {
        {"incm", "In->Cm", "Cm->In"},
        {"fc", "F->C", "C->F"},
        {"sqin", "Sq.in->Sq.cm", "Sq.cm->Sq.in"},
        {"horse", "Horsepower->Kilowatts", "Kilowatts->Horsepower"},
    };
    for (const auto& c : cases) {
        const Conversion& row = *findConversion(c.name);
        EXPECT_EQ(conversionShortForm(row, ConversionDirection::RightButton), c.right);
        EXPECT_EQ(conversionShortForm(row, ConversionDirection::LeftClick), c.left);
    }
    for (const Conversion& row : ConversionTable) {
        for (auto direction : {ConversionDirection::RightButton, ConversionDirection::LeftClick}) {
            const std::string made = conversionShortForm(row, direction);
            EXPECT_EQ(made.size(), row.caption.size() - 1) << row.name;
            EXPECT_EQ(made.find("<"), std::string::npos) << row.name;
        }
    }
}

// Every conversion runs inside MakeConversion, named by its short form, so that the tape can
// print it around the step; an overflow leaves it through there.
TEST(ConvertDisplay, RunsInsideMakeConversion) {
    // Recording stands in for the calculator: it logs each ShowValue with whether it came inside
    // MakeConversion, and catches FloatingPointOverflow from the step. The overflow comes before
    // any ShowValue, so tons logs no show.
    struct Recording final : ConversionDisplay {
        float GetDisplayValue() const override { return value; }
        void ShowValue(float v) override {
            value = v;
            events.push_back(inside ? "show inside" : "show outside");
        }
        void MakeConversion(std::string_view made, const std::function<void()>& step) override {
            events.push_back(std::string(made));
            inside = true;
            try {
                step();
            } catch (const FloatingPointOverflow&) {
                events.push_back("overflow");
            }
            inside = false;
        }
        float value = 1;
        bool inside = false;
        std::vector<std::string> events;
    } display;
    ConvertDisplay(display, *findConversion("incm"), ConversionDirection::RightButton);
    display.value = 1e36f;
    ConvertDisplay(display, *findConversion("tons"), ConversionDirection::RightButton);
    EXPECT_EQ(display.events,
              (std::vector<std::string>{"In->Cm", "show inside", "Tons->Kilograms", "overflow"}));
}

} // namespace
