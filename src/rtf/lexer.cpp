/*
 * Cuts an RTF byte range into tokens while moving a single cursor, p_; next() returns one token
 * per call. Raw text is gathered by text() up to the next delimiter, and everything after a
 * backslash is parsed by control(). For double-byte code pages, the reader gives a lead-byte
 * table. After a raw lead byte, its trail is kept in the same text token. After a lead byte
 * written as \'hh, trailDue_ makes the next raw byte a trail even if it is a brace or a backslash.
 * trailEscaped_ marks a trail that was itself written as \'hh, so that it is not taken as a new
 * lead.
 */
#include "rtf/lexer.h"

#include <climits>

namespace rtf::detail {

namespace {

bool isLetter(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isDigit(unsigned char c) {
    return c >= '0' && c <= '9';
}

int hexValue(unsigned char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Trail bytes of the double-byte pages are all 0x40 or above; below that the lead byte was
// broken and the next byte is read normally.
constexpr unsigned char MinTrail = 0x40;

} // namespace

// Line ends between tokens are dropped. control() returns false for a \' with no hex digits; the
// loop then goes on, and the characters after it are read as text.
Token Lexer::next() {
    for (;;) {
        if (p_ >= end_) return {};
        const unsigned char c = static_cast<unsigned char>(*p_);
        if (trailDue_) {
            trailDue_ = false;
            // A trail written as \'hh is left to control(), which must not treat it as a lead
            // byte.
            const bool escaped = c == '\\' && end_ - p_ >= 2 && p_[1] == '\'';
            trailEscaped_ = escaped;
            // A byte below MinTrail cannot be a trail. The pair is given up, and the byte goes
            // through the normal switch below.
            if (!escaped && c >= MinTrail) {
                ++p_;
                Token t;
                t.kind = Tok::Byte;
                t.byte = c;
                return t;
            }
        }
        switch (c) {
        case '{':
        case '}': {
            ++p_;
            Token t;
            t.kind = c == '{' ? Tok::Open : Tok::Close;
            return t;
        }
        case '\\': {
            Token t;
            if (control(t)) return t;
            continue;
        }
        case '\r':
        case '\n':
            ++p_;
            continue;
        default:
            return text();
        }
    }
}

// A text token stops before any backslash, brace or line end. A byte after a lead byte is taken
// without this check, so a trail of 0x5C ('\') or 0x7B ('{') stays in the text.
Token Lexer::text() {
    const char* start = p_;
    // Text of hundreds of megabytes comes in tokens of at most this many bytes, so that the
    // reader can tell how far it is between them; a character is never split.
    const char* last = end_ - p_ > LongestText ? p_ + LongestText : end_;
    // A lead byte at last - 1 still takes its trail, so a token can be LongestText + 1 bytes long.
    while (p_ < last) {
        const unsigned char c = static_cast<unsigned char>(*p_);
        if (c == '\\' || c == '{' || c == '}' || c == '\r' || c == '\n') break;
        ++p_;
        if (lead_ && lead_[c] && p_ < end_ && static_cast<unsigned char>(*p_) >= MinTrail) ++p_;
    }
    Token t;
    t.kind = Tok::Text;
    t.text = std::string_view(start, std::size_t(p_ - start));
    return t;
}

bool Lexer::control(Token& t) {
    ++p_; // the backslash
    const bool isTrail = trailEscaped_;
    trailEscaped_ = false;
    // A backslash at the very end of the data gives t in its default End state, which ends the
    // parse.
    if (p_ >= end_) return true;
    const unsigned char c = static_cast<unsigned char>(*p_);
    if (c == '\'') {
        ++p_;
        // Up to two hex digits are read. "\'4x" reads one digit and gives the byte 4.
        int value = 0, digits = 0;
        while (digits < 2 && p_ < end_) {
            const int h = hexValue(static_cast<unsigned char>(*p_));
            if (h < 0) break;
            value = value * 16 + h;
            ++digits;
            ++p_;
        }
        if (digits == 0) return false;
        t.kind = Tok::Byte;
        t.byte = static_cast<std::uint8_t>(value);
        // The byte gives a trail only when it is a lead byte and was not itself a trail; otherwise
        // a run of escaped pairs would shift by one.
        if (lead_ && lead_[t.byte] && !isTrail) trailDue_ = true;
        return true;
    }
    if (c == '\r' || c == '\n') {
        // A backslash before a line end is \par.
        ++p_;
        t.kind = Tok::Word;
        t.text = "par";
        return true;
    }
    if (!isLetter(c)) {
        ++p_;
        t.kind = Tok::Symbol;
        t.byte = c;
        return true;
    }
    const char* name = p_;
    while (p_ < end_ && isLetter(static_cast<unsigned char>(*p_)))
        ++p_;
    t.kind = Tok::Word;
    t.text = std::string_view(name, std::size_t(p_ - name));
    if (p_ < end_ &&
        (isDigit(static_cast<unsigned char>(*p_)) ||
         (*p_ == '-' && end_ - p_ >= 2 && isDigit(static_cast<unsigned char>(p_[1]))))) {
        const bool negative = *p_ == '-';
        if (negative) ++p_;
        long long value = 0;
        while (p_ < end_ && isDigit(static_cast<unsigned char>(*p_))) {
            // Digits stop adding once the value is past INT_MAX, so a long digit run cannot
            // overflow; the clamp below then saturates. For example, "\fs99999999999" gives
            // INT_MAX, and "-2147483648" reaches exactly INT_MIN.
            if (value <= INT_MAX) value = value * 10 + (*p_ - '0');
            ++p_;
        }
        if (negative) value = -value;
        t.hasParam = true;
        t.param = value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : std::int32_t(value);
    }
    // Only one space is consumed as the delimiter; a second space stays as text.
    if (p_ < end_ && *p_ == ' ') ++p_;
    // \binN jumps over N raw bytes, stopping at the end of the data. \bin0, a negative N or a
    // missing parameter skips nothing.
    if (t.text == "bin" && t.hasParam && t.param > 0) {
        const std::size_t skip = std::size_t(t.param);
        p_ = std::size_t(end_ - p_) < skip ? end_ : p_ + skip;
    }
    return true;
}

} // namespace rtf::detail
