#pragma once

#include <QString>
#include <QStringDecoder>
#include <array>
#include <map>
#include <memory>

namespace rtf::detail {

// Windows-1252 as a table: the plain-text fallback and the default of RTF need no ICU call.
extern const std::array<char16_t, 256> Cp1252;
int highCp1252(char16_t c); // the characters of the 0x80..0x9F block
// The Windows-1252 byte that reads back as c, or -1. The five unassigned bytes of 0x80..0x9F
// are never the answer: a C1 control is no character another reader would show for them.
inline int toCp1252(char16_t c) {
    return c < 0x80 || (c >= 0xA0 && c <= 0xFF) ? c : highCp1252(c);
}

// A code page's byte-to-text rule: single-byte pages as a table (one lookup per byte),
// multi-byte pages through a QStringDecoder kept open for the whole read.
struct CodePage {
    int number = 1252;
    const char16_t* table = nullptr;    // single-byte pages
    std::array<char16_t, 256> ownTable; // storage for table when not cp1252
    std::unique_ptr<QStringDecoder> decoder;
    const bool* leadBytes = nullptr; // double-byte pages: a lead byte takes the next byte along
};

class CodePages {
public:
    // nullptr when Qt knows no such code page.
    CodePage* get(int number);
    static int fromCharset(int charset); // 0 when the charset says "the document's code page"

private:
    std::map<int, std::unique_ptr<CodePage>> pages_;
    // The reader asks for the same page at nearly every token.
    int lastNumber_ = 0;
    CodePage* lastPage_ = nullptr;
};

// Appends bytes decoded in page to out.
void decode(CodePage& page, const char* data, qsizetype size, QString& out);

} // namespace rtf::detail
