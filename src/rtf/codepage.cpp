/*
 * Turns RTF code page numbers into byte-to-UTF-16 rules and decodes byte runs with them. open
 * builds a CodePage once per number. Windows-1252 points at a static table. Other pages that Qt's
 * decoder turns into exactly 256 units are copied into the page's own table, and the rest keep
 * their QStringDecoder, with lead-byte flags for pages 932, 936, 949 and 950. CodePages::get
 * caches pages by number, and decode then either looks each byte up in the table or runs the
 * decoder. fromCharset maps \fcharset values to page numbers, and highCp1252 inverts the
 * 0x80..0x9F block for toCp1252.
 */
#include "rtf/codepage.h"

#include <QByteArray>
#include <QList>
#include <algorithm>
#include <utility>
#include <vector>

namespace rtf::detail {

// The table starts as the identity, so 0x00..0x7F and 0xA0..0xFF read as the same code points, as
// in Latin-1; only 0x80..0x9F is overwritten below.
const std::array<char16_t, 256> Cp1252 = [] {
    std::array<char16_t, 256> t{};
    for (int i = 0; i < 256; ++i)
        t[i] = char16_t(i);
    // The 0x80..0x9F block; the five unassigned bytes stay C1 controls, as Windows maps them.
    const char16_t high[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                               0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                               0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                               0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    for (int i = 0; i < 32; ++i)
        t[0x80 + i] = high[i];
    return t;
}();

namespace {

// The 0x80..0x9F block inverted: character to byte, sorted by character.
const std::vector<std::pair<char16_t, std::uint8_t>> Cp1252High = [] {
    std::vector<std::pair<char16_t, std::uint8_t>> t;
    // A byte whose entry equals the byte is one of the five unassigned ones, so it is skipped and
    // highCp1252 can never return it: 0x81 maps to 0x0081 and is left out, while 0x80 maps to
    // 0x20AC and goes in.
    for (int b = 0x80; b < 0xA0; ++b)
        if (Cp1252[b] != b) t.emplace_back(Cp1252[b], std::uint8_t(b));
    // Pairs compare by character first, which is the order std::lower_bound in highCp1252 searches
    // by.
    std::sort(t.begin(), t.end());
    return t;
}();

// Marks bytes a1..b1 and a2..b2 as true; the defaults a2 = 1, b2 = 0 make the second range empty.
constexpr std::array<bool, 256> leadRange(int a1, int b1, int a2 = 1, int b2 = 0) {
    std::array<bool, 256> t{};
    for (int i = a1; i <= b1; ++i)
        t[i] = true;
    for (int i = a2; i <= b2; ++i)
        t[i] = true;
    return t;
}

constexpr auto Lead932 = leadRange(0x81, 0x9F, 0xE0, 0xFC);
constexpr auto Lead9xx = leadRange(0x81, 0xFE);

// Returns a 256-entry lead-byte flag table, or nullptr for any page not handled as double-byte
// here.
const bool* leadBytesOf(int number) {
    switch (number) {
    case 932:
        return Lead932.data();
    case 936:
    case 949:
    case 950:
        return Lead9xx.data();
    default:
        return nullptr;
    }
}

// The known name is tried first, then names built from the number: for 1251 that is
// "windows-1251", "cp1251", then "IBM1251". The first one Qt accepts wins, so nullptr means none
// was known.
std::unique_ptr<QStringDecoder> openDecoder(int number) {
    static const std::map<int, const char*> names = {
        {932, "windows-31j"},  {936, "GBK"},          {949, "windows-949"}, {950, "windows-950"},
        {10000, "macintosh"},  {65001, "UTF-8"},      {54936, "GB18030"},   {20866, "KOI8-R"},
        {21866, "KOI8-U"},     {20932, "EUC-JP"},     {51949, "EUC-KR"},    {28591, "ISO-8859-1"},
        {28592, "ISO-8859-2"}, {28595, "ISO-8859-5"}, {28597, "ISO-8859-7"}};
    QList<QByteArray> candidates;
    if (auto it = names.find(number); it != names.end()) candidates << it->second;
    const QByteArray n = QByteArray::number(number);
    candidates << "windows-" + n << "cp" + n << "IBM" + n;
    for (const QByteArray& name : candidates) {
        auto d =
            std::make_unique<QStringDecoder>(name.constData(), QStringDecoder::Flag::Stateless);
        if (d->isValid()) return d;
    }
    return nullptr;
}

std::unique_ptr<CodePage> open(int number) {
    std::unique_ptr<CodePage> page;
    if (number == 1252) {
        page = std::make_unique<CodePage>();
        page->table = Cp1252.data();
    } else if (auto decoder = openDecoder(number)) {
        page = std::make_unique<CodePage>();
        page->leadBytes = leadBytesOf(number);
        // UTF-8 and GB18030 have no lead-byte table but are still multi-byte, so they skip the
        // single-byte probe and keep their decoder.
        if (!page->leadBytes && number != 65001 && number != 54936) {
            // A page that turns each of the 256 bytes into one UTF-16 unit is single-byte.
            char all[256];
            for (int i = 0; i < 256; ++i)
                all[i] = char(i);
            const QString s = decoder->decode(QByteArrayView(all, 256));
            decoder->resetState();
            // Only a result of exactly 256 units is used as a table; any other size leaves the
            // page on its decoder.
            if (s.size() == 256) {
                for (int i = 0; i < 256; ++i)
                    page->ownTable[i] = s[i].unicode();
                page->table = page->ownTable.data();
            }
        }
        // The decoder is kept only when no table was built, so table and decoder are never both
        // set, and decode tests table first.
        if (!page->table) page->decoder = std::move(decoder);
    }
    if (page) page->number = number;
    return page;
}

} // namespace

// Binary search over the sorted block; -1 for any character outside it.
int highCp1252(char16_t c) {
    const auto it = std::lower_bound(Cp1252High.begin(), Cp1252High.end(),
                                     std::pair<char16_t, std::uint8_t>(c, 0));
    return it != Cp1252High.end() && it->first == c ? it->second : -1;
}

// Numbers outside 1..99999 are rejected before any lookup.
CodePage* CodePages::get(int number) {
    if (number <= 0 || number > 99999) return nullptr;
    // lastNumber_ starts at 0, which never passes the check above, so the first call always goes
    // to the map.
    if (number == lastNumber_) return lastPage_;
    auto it = pages_.find(number);
    // A failed open is stored as nullptr, so an unknown page is tried once and later calls return
    // nullptr from the map.
    if (it == pages_.end()) it = pages_.emplace(number, open(number)).first;
    lastNumber_ = number;
    lastPage_ = it->second.get();
    return lastPage_;
}

int CodePages::fromCharset(int charset) {
    switch (charset) {
    case 0:
        return 1252;
    case 2: // Symbol: its bytes are glyph numbers; Windows-1252 shows them least wrongly
        return 1252;
    case 77:
        return 10000;
    case 128:
        return 932;
    case 129:
        return 949;
    case 130:
        return 1361;
    case 134:
        return 936;
    case 136:
        return 950;
    case 161:
        return 1253;
    case 162:
        return 1254;
    case 163:
        return 1258;
    case 177:
        return 1255;
    case 178:
        return 1256;
    case 186:
        return 1257;
    case 204:
        return 1251;
    case 222:
        return 874;
    case 238:
        return 1250;
    case 254:
        return 437;
    case 255:
        return 850;
    default:
        return 0;
    }
}

void decode(CodePage& page, const char* data, qsizetype size, QString& out) {
    // The table path grows out once and writes one unit per byte, so size bytes always give size
    // units.
    if (page.table) {
        const qsizetype at = out.size();
        out.resize(at + size);
        char16_t* dst = reinterpret_cast<char16_t*>(out.data()) + at;
        for (qsizetype i = 0; i < size; ++i)
            dst[i] = page.table[static_cast<unsigned char>(data[i])];
        return;
    }
    // Each call starts from a reset decoder: a run cut inside a multi-byte character is not
    // carried on by the next call.
    page.decoder->resetState();
    out += page.decoder->decode(QByteArrayView(data, size));
}

} // namespace rtf::detail
