#pragma once

// The table's captions and hints are marked for translation (QT_TRANSLATE_NOOP, common/apperror.h):
// the conversions' pane shows them in the user's language.
#include "common/apperror.h"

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
    {1, "grplinear", QT_TRANSLATE_NOOP("ConversionPanel", "Linear")},
    {2, "grparea", QT_TRANSLATE_NOOP("ConversionPanel", "Area")},
    {3, "grpvolume", QT_TRANSLATE_NOOP("ConversionPanel", "Volume")},
    {4, "grpweight", QT_TRANSLATE_NOOP("ConversionPanel", "Weight")},
    {5, "grpfluids", QT_TRANSLATE_NOOP("ConversionPanel", "Fluids")},
    {6, "grppower", QT_TRANSLATE_NOOP("ConversionPanel", "Power")},
}};

// In the order of the boxes, and within each box from top to bottom.
inline constexpr std::array<Conversion, 21> ConversionTable{{
    {1, "incm", QT_TRANSLATE_NOOP("ConversionPanel", "In<->Cm"),
     QT_TRANSLATE_NOOP("ConversionPanel", "Inches<->Centimetres"), 2.54,
     ConversionFormula::MultiplyOnRight},
    {1, "ftm", QT_TRANSLATE_NOOP("ConversionPanel", "Ft<->M"),
     QT_TRANSLATE_NOOP("ConversionPanel", "Feet<->Metres"), 3.28084,
     ConversionFormula::DivideOnRight},
    {1, "ydm", QT_TRANSLATE_NOOP("ConversionPanel", "Yd<->M"),
     QT_TRANSLATE_NOOP("ConversionPanel", "Yards<->Metres"), 1.093613,
     ConversionFormula::DivideOnRight},
    {1, "mikm", QT_TRANSLATE_NOOP("ConversionPanel", "Mi<->Km"),
     QT_TRANSLATE_NOOP("ConversionPanel", "Miles<->Kilometers"), 1.60934,
     ConversionFormula::MultiplyOnRight},
    {1, "fc", QT_TRANSLATE_NOOP("ConversionPanel", "F<->C"),
     QT_TRANSLATE_NOOP("ConversionPanel", "Farenheit<->Celcius"), 0.0,
     ConversionFormula::Temperature},
    {2, "sqin", QT_TRANSLATE_NOOP("ConversionPanel", "Sq.in<->Sq.cm"),
     QT_TRANSLATE_NOOP("ConversionPanel", "Square Inches<->Square Centimetres"), 6.4516,
     ConversionFormula::MultiplyOnRight},
    {2, "sqft", QT_TRANSLATE_NOOP("ConversionPanel", "Sq.ft<->Sq.m"),
     QT_TRANSLATE_NOOP("ConversionPanel", "Square Feet<->Square Metres"), 10.76391,
     ConversionFormula::DivideOnRight},
    {2, "sqyd", QT_TRANSLATE_NOOP("ConversionPanel", "Sq.yd<->Sq.m"), "", 1.19599,
     ConversionFormula::DivideOnRight},
    {2, "sqmi", QT_TRANSLATE_NOOP("ConversionPanel", "Sq.mi<->Sq.km"),
     QT_TRANSLATE_NOOP("ConversionPanel", "Square Miles<->Square Kilometres"), 2.58997,
     ConversionFormula::MultiplyOnRight},
    {2, "sqac", QT_TRANSLATE_NOOP("ConversionPanel", "Sq.ac<->Sq.hc"),
     QT_TRANSLATE_NOOP("ConversionPanel", "Square acres<->Square Hectars"), 2.47105,
     ConversionFormula::DivideOnRight},
    {3, "cuin", QT_TRANSLATE_NOOP("ConversionPanel", "Cu.in<->Cu.cm"),
     QT_TRANSLATE_NOOP("ConversionPanel", "Cubic Inches<->Cubic Centimetres"), 16.38706,
     ConversionFormula::MultiplyOnRight},
    {3, "cuft", QT_TRANSLATE_NOOP("ConversionPanel", "Cu.ft<->Cu.m"),
     QT_TRANSLATE_NOOP("ConversionPanel", "Cubic Feet<->Cubic Metres"), 35.31467,
     ConversionFormula::DivideOnRight},
    {3, "cuyd", QT_TRANSLATE_NOOP("ConversionPanel", "Cu.yd<->Cu.m"),
     QT_TRANSLATE_NOOP("ConversionPanel", "Cubic Yards<->Cubic Metres"), 1.30795,
     ConversionFormula::DivideOnRight},
    {4, "ounces", QT_TRANSLATE_NOOP("ConversionPanel", "Ounces<->Grams"),
     QT_TRANSLATE_NOOP("ConversionPanel", "Ounces<->Grams"), 28.349523,
     ConversionFormula::MultiplyOnRight},
    {4, "lbs", QT_TRANSLATE_NOOP("ConversionPanel", "Lbs<->Kilograms"),
     QT_TRANSLATE_NOOP("ConversionPanel", "Pounds<->Kilograms"), 2.204622,
     ConversionFormula::DivideOnRight},
    {4, "cwt", QT_TRANSLATE_NOOP("ConversionPanel", "Cwt<->Kilograms"),
     QT_TRANSLATE_NOOP("ConversionPanel", "Carret Weight<->Kilograms"), 50.80234,
     ConversionFormula::MultiplyOnRight},
    {4, "tons", QT_TRANSLATE_NOOP("ConversionPanel", "Tons<->Kilograms"),
     QT_TRANSLATE_NOOP("ConversionPanel", "Tons<->Kilograms"), 1016.0469,
     ConversionFormula::MultiplyOnRight},
    {5, "pints", QT_TRANSLATE_NOOP("ConversionPanel", "Pints<->Litres"),
     QT_TRANSLATE_NOOP("ConversionPanel", "Pints<->Litres"), 1.75976,
     ConversionFormula::DivideOnRight},
    {5, "quarts", QT_TRANSLATE_NOOP("ConversionPanel", "Quarts<->Litres"),
     QT_TRANSLATE_NOOP("ConversionPanel", "Quarts<->Litres"), 1.13652,
     ConversionFormula::MultiplyOnRight},
    {5, "gallons", QT_TRANSLATE_NOOP("ConversionPanel", "Gallons<->Litres"),
     QT_TRANSLATE_NOOP("ConversionPanel", "Gallons<->Litres"), 4.54609,
     ConversionFormula::MultiplyOnRight},
    {6, "horse", QT_TRANSLATE_NOOP("ConversionPanel", "Horsepower<->Kilowatts"),
     QT_TRANSLATE_NOOP("ConversionPanel", "Horsepower<->Kilowatts"), 1.341022,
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
