#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

class Calculator;

// The two directions of a conversion button. In every caption the imperial unit (or degrees
// Fahrenheit) stands left of "<->": the right button converts to the SI unit, the left click
// back from it.
enum class ConversionDirection { RightButton, LeftClick };

enum class ConversionFormula {
    MultiplyOnRight, // right button v * X, left click v / X
    DivideOnRight,   // right button v / X, left click v * X
    Temperature,     // Fahrenheit <-> Celsius
};

struct ConversionGroupInfo {
    int number; // the value a button of the box stores in ConversionGroup
    std::string_view name;
    std::string_view caption;
};

struct Conversion {
    int group;
    std::string_view name;
    std::string_view caption;
    std::string_view hint; // empty: the button has no hint
    double factor;         // X, the double nearest to the tabled decimal
    ConversionFormula formula;
};

inline constexpr std::array<ConversionGroupInfo, 6> ConversionGroups{{
    {1, "grplinear", "Linear"},
    {2, "grparea", "Area"},
    {3, "grpvolume", "Volume"},
    {4, "grpweight", "Weight"},
    {5, "grpfluids", "Fluids"},
    {6, "grppower", "Power"},
}};

// In the order of the boxes, and within each box from top to bottom.
inline constexpr std::array<Conversion, 21> ConversionTable{{
    {1, "incm", "In<->Cm", "Inches<->Centimetres", 2.54, ConversionFormula::MultiplyOnRight},
    {1, "ftm", "Ft<->M", "Feet<->Metres", 3.28084, ConversionFormula::DivideOnRight},
    {1, "ydm", "Yd<->M", "Yards<->Metres", 1.093613, ConversionFormula::DivideOnRight},
    {1, "mikm", "Mi<->Km", "Miles<->Kilometers", 1.60934, ConversionFormula::MultiplyOnRight},
    {1, "fc", "F<->C", "Farenheit<->Celcius", 0.0, ConversionFormula::Temperature},
    {2, "sqin", "Sq.in<->Sq.cm", "Square Inches<->Square Centimetres", 6.4516,
     ConversionFormula::MultiplyOnRight},
    {2, "sqft", "Sq.ft<->Sq.m", "Square Feet<->Square Metres", 10.76391,
     ConversionFormula::DivideOnRight},
    {2, "sqyd", "Sq.yd<->Sq.m", "", 1.19599, ConversionFormula::DivideOnRight},
    {2, "sqmi", "Sq.mi<->Sq.km", "Square Miles<->Square Kilometres", 2.58997,
     ConversionFormula::MultiplyOnRight},
    {2, "sqac", "Sq.ac<->Sq.hc", "Square acres<->Square Hectars", 2.47105,
     ConversionFormula::DivideOnRight},
    {3, "cuin", "Cu.in<->Cu.cm", "Cubic Inches<->Cubic Centimetres", 16.38706,
     ConversionFormula::MultiplyOnRight},
    {3, "cuft", "Cu.ft<->Cu.m", "Cubic Feet<->Cubic Metres", 35.31467,
     ConversionFormula::DivideOnRight},
    {3, "cuyd", "Cu.yd<->Cu.m", "Cubic Yards<->Cubic Metres", 1.30795,
     ConversionFormula::DivideOnRight},
    {4, "ounces", "Ounces<->Grams", "Ounces<->Grams", 28.349523,
     ConversionFormula::MultiplyOnRight},
    {4, "lbs", "Lbs<->Kilograms", "Pounds<->Kilograms", 2.204622, ConversionFormula::DivideOnRight},
    {4, "cwt", "Cwt<->Kilograms", "Carret Weight<->Kilograms", 50.80234,
     ConversionFormula::MultiplyOnRight},
    {4, "tons", "Tons<->Kilograms", "Tons<->Kilograms", 1016.0469,
     ConversionFormula::MultiplyOnRight},
    {5, "pints", "Pints<->Litres", "Pints<->Litres", 1.75976, ConversionFormula::DivideOnRight},
    {5, "quarts", "Quarts<->Litres", "Quarts<->Litres", 1.13652,
     ConversionFormula::MultiplyOnRight},
    {5, "gallons", "Gallons<->Litres", "Gallons<->Litres", 4.54609,
     ConversionFormula::MultiplyOnRight},
    {6, "horse", "Horsepower<->Kilowatts", "Horsepower<->Kilowatts", 1.341022,
     ConversionFormula::DivideOnRight},
}};

// The row of the named button, or nullptr.
const Conversion* findConversion(std::string_view name);

// The converted value in extended precision, before the rounding to single precision.
long double convertValue(const Conversion& row, ConversionDirection direction, float value);

// The conversion as the calculation tape prints it: the units of the caption on either side of
// its "<->", from the one converted to the one converted into ("In->Cm" for the right button on
// "In<->Cm", "Cm->In" for the left click).
std::string conversionShortForm(const Conversion& row, ConversionDirection direction);

// What a conversion reads and writes: the calculator's display, and nothing else of it.
class ConversionDisplay {
public:
    // The number shown; throws FloatingPointOverflow beyond single precision.
    virtual float GetDisplayValue() const = 0;
    virtual void ShowValue(float value) = 0;
    // Runs step, the whole of the conversion named made (its short form): it reads the number
    // shown and shows the result, or throws. The calculator puts the conversion on its tape
    // around it; by default it only runs.
    virtual void MakeConversion(std::string_view made, const std::function<void()>& step) {
        static_cast<void>(made);
        step();
    }

protected:
    ~ConversionDisplay() = default;
};

// Reads the display, converts, and shows the result rounded to single precision. On overflow
// throws before the display is touched. Nothing but the display text changes.
void ConvertDisplay(ConversionDisplay& display, const Conversion& row,
                    ConversionDirection direction);
// The same on the calculator itself.
void ConvertDisplay(Calculator& calculator, const Conversion& row, ConversionDirection direction);
