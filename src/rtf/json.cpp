/*
 * Turns a QTextDocument into JSON text built by hand, not through a JSON library. Each block gives
 * one paragraph object. Each fragment's character format is reduced to RunAttrs through
 * runAttributes, measured against the document's defaults. Fragments that touch and have equal
 * RunAttrs are merged into one span before any of them is written. appendString quotes and escapes
 * every string value; numbers and booleans are written directly.
 */
#include "rtf/json.h"

#include "rtf/attributes.h"

#include <QColor>
#include <QFont>
#include <QTextBlock>
#include <QTextDocument>
#include <cmath>

namespace rtf {

namespace {

void appendString(QByteArray& out, const QString& s) {
    out += '"';
    qsizetype plainFrom = 0; // units not needing an escape are converted together
    auto flush = [&](qsizetype to) {
        out += QStringView(s).mid(plainFrom, to - plainFrom).toUtf8();
    };
    for (qsizetype i = 0; i < s.size(); ++i) {
        const char16_t c = s[i].unicode();
        if (c >= 0x20 && c != '"' && c != '\\') continue;
        flush(i);
        plainFrom = i + 1;
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        default:
            out += QByteArray("\\u00") + QByteArray::number(c, 16).rightJustified(2, '0');
        }
    }
    flush(s.size());
    out += '"';
}

// Two fragments merge into one span only when every field here is equal, so formats that differ
// only outside these fields share a span.
struct RunAttrs {
    bool bold, italic, underline, strike;
    int size;
    QString color, font;
    bool operator==(const RunAttrs&) const = default;
};

} // namespace

QByteArray toJson(const QTextDocument& doc, bool plainFallback) {
    const DocumentDefaults defaults = documentDefaults(doc);
    auto attrs = [&](const QTextCharFormat& f) {
        const RunAttributes r = runAttributes(f, defaults);
        RunAttrs a;
        a.bold = r.bold;
        a.italic = r.italic;
        a.underline = r.underline;
        a.strike = r.strike;
        // The size is truncated down to whole points, so 10.5 becomes 10.
        a.size = int(std::floor(r.pointSize));
        // A negative rgb is the automatic colour.
        a.color = r.rgb < 0 ? QStringLiteral("#000000") : QColor(QRgb(r.rgb)).name();
        a.font = r.face;
        return a;
    };

    QByteArray out = "{\n \"paragraphs\": [";
    bool firstPara = true;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        out += firstPara ? "\n  {\n" : ",\n  {\n";
        firstPara = false;
        out += "   \"align\": \"";
        out += AlignNames[int(alignment(b.blockFormat()))];
        out += "\",\n   \"bullet\": ";
        out += isBullet(b) ? "true" : "false";
        out += ",\n   \"text\": ";
        appendString(out, b.text());
        out += ",\n   \"runs\": [";

        struct Span {
            int from, to;
            RunAttrs a;
        };
        std::vector<Span> spans;
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment frag = it.fragment();
            const int from = frag.position() - b.position();
            const int to = from + frag.length();
            RunAttrs a = attrs(frag.charFormat());
            // A fragment that starts where the last span ends and has equal attributes only
            // lengthens that span. For example, fragments 0–3 and 3–7 with the same attributes
            // become one span 0–7.
            if (!spans.empty() && spans.back().to == from && spans.back().a == a)
                spans.back().to = to;
            else
                spans.push_back({from, to, std::move(a)});
        }
        for (std::size_t i = 0; i < spans.size(); ++i) {
            const Span& s = spans[i];
            out += i ? ",\n    {\n" : "\n    {\n";
            out += "     \"from\": " + QByteArray::number(s.from);
            out += ",\n     \"to\": " + QByteArray::number(s.to);
            out += ",\n     \"bold\": ";
            out += s.a.bold ? "true" : "false";
            out += ",\n     \"italic\": ";
            out += s.a.italic ? "true" : "false";
            out += ",\n     \"underline\": ";
            out += s.a.underline ? "true" : "false";
            out += ",\n     \"strike\": ";
            out += s.a.strike ? "true" : "false";
            out += ",\n     \"size\": " + QByteArray::number(s.a.size);
            out += ",\n     \"color\": ";
            appendString(out, s.a.color);
            out += ",\n     \"font\": ";
            appendString(out, s.a.font);
            out += "\n    }";
        }
        // A paragraph with no fragments gets an empty "runs": [] on one line, the same as an empty
        // document's paragraph list below.
        out += spans.empty() ? "]\n  }" : "\n   ]\n  }";
    }
    out += firstPara ? "],\n" : "\n ],\n";
    out += " \"plain_fallback\": ";
    out += plainFallback ? "true" : "false";
    out += "\n}\n";
    return out;
}

} // namespace rtf
