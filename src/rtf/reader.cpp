/*
 * Reads RTF, or plain text, into ParsedDocument pieces. detail::parse sends data that begins with
 * "{\rtf" (after an optional UTF-8 BOM) to Reader and all other data to parsePlain. Reader takes
 * tokens from Lexer and keeps one Group of state per open brace. It routes each word by the
 * destination in force: to the font, colour or list tables, or to the body. Body bytes wait in a
 * TextSink, which decodes them with the code page in force and returns the units through append().
 * endParagraph moves each finished paragraph into doc_, and handOver passes on each full piece.
 * Parse runs all this on a worker thread when it can, queuing pieces under a mutex for next() and
 * ready().
 */
#include "rtf/builder.h"
#include "rtf/codepage.h"
#include "rtf/destinations.h"
#include "rtf/keywords.h"
#include "rtf/lexer.h"
#include "rtf/parsed.h"
#include "rtf/rtf.h"
#include "rtf/textsink.h"

#include <QStringDecoder>
#include <algorithm>
#include <functional>
#include <optional>
#include <string_view>
#include <system_error>
#include <unordered_map>
#include <vector>

namespace rtf {

namespace {

using namespace detail;

// Deeper groups are counted but share the state of the deepest saved one: memory stays bounded
// and no input can exhaust the stack.
constexpr std::size_t MaxDepth = 10000;
constexpr int MaxUc = 10; // an absurd \uc is ignored rather than eating the text after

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

// Compared as a whole so that currentFormat can reuse the last format while nothing has changed.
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

// One per saved open brace. onOpen copies it from the parent and onClose drops it, so whatever a
// group sets ends with the group.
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

// The hash only spreads the fields; operator== on RunFormat decides whether two formats are the
// same.
struct RunFormatHash {
    std::size_t operator()(const RunFormat& f) const {
        std::size_t h = f.flags;
        h = h * 1000003u ^ std::size_t(f.halfPoints);
        h = h * 1000003u ^ std::size_t(f.rgb);
        h = h * 1000003u ^ std::size_t(f.face);
        return h;
    }
};

// A run of the paragraph being read; listText runs are dropped if the paragraph is a bullet.
struct PendingRun {
    int start; // in the paragraph
    int format;
    bool listText;
};

// \uN is signed 16-bit. Out of range it means nothing, and its fallback is the best text there is.
std::optional<char16_t> unicodeUnit(int param) {
    const long long v = param < 0 ? (long long)param + 65536 : param;
    if (v < 0 || v > 0xFFFF) return std::nullopt;
    return char16_t(v);
}

using Take = std::function<void(ParsedDocument&&)>;

// TextSink calls back append() with the units it has decoded from the body bytes.
class Reader final : private TextOut {
public:
    Reader(const QByteArray& data, const Take& take, std::size_t pieceParagraphs,
           const Reading& reading)
        : data_(data), take_(take), pieceParagraphs_(pieceParagraphs), reading_(reading) {}

    void parse();

private:
    void onOpen();
    void onClose();
    void onWord(const Token& t);
    void onDestination(DestinationWord d);
    void onBodyWord(const Keyword& k, const Token& t);
    void onFontTableWord(const Keyword& k, int param);
    void onSymbol(unsigned char c);
    void onText(std::string_view text);
    void setDest(Dest d);
    void updateLeadBytes();

    CodePage* currentPage();
    void toSink(std::string_view bytes, TextSink::Target target);
    void append(const char16_t* units, qsizetype n) override;
    void endParagraph();
    void endLastParagraph();
    void handOver();
    int currentFormat();
    // Font and colour tables decide what a format's numbers mean.
    void forgetFormat() { lastFormat_ = -1; }

    Group& top() { return stack_.back(); }

    const QByteArray& data_;
    const Take& take_;
    const std::size_t pieceParagraphs_;
    const Reading& reading_;
    // The byte count at which the next progress report is due.
    std::size_t nextReport_ = ReportBytes;
    Lexer* lexer_ = nullptr;
    CodePages pages_;
    int ansiCpg_ = 1252;
    int deff_ = 0;

    std::vector<Group> stack_;
    // Groups opened beyond MaxDepth. They have no stack entry, so they are only counted, to match
    // their closing braces.
    std::size_t overflow_ = 0;
    // While skipping_ is set, only braces are counted. skipNest_ is the depth inside the skipped
    // group. skipFromOverflow_ says that the skipped group had no stack entry to pop.
    bool skipping_ = false;
    bool skipFromOverflow_ = false;
    std::size_t skipNest_ = 0;
    // Set by \*, and cleared by the next token of any other kind.
    bool ignorable_ = false;
    int ucSkip_ = 0;
    bool done_ = false;

    FontTable fonts_;
    ColorTable colors_;
    ListTables lists_;
    TextSink sink_{*this, fonts_};

    QString para_;
    std::vector<PendingRun> paraRuns_;
    // A cache: lastFormat_ is the format id for lastProps_, and -1 means that the cache is
    // invalid.
    CharProps lastProps_;
    int lastFormat_ = -1;

    ParsedDocument doc_; // the piece being read
    // Ids continue across pieces; doc_.formats receives only the formats first met in the current
    // piece.
    std::unordered_map<RunFormat, int, RunFormatHash> formatIds_;
    std::size_t facesHanded_ = 0;
};

// Inside the font table, the code page comes from the font being defined. Elsewhere it comes from
// the group's font, or from the \deff font when none is set. Failing that, the page is the
// \ansicpg page, then 1252.
CodePage* Reader::currentPage() {
    int cp = 0;
    const Group& g = stack_.back();
    if (g.dest == Dest::FontTable) {
        cp = fonts_.lastCodepage();
    } else {
        const int idx = fonts_.index(g.ch.font < 0 ? deff_ : g.ch.font);
        if (idx >= 0) cp = fonts_.codepage(idx);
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

// While the character properties equal the cached ones, the last id is returned without a lookup.
// Otherwise the font and colour numbers are resolved and the format is interned.
int Reader::currentFormat() {
    const CharProps& p = top().ch;
    if (lastFormat_ >= 0 && p == lastProps_) return lastFormat_;
    RunFormat f;
    f.flags =
        std::uint8_t((p.bold ? RunFormat::Bold : 0) | (p.italic ? RunFormat::Italic : 0) |
                     (p.underline ? RunFormat::Underline : 0) | (p.strike ? RunFormat::Strike : 0));
    f.halfPoints = p.halfPoints;
    f.rgb = p.color >= 0 ? colors_.rgb(p.color) : -1;
    f.face = fonts_.index(p.font < 0 ? deff_ : p.font);
    lastProps_ = p;
    // A new format takes the next id (0, then 1, and so on). A format that is already known keeps
    // its first id.
    auto [it, inserted] = formatIds_.emplace(f, int(formatIds_.size()));
    if (inserted) doc_.formats.push_back(f);
    lastFormat_ = it->second;
    return lastFormat_;
}

// Bytes are decoded with the page in force at the first byte held. The main loop flushes before
// any token other than text, so the page never changes while bytes are held.
void Reader::toSink(std::string_view bytes, TextSink::Target target) {
    if (!sink_.holdsBytes()) sink_.startBytes(currentPage(), target);
    sink_.addBytes(bytes);
}

// Hidden text is dropped. A new pending run starts only when the format or the listText flag
// changes.
void Reader::append(const char16_t* units, qsizetype n) {
    if (n == 0 || top().ch.hidden) return;
    const int fmt = currentFormat();
    const bool listText = top().listText;
    if (paraRuns_.empty() || paraRuns_.back().format != fmt ||
        paraRuns_.back().listText != listText)
        paraRuns_.push_back({int(para_.size()), fmt, listText});
    para_.append(reinterpret_cast<const QChar*>(units), n);
}

// The paragraph is a bullet if \pn said so or if the list tables say so for its \ls and \ilvl.
// Then its listText runs are dropped, and runs of equal format that meet are merged. For example,
// the runs 5 "x", 3 (listText) "•", 5 "y" become a single run 5 "xy".
void Reader::endParagraph() {
    sink_.flush();
    sink_.endLoneHalf();
    const ParaProps& pp = top().para;
    const bool bullet = pp.pnBullet || lists_.isBullet(pp.ls, pp.ilvl);
    int keptUpTo = -1; // format of the last run copied, to merge neighbours
    for (std::size_t i = 0; i < paraRuns_.size(); ++i) {
        const PendingRun& r = paraRuns_[i];
        const int end = i + 1 < paraRuns_.size() ? paraRuns_[i + 1].start : int(para_.size());
        if (bullet && r.listText) continue;
        if (keptUpTo != r.format) doc_.runs.push_back({int(doc_.text.size()), r.format});
        keptUpTo = r.format;
        doc_.text.append(QStringView(para_).mid(r.start, end - r.start));
    }
    // RunFormat has no hidden flag, so the mark's format is the same either way. Clearing the flag
    // only lets the cache match props recorded from visible text.
    const bool hidden = top().ch.hidden;
    top().ch.hidden = false;
    const int mark = currentFormat();
    top().ch.hidden = hidden;
    doc_.paragraphs.push_back(
        {int(doc_.text.size()), int(doc_.runs.size()), mark, pp.align, bullet});
    para_.clear();
    paraRuns_.clear();
    // A piece is handed over once it holds pieceParagraphs_ paragraphs or PieceChars characters,
    // whichever comes first.
    if (doc_.paragraphs.size() >= pieceParagraphs_ || doc_.text.size() >= PieceChars) handOver();
}

// Only the faces added since the last piece go with this piece. The reset of doc_ makes the next
// piece's offsets start at 0, while format and face ids continue.
void Reader::handOver() {
    doc_.faces = fonts_.facesFrom(facesHanded_);
    facesHanded_ += doc_.faces.size();
    doc_.read = data_.isEmpty() ? 1 : double(lexer_->read(data_.constData())) / data_.size();
    take_(std::move(doc_));
    doc_ = {};
}

// Text after the last paragraph end is a paragraph of its own when there is any.
void Reader::endLastParagraph() {
    sink_.flush();
    // Even with no text, a half still waiting in the sink makes a last paragraph.
    if (!para_.isEmpty() || sink_.halfWaiting()) endParagraph();
}

// In the outermost group a destination word is ignored, even Skip. A Skip inside an overflow group
// is matched at its close by lowering overflow_, not by popping the stack.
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
    if (stack_.size() >= MaxDepth) {
        ++overflow_;
        return;
    }
    stack_.push_back(stack_.back());
    Group& g = stack_.back();
    g.pnOwner = false;
}

// When a skipped group closes, the entry that onOpen pushed for it is popped, unless it was an
// overflow group. Closing the outermost group ends the last paragraph and sets done_. A closing
// \pn group passes its bullet state to the paragraph props of its parent.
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
        endLastParagraph();
        stack_.pop_back();
        done_ = true;
        return;
    }
    const bool pnOwner = stack_.back().pnOwner;
    const bool pnBullet = stack_.back().pnBullet;
    stack_.pop_back();
    if (pnOwner) top().para.pnBullet = pnBullet;
}

// Escaped braces and backslashes are literal text in every destination, so they can appear in a
// font name. \~ and \_ add characters only in the body; other symbols, such as \-, are dropped.
void Reader::onSymbol(unsigned char c) {
    switch (c) {
    case '*':
        ignorable_ = true;
        return;
    case '\\':
    case '{':
    case '}':
        onText(std::string_view(reinterpret_cast<const char*>(&c), 1));
        return;
    default:
        break;
    }
    if (top().dest != Dest::Body) return;
    if (c == '~')
        sink_.addUnit(0x00A0);
    else if (c == '_')
        sink_.addUnit(0x2011);
}

// Text is used only in the body, in the font table (as a face name, flushed at the name's end) and
// in the colour table. In any other destination it is dropped.
void Reader::onText(std::string_view text) {
    const Group& g = top();
    switch (g.dest) {
    case Dest::Body:
        if (!g.ch.hidden) toSink(text, TextSink::Target::Body);
        return;
    case Dest::FontTable: {
        bool nameEnded = false;
        const std::string_view name = fonts_.nameBytes(text, nameEnded);
        if (!name.empty()) toSink(name, TextSink::Target::FaceName);
        if (nameEnded) sink_.flush();
        return;
    }
    case Dest::ColorTable:
        colors_.text(text);
        forgetFormat();
        return;
    default:
        return;
    }
}

// Destination words act in any destination. All other words go to the handler of the destination
// in force, with a missing parameter read as 0.
void Reader::onWord(const Token& t) {
    const Keyword* k = findKeyword(t.text);
    const bool wasIgnorable = ignorable_;
    ignorable_ = false;
    if (!k) {
        // An unknown destination marked ignorable is skipped whole; an unknown word is ignored.
        if (wasIgnorable) setDest(Dest::Skip);
        return;
    }
    if (k->kind == Keyword::Kind::Destination) return onDestination(k->destination);

    Group& g = top();
    const int param = t.hasParam ? t.param : 0;
    switch (g.dest) {
    case Dest::Body:
        return onBodyWord(*k, t);
    case Dest::FontTable:
        return onFontTableWord(*k, param);
    case Dest::ColorTable:
        return colors_.word(k->word, k->value, param);
    case Dest::ListTable:
        return lists_.listWord(k->word, param);
    case Dest::ListOverrides:
        return lists_.overrideWord(k->word, param);
    case Dest::Pn:
        if (k->word == Word::PnBullet)
            g.pnBullet = true;
        else if (k->word == Word::PnOther)
            g.pnBullet = false;
        return;
    case Dest::Skip:
    case Dest::Upr:
        return;
    }
}

void Reader::onFontTableWord(const Keyword& k, int param) {
    // \u and \uc are the reader's own: the fallback to skip is counted here.
    Group& g = top();
    if (k.word == Word::Unicode) {
        if (const auto u = unicodeUnit(param)) {
            fonts_.addNameUnit(*u);
            ucSkip_ = g.uc;
        }
    } else if (k.word == Word::UnicodeSkip) {
        if (param >= 0 && param <= MaxUc) g.uc = std::uint8_t(param);
    } else {
        fonts_.word(k.word, k.value, param, pages_);
        forgetFormat();
    }
}

void Reader::onDestination(DestinationWord d) {
    Group& g = top();
    const bool nested = stack_.size() >= 2 && overflow_ == 0;
    switch (d) {
    case DestinationWord::FontTable:
        return setDest(Dest::FontTable);
    case DestinationWord::ColorTable:
        colors_.begin();
        return setDest(Dest::ColorTable);
    case DestinationWord::ListTable:
        return setDest(Dest::ListTable);
    case DestinationWord::ListOverrides:
        return setDest(Dest::ListOverrides);
    case DestinationWord::Pn:
        if (g.dest != Dest::Body || !nested) return setDest(Dest::Skip);
        g.pnOwner = true;
        g.pnBullet = false;
        return setDest(Dest::Pn);
    case DestinationWord::ListText:
        if (g.dest == Dest::Body && nested) g.listText = true;
        return;
    case DestinationWord::Body:
        if (g.dest != Dest::Upr) setDest(Dest::Body);
        return;
    case DestinationWord::Upr:
        if (!nested) return;
        g.uprOuter = g.dest;
        return setDest(Dest::Upr);
    case DestinationWord::Ud:
        if (g.dest == Dest::Upr) g.dest = g.uprOuter;
        return;
    case DestinationWord::Skip:
        return setDest(Dest::Skip);
    }
}

// \b and \b1 turn bold on and \b0 turns it off; the other toggles work the same way. \fs with no
// parameter resets the size to 24 half-points. \fs0 and negative sizes are ignored, and larger
// sizes are capped at MaxHalfPoints. \plain resets the font to -1, the \deff font. \ansicpg is
// taken only for a page that CodePages can provide.
void Reader::onBodyWord(const Keyword& k, const Token& t) {
    Group& g = top();
    const int param = t.hasParam ? t.param : 0;
    const bool on = !t.hasParam || t.param != 0;
    switch (k.word) {
    case Word::Bold:
        g.ch.bold = on;
        break;
    case Word::Italic:
        g.ch.italic = on;
        break;
    case Word::Underline:
        g.ch.underline = on;
        break;
    case Word::UnderlineNone:
        g.ch.underline = false;
        break;
    case Word::Strike:
        g.ch.strike = on;
        break;
    case Word::Hidden:
        g.ch.hidden = on;
        break;
    case Word::Font:
        g.ch.font = param;
        break;
    case Word::FontSize:
        if (!t.hasParam)
            g.ch.halfPoints = 24;
        else if (param > 0)
            g.ch.halfPoints = std::min(param, MaxHalfPoints);
        break;
    case Word::Color:
        g.ch.color = param < 0 ? -1 : param;
        break;
    case Word::Plain:
        g.ch = CharProps{};
        break;
    case Word::Par:
        endParagraph();
        break;
    case Word::Pard:
        g.para = ParaProps{};
        break;
    case Word::Align:
        g.para.align = Align(k.value);
        break;
    case Word::Ls:
        g.para.ls = param;
        break;
    case Word::Ilvl:
        g.para.ilvl = param;
        break;
    case Word::Char:
        sink_.addUnit(char16_t(k.value));
        break;
    case Word::Unicode:
        if (const auto u = unicodeUnit(param)) {
            sink_.addUnit(*u);
            ucSkip_ = g.uc;
        }
        break;
    case Word::UnicodeSkip:
        if (param >= 0 && param <= MaxUc) g.uc = std::uint8_t(param);
        break;
    case Word::Charset:
        ansiCpg_ = k.value;
        break;
    case Word::AnsiCpg:
        if (pages_.get(param)) ansiCpg_ = param;
        break;
    case Word::DefFont:
        deff_ = param;
        forgetFormat();
        break;
    default:
        break;
    }
}

// The outermost "{" is consumed with the token after the BOM, without calling onOpen; the first
// Group stands for it. Progress is reported each time another ReportBytes of input has been read.
void Reader::parse() {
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
        if (const std::size_t read = lexer.read(data_.constData()); read >= nextReport_) {
            if (reading_) reading_(double(read) / double(data_.size()));
            nextReport_ = read + ReportBytes;
        }
        // Inside a skipped group only braces matter, and the lead bytes are set again only when
        // the group closes.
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
                if (n < t.text.size()) onText(t.text.substr(n));
                continue;
            }
            default:
                --ucSkip_;
                continue;
            }
        }
        // Bytes wait in the sink only while text follows text; any other token flushes them.
        switch (t.kind) {
        case Tok::Text:
            ignorable_ = false;
            onText(t.text);
            break;
        case Tok::Byte:
            ignorable_ = false;
            onText(std::string_view(reinterpret_cast<const char*>(&t.byte), 1));
            break;
        case Tok::Open:
            sink_.flush();
            onOpen();
            updateLeadBytes();
            break;
        case Tok::Close:
            sink_.flush();
            onClose();
            if (!done_) updateLeadBytes();
            break;
        case Tok::Word:
            sink_.flush();
            onWord(t);
            updateLeadBytes();
            break;
        case Tok::Symbol:
            // An escaped brace or backslash becomes text itself, so the bytes held before it stay
            // in the sink and join it.
            if (t.byte != '\\' && t.byte != '{' && t.byte != '}') sink_.flush();
            onSymbol(t.byte);
            break;
        case Tok::End:
            break;
        }
    }
    // The input ended before its outermost group closed. Clearing skipping_ ends any skipped
    // group, so its last text is not lost.
    if (!done_) {
        // The end of the data closes every open group; the text read so far is kept.
        skipping_ = false;
        endLastParagraph();
    }
    // The last piece is always handed over, even when it is empty, and it reports the whole input
    // as read.
    doc_.read = 1;
    handOver();
    lexer_ = nullptr;
}

// The input is read as UTF-8 after any BOM; if it is not valid UTF-8, the whole input is decoded
// as 1252 instead. Each line ends at \r, \n or \r\n and becomes a left-aligned paragraph with
// format -1. For example, "a\r\nb" gives the paragraphs "a" and "b", and "a\n" gives only "a".
void parsePlain(const QByteArray& data, const Take& take, std::size_t pieceParagraphs,
                const Reading& reading) {
    QByteArrayView bytes(data);
    if (bytes.startsWith("\xEF\xBB\xBF")) bytes = bytes.sliced(3);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString all = utf8.decode(bytes);
    if (utf8.hasError()) {
        all.clear();
        CodePages pages;
        decode(*pages.get(1252), bytes.data(), bytes.size(), all);
    }
    ParsedDocument doc;
    const int fmt = -1; // no character format: the editor's own
    const auto handOver = [&](double read) {
        doc.read = read;
        take(std::move(doc));
        doc = {};
    };
    const qsizetype n = all.size();
    qsizetype lineBegin = 0; // where the line being read begins in all
    qsizetype start = 0;     // its first character not yet in the piece
    int lineStart = 0;       // where it begins in the piece
    // The part of the line not yet taken is appended, and start moves past it. This runs at each
    // progress point too, so a very long line enters the piece in chunks.
    const auto takeLine = [&](qsizetype to) {
        const qsizetype kept = doc.text.size();
        doc.text.append(QStringView(all).mid(start, to - start));
        sanitizeTail(doc.text, kept);
        start = to;
    };
    const auto endLine = [&](qsizetype to) {
        takeLine(to);
        // An empty line gets a paragraph but no run.
        if (doc.text.size() > lineStart) doc.runs.push_back({lineStart, fmt});
        doc.paragraphs.push_back(
            {int(doc.text.size()), int(doc.runs.size()), fmt, Align::Left, false});
        if (doc.paragraphs.size() >= pieceParagraphs || doc.text.size() >= PieceChars)
            handOver(double(to) / double(n));
        lineStart = int(doc.text.size());
    };
    // Characters here, as many as the bytes between reports. A line of hundreds of megabytes is
    // taken into the piece as it is read, so that the telling goes on through it.
    constexpr qsizetype ReportChars = qsizetype(ReportBytes);
    qsizetype nextReport = ReportChars;
    for (qsizetype i = 0; i < n; ++i) {
        if (i >= nextReport) {
            takeLine(i);
            if (reading) reading(double(i) / double(n));
            nextReport = i + ReportChars;
        }
        const QChar c = all[i];
        if (c == u'\r' || c == u'\n') {
            endLine(i);
            if (c == u'\r' && i + 1 < n && all[i + 1] == u'\n') ++i;
            lineBegin = start = i + 1;
        }
    }
    // A line with no line end at the end of the input is still a paragraph. Empty input gives no
    // paragraphs, but one empty piece is still handed over.
    if (lineBegin < n) endLine(n);
    handOver(1);
}

// Thrown through the parse when its pieces are no longer wanted.
struct Stopped {};

} // namespace

namespace detail {

bool startsAsRtf(const QByteArray& data) {
    QByteArrayView v(data);
    if (v.startsWith("\xEF\xBB\xBF")) v = v.sliced(3);
    return v.startsWith("{\\rtf");
}

void parse(const QByteArray& data, const Take& take, std::size_t pieceParagraphs,
           const Reading& reading) {
    if (startsAsRtf(data))
        Reader(data, take, pieceParagraphs, reading).parse();
    else
        parsePlain(data, take, pieceParagraphs, reading);
}

// std::thread throws system_error when it cannot start a thread, and the parse then runs in the
// constructor. In that case every piece is queued before the constructor returns.
Parse::Parse(const QByteArray& data, On on, std::size_t pieceParagraphs)
    : data_(data), pieceParagraphs_(pieceParagraphs) {
    if (on == On::Worker) {
        try {
            worker_ = std::thread([this] { run(); });
            return;
        } catch (const std::system_error&) {
            // No thread to be had: the parse runs here.
        }
    }
    run();
}

// Setting stop_ makes the worker throw Stopped at its next piece or progress callback, so the join
// waits only until then.
Parse::~Parse() {
    if (!worker_.joinable()) return;
    stop_ = true;
    worker_.join();
}

// Stopped ends the parse without a failure. Any other exception is kept for next() to rethrow.
// ended_ is set under the lock, so a waiter cannot miss the end.
void Parse::run() {
    std::exception_ptr failure;
    try {
        parse(
            data_,
            [this](ParsedDocument&& piece) {
                if (stop_) throw Stopped{};
                const std::lock_guard lock(mutex_);
                read_.store(piece.read, std::memory_order_relaxed);
                pieces_.push_back(std::move(piece));
                ready_.notify_one();
            },
            pieceParagraphs_,
            [this](double read) {
                if (stop_) throw Stopped{};
                read_.store(read, std::memory_order_relaxed);
            });
    } catch (const Stopped&) {
    } catch (...) {
        failure = std::current_exception();
    }
    data_ = {};
    const std::lock_guard lock(mutex_);
    failure_ = failure;
    ended_ = true;
    ready_.notify_one();
}

// Returns whether a piece, or the end, was there by the deadline. time_point::max() waits without
// limit.
bool Parse::ready(Clock::time_point until) {
    std::unique_lock lock(mutex_);
    const auto there = [this] { return !pieces_.empty() || ended_; };
    if (until == Clock::time_point::max()) {
        ready_.wait(lock, there);
        return true;
    }
    return ready_.wait_until(lock, until, there);
}

// Blocks until something is there. Queued pieces come first, and then any failure is rethrown
// once; the exchange clears it, so a later call returns nullopt.
std::optional<ParsedDocument> Parse::next() {
    std::unique_lock lock(mutex_);
    ready_.wait(lock, [this] { return !pieces_.empty() || ended_; });
    if (!pieces_.empty()) {
        ParsedDocument piece = std::move(pieces_.front());
        pieces_.pop_front();
        return piece;
    }
    if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
    return std::nullopt;
}

} // namespace detail

// plainFallback is true for data that does not start as RTF. build takes ownership of the Parse
// and fills doc from its pieces.
ReadResult readRtf(const QByteArray& data, QTextDocument& doc) {
    ReadResult result;
    result.plainFallback = !detail::startsAsRtf(data);
    build(std::make_unique<detail::Parse>(data, detail::Parse::On::Worker), doc);
    return result;
}

} // namespace rtf
