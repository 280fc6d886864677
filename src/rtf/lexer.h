#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace rtf::detail {

enum class Tok : std::uint8_t {
    End,
    Open,   // {
    Close,  // }
    Word,   // \name with optional parameter; \bin has already skipped its data
    Symbol, // \ followed by one non-letter (not ' and not a line end)
    Byte,   // \'hh, or the trail byte of a double-byte character
    Text,   // raw bytes outside control words, line ends removed
};

struct Token {
    Tok kind = Tok::End;
    bool hasParam = false;
    std::uint8_t byte = 0; // Symbol character or Byte value
    std::int32_t param = 0;
    std::string_view text; // Word name or Text bytes
};

// Splits RTF into tokens without recursion and without decoding. Parameters saturate at the
// int32 limits; \binN data is skipped by count (clamped to the end); a space after a control
// word is its delimiter and consumed, any other character is left for the next token.
class Lexer {
public:
    static constexpr std::ptrdiff_t LongestText = 1 << 20;

    Lexer(const char* data, std::size_t size) : p_(data), end_(data + size) {}

    Token next();
    // How many bytes the tokens so far took.
    std::size_t read(const char* data) const { return std::size_t(p_ - data); }

    // While a double-byte code page is in force the caller passes its lead-byte table: the
    // byte after a lead byte is a trail byte even when it is \, { or }.
    void setLeadBytes(const bool* lead) { lead_ = lead; }

private:
    Token text();
    bool control(Token& t); // false when the backslash made no token

    const char* p_;
    const char* end_;
    const bool* lead_ = nullptr;
    bool trailDue_ = false;
    bool trailEscaped_ = false;
};

} // namespace rtf::detail
