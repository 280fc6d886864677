/*
 * Looks up conversion rows by name and applies them to the number on a display. convertValue
 * computes in long double from the row's factor and formula. ConvertDisplay runs the read, convert
 * and show step through the display's MakeConversion, together with the short form of the
 * conversion, and the result passes through roundToSingle before the float display takes it. The
 * Calculator overload adapts a Calculator to ConversionDisplay through a local class.
 */
#include "conversion/conversion.h"

#include "calculator/calculator.h"

namespace {

// Division by X is a multiplication by the reciprocal of the double X, rounded once to
// extended precision; the same holds for the fifth and the ninth of the temperature formulas.
long double reciprocal(long double x) {
    return 1.0L / x;
}

} // namespace

const Conversion* findConversion(std::string_view name) {
    // Linear search over the table; names must match exactly, case included.
    for (const Conversion& row : ConversionTable)
        if (row.name == name) return &row;
    return nullptr;
}

long double convertValue(const Conversion& row, ConversionDirection direction, float value) {
    const long double v = value;
    const bool right = direction == ConversionDirection::RightButton;
    if (row.formula == ConversionFormula::Temperature) {
        // Both reciprocals are computed once, at first use. Example, right button: 212 gives (212
        // - 32) * 5 = 900, times one ninth, about 100.
        static const long double oneFifth = reciprocal(5), oneNinth = reciprocal(9);
        return right ? ((v - 32) * 5) * oneNinth : ((v * 9) * oneFifth) + 32;
    }
    const long double x = row.factor;
    // Multiplies when the right button meets MultiplyOnRight or the left click meets
    // DivideOnRight. Example: In<->Cm, left click on 5.08 gives 5.08 times the reciprocal of 2.54,
    // about 2.
    const bool multiply = right == (row.formula == ConversionFormula::MultiplyOnRight);
    return multiply ? v * x : v * reciprocal(x);
}

std::string conversionShortForm(const Conversion& row, ConversionDirection direction) {
    constexpr std::string_view both = "<->";
    const std::size_t at = row.caption.find(both);
    // A caption without "<->" is used unchanged for both directions.
    if (at == std::string_view::npos) return std::string(row.caption);
    const std::string_view left = row.caption.substr(0, at);
    const std::string_view right = row.caption.substr(at + both.size());
    const bool toRight = direction == ConversionDirection::RightButton;
    // Example: "Ft<->M" with the left click gives "M", then "->", then "Ft", that is "M->Ft".
    std::string made(toRight ? left : right);
    made += "->";
    made += toRight ? right : left;
    return made;
}

void ConvertDisplay(ConversionDisplay& display, const Conversion& row,
                    ConversionDirection direction) {
    display.MakeConversion(conversionShortForm(row, direction), [&] {
        const float v = display.GetDisplayValue();
        display.ShowValue(roundToSingle(convertValue(row, direction, v)));
    });
}

void ConvertDisplay(Calculator& calculator, const Conversion& row, ConversionDirection direction) {
    // Forwards only the two display calls; MakeConversion keeps its default, which just runs the
    // step.
    struct OfCalculator final : ConversionDisplay {
        explicit OfCalculator(Calculator& c) : calculator(c) {}
        float GetDisplayValue() const override { return calculator.GetDisplayValue(); }
        void ShowValue(float value) override { calculator.ShowValue(value); }
        Calculator& calculator;
    } display(calculator);
    ConvertDisplay(display, row, direction);
}
