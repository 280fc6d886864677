#include "rtf/attributes.h"
#include "rtf/codepage.h"
#include "rtf/rtf.h"

#include <QColor>
#include <QFont>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>
#include <charconv>
#include <map>
#include <tuple>
#include <unordered_map>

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
constexpr int lineLimit = 200;

class Writer {
public:
    explicit Writer(const QTextDocument& doc) : doc_(doc), defaults_(documentDefaults(doc)) {
        fontIds_.emplace(FontKey{defaults_.face, Pitch::Default, Family::Nil}, 0);
        fonts_.push_back({defaults_.face, Pitch::Default, Family::Nil});
    }

    QByteArray run();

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
        if (column_ >= lineLimit) newline();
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

QByteArray Writer::run() {
    // The tables come first in the file, so every format is looked at once before writing.
    for (QTextBlock b = doc_.begin(); b.isValid(); b = b.next()) {
        if (b.begin().atEnd()) props(b.charFormatIndex(), b.charFormat());
        for (auto it = b.begin(); !it.atEnd(); ++it)
            props(it.fragment().charFormatIndex(), it.fragment().charFormat());
    }

    out_.reserve(qsizetype(doc_.characterCount()) * 11 / 10 + 256);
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

    for (QTextBlock b = doc_.begin(); b.isValid(); b = b.next()) {
        word("pard");
        static const char* aligns[] = {"ql", "qc", "qr", "qj"};
        word(aligns[int(alignment(b.blockFormat()))]);
        auto it = b.begin();
        // An empty paragraph writes its own character format, so the next text typed there
        // keeps it.
        Props current = it.atEnd()
                            ? props(b.charFormatIndex(), b.charFormat())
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
    raw("}");
    return out_;
}

} // namespace

QByteArray writeRtf(const QTextDocument& doc) {
    return Writer(doc).run();
}

} // namespace rtf
