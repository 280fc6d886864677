#include "rtf/attributes.h"
#include "rtf/codepage.h"
#include "rtf/lexer.h"
#include "rtf/rtf.h"

#include <QColor>
#include <QFont>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace rtf {

namespace {

using detail::CodePage;
using detail::CodePages;
using detail::Lexer;
using detail::Tok;
using detail::Token;

// Deeper groups are counted but share the state of the deepest saved one: memory stays bounded
// and no input can exhaust the stack.
constexpr std::size_t maxDepth = 10000;
constexpr int maxUc = 10;
// Adding a block to a QTextList touches every block already in it, so a run of bullets is
// split into lists of this many; a disc bullet looks the same in either.
constexpr int maxListItems = 256; // an absurd \uc is ignored rather than eating the text after

enum class Dest : std::uint8_t {
    Body,
    Skip,
    FontTable,
    ColorTable,
    ListTable,
    ListOverrides,
    Pn,
    Upr
};

struct CharProps {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    bool hidden = false;
    int font = -1; // -1: the \deff font
    int halfPoints = 24;
    int color = -1; // -1: automatic
    bool operator==(const CharProps&) const = default;
};

struct ParaProps {
    Align align = Align::Left;
    bool pnBullet = false;
    int ls = 0;
    int ilvl = 0;
};

struct Group {
    CharProps ch;
    ParaProps para;
    Dest dest = Dest::Body;
    Dest uprOuter = Dest::Body; // where {\*\ud} text goes inside \upr
    std::uint8_t uc = 1;
    bool listText = false; // {\listtext} / {\pntext}: dropped when the paragraph is a bullet
    bool pnOwner = false;  // this group holds a \pn definition
    bool pnBullet = false;
};

enum class Act : std::uint8_t {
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
    DestFontTable,
    DestColorTable,
    DestListTable,
    DestListOverrides,
    DestPn,
    DestListText,
    DestBody,
    DestUpr,
    DestUd,
    DestSkip,
    FCharset,
    Cpg,
    Fprq,
    FFamily,
    ColorPart,
    List,
    ListLevel,
    LevelNfc,
    ListId,
    ListOverride,
    PnBullet,
    PnOther,
};

struct Action {
    Act act;
    int value = 0;
};

const std::unordered_map<std::string_view, Action>& actions() {
    static const std::unordered_map<std::string_view, Action> table = [] {
        std::unordered_map<std::string_view, Action> t = {
            {"b", {Act::Bold}},
            {"i", {Act::Italic}},
            {"ul", {Act::Underline}},
            {"ulnone", {Act::UnderlineNone}},
            {"strike", {Act::Strike}},
            {"striked", {Act::Strike}},
            {"v", {Act::Hidden}},
            {"f", {Act::Font}},
            {"fs", {Act::FontSize}},
            {"cf", {Act::Color}},
            {"plain", {Act::Plain}},
            {"par", {Act::Par}},
            {"sect", {Act::Par}},
            {"cell", {Act::Par}},
            {"nestcell", {Act::Par}},
            {"page", {Act::Par}},
            {"pard", {Act::Pard}},
            {"ql", {Act::Align, int(Align::Left)}},
            {"qc", {Act::Align, int(Align::Center)}},
            {"qr", {Act::Align, int(Align::Right)}},
            {"qj", {Act::Align, int(Align::Justify)}},
            {"qd", {Act::Align, int(Align::Justify)}},
            {"ls", {Act::Ls}},
            {"ilvl", {Act::Ilvl}},
            {"tab", {Act::Char, '\t'}},
            {"line", {Act::Char, 0x2028}},
            {"emdash", {Act::Char, 0x2014}},
            {"endash", {Act::Char, 0x2013}},
            {"lquote", {Act::Char, 0x2018}},
            {"rquote", {Act::Char, 0x2019}},
            {"ldblquote", {Act::Char, 0x201C}},
            {"rdblquote", {Act::Char, 0x201D}},
            {"bullet", {Act::Char, 0x2022}},
            {"emspace", {Act::Char, 0x2003}},
            {"enspace", {Act::Char, 0x2002}},
            {"qmspace", {Act::Char, 0x2005}},
            {"zwj", {Act::Char, 0x200D}},
            {"zwnj", {Act::Char, 0x200C}},
            {"zwbo", {Act::Char, 0x200B}},
            {"zwnbo", {Act::Char, 0xFEFF}},
            {"u", {Act::Unicode}},
            {"uc", {Act::UnicodeSkip}},
            {"ansi", {Act::Charset, 1252}},
            {"mac", {Act::Charset, 10000}},
            {"pc", {Act::Charset, 437}},
            {"pca", {Act::Charset, 850}},
            {"ansicpg", {Act::AnsiCpg}},
            {"deff", {Act::DefFont}},
            {"fonttbl", {Act::DestFontTable}},
            {"colortbl", {Act::DestColorTable}},
            {"listtable", {Act::DestListTable}},
            {"listoverridetable", {Act::DestListOverrides}},
            {"pn", {Act::DestPn}},
            {"pntext", {Act::DestListText}},
            {"listtext", {Act::DestListText}},
            {"fldrslt", {Act::DestBody}},
            {"upr", {Act::DestUpr}},
            {"ud", {Act::DestUd}},
            {"fcharset", {Act::FCharset}},
            {"cpg", {Act::Cpg}},
            {"fprq", {Act::Fprq}},
            {"fnil", {Act::FFamily, int(Family::Nil)}},
            {"fbidi", {Act::FFamily, int(Family::Nil)}},
            {"froman", {Act::FFamily, int(Family::Roman)}},
            {"fswiss", {Act::FFamily, int(Family::Swiss)}},
            {"fmodern", {Act::FFamily, int(Family::Modern)}},
            {"fscript", {Act::FFamily, int(Family::Script)}},
            {"fdecor", {Act::FFamily, int(Family::Decor)}},
            {"ftech", {Act::FFamily, int(Family::Tech)}},
            {"red", {Act::ColorPart, 16}},
            {"green", {Act::ColorPart, 8}},
            {"blue", {Act::ColorPart, 0}},
            {"list", {Act::List}},
            {"listlevel", {Act::ListLevel}},
            {"levelnfc", {Act::LevelNfc}},
            {"levelnfcn", {Act::LevelNfc}},
            {"listid", {Act::ListId}},
            {"listoverride", {Act::ListOverride}},
            {"pnlvlblt", {Act::PnBullet}},
            {"pnlvlbody", {Act::PnOther}},
            {"pnlvl", {Act::PnOther}},
            {"pnlvlcont", {Act::PnOther}},
        };
        for (const char* w :
             {"uld", "uldash", "uldashd", "uldashdd", "uldb", "ulhwave", "ulldash", "ulth", "ulthd",
              "ulthdash", "ulthdashd", "ulthdashdd", "ulthldash", "ululdbwave", "ulw", "ulwave"})
            t.emplace(w, Action{Act::Underline});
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
            t.emplace(w, Action{Act::DestSkip});
        return t;
    }();
    return table;
}

struct Font {
    int number = 0;
    int codepage = 0; // 0: the document's code page
    Pitch pitch = Pitch::Default;
    Family family = Family::Nil;
    bool nameDone = false;
    QString name;
};

struct ListDef {
    int id = 0;
    std::vector<int> levelNfc;
};

struct Override {
    int listId = 0;
    int ls = 0;
};

// What one character run is shown with, after font and colour numbers were looked up.
struct RunFormat {
    std::uint8_t flags = 0; // bold 1, italic 2, underline 4, strike 8
    int halfPoints = 24;
    int rgb = -1;  // -1: automatic
    int font = -1; // index into fonts_, -1: none
    bool operator==(const RunFormat&) const = default;
};

struct RunFormatHash {
    std::size_t operator()(const RunFormat& f) const {
        std::size_t h = f.flags;
        h = h * 1000003u ^ std::size_t(f.halfPoints);
        h = h * 1000003u ^ std::size_t(f.rgb);
        h = h * 1000003u ^ std::size_t(f.font);
        return h;
    }
};

struct Run {
    int start; // in the paragraph (current) or the whole text (finished)
    int format;
    bool listText = false;
};

struct Paragraph {
    int textEnd;
    int runEnd;
    int markFormat; // the character format at the paragraph mark
    Align align;
    bool bullet;
};

// Characters a QTextDocument would turn into structure, or that no editor shows, are dropped;
// the paragraph separator becomes a line separator so the text keeps its break.
inline bool keepUnit(char16_t& c) {
    if (c < 0x20) return c == '\t';
    if (c == 0x2029) {
        c = 0x2028;
        return true;
    }
    return c != 0xFDD0 && c != 0xFDD1 && c != 0xFFFC;
}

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

// A face name is one line of letters: no controls, breaks or lone surrogate halves.
void appendToName(QString& name, QStringView piece) {
    for (const QChar c : piece)
        if (c.unicode() >= 0x20 && c != QChar::LineSeparator && c != QChar::ParagraphSeparator &&
            !c.isSurrogate() && c.unicode() != 0xFDD0 && c.unicode() != 0xFDD1 &&
            c != QChar::ObjectReplacementCharacter)
            name += c;
}

class Reader {
public:
    explicit Reader(const QByteArray& data) : data_(data) {}

    void parseRtf();
    void parsePlain();
    void build(QTextDocument& doc) const;

private:
    // Token handling.
    void onOpen();
    void onClose();
    void onWord(const Token& t);
    void onSymbol(unsigned char c);
    void onText(const char* p, std::size_t n);
    void onByte(unsigned char b);
    void setDest(Dest d);
    void updateLeadBytes();

    // Text.
    CodePage* currentPage();
    void flushBytes();
    void appendUnicode(char16_t unit);
    void appendUnits(const char16_t* units, qsizetype n);
    void endParagraph();
    void finishDocument();
    int currentFormat();
    int internFormat(const RunFormat& f);
    bool isBullet(const ParaProps& p);
    int fontIndex(int number) const;

    Group& top() { return stack_.back(); }

    const QByteArray& data_;
    Lexer* lexer_ = nullptr;
    CodePages pages_;
    int ansiCpg_ = 1252;
    int deff_ = 0;

    std::vector<Group> stack_;
    std::size_t overflow_ = 0;
    bool skipping_ = false;
    bool skipFromOverflow_ = false;
    std::size_t skipNest_ = 0;
    bool ignorable_ = false;
    int ucSkip_ = 0;
    bool done_ = false;

    // Undecoded bytes, all for the same sink and code page.
    QByteArray bytes_;
    CodePage* bytesPage_ = nullptr;
    bool bytesToFont_ = false;
    char16_t highSurrogate_ = 0;

    std::vector<Font> fonts_;
    std::unordered_map<int, int> fontByNumber_;
    std::vector<int> colors_;
    int colorParts_[3] = {0, 0, 0};
    bool colorAny_ = false;
    std::vector<ListDef> lists_;
    std::vector<Override> overrides_;
    // Kept up to date word by word: a file may repeat its list tables between paragraphs.
    std::unordered_map<int, std::size_t> listById_; // \listid -> index into lists_
    std::unordered_map<int, int> listIdByLs_;       // \ls -> \listid

    // The paragraph being read.
    QString para_;
    std::vector<Run> paraRuns_;
    CharProps lastProps_;
    int lastFormat_ = -1;

    // The finished document.
    QString text_;
    std::vector<Run> runs_;
    std::vector<Paragraph> paras_;
    std::vector<RunFormat> formats_;
    std::unordered_map<RunFormat, int, RunFormatHash> formatIds_;
};

int Reader::fontIndex(int number) const {
    auto it = fontByNumber_.find(number);
    return it == fontByNumber_.end() ? -1 : it->second;
}

CodePage* Reader::currentPage() {
    int cp = 0;
    const Group& g = stack_.back();
    if (g.dest == Dest::FontTable) {
        if (!fonts_.empty()) cp = fonts_.back().codepage;
    } else {
        const int idx = fontIndex(g.ch.font < 0 ? deff_ : g.ch.font);
        if (idx >= 0) cp = fonts_[std::size_t(idx)].codepage;
    }
    CodePage* page = cp ? pages_.get(cp) : nullptr;
    if (!page) page = pages_.get(ansiCpg_);
    if (!page) page = pages_.get(1252);
    return page;
}

void Reader::updateLeadBytes() {
    // A skipped group keeps the code page it began in: its double-byte text may hold trail
    // bytes that look like braces, and the braces are all that is counted there.
    if (stack_.empty() || skipping_) return;
    lexer_->setLeadBytes(currentPage()->leadBytes);
}

int Reader::internFormat(const RunFormat& f) {
    auto [it, inserted] = formatIds_.emplace(f, int(formats_.size()));
    if (inserted) formats_.push_back(f);
    return it->second;
}

int Reader::currentFormat() {
    const CharProps& p = top().ch;
    if (lastFormat_ >= 0 && p == lastProps_) return lastFormat_;
    RunFormat f;
    f.flags = std::uint8_t((p.bold ? 1 : 0) | (p.italic ? 2 : 0) | (p.underline ? 4 : 0) |
                           (p.strike ? 8 : 0));
    f.halfPoints = p.halfPoints;
    if (p.color >= 0 && std::size_t(p.color) < colors_.size())
        f.rgb = colors_[std::size_t(p.color)];
    f.font = fontIndex(p.font < 0 ? deff_ : p.font);
    lastProps_ = p;
    lastFormat_ = internFormat(f);
    return lastFormat_;
}

void Reader::appendUnits(const char16_t* units, qsizetype n) {
    if (n == 0 || top().ch.hidden) return;
    const int fmt = currentFormat();
    const bool listText = top().listText;
    if (paraRuns_.empty() || paraRuns_.back().format != fmt ||
        paraRuns_.back().listText != listText)
        paraRuns_.push_back({int(para_.size()), fmt, listText});
    para_.append(reinterpret_cast<const QChar*>(units), n);
}

void Reader::appendUnicode(char16_t u) {
    if (QChar::isHighSurrogate(u)) {
        if (highSurrogate_) {
            const char16_t bad = 0xFFFD;
            appendUnits(&bad, 1);
        }
        highSurrogate_ = u;
        return;
    }
    if (QChar::isLowSurrogate(u)) {
        if (highSurrogate_) {
            const char16_t pair[2] = {highSurrogate_, u};
            highSurrogate_ = 0;
            appendUnits(pair, 2);
        } else {
            const char16_t bad = 0xFFFD;
            appendUnits(&bad, 1);
        }
        return;
    }
    if (highSurrogate_) {
        const char16_t bad = 0xFFFD;
        highSurrogate_ = 0;
        appendUnits(&bad, 1);
    }
    if (keepUnit(u)) appendUnits(&u, 1);
}

void Reader::flushBytes() {
    if (bytes_.isEmpty()) return;
    QString decoded;
    detail::decode(*bytesPage_, bytes_.constData(), bytes_.size(), decoded);
    bytes_.clear();
    if (bytesToFont_) {
        if (!fonts_.empty()) appendToName(fonts_.back().name, decoded);
        return;
    }
    if (highSurrogate_) {
        const char16_t bad = 0xFFFD;
        highSurrogate_ = 0;
        appendUnits(&bad, 1);
    }
    sanitizeTail(decoded, 0);
    appendUnits(reinterpret_cast<const char16_t*>(decoded.constData()), decoded.size());
}

bool Reader::isBullet(const ParaProps& p) {
    if (p.pnBullet) return true;
    if (p.ls == 0) return false;
    const auto id = listIdByLs_.find(p.ls);
    if (id == listIdByLs_.end()) return false;
    const auto list = listById_.find(id->second);
    if (list == listById_.end()) return false;
    const std::vector<int>& levels = lists_[list->second].levelNfc;
    return p.ilvl >= 0 && std::size_t(p.ilvl) < levels.size() && levels[std::size_t(p.ilvl)] == 23;
}

void Reader::endParagraph() {
    flushBytes();
    if (highSurrogate_) {
        const char16_t bad = 0xFFFD;
        highSurrogate_ = 0;
        appendUnits(&bad, 1);
    }
    const ParaProps& pp = top().para;
    const bool bullet = isBullet(pp);
    int keptUpTo = -1; // format of the last run copied, to merge neighbours
    for (std::size_t i = 0; i < paraRuns_.size(); ++i) {
        const Run& r = paraRuns_[i];
        const int end = i + 1 < paraRuns_.size() ? paraRuns_[i + 1].start : int(para_.size());
        if (bullet && r.listText) continue;
        if (keptUpTo != r.format) runs_.push_back({int(text_.size()), r.format});
        keptUpTo = r.format;
        text_.append(QStringView(para_).mid(r.start, end - r.start));
    }
    const bool hidden = top().ch.hidden;
    top().ch.hidden = false;
    const int mark = currentFormat();
    top().ch.hidden = hidden;
    paras_.push_back({int(text_.size()), int(runs_.size()), mark, pp.align, bullet});
    para_.clear();
    paraRuns_.clear();
}

void Reader::setDest(Dest d) {
    Group& g = top();
    // A destination word in the outermost group would change the state of everything after it.
    if (stack_.size() < 2 && overflow_ == 0) return;
    if (d == Dest::Skip) {
        skipping_ = true;
        skipNest_ = 0;
        skipFromOverflow_ = overflow_ > 0;
        return;
    }
    // Nor can a group beyond the depth cap, whose state is not saved.
    if (overflow_ > 0) return;
    g.dest = d;
}

void Reader::onOpen() {
    ignorable_ = false;
    ucSkip_ = 0;
    if (skipping_) {
        ++skipNest_;
        return;
    }
    if (stack_.size() >= maxDepth) {
        ++overflow_;
        return;
    }
    stack_.push_back(stack_.back());
    Group& g = stack_.back();
    g.pnOwner = false;
}

void Reader::onClose() {
    ignorable_ = false;
    ucSkip_ = 0;
    if (skipping_) {
        if (skipNest_ > 0) {
            --skipNest_;
            return;
        }
        skipping_ = false;
        if (skipFromOverflow_) {
            --overflow_;
            return;
        }
        stack_.pop_back();
        return;
    }
    if (overflow_ > 0) {
        --overflow_;
        return;
    }
    if (stack_.size() == 1) {
        // Text after the last paragraph end is a paragraph of its own when there is any.
        flushBytes();
        if (!para_.isEmpty() || highSurrogate_) endParagraph();
        stack_.pop_back();
        done_ = true;
        return;
    }
    const bool pnOwner = stack_.back().pnOwner;
    const bool pnBullet = stack_.back().pnBullet;
    stack_.pop_back();
    if (pnOwner) top().para.pnBullet = pnBullet;
}

void Reader::onSymbol(unsigned char c) {
    Group& g = top();
    switch (c) {
    case '*':
        ignorable_ = true;
        return;
    case '\\':
    case '{':
    case '}':
        onText(reinterpret_cast<const char*>(&c), 1);
        return;
    default:
        break;
    }
    if (g.dest != Dest::Body) return;
    if (c == '~') {
        flushBytes();
        appendUnicode(0x00A0);
    } else if (c == '_') {
        flushBytes();
        appendUnicode(0x2011);
    }
}

void Reader::onText(const char* p, std::size_t n) {
    Group& g = top();
    switch (g.dest) {
    case Dest::Body:
        break;
    case Dest::FontTable: {
        if (fonts_.empty()) return;
        for (std::size_t i = 0; i < n; ++i) {
            if (fonts_.back().nameDone) return;
            if (p[i] == ';') {
                flushBytes();
                fonts_.back().nameDone = true;
                return;
            }
            if (bytes_.isEmpty()) {
                bytesPage_ = currentPage();
                bytesToFont_ = true;
            }
            bytes_.append(p[i]);
        }
        return;
    }
    case Dest::ColorTable:
        for (std::size_t i = 0; i < n; ++i) {
            if (p[i] != ';') continue;
            colors_.push_back(
                colorAny_ ? (colorParts_[0] << 16 | colorParts_[1] << 8 | colorParts_[2]) : -1);
            lastFormat_ = -1;
            colorParts_[0] = colorParts_[1] = colorParts_[2] = 0;
            colorAny_ = false;
        }
        return;
    default:
        return;
    }
    if (g.ch.hidden) return;
    if (bytes_.isEmpty()) {
        bytesPage_ = currentPage();
        bytesToFont_ = false;
    }
    bytes_.append(p, qsizetype(n));
}

void Reader::onByte(unsigned char b) {
    onText(reinterpret_cast<const char*>(&b), 1);
}

void Reader::onWord(const Token& t) {
    const auto& table = actions();
    auto it = table.find(t.text);
    const bool wasIgnorable = ignorable_;
    ignorable_ = false;
    if (it == table.end()) {
        if (wasIgnorable) setDest(Dest::Skip);
        return;
    }
    const Action a = it->second;
    Group& g = top();
    const int param = t.hasParam ? t.param : 0;
    const bool on = !t.hasParam || t.param != 0;

    if (a.act >= Act::DestFontTable && a.act <= Act::DestSkip) {
        switch (a.act) {
        case Act::DestFontTable:
            return setDest(Dest::FontTable);
        case Act::DestColorTable:
            colorAny_ = false;
            colorParts_[0] = colorParts_[1] = colorParts_[2] = 0;
            return setDest(Dest::ColorTable);
        case Act::DestListTable:
            return setDest(Dest::ListTable);
        case Act::DestListOverrides:
            return setDest(Dest::ListOverrides);
        case Act::DestPn:
            if (g.dest != Dest::Body || stack_.size() < 2 || overflow_ > 0)
                return setDest(Dest::Skip);
            g.pnOwner = true;
            g.pnBullet = false;
            return setDest(Dest::Pn);
        case Act::DestListText:
            if (g.dest != Dest::Body || stack_.size() < 2 || overflow_ > 0) return;
            g.listText = true;
            return;
        case Act::DestBody:
            if (g.dest == Dest::Upr) return;
            return setDest(Dest::Body);
        case Act::DestUpr:
            if (stack_.size() < 2 || overflow_ > 0) return;
            g.uprOuter = g.dest;
            return setDest(Dest::Upr);
        case Act::DestUd:
            if (g.dest == Dest::Upr) g.dest = g.uprOuter;
            return;
        default:
            return setDest(Dest::Skip);
        }
    }

    switch (g.dest) {
    case Dest::FontTable:
        switch (a.act) {
        case Act::Font: {
            flushBytes();
            Font f;
            f.number = param;
            fonts_.push_back(f);
            fontByNumber_[param] = int(fonts_.size() - 1);
            lastFormat_ = -1;
            break;
        }
        case Act::FCharset:
            if (!fonts_.empty()) fonts_.back().codepage = CodePages::fromCharset(param);
            break;
        case Act::Cpg:
            if (!fonts_.empty() && pages_.get(param)) fonts_.back().codepage = param;
            break;
        case Act::Fprq:
            if (!fonts_.empty())
                fonts_.back().pitch = param == 1   ? Pitch::Fixed
                                      : param == 2 ? Pitch::Variable
                                                   : Pitch::Default;
            break;
        case Act::FFamily:
            if (!fonts_.empty()) fonts_.back().family = Family(a.value);
            break;
        case Act::Unicode: {
            const long long v = param < 0 ? (long long)param + 65536 : param;
            if (v < 0 || v > 0xFFFF) break;
            if (!fonts_.empty() && !fonts_.back().nameDone) {
                flushBytes();
                const QChar u{char16_t(v)};
                appendToName(fonts_.back().name, QStringView(&u, 1));
            }
            ucSkip_ = g.uc;
            break;
        }
        case Act::UnicodeSkip:
            if (param >= 0 && param <= maxUc) g.uc = std::uint8_t(param);
            break;
        default:
            break;
        }
        return;
    case Dest::ColorTable:
        if (a.act == Act::ColorPart) {
            colorParts_[a.value == 16 ? 0 : a.value == 8 ? 1 : 2] = std::clamp(param, 0, 255);
            colorAny_ = true;
        }
        return;
    case Dest::ListTable:
        switch (a.act) {
        case Act::List:
            lists_.emplace_back();
            break;
        case Act::ListLevel:
            if (!lists_.empty()) lists_.back().levelNfc.push_back(0);
            break;
        case Act::LevelNfc:
            if (!lists_.empty() && !lists_.back().levelNfc.empty())
                lists_.back().levelNfc.back() = param;
            break;
        case Act::ListId:
            if (!lists_.empty()) {
                lists_.back().id = param;
                listById_[param] = lists_.size() - 1;
            }
            break;
        default:
            break;
        }
        return;
    case Dest::ListOverrides:
        switch (a.act) {
        case Act::ListOverride:
            overrides_.emplace_back();
            break;
        case Act::ListId:
        case Act::Ls:
            if (overrides_.empty()) break;
            (a.act == Act::Ls ? overrides_.back().ls : overrides_.back().listId) = param;
            if (overrides_.back().ls != 0)
                listIdByLs_[overrides_.back().ls] = overrides_.back().listId;
            break;
        default:
            break;
        }
        return;
    case Dest::Pn:
        if (a.act == Act::PnBullet)
            g.pnBullet = true;
        else if (a.act == Act::PnOther)
            g.pnBullet = false;
        return;
    case Dest::Skip:
    case Dest::Upr:
        return;
    case Dest::Body:
        break;
    }

    // Body text and its properties.
    switch (a.act) {
    case Act::Bold:
        flushBytes();
        g.ch.bold = on;
        break;
    case Act::Italic:
        flushBytes();
        g.ch.italic = on;
        break;
    case Act::Underline:
        flushBytes();
        g.ch.underline = on;
        break;
    case Act::UnderlineNone:
        flushBytes();
        g.ch.underline = false;
        break;
    case Act::Strike:
        flushBytes();
        g.ch.strike = on;
        break;
    case Act::Hidden:
        flushBytes();
        g.ch.hidden = on;
        break;
    case Act::Font:
        flushBytes();
        g.ch.font = param;
        break;
    case Act::FontSize:
        flushBytes();
        if (!t.hasParam)
            g.ch.halfPoints = 24;
        else if (param > 0)
            g.ch.halfPoints = std::min(param, maxHalfPoints);
        break;
    case Act::Color:
        flushBytes();
        g.ch.color = param < 0 ? -1 : param;
        break;
    case Act::Plain: {
        flushBytes();
        g.ch = CharProps{};
        break;
    }
    case Act::Par:
        endParagraph();
        break;
    case Act::Pard:
        g.para = ParaProps{};
        break;
    case Act::Align:
        g.para.align = Align(a.value);
        break;
    case Act::Ls:
        g.para.ls = param;
        break;
    case Act::Ilvl:
        g.para.ilvl = param;
        break;
    case Act::Char:
        flushBytes();
        appendUnicode(char16_t(a.value));
        break;
    case Act::Unicode: {
        flushBytes();
        const long long v = param < 0 ? (long long)param + 65536 : param;
        // Out of range, the \u means nothing and its fallback is the best text there is.
        if (v >= 0 && v <= 0xFFFF) {
            appendUnicode(char16_t(v));
            ucSkip_ = g.uc;
        }
        break;
    }
    case Act::UnicodeSkip:
        if (param >= 0 && param <= maxUc) g.uc = std::uint8_t(param);
        break;
    case Act::Charset:
        ansiCpg_ = a.value;
        break;
    case Act::AnsiCpg:
        if (pages_.get(param)) ansiCpg_ = param;
        break;
    case Act::DefFont:
        deff_ = param;
        lastFormat_ = -1;
        break;
    default:
        break;
    }
}

void Reader::parseRtf() {
    Lexer lexer(data_.constData(), std::size_t(data_.size()));
    lexer_ = &lexer;
    // The BOM and "{" are known to be there: start inside the outermost group.
    Token first = lexer.next();
    if (first.kind == Tok::Text) // the BOM
        first = lexer.next();
    stack_.reserve(64);
    stack_.push_back(Group{});
    updateLeadBytes();
    while (!done_) {
        const Token t = lexer.next();
        if (t.kind == Tok::End) break;
        if (skipping_) {
            if (t.kind == Tok::Open)
                onOpen();
            else if (t.kind == Tok::Close) {
                onClose();
                updateLeadBytes();
            }
            continue;
        }
        if (ucSkip_ > 0) {
            switch (t.kind) {
            case Tok::Open:
            case Tok::Close:
                break; // a brace ends the fallback and counts as itself
            case Tok::Text: {
                const std::size_t n = std::min<std::size_t>(std::size_t(ucSkip_), t.text.size());
                ucSkip_ -= int(n);
                if (n < t.text.size()) {
                    onText(t.text.data() + n, t.text.size() - n);
                }
                continue;
            }
            default:
                --ucSkip_;
                continue;
            }
        }
        switch (t.kind) {
        case Tok::Text:
            ignorable_ = false;
            onText(t.text.data(), t.text.size());
            break;
        case Tok::Byte:
            ignorable_ = false;
            onByte(t.byte);
            break;
        case Tok::Open:
            flushBytes();
            onOpen();
            updateLeadBytes();
            break;
        case Tok::Close:
            flushBytes();
            onClose();
            if (!done_) updateLeadBytes();
            break;
        case Tok::Word:
            flushBytes();
            onWord(t);
            updateLeadBytes();
            break;
        case Tok::Symbol:
            if (t.byte != '\\' && t.byte != '{' && t.byte != '}') flushBytes();
            onSymbol(t.byte);
            break;
        case Tok::End:
            break;
        }
    }
    if (!done_) {
        // The end of the data closes every open group; the text read so far is kept.
        skipping_ = false;
        flushBytes();
        if (!para_.isEmpty() || highSurrogate_) endParagraph();
    }
    lexer_ = nullptr;
}

void Reader::parsePlain() {
    QByteArrayView bytes(data_);
    if (bytes.startsWith("\xEF\xBB\xBF")) bytes = bytes.sliced(3);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString all = utf8.decode(bytes);
    if (utf8.hasError()) {
        all.clear();
        CodePage* page = pages_.get(1252);
        detail::decode(*page, bytes.data(), bytes.size(), all);
    }
    const int fmt = -1; // no character format: the editor's own
    qsizetype start = 0;
    const qsizetype n = all.size();
    auto addLine = [&](qsizetype from, qsizetype to) {
        const int before = int(text_.size());
        text_.append(QStringView(all).mid(from, to - from));
        sanitizeTail(text_, before);
        if (text_.size() > before) runs_.push_back({before, fmt});
        paras_.push_back({int(text_.size()), int(runs_.size()), fmt, Align::Left, false});
    };
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = all[i];
        if (c == u'\r' || c == u'\n') {
            addLine(start, i);
            if (c == u'\r' && i + 1 < n && all[i + 1] == u'\n') ++i;
            start = i + 1;
        }
    }
    if (start < n) addLine(start, n);
}

// QTextDocument finds a format by a hash that ignores the face list, so formats that differ only
// in their face share one bucket and every insert compares against all of them: quadratic in
// the number of faces. Past a handful of faces the name also goes into a property of our own
// that the hash does see. Nothing reads it; the writer ignores it.
constexpr int faceKeyProperty = QTextFormat::UserProperty + 0x7274;
constexpr std::size_t facesBeforeKey = 32;

QTextCharFormat toCharFormat(const RunFormat& f, const std::vector<Font>& fonts, bool faceKey) {
    QTextCharFormat c;
    c.setFontWeight((f.flags & 1) ? QFont::Bold : QFont::Normal);
    c.setFontItalic(f.flags & 2);
    c.setFontUnderline(f.flags & 4);
    c.setFontStrikeOut(f.flags & 8);
    c.setFontPointSize(f.halfPoints / 2.0);
    if (f.rgb >= 0) c.setForeground(QColor(QRgb(f.rgb)));
    if (f.font >= 0) {
        const Font& font = fonts[std::size_t(f.font)];
        const QString name = font.name.trimmed();
        if (!name.isEmpty()) c.setFontFamilies(QStringList{name});
        if (faceKey) c.setProperty(faceKeyProperty, name);
        setPitch(c, font.pitch);
        setFamily(c, font.family);
    }
    return c;
}

void Reader::build(QTextDocument& doc) const {
    const bool undo = doc.isUndoRedoEnabled();
    doc.setUndoRedoEnabled(false);
    doc.clear();
    std::vector<QTextCharFormat> formats;
    formats.reserve(formats_.size());
    std::vector<bool> faceUsed(fonts_.size());
    std::size_t faces = 0;
    for (const RunFormat& f : formats_)
        if (f.font >= 0 && !faceUsed[std::size_t(f.font)]) {
            faceUsed[std::size_t(f.font)] = true;
            ++faces;
        }
    for (const RunFormat& f : formats_)
        formats.push_back(toCharFormat(f, fonts_, faces > facesBeforeKey));
    const QTextCharFormat none;
    auto format = [&](int id) -> const QTextCharFormat& {
        return id < 0 ? none : formats[std::size_t(id)];
    };

    QTextCursor cursor(&doc);
    cursor.beginEditBlock();
    QTextList* list = nullptr;
    QTextListFormat listFormat;
    listFormat.setStyle(QTextListFormat::ListDisc);
    listFormat.setIndent(1);
    std::size_t runAt = 0;
    for (std::size_t i = 0; i < paras_.size(); ++i) {
        const Paragraph& p = paras_[i];
        QTextBlockFormat bf;
        setAlignment(bf, p.align);
        if (i == 0) {
            cursor.setBlockFormat(bf);
            cursor.setBlockCharFormat(format(p.markFormat));
        } else {
            cursor.insertBlock(bf, format(p.markFormat));
        }
        for (; runAt < std::size_t(p.runEnd); ++runAt) {
            const Run& r = runs_[runAt];
            const int end = runAt + 1 < std::size_t(p.runEnd) ? runs_[runAt + 1].start : p.textEnd;
            cursor.insertText(QString::fromRawData(text_.constData() + r.start, end - r.start),
                              format(r.format));
        }
        if (p.bullet) {
            if (list && list->count() < maxListItems)
                list->add(cursor.block());
            else
                list = cursor.createList(listFormat);
        } else {
            list = nullptr;
        }
    }
    cursor.endEditBlock();
    doc.setUndoRedoEnabled(undo);
}

bool startsAsRtf(const QByteArray& data) {
    QByteArrayView v(data);
    if (v.startsWith("\xEF\xBB\xBF")) v = v.sliced(3);
    return v.startsWith("{\\rtf");
}

} // namespace

ReadResult readRtf(const QByteArray& data, QTextDocument& doc) {
    ReadResult result;
    Reader reader(data);
    if (startsAsRtf(data)) {
        reader.parseRtf();
    } else {
        result.plainFallback = true;
        reader.parsePlain();
    }
    reader.build(doc);
    return result;
}

} // namespace rtf
