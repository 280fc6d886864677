#include "rtf/attributes.h"
#include "rtf/codepage.h"
#include "rtf/incremental.h"
#include "rtf/rtf.h"

#include <QColor>
#include <QDeadlineTimer>
#include <QFont>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>
#include <algorithm>
#include <charconv>
#include <map>
#include <optional>
#include <tuple>
#include <unordered_map>
#include <utility>

namespace rtf {

namespace {

struct FontKey {
    QString name;
    Pitch pitch;
    Family family;
    bool operator<(const FontKey& o) const {
        return std::tie(name, pitch, family) < std::tie(o.name, o.pitch, o.family);
    }
};

struct Props {
    bool bold = false, italic = false, underline = false, strike = false;
    int font = 0;
    int halfPoints = 24;
    int color = 0; // 0: automatic
};

// Long lines are broken only between text characters, where a line end is never taken
// as a control word's delimiter.
constexpr int LineLimit = 200;

class Writer {
public:
    explicit Writer(const QTextDocument& doc) : doc_(doc), defaults_(documentDefaults(doc)) {
        fontIds_.emplace(FontKey{defaults_.face, Pitch::Default, Family::Nil}, 0);
        fonts_.push_back({defaults_.face, Pitch::Default, Family::Nil});
    }

    QByteArray run();
    // Each paragraph ends its line, so a paragraph's RTF is the same wherever it is written,
    // given the same font and colour tables: written alone, it can be kept and reused.
    void paragraph(const QTextBlock& b);
    // The file's start: the font and colour tables of every format looked at so far.
    void header();
    // Looks at the formats of b, so that the tables hold them.
    void lookAt(const QTextBlock& b);
    // What was written since the last take.
    QByteArray take();
    const DocumentDefaults& defaults() const { return defaults_; }

private:
    int fontId(const RunAttributes& a);
    int colorId(const RunAttributes& a);
    Props props(const QTextCharFormat& f);
    // The document shares one format among all fragments that look alike.
    const Props& props(int formatIndex, const QTextCharFormat& f) {
        auto it = byIndex_.find(formatIndex);
        if (it == byIndex_.end()) it = byIndex_.emplace(formatIndex, props(f)).first;
        return it->second;
    }

    void word(const char* w) {
        out_ += '\\';
        out_ += w;
        column_ += int(qstrlen(w)) + 1;
        delimit_ = true;
    }
    void word(const char* w, int n) {
        word(w);
        number(n);
    }
    // Without the allocation QByteArray::number makes for each of the many numbers written.
    void number(int n) {
        char digits[12];
        const char* end = std::to_chars(digits, digits + sizeof digits, n).ptr;
        out_.append(digits, end - digits);
        column_ += int(end - digits);
    }
    void raw(const char* s) {
        out_ += s;
        column_ += int(qstrlen(s));
        delimit_ = false;
    }
    void newline() {
        out_ += "\r\n";
        column_ = 0;
        delimit_ = false;
    }
    void beforeText() {
        if (delimit_) {
            out_ += ' ';
            ++column_;
            delimit_ = false;
        }
        if (column_ >= LineLimit) newline();
    }
    void text(const QString& s);
    void writeProps(const Props& p, const Props* previous);
    void writeList(const QTextBlock& block, const Props& first);

    const QTextDocument& doc_;
    const DocumentDefaults defaults_;
    std::map<FontKey, int> fontIds_;
    std::vector<FontKey> fonts_;
    std::map<QRgb, int> colorIds_;
    std::vector<QRgb> colors_;
    std::unordered_map<int, Props> byIndex_;
    QByteArray out_;
    int column_ = 0;
    bool delimit_ = false;
};

int Writer::fontId(const RunAttributes& a) {
    FontKey key{a.face, a.pitch, a.family};
    auto [it, inserted] = fontIds_.emplace(key, int(fonts_.size()));
    if (inserted) fonts_.push_back(key);
    return it->second;
}

int Writer::colorId(const RunAttributes& a) {
    if (a.rgb < 0) return 0;
    const QRgb rgb = QRgb(a.rgb);
    auto [it, inserted] = colorIds_.emplace(rgb, int(colors_.size()) + 1);
    if (inserted) colors_.push_back(rgb);
    return it->second;
}

Props Writer::props(const QTextCharFormat& f) {
    const RunAttributes a = runAttributes(f, defaults_);
    Props p;
    p.bold = a.bold;
    p.italic = a.italic;
    p.underline = a.underline;
    p.strike = a.strike;
    p.font = fontId(a);
    p.halfPoints = halfPoints(a.pointSize);
    p.color = colorId(a);
    return p;
}

void Writer::text(const QString& s) {
    for (const QChar qc : s) {
        const char16_t c = qc.unicode();
        switch (c) {
        case '\t':
            word("tab");
            continue;
        case 0x2028:
        case 0x2029:
            word("line");
            continue;
        case 0xFFFC: // an object (image) has no text to write
        case 0xFDD0: // frame boundaries
        case 0xFDD1:
            continue;
        default:
            break;
        }
        if (c < 0x20) continue;
        beforeText();
        if (c == '\\' || c == '{' || c == '}') {
            out_ += '\\';
            out_ += char(c);
            column_ += 2;
        } else if (c < 0x80) {
            out_ += char(c);
            ++column_;
        } else if (const int b = detail::toCp1252(c); b >= 0) {
            static const char hex[] = "0123456789abcdef";
            out_ += "\\'";
            out_ += hex[b >> 4];
            out_ += hex[b & 15];
            column_ += 4;
        } else {
            // Signed 16-bit, as RTF defines it; the "?" is the fallback for old readers.
            const int n = c > 32767 ? int(c) - 65536 : int(c);
            out_ += "\\u";
            number(n);
            out_ += '?';
            column_ += 3;
        }
    }
}

void Writer::writeProps(const Props& p, const Props* prev) {
    if (!prev || prev->bold != p.bold) p.bold ? word("b") : word("b", 0);
    if (!prev || prev->italic != p.italic) p.italic ? word("i") : word("i", 0);
    if (!prev || prev->underline != p.underline) p.underline ? word("ul") : word("ulnone");
    if (!prev || prev->strike != p.strike) p.strike ? word("strike") : word("strike", 0);
    if (!prev || prev->font != p.font) {
        // The same face for East Asian text (\dbch\af), which word processors otherwise give
        // a default face of their own; \loch returns to ordinary text.
        word("f", p.font);
        word("dbch");
        word("af", p.font);
        word("loch");
    }
    if (!prev || prev->halfPoints != p.halfPoints) word("fs", p.halfPoints);
    if (!prev || prev->color != p.color) word("cf", p.color);
}

void Writer::writeList(const QTextBlock& block, const Props& first) {
    const QTextList* list = block.textList();
    if (!list) return;
    // The old \pn form: every reader shows {\pntext}, and those that know \pn draw the
    // bullet themselves.
    if (isBullet(block)) {
        raw("{");
        word("pntext");
        word("f", first.font);
        raw("\\'95");
        word("tab");
        raw("}{\\*");
        word("pn");
        word("pnlvlblt");
        word("pnf", first.font);
        word("pnindent", 0);
        raw("{");
        word("pntxtb");
        raw("\\'95}}");
    } else {
        const char* style = "pndec";
        switch (list->format().style()) {
        case QTextListFormat::ListLowerAlpha:
            style = "pnlcltr";
            break;
        case QTextListFormat::ListUpperAlpha:
            style = "pnucltr";
            break;
        case QTextListFormat::ListLowerRoman:
            style = "pnlcrm";
            break;
        case QTextListFormat::ListUpperRoman:
            style = "pnucrm";
            break;
        default:
            break;
        }
        raw("{");
        word("pntext");
        word("f", first.font);
        text(list->itemText(block));
        word("tab");
        raw("}{\\*");
        word("pn");
        word("pnlvlbody");
        word("pnf", first.font);
        word("pnindent", 0);
        word("pnstart", 1);
        word(style);
        raw("{");
        word("pntxta");
        text(QStringLiteral("."));
        raw("}}");
    }
    word("fi", -360);
    word("li", 720);
}

void Writer::lookAt(const QTextBlock& b) {
    if (b.begin().atEnd()) props(b.charFormatIndex(), b.charFormat());
    for (auto it = b.begin(); !it.atEnd(); ++it)
        props(it.fragment().charFormatIndex(), it.fragment().charFormat());
}

void Writer::header() {
    raw("{");
    word("rtf", 1);
    word("ansi");
    word("ansicpg", 1252);
    word("deff", 0);
    word("uc", 1);
    newline();
    raw("{");
    word("fonttbl");
    static const char* families[] = {"fnil",    "froman", "fswiss", "fmodern",
                                     "fscript", "fdecor", "ftech"};
    for (std::size_t i = 0; i < fonts_.size(); ++i) {
        raw("{");
        word("f", int(i));
        word(families[int(fonts_[i].family)]);
        if (fonts_[i].pitch != Pitch::Default)
            word("fprq", fonts_[i].pitch == Pitch::Fixed ? 1 : 2);
        word("fcharset", 0);
        QString name = fonts_[i].name;
        name.replace(u';', u',');
        text(name);
        raw(";}");
    }
    raw("}");
    newline();
    raw("{");
    word("colortbl");
    raw(";");
    for (QRgb rgb : colors_) {
        word("red", qRed(rgb));
        word("green", qGreen(rgb));
        word("blue", qBlue(rgb));
        raw(";");
    }
    raw("}");
    newline();
}

void Writer::paragraph(const QTextBlock& b) {
    word("pard");
    static const char* aligns[] = {"ql", "qc", "qr", "qj"};
    word(aligns[int(alignment(b.blockFormat()))]);
    auto it = b.begin();
    // An empty paragraph writes its own character format, so the next text typed there
    // keeps it.
    Props current = it.atEnd() ? props(b.charFormatIndex(), b.charFormat())
                               : props(it.fragment().charFormatIndex(), it.fragment().charFormat());
    writeList(b, current);
    writeProps(current, nullptr);
    for (; !it.atEnd(); ++it) {
        const QTextFragment frag = it.fragment();
        const Props p = props(frag.charFormatIndex(), frag.charFormat());
        writeProps(p, &current);
        current = p;
        text(frag.text());
    }
    word("par");
    newline();
}

QByteArray Writer::run() {
    // The tables come first in the file, so every format is looked at once before writing.
    for (QTextBlock b = doc_.begin(); b.isValid(); b = b.next())
        lookAt(b);
    out_.reserve(qsizetype(doc_.characterCount()) * 11 / 10 + 256);
    header();
    for (QTextBlock b = doc_.begin(); b.isValid(); b = b.next())
        paragraph(b);
    raw("}");
    return out_;
}

QByteArray Writer::take() {
    column_ = 0;
    delimit_ = false;
    return std::exchange(out_, {});
}

} // namespace

QByteArray writeRtf(const QTextDocument& doc) {
    return Writer(doc).run();
}

} // namespace rtf

namespace rtf {

// Paragraph i's RTF is paragraphs[i], empty until written (a written paragraph never is). The
// font and colour tables only grow, so a kept paragraph's numbers stay right; a face that is
// no longer used stays in the table, which does no harm.
struct IncrementalWriter::State {
    explicit State(const QTextDocument& doc) : doc(doc) { reset(); }

    void reset() {
        writer.emplace(doc);
        paragraphs.assign(std::size_t(doc.blockCount()), QByteArray());
        numbered = false;
    }

    const QTextDocument& doc;
    std::optional<Writer> writer;
    std::vector<QByteArray> paragraphs;
    // A numbered paragraph writes its number, which changes with the paragraphs before it.
    bool numbered = false;
    std::size_t next = 0; // where the search for an unwritten paragraph starts
};

IncrementalWriter::IncrementalWriter(const QTextDocument& doc)
    : state_(std::make_unique<State>(doc)) {}

IncrementalWriter::~IncrementalWriter() = default;

void IncrementalWriter::contentsChange(int position, int, int added) {
    State& s = *state_;
    const QTextDocument& doc = s.doc;
    const int count = doc.blockCount();
    const int grown = count - int(s.paragraphs.size());
    QTextBlock firstBlock = doc.findBlock(position);
    if (!firstBlock.isValid()) firstBlock = doc.lastBlock();
    QTextBlock lastBlock = doc.findBlock(position + added);
    if (!lastBlock.isValid()) lastBlock = doc.lastBlock();
    const int first = firstBlock.blockNumber();
    const int last = std::max(first, lastBlock.blockNumber());
    // Paragraphs first..last now stand where first..last - grown stood.
    const int oldLast = std::clamp(last - grown, first - 1, int(s.paragraphs.size()) - 1);
    if (first < 0 || first > int(s.paragraphs.size())) return s.reset();
    s.paragraphs.erase(s.paragraphs.begin() + first, s.paragraphs.begin() + oldLast + 1);
    s.paragraphs.insert(s.paragraphs.begin() + first, std::size_t(last - first + 1), QByteArray());
    if (s.paragraphs.size() != std::size_t(count)) return s.reset();
    s.next = std::min(s.next, std::size_t(first));
}

bool IncrementalWriter::writeSome(const QDeadlineTimer& deadline) {
    State& s = *state_;
    // A new default font changes every run that has no face or size of its own.
    const DocumentDefaults now = documentDefaults(s.doc);
    if (now.face != s.writer->defaults().face || now.pointSize != s.writer->defaults().pointSize)
        s.reset();
    if (s.paragraphs.size() != std::size_t(s.doc.blockCount())) s.reset();
    while (s.next < s.paragraphs.size() && !s.paragraphs[s.next].isEmpty())
        ++s.next;
    if (s.next < s.paragraphs.size()) {
        int written = 0;
        for (QTextBlock b = s.doc.findBlockByNumber(int(s.next)); b.isValid(); b = b.next()) {
            QByteArray& kept = s.paragraphs[std::size_t(b.blockNumber())];
            if (kept.isEmpty()) {
                s.writer->paragraph(b);
                kept = s.writer->take();
                if (const QTextList* list = b.textList(); list && !isBullet(b)) s.numbered = true;
            }
            // The clock is read every few paragraphs only: reading it costs as much as a short
            // paragraph.
            if (++written % 16 == 0 && deadline.hasExpired()) return false;
        }
        s.next = s.paragraphs.size();
    }
    if (s.numbered) {
        for (QTextBlock b = s.doc.begin(); b.isValid(); b = b.next()) {
            if (b.textList() && !isBullet(b)) {
                s.writer->paragraph(b);
                s.paragraphs[std::size_t(b.blockNumber())] = s.writer->take();
            }
        }
    }
    return true;
}

QList<QByteArray> IncrementalWriter::parts() const {
    State& s = *state_;
    s.writer->header();
    QList<QByteArray> parts;
    parts.reserve(qsizetype(s.paragraphs.size()) + 2);
    parts.append(s.writer->take());
    for (const QByteArray& paragraph : s.paragraphs)
        parts.append(paragraph);
    parts.append(QByteArrayLiteral("}"));
    return parts;
}

QByteArray joined(const QList<QByteArray>& parts) {
    qsizetype size = 0;
    for (const QByteArray& part : parts)
        size += part.size();
    QByteArray all;
    all.reserve(size);
    for (const QByteArray& part : parts)
        all.append(part);
    return all;
}

} // namespace rtf
