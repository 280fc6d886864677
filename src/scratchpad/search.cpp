#include "scratchpad/search.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <optional>
#include <span>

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

// What QTextCursor::insertText would make a paragraph break, a frame or an object of.
bool makesStructure(QStringView text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        return c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator ||
               c == QChar::ObjectReplacementCharacter || c == QChar(0xFDD0) || c == QChar(0xFDD1);
    });
}

// Each occurrence replaced on its own, from the last: an edit of the piece table each, some
// microseconds.
void replaceEach(QTextCursor& cursor, std::span<const qsizetype> positions, qsizetype whatLength,
                 const QString& with) {
    for (auto it = positions.rbegin(); it != positions.rend(); ++it) {
        cursor.setPosition(int(*it));
        cursor.setPosition(int(*it + whatLength), QTextCursor::KeepAnchor);
        cursor.insertText(with);
    }
}

// The occurrences at positions, all inside block, replaced as replaceEach does, in one removal
// of the text from the first to the end of the last and one insertion per run: every character
// kept keeps its format, and each inserted text takes the format of the last character of the
// occurrence it replaces (where QTextCursor::insertText takes it from). Returns false, having
// changed nothing, when the text holds an object that an insertion would not make again.
bool replaceInParagraph(QTextCursor& cursor, const QTextBlock& block,
                        std::span<const qsizetype> positions, qsizetype whatLength,
                        const QString& with) {
    struct Fragment {
        qsizetype start, end;
        int formatIndex;
        QTextCharFormat format;
        QString text;
    };
    const qsizetype from = positions.front(), to = positions.back() + whatLength;
    std::vector<Fragment> fragments;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment f = it.fragment();
        const qsizetype start = f.position(), end = start + f.length();
        if (end <= from) continue;
        if (start >= to) break;
        QTextCharFormat format = f.charFormat();
        if (format.hasProperty(QTextFormat::ObjectIndex)) return false;
        fragments.push_back({start, end, f.charFormatIndex(), std::move(format), f.text()});
    }
    struct Piece {
        int formatIndex;
        const QTextCharFormat* format;
        QString text;
    };
    std::vector<Piece> pieces;
    const auto add = [&pieces](const Fragment& f, QStringView text) {
        if (text.isEmpty()) return;
        if (pieces.empty() || pieces.back().formatIndex != f.formatIndex)
            pieces.push_back({f.formatIndex, &f.format, {}});
        pieces.back().text += text;
    };
    auto f = fragments.begin();
    // The original characters from at to end, each with its format.
    const auto keep = [&](qsizetype at, qsizetype end) {
        while (at < end) {
            while (f->end <= at)
                ++f;
            const qsizetype upTo = std::min(end, f->end);
            add(*f, QStringView(f->text).mid(at - f->start, upTo - at));
            at = upTo;
        }
    };
    qsizetype at = from;
    for (const qsizetype position : positions) {
        keep(at, position);
        const qsizetype lastCharacter = position + whatLength - 1;
        while (f->end <= lastCharacter)
            ++f;
        add(*f, with);
        at = position + whatLength;
    }
    cursor.setPosition(int(from));
    cursor.setPosition(int(to), QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    for (const Piece& piece : pieces)
        cursor.insertText(piece.text, *piece.format);
    return true;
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
    // From the end backwards, so that the offsets still ahead stay valid: one paragraph at a
    // time, all of its occurrences in one edit.
    const bool byParagraph = whatLength > 0 && !makesStructure(with);
    for (auto last = positions.end(); last != positions.begin();) {
        const QTextBlock block = document.findBlock(int(*(last - 1)));
        auto first = last - 1;
        while (first != positions.begin() && *(first - 1) >= block.position())
            --first;
        const bool inBlock = *(last - 1) + whatLength < block.position() + block.length();
        if (!byParagraph || !inBlock ||
            !replaceInParagraph(cursor, block, {&*first, std::size_t(last - first)}, whatLength,
                                with))
            replaceEach(cursor, {&*first, std::size_t(last - first)}, whatLength, with);
        last = first;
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
