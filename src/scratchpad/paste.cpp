/*
 * Turns pasted HTML and plain text into forms the editor can take. For HTML, a scan of its tags,
 * with no parse and no tree, measures how deep it nests; for a paste too deep for Qt's import, the
 * same scan pulls out its text, ending lines at block elements. Plain text has its over-long lines
 * split. The scan calls back once for each tag and once for each text run between tags, and the
 * tag callback can stop it early, which htmlDepth does at its limit.
 */
#include "scratchpad/paste.h"

#include "rtf/rtf.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace {

// The name of the element a tag opens or ends, lower case.
QString tagName(QStringView tag) {
    // Example: "/DIV class=x" gives "div"; the name ends at the first character that is not a
    // letter, digit or hyphen.
    if (tag.startsWith(u'/')) tag = tag.mid(1);
    qsizetype n = 0;
    while (n < tag.size() && (tag[n].isLetterOrNumber() || tag[n] == u'-'))
        ++n;
    return tag.left(n).toString().toLower();
}

bool oneOf(const QString& name, std::initializer_list<const char16_t*> names) {
    for (const char16_t* n : names)
        if (name == QStringView(n)) return true;
    return false;
}

bool withoutContent(const QString& name) {
    return oneOf(name, {u"br", u"img", u"hr", u"meta", u"link", u"input", u"area", u"base", u"col",
                        u"embed", u"param", u"source", u"track", u"wbr"});
}

bool endTagOptional(const QString& name) {
    return oneOf(name, {u"p", u"li", u"dt", u"dd", u"tr", u"td", u"th", u"option", u"tbody",
                        u"thead", u"tfoot", u"colgroup", u"html", u"head", u"body"});
}

bool endsALine(const QString& name) {
    return name == u"br" || endTagOptional(name) ||
           oneOf(name, {u"div", u"h1", u"h2", u"h3", u"h4", u"h5", u"h6", u"pre", u"blockquote",
                        u"ul", u"ol", u"table"});
}

// Calls tag(name, closing) for each tag and text(run) for the text between them; comments,
// declarations and the contents of <script> and <style> are skipped.
template <class Tag, class Text> void scanHtml(QStringView html, Tag tag, Text text) {
    qsizetype i = 0;
    while (i < html.size()) {
        const qsizetype open = html.indexOf(u'<', i);
        // The text before the next '<' goes out first, an empty run when two tags touch; with no
        // '<' left it is the rest of the html.
        text(html.mid(i, (open < 0 ? html.size() : open) - i));
        if (open < 0) return;
        if (html.mid(open, 4) == u"<!--") {
            const qsizetype end = html.indexOf(u"-->", open + 4);
            // An unended comment, like an unended tag below, ends the scan: what follows is given
            // out neither as tag nor as text.
            if (end < 0) return;
            i = end + 3;
            continue;
        }
        const qsizetype close = html.indexOf(u'>', open + 1);
        if (close < 0) return;
        const QStringView inside = html.mid(open + 1, close - open - 1);
        i = close + 1;
        if (inside.isEmpty() || inside[0] == u'!' || inside[0] == u'?') continue;
        const QString name = tagName(inside);
        const bool closing = inside[0] == u'/';
        // A tag ending in '/' counts as ended at once; a false return from tag stops the scan.
        if (!tag(name, closing || inside.endsWith(u'/'), closing)) return;
        if (!closing && (name == u"script" || name == u"style")) {
            const qsizetype end = html.indexOf(QStringLiteral("</") + name, i, Qt::CaseInsensitive);
            if (end < 0) return;
            // The scan resumes at the matching end tag, found case-insensitively, so a '<' inside
            // a script or style is never read as a tag; that end tag is then scanned as a closing
            // one.
            i = end;
        }
    }
}

} // namespace

int htmlDepth(QStringView html, int limit) {
    int depth = 0, deepest = 0;
    scanHtml(
        html,
        [&](const QString& name, bool ends, bool closing) {
            if (withoutContent(name) || endTagOptional(name)) return true;
            if (closing) {
                // Floored at zero: stray end tags cannot make later opening tags count for less.
                depth = std::max(0, depth - 1);
                return true;
            }
            if (ends) return true;
            deepest = std::max(deepest, ++depth);
            // Stops the scan as soon as the depth passes limit, so the result is at most limit +
            // 1. Example: with limit 2, <div><div><div> gives 3.
            return deepest <= limit;
        },
        [](QStringView) {});
    return deepest;
}

QString htmlText(QStringView html) {
    QString text;
    const auto endLine = [&text] {
        // Never two line feeds in a row and none at the start: nested block ends such as
        // </li></ul> give one line end.
        if (!text.isEmpty() && !text.endsWith(u'\n')) text += u'\n';
    };
    scanHtml(
        html,
        [&](const QString& name, bool, bool closing) {
            // Elements with an optional end tag also end a line where they open, so "<p>a<p>b"
            // gives "a\nb".
            if (endsALine(name) && (closing || name == u"br" || endTagOptional(name))) endLine();
            return true;
        },
        [&](QStringView run) {
            // Runs of white space are one blank, as a browser shows them.
            QString plain = run.toString().simplified();
            if (plain.isEmpty()) {
                if (!run.isEmpty() && !text.isEmpty() && !text.endsWith(u'\n') &&
                    !text.endsWith(u' '))
                    text += u' ';
                return;
            }
            if (run.front().isSpace() && !text.isEmpty() && !text.endsWith(u'\n')) text += u' ';
            static const std::pair<const char16_t*, const char16_t*> references[] = {
                {u"&lt;", u"<"},  {u"&gt;", u">"},        {u"&quot;", u"\""},
                {u"&#39;", u"'"}, {u"&nbsp;", u"\u00a0"}, {u"&amp;", u"&"}};
            // &amp; comes last, so "&amp;lt;" becomes "&lt;" and not "<".
            for (const auto& [from, to] : references)
                plain.replace(QString::fromUtf16(from), QString::fromUtf16(to));
            text += plain;
            if (run.back().isSpace()) text += u' ';
        });
    while (text.endsWith(u' ') || text.endsWith(u'\n'))
        text.chop(1);
    return text;
}

bool breakLongLines(QString& text) {
    // The characters that end a paragraph in a plain-text paste.
    const auto ends = [](QChar c) {
        return c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator;
    };
    QString out;
    const QChar* data = text.constData();
    const qsizetype size = text.size();
    qsizetype copied = 0, lineStart = 0;
    // i runs up to size inclusive, so the end of the text closes the last line as a line feed
    // would.
    for (qsizetype i = 0; i <= size; ++i) {
        if (i < size && !ends(data[i])) {
            if (i - lineStart < rtf::LongestParagraph) continue;
            // This line is too long: end a piece of it and go on after it.
            const qsizetype piece = rtf::paragraphBreak(data + lineStart, i - lineStart);
            // Reserved at the first break only: at most one extra line feed for every
            // LongestParagraph characters.
            if (out.isEmpty()) out.reserve(size + size / rtf::LongestParagraph + 1);
            out.append(data + copied, lineStart + piece - copied);
            out.append(u'\n');
            copied = lineStart = lineStart + piece;
            continue;
        }
        lineStart = i + 1;
    }
    // No break was made: text is left as it was.
    if (copied == 0) return false;
    out.append(data + copied, size - copied);
    text = std::move(out);
    return true;
}
