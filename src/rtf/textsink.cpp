/*
 * Decodes waiting bytes through their code page into either a face name or the body, and passes
 * single units into the body, pairing surrogates and turning a lone half into U+FFFD. In body
 * text, tab is the only control character kept.
 */
#include "rtf/textsink.h"

#include "rtf/codepage.h"
#include "rtf/destinations.h"

namespace rtf::detail {

namespace {

// The paragraph separator becomes a line separator so the text keeps its break.
inline bool keepUnit(char16_t& c) {
    if (c < 0x20) return c == '\t';
    if (c == 0x2029) {
        c = 0x2028;
        return true;
    }
    return c != 0xFDD0 && c != 0xFDD1 && c != 0xFFFC;
}

} // namespace

// Compacts in place: each kept unit moves down to index out, so "a\x01b" read from 0 becomes "ab"
// and the string is cut to size 2.
void sanitizeTail(QString& s, qsizetype from) {
    char16_t* d = reinterpret_cast<char16_t*>(s.data());
    qsizetype out = from;
    const qsizetype n = s.size();
    for (qsizetype i = from; i < n; ++i) {
        char16_t c = d[i];
        if (keepUnit(c)) d[out++] = c;
    }
    if (out != n) s.truncate(out);
}

bool TextSink::singleByte() const {
    return page_ && page_->table;
}

void TextSink::decodeBytes() {
    QString decoded;
    decode(*page_, bytes_.constData(), bytes_.size(), decoded);
    bytes_.clear();
    if (target_ == Target::FaceName) {
        fonts_.appendToName(decoded);
        return;
    }
    // A waiting high surrogate is ended first, so its U+FFFD comes before the decoded text.
    endLoneHalf();
    sanitizeTail(decoded, 0);
    body_.append(reinterpret_cast<const char16_t*>(decoded.constData()), decoded.size());
}

void TextSink::addUnit(char16_t unit) {
    if (highSurrogate_ && QChar::isLowSurrogate(unit)) {
        const char16_t pair[2] = {highSurrogate_, unit};
        highSurrogate_ = 0;
        body_.append(pair, 2);
        return;
    }
    endLoneHalf();
    // A low half with no high half before it is replaced as well.
    if (QChar::isHighSurrogate(unit))
        highSurrogate_ = unit;
    else if (QChar::isLowSurrogate(unit))
        replaceLoneHalf();
    else if (keepUnit(unit))
        body_.append(&unit, 1);
}

void TextSink::endLoneHalf() {
    if (!highSurrogate_) return;
    highSurrogate_ = 0;
    replaceLoneHalf();
}

void TextSink::replaceLoneHalf() {
    static constexpr char16_t replacement = 0xFFFD;
    body_.append(&replacement, 1);
}

} // namespace rtf::detail
