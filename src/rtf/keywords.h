#pragma once

#include <cstdint>
#include <string_view>

namespace rtf::detail {

// Words that start a destination or change the one in force. They act wherever they appear.
enum class DestinationWord : std::uint8_t {
    FontTable,
    ColorTable,
    ListTable,
    ListOverrides,
    Pn,
    ListText,
    Body, // \fldrslt: the field's result is body text
    Upr,
    Ud,
    Skip, // content that is never document text
};

// Words that act within the destination in force; each destination takes the ones it knows
// and ignores the rest.
enum class Word : std::uint8_t {
    Bold,
    Italic,
    Underline,
    UnderlineNone,
    Strike,
    Hidden,
    Font,
    FontSize,
    Color,
    Plain,
    Par,
    Pard,
    Align,
    Ls,
    Ilvl,
    Char,
    Unicode,
    UnicodeSkip,
    Charset,
    AnsiCpg,
    DefFont,
    FCharset,
    Cpg,
    Fprq,
    FFamily,
    ColorChannel,
    List,
    ListLevel,
    LevelNfc,
    ListId,
    ListOverride,
    PnBullet,
    PnOther,
};

struct Keyword {
    enum class Kind : std::uint8_t { Word, Destination };
    Kind kind;
    Word word;                   // when kind is Word
    DestinationWord destination; // when kind is Destination
    // What the word itself implies: the character of \tab, the Align of \qc, the code page of
    // \mac, the Family of \froman, the channel of \red, \green, \blue (0, 1, 2).
    int value;
};

// nullptr for a word the reader does not know.
const Keyword* findKeyword(std::string_view name);

} // namespace rtf::detail
