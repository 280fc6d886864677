/*
 * Maps RTF control-word names to what the reader does with them, in one table built on first use
 * and kept for the life of the program. Each entry is either a Word, with an optional implied
 * value, or a destination. Several names can share one Word: \sect, \cell and \page all end a
 * paragraph, and every underline style sets the one underline flag. A long list of names maps to
 * the Skip destination, whose groups the reader passes over. findKeyword is a case-sensitive exact
 * lookup, so "B" is not the same as "b".
 */
#include "rtf/keywords.h"

#include "rtf/attributes.h"

#include <unordered_map>

namespace rtf::detail {

namespace {

// The destination field is filler here and is never read for a Word. The value stays 0 for words
// whose meaning comes from their parameter instead.
constexpr Keyword word(Word w, int value = 0) {
    return {Keyword::Kind::Word, w, DestinationWord::Skip, value};
}

// Word::Bold is only filler: for a Destination kind only the destination field is read.
constexpr Keyword destination(DestinationWord d) {
    return {Keyword::Kind::Destination, Word::Bold, d, 0};
}

// Control words are short: FNV-1a over their letters costs less than the library's hash.
struct WordHash {
    // This is FNV-1a: each byte is XORed in, then multiplied by the prime. The cast to unsigned
    // char stops bytes above 0x7F from being sign-extended before the XOR.
    std::size_t operator()(std::string_view w) const {
        std::size_t h = 14695981039346656037u;
        for (const char c : w)
            h = (h ^ static_cast<unsigned char>(c)) * 1099511628211u;
        return h;
    }
};

using Table = std::unordered_map<std::string_view, Keyword, WordHash>;

// The table is a function-local static, so it is built once, on the first lookup, and that first
// build is thread-safe by the language's rules. Its keys are string_views of string literals,
// which live for the whole program.
const Table& table() {
    static const Table keywords = [] {
        // Aliases share one meaning: \striked is strike, \qd is justify, \levelnfcn is \levelnfc
        // and \fbidi is the Nil family. \pnlvlbody, \pnlvl and \pnlvlcont are all PnOther, which
        // the reader takes as "not a bullet". \ansi, \mac, \pc and \pca carry their code page
        // number as the value.
        Table t = {
            {"b", word(Word::Bold)},
            {"i", word(Word::Italic)},
            {"ul", word(Word::Underline)},
            {"ulnone", word(Word::UnderlineNone)},
            {"strike", word(Word::Strike)},
            {"striked", word(Word::Strike)},
            {"v", word(Word::Hidden)},
            {"f", word(Word::Font)},
            {"fs", word(Word::FontSize)},
            {"cf", word(Word::Color)},
            {"plain", word(Word::Plain)},
            {"par", word(Word::Par)},
            {"sect", word(Word::Par)},
            {"cell", word(Word::Par)},
            {"nestcell", word(Word::Par)},
            {"page", word(Word::Par)},
            {"pard", word(Word::Pard)},
            {"ql", word(Word::Align, int(Align::Left))},
            {"qc", word(Word::Align, int(Align::Center))},
            {"qr", word(Word::Align, int(Align::Right))},
            {"qj", word(Word::Align, int(Align::Justify))},
            {"qd", word(Word::Align, int(Align::Justify))},
            {"ls", word(Word::Ls)},
            {"ilvl", word(Word::Ilvl)},
            {"tab", word(Word::Char, '\t')},
            {"line", word(Word::Char, 0x2028)},
            {"emdash", word(Word::Char, 0x2014)},
            {"endash", word(Word::Char, 0x2013)},
            {"lquote", word(Word::Char, 0x2018)},
            {"rquote", word(Word::Char, 0x2019)},
            {"ldblquote", word(Word::Char, 0x201C)},
            {"rdblquote", word(Word::Char, 0x201D)},
            {"bullet", word(Word::Char, 0x2022)},
            {"emspace", word(Word::Char, 0x2003)},
            {"enspace", word(Word::Char, 0x2002)},
            {"qmspace", word(Word::Char, 0x2005)},
            {"zwj", word(Word::Char, 0x200D)},
            {"zwnj", word(Word::Char, 0x200C)},
            {"zwbo", word(Word::Char, 0x200B)},
            {"zwnbo", word(Word::Char, 0xFEFF)},
            {"u", word(Word::Unicode)},
            {"uc", word(Word::UnicodeSkip)},
            {"ansi", word(Word::Charset, 1252)},
            {"mac", word(Word::Charset, 10000)},
            {"pc", word(Word::Charset, 437)},
            {"pca", word(Word::Charset, 850)},
            {"ansicpg", word(Word::AnsiCpg)},
            {"deff", word(Word::DefFont)},
            {"fonttbl", destination(DestinationWord::FontTable)},
            {"colortbl", destination(DestinationWord::ColorTable)},
            {"listtable", destination(DestinationWord::ListTable)},
            {"listoverridetable", destination(DestinationWord::ListOverrides)},
            {"pn", destination(DestinationWord::Pn)},
            {"pntext", destination(DestinationWord::ListText)},
            {"listtext", destination(DestinationWord::ListText)},
            {"fldrslt", destination(DestinationWord::Body)},
            {"upr", destination(DestinationWord::Upr)},
            {"ud", destination(DestinationWord::Ud)},
            {"fcharset", word(Word::FCharset)},
            {"cpg", word(Word::Cpg)},
            {"fprq", word(Word::Fprq)},
            {"fnil", word(Word::FFamily, int(Family::Nil))},
            {"fbidi", word(Word::FFamily, int(Family::Nil))},
            {"froman", word(Word::FFamily, int(Family::Roman))},
            {"fswiss", word(Word::FFamily, int(Family::Swiss))},
            {"fmodern", word(Word::FFamily, int(Family::Modern))},
            {"fscript", word(Word::FFamily, int(Family::Script))},
            {"fdecor", word(Word::FFamily, int(Family::Decor))},
            {"ftech", word(Word::FFamily, int(Family::Tech))},
            {"red", word(Word::ColorChannel, 0)},
            {"green", word(Word::ColorChannel, 1)},
            {"blue", word(Word::ColorChannel, 2)},
            {"list", word(Word::List)},
            {"listlevel", word(Word::ListLevel)},
            {"levelnfc", word(Word::LevelNfc)},
            {"levelnfcn", word(Word::LevelNfc)},
            {"listid", word(Word::ListId)},
            {"listoverride", word(Word::ListOverride)},
            {"pnlvlblt", word(Word::PnBullet)},
            {"pnlvlbody", word(Word::PnOther)},
            {"pnlvl", word(Word::PnOther)},
            {"pnlvlcont", word(Word::PnOther)},
        };
        // The run format has one underline flag, so every underline style listed here just turns
        // underline on. emplace leaves an entry already in the table unchanged.
        for (const char* w :
             {"uld", "uldash", "uldashd", "uldashdd", "uldb", "ulhwave", "ulldash", "ulth", "ulthd",
              "ulthdash", "ulthdashd", "ulthdashdd", "ulthldash", "ululdbwave", "ulw", "ulwave"})
            t.emplace(w, word(Word::Underline));
        // Destinations whose content is never document text, with or without \*.
        for (const char* w : {"stylesheet",
                              "info",
                              "header",
                              "headerl",
                              "headerr",
                              "headerf",
                              "footer",
                              "footerl",
                              "footerr",
                              "footerf",
                              "footnote",
                              "annotation",
                              "pict",
                              "shppict",
                              "nonshppict",
                              "shp",
                              "shpinst",
                              "shptxt",
                              "sp",
                              "sn",
                              "sv",
                              "fldinst",
                              "object",
                              "objdata",
                              "objclass",
                              "objname",
                              "do",
                              "xe",
                              "tc",
                              "tcn",
                              "txe",
                              "rxe",
                              "bkmkstart",
                              "bkmkend",
                              "template",
                              "revtbl",
                              "rsidtbl",
                              "filetbl",
                              "userprops",
                              "docvar",
                              "pgdsctbl",
                              "falt",
                              "panose",
                              "fname",
                              "leveltext",
                              "levelnumbers",
                              "picprop",
                              "datafield",
                              "ftnsep",
                              "ftnsepc",
                              "ftncn",
                              "aftnsep",
                              "aftnsepc",
                              "aftncn",
                              "pnseclvl",
                              "pntxta",
                              "pntxtb",
                              "nonesttables",
                              "nesttableprops",
                              "listpicture",
                              "themedata",
                              "colorschememapping",
                              "latentstyles",
                              "datastore",
                              "xmlnstbl",
                              "generator",
                              "title",
                              "subject",
                              "author",
                              "manager",
                              "company",
                              "operator",
                              "category",
                              "keywords",
                              "comment",
                              "doccomm",
                              "hlinkbase",
                              "creatim",
                              "revtim",
                              "printim",
                              "buptim",
                              "atnid",
                              "atnauthor",
                              "atndate",
                              "atnref",
                              "atnparent",
                              "atntime",
                              "atrfstart",
                              "atrfend",
                              "background",
                              "private",
                              "mmath",
                              "mmathPr",
                              "protusertbl",
                              "fchars",
                              "lchars",
                              "passwordhash",
                              "wgrffmtfilter",
                              "defchp",
                              "defpap",
                              "gridtbl"})
            t.emplace(w, destination(DestinationWord::Skip));
        // The table is never changed after this point, so pointers to its entries stay valid.
        return t;
    }();
    return keywords;
}

} // namespace

// Returns a pointer into the static table, or nullptr. For an unknown word the reader skips the
// group if \* came just before it, and otherwise ignores the word.
const Keyword* findKeyword(std::string_view name) {
    const Table& t = table();
    const auto it = t.find(name);
    return it == t.end() ? nullptr : &it->second;
}

} // namespace rtf::detail
