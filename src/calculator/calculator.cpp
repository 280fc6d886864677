/*
 * Implements the calculator's keys as edits of the display text and of the float registers. Typing
 * keys change display_ directly. An operator key evaluates the display against Accumulator with
 * the operator that was pending, through parseDisplayText and roundToSingle, and ShowValue writes
 * the result back as text. NewEntry marks that the next digit starts a new number, and
 * OperandCount tells whether Accumulator already holds a first operand. keepPointInStep recomputes
 * PointEntered after each change of the display or of NewEntry.
 */
#include "calculator/calculator.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <locale.h>

namespace {

locale_t cLocale() {
    // Created once and kept: the display must read "1.5" as one and a half whatever
    // locale the application object installs.
    static const locale_t loc = newlocale(LC_ALL_MASK, "C", locale_t(0));
    return loc;
}

// Exact comparison: both +0 and -0 compare equal to 0.0f, so either sign counts as zero.
bool isZero(float v) {
    return v == 0.0f;
}

} // namespace

float parseDisplayText(std::string_view text) {
    // The display never holds more than 30 characters; a copy gives strtod its terminator.
    const std::string s(text);
    // strtod_l stops at the first character that cannot continue a number, so "12abc" gives 12;
    // the double is then narrowed, which throws beyond float range.
    const double d = strtod_l(s.c_str(), nullptr, cLocale());
    return roundToSingle(d);
}

std::string formatDisplayValue(float value) {
    // Returned early so that -0.0f prints as "0" rather than "-0".
    if (isZero(value)) return "0";
    char buf[32];
    // General format with 7 significant digits: 1.5f prints "1.5" and 1e10f prints "1e+10"; 32
    // bytes hold the longest such form.
    const auto res =
        std::to_chars(buf, buf + sizeof buf, double(value), std::chars_format::general, 7);
    return std::string(buf, res.ptr);
}

float roundToSingle(long double value) {
    // Narrowing rounds to the nearest float, and a value beyond float's range comes out as
    // infinity, which is how overflow is caught.
    const float f = static_cast<float>(value);
    if (std::isinf(f)) throw FloatingPointOverflow();
    return f;
}

void Calculator::resetRegisters() {
    OperandCount = 0;
    Operand = 0;
    Accumulator = 0;
}

void Calculator::ShowValue(float value) {
    display_ = formatDisplayValue(value);
    keepPointInStep();
}

void Calculator::keepPointInStep() {
    // A fresh entry has no typed point even when the shown result holds one; 'e' counts because an
    // exponent form such as 1e+10 cannot take a point either.
    PointEntered = !NewEntry && display_.find_first_of(".e") != std::string::npos;
}

void Calculator::EnterDigit(char digit) {
    if (NewEntry) {
        NewEntry = false;
        // After '=' a typed digit starts a new calculation, so Accumulator stops counting as a
        // first operand.
        if (PendingOperator == '=') OperandCount = 0;
        display_.assign(1, digit);
    } else if (display_ == "0") {
        display_.assign(1, digit);
    } else if (display_.size() < MaxTypedLength) {
        display_ += digit;
    }
    keepPointInStep();
}

void Calculator::EnterPoint() {
    if (NewEntry) {
        NewEntry = false;
        if (PendingOperator == '=') OperandCount = 0;
        display_.assign(1, '.');
    } else if (display_.find_first_of(".e") == std::string::npos) {
        display_ += '.';
    }
    keepPointInStep();
}

void Calculator::EnterOperator(char op) {
    // Operators pressed in a row only replace PendingOperator. Example: 2 + 3 * evaluates '+' with
    // 3, shows 5 and then waits with '*'.
    if (!NewEntry) {
        Evaluate(PendingOperator, display_);
        NewEntry = true;
    }
    PendingOperator = op;
    keepPointInStep();
}

void Calculator::Evaluate(char op, const std::string& text) {
    // Saturating: a long series of overflows must not wrap the count back to "no operand".
    if (OperandCount < UINT8_MAX) ++OperandCount;
    // The first number of a calculation only loads Accumulator; nothing is computed or shown.
    if (OperandCount < 2) {
        Accumulator = parseDisplayText(text);
        return;
    }
    Operand = parseDisplayText(text);
    // Worked in long double so that a result beyond float range reaches roundToSingle finite and
    // throws there.
    const long double a = Accumulator, b = Operand;
    long double r;
    switch (op) {
    case '+':
        r = a + b;
        break;
    case '-':
        r = a - b;
        break;
    case '*':
        r = a * b;
        break;
    case '/':
        // Dividing by zero leaves the accumulator as it was: 8 / 0 gives 8.
        r = isZero(Operand) ? a : a / b;
        break;
    case '%':
        // Computes a*100/b: 25 % 200 gives 12.5.
        r = isZero(Operand) ? a : a * 100 / b;
        break;
    default:
        // '=' and any other character take the second number as it stands.
        r = b;
        break;
    }
    Accumulator = roundToSingle(r);
    ShowValue(Accumulator);
    // The result becomes the first operand of the next step, so 2 + 3 + 4 chains to 9.
    OperandCount = 1;
}

void Calculator::Negate() {
    Accumulator = GetDisplayValue() * -1.0f;
    ShowValue(Accumulator);
}

void Calculator::SquareRoot() {
    const float x = GetDisplayValue();
    // A negative value leaves both the display and the registers unchanged.
    if (x < 0) return;
    Accumulator = static_cast<float>(std::sqrt(double(x)));
    ShowValue(Accumulator);
}

void Calculator::Reciprocal() {
    const float x = GetDisplayValue();
    (OperandCount >= 2 ? Operand : Accumulator) = x;
    if (isZero(x)) return;
    // The reciprocal is shown but stored in no register: with 4 typed the display shows 0.25 while
    // the register keeps 4.
    ShowValue(roundToSingle(1.0L / x));
}

void Calculator::Percent() {
    Evaluate('%', display_);
}

void Calculator::Back() {
    // Back can remove every character, leaving an empty display rather than "0".
    if (!display_.empty()) display_.pop_back();
    keepPointInStep();
}

void Calculator::ClearEntry() {
    // Unlike Clear, this leaves the registers and the pending operator as they are.
    display_.clear();
    keepPointInStep();
}

void Calculator::Clear() {
    NewEntry = false;
    OperandCount = 0;
    Operand = 0;
    Accumulator = 0;
    display_.assign(1, '0');
    keepPointInStep();
}

void Calculator::MemoryClear() {
    MemoryValue = 0;
    memoryText_.clear();
}

void Calculator::MemoryRecall() {
    // The recalled number counts as typed, so the next operator evaluates it.
    NewEntry = false;
    ShowValue(MemoryValue);
}

void Calculator::MemoryStore() {
    MemoryValue = parseDisplayText(display_);
    memoryText_ = display_;
}

template <class Op> void Calculator::memoryOperation(Op op) {
    // The result is shown and MemoryValue keeps its value: with 3 shown and 4 stored, M+ shows 7.
    const long double x = GetDisplayValue(), m = MemoryValue;
    ShowValue(roundToSingle(op(x, m)));
}

void Calculator::MemoryAdd() {
    memoryOperation([](long double x, long double m) { return x + m; });
}

void Calculator::MemorySubtract() {
    memoryOperation([](long double x, long double m) { return x - m; });
}

void Calculator::MemoryMultiply() {
    memoryOperation([](long double x, long double m) { return x * m; });
}

void Calculator::MemoryDivide() {
    // With zero in memory, M/ does nothing.
    if (isZero(MemoryValue)) return;
    memoryOperation([](long double x, long double m) { return x / m; });
}

void Calculator::Paste(std::string_view clipboardText) {
    std::string number;
    bool digit = false, point = false, sign = false;
    std::size_t characters = 0;
    for (unsigned char c : clipboardText) {
        if (c == '\r' || c == '\n') break;
        // UTF-8 continuation bytes belong to the character already counted.
        if ((c & 0xC0) == 0x80) continue;
        // Scanning stops at the 30th character: "123" pasted after 28 letters keeps only "1".
        if (++characters > MaxPastedDigits) break;
        if (c >= '0' && c <= '9') {
            number += char(c);
            digit = true;
        } else if (c == '.' && !point) {
            number += '.';
            point = true;
        } else if (c == '-' && !sign && !digit && !point) {
            // Only a leading minus makes the number negative; one between digits separates
            // them (a date, a range) and would leave a text the parsing cuts short.
            number += '-';
            sign = true;
        }
    }
    // A sign or a point alone is no number: the display stays empty, as for text without digits.
    display_ = digit ? number : std::string();
    // A pasted number counts as typed, so the next digit appends to it.
    NewEntry = false;
    keepPointInStep();
}
