#include "scratchpad/search.h"

#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <optional>

namespace {

bool isWordCharacter(QChar c) {
    return c.isLetterOrNumber();
}

std::optional<QChar> leftOf(QStringView text, qsizetype at) {
    return at > 0 && at <= text.size() ? std::optional(text[at - 1]) : std::nullopt;
}

// The search over text from `from` to `end`; leftOfFrom is the character left of `from` in the
// text as it stands (Replace All may have put its inserted text there).
qsizetype findFrom(QStringView text, QStringView what, qsizetype from, qsizetype end,
                   SearchOptions options, std::optional<QChar> leftOfFrom) {
    if (what.isEmpty() || from < 0) return -1;
    end = std::min(end, text.size());
    const Qt::CaseSensitivity cs = options.matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
    for (qsizetype at = text.indexOf(what, from, cs); at >= 0 && at + what.size() <= end;
         at = text.indexOf(what, at + 1, cs)) {
        if (!options.wholeWord) return at;
        const std::optional<QChar> left = at == from ? leftOfFrom : leftOf(text, at);
        const qsizetype after = at + what.size();
        if (left && isWordCharacter(*left)) continue;
        if (after < text.size() && isWordCharacter(text[after])) continue;
        return at;
    }
    return -1;
}

} // namespace

QString searchableText(const QTextDocument& document) {
    return document.toRawText();
}

qsizetype findText(QStringView text, QStringView what, qsizetype start, qsizetype length,
                   SearchOptions options) {
    const qsizetype end = length > text.size() - start ? text.size() : start + length;
    return findFrom(text, what, start, end, options, leftOf(text, start));
}

std::vector<qsizetype> replaceAllPositions(QStringView text, QStringView what, QStringView with,
                                           qsizetype start, qsizetype length,
                                           SearchOptions options) {
    std::vector<qsizetype> positions;
    // Everything right of the caret is still the original text, so the search runs over it;
    // growth converts the range, counted in the text as it stands, back to original offsets.
    const qsizetype shift = with.size() - what.size();
    qsizetype growth = 0;
    qsizetype from = start;
    std::optional<QChar> left = leftOf(text, start);
    for (;;) {
        const qsizetype caret = from + growth, size = text.size() + growth;
        const qsizetype end = length > size - caret ? size : caret + length;
        const qsizetype at = findFrom(text, what, from, end - growth, options, left);
        if (at < 0) break;
        positions.push_back(at);
        if (!with.isEmpty())
            left = with.back();
        else if (at != from)
            left = leftOf(text, at);
        growth += shift;
        from = at + what.size();
    }
    return positions;
}

qsizetype replaceInDocument(QTextDocument& document, QStringView what, const QString& with,
                            qsizetype start, SearchOptions options, ReplaceCount count) {
    const QString text = searchableText(document);
    std::vector<qsizetype> positions;
    if (count == ReplaceCount::All) {
        positions = replaceAllPositions(text, what, with, start, text.size(), options);
    } else if (const qsizetype found = findText(text, what, start, text.size(), options);
               found >= 0) {
        positions.push_back(found);
    }
    return replaceAt(document, positions, what.size(), with);
}

qsizetype replaceAt(QTextDocument& document, const std::vector<qsizetype>& positions,
                    qsizetype whatLength, const QString& with) {
    if (positions.empty()) return -1;
    document.setUndoRedoEnabled(false);
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    // From the end backwards, so that the offsets still ahead stay valid.
    for (auto it = positions.rbegin(); it != positions.rend(); ++it) {
        cursor.setPosition(int(*it));
        cursor.setPosition(int(*it + whatLength), QTextCursor::KeepAnchor);
        cursor.insertText(with);
    }
    cursor.endEditBlock();
    document.setUndoRedoEnabled(true);
    document.setModified(true);
    const qsizetype shift = with.size() - whatLength;
    return positions.back() + shift * qsizetype(positions.size() - 1) + with.size();
}

QTextCursor findInDocument(QTextDocument& document, const QTextCursor& selection, QStringView what,
                           FindFrom from, SearchOptions options) {
    const QString text = searchableText(document);
    const qsizetype start =
        from == FindFrom::SelectionEnd ? selection.selectionEnd() : selection.selectionStart();
    const qsizetype found = findText(text, what, start, text.size(), options);
    if (found < 0) return {};
    QTextCursor cursor(&document);
    cursor.setPosition(int(found));
    cursor.setPosition(int(found + what.size()), QTextCursor::KeepAnchor);
    return cursor;
}
