#pragma once

#include "common/apperror.h"

#include <cstdint>
#include <string>
#include <string_view>

// Thrown when a result lies beyond the single-precision range. Whatever the operation did
// before the throw stays done; the window's guard reports the message.
class FloatingPointOverflow : public AppError {
public:
    FloatingPointOverflow() : AppError(QT_TRANSLATE_NOOP("AppError", "Floating point overflow")) {}
};

// Display text <-> number, independent of the process locale.
// Parsing reads the longest numeric prefix as strtod does in the "C" locale, then rounds to
// single precision; a value beyond the single-precision range throws FloatingPointOverflow.
float parseDisplayText(std::string_view text);
// printf's "%.7g" of the value widened to double; zero of either sign is "0".
std::string formatDisplayValue(float value);
// Rounds an extended-precision result to single precision, throwing on overflow.
float roundToSingle(long double value);

// The pocket calculator: display text, registers, flags and the memory register.
// Plain state and rules; the window maps its keys onto these operations and does the
// focus return itself.
class Calculator {
public:
    static constexpr std::size_t MaxTypedLength = 23; // digits beyond this are refused
    static constexpr std::size_t MaxPastedDigits = 29;

    // The registers keep the names the rest of the program uses for them.
    float Accumulator = 0;
    float Operand = 0;
    std::uint8_t OperandCount = 0;
    char PendingOperator = '=';
    bool NewEntry = true;
    bool PointEntered = false;
    float MemoryValue = 0;

    const std::string& displayText() const { return display_; }
    const std::string& memoryText() const { return memoryText_; }

    // What the window does once the window exists: the registers start from zero again.
    void resetRegisters();

    float GetDisplayValue() const { return parseDisplayText(display_); }
    void ShowValue(float value);

    void EnterDigit(char digit);
    void EnterPoint();
    void EnterOperator(char op);
    void Evaluate(char op, const std::string& text);

    void Negate();
    void SquareRoot();
    void Reciprocal();
    void Percent();
    void Back();
    void ClearEntry();
    void Clear();

    void MemoryClear();
    void MemoryRecall();
    void MemoryStore();
    void MemoryAdd();
    void MemorySubtract();
    void MemoryMultiply();
    void MemoryDivide();

    // Takes the number in the clipboard's first line (at most its first 29 characters) as a
    // typed number: its digits, its first point and a minus before them; every other
    // character is dropped. The text is UTF-8; characters, not bytes, are counted.
    void Paste(std::string_view clipboardText);

private:
    // The point flag follows the display: set exactly while a number is being typed whose
    // text already holds a point or an exponent, so the point key is never refused for a
    // number without one and never appends a second one.
    void keepPointInStep();
    template <class Op> void memoryOperation(Op op);

    std::string display_ = "0";
    std::string memoryText_;
};
