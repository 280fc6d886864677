#pragma once

#include <QString>
#include <QStringView>

#include <vector>

class QTextCursor;
class QTextDocument;

struct SearchOptions {
    bool wholeWord = false;
    bool matchCase = false;
};

// The text positions count in: one character per paragraph break, as the editor's offsets do.
QString searchableText(const QTextDocument& document);

// The offset of the first occurrence of what that lies wholly within [start, start + length)
// of text, or -1. The range is cut at the end of text. Without matchCase letters match in either
// case. With wholeWord an occurrence counts only when the characters just before and after it
// (where there are any) are neither letters nor digits; an occurrence that fails this does not
// hide one overlapping it. An empty what is never found.
qsizetype findText(QStringView text, QStringView what, qsizetype start, qsizetype length,
                   SearchOptions options);

// Where Replace All replaces, as offsets into the text before any replacement: the search runs
// from start, and each later search from behind the text just inserted, over length characters
// each time. Replacing changes what the next occurrence's left neighbour is, which this takes
// into account.
std::vector<qsizetype> replaceAllPositions(QStringView text, QStringView what, QStringView with,
                                           qsizetype start, qsizetype length,
                                           SearchOptions options);

// Replaces the occurrences of a what of whatLength characters at positions (ascending, offsets
// before any replacement) by with, in one edit outside the undo history, which ends there: an
// older step could no longer be taken back to the right place. Returns the offset just behind
// the last inserted text, or -1 when positions is empty.
qsizetype replaceAt(QTextDocument& document, const std::vector<qsizetype>& positions,
                    qsizetype whatLength, const QString& with);

enum class ReplaceCount { One, All };

// Replace and Replace All over the document from start to its end: the first occurrence of what
// at or after start, or every one as replaceAllPositions finds them, replaced by with as
// replaceAt does. Returns the offset behind the last inserted text, or -1 when nothing was found
// (the document is then untouched).
qsizetype replaceInDocument(QTextDocument& document, QStringView what, const QString& with,
                            qsizetype start, SearchOptions options, ReplaceCount count);

enum class FindFrom { SelectionStart, SelectionEnd };

// Find and Find Next over the document: the first occurrence of what from the selection's start
// (the dialogs: the selected occurrence is found again) or end (Find Next: on from it) to the
// end of the document, never around. Returns the cursor that selects it, or a null cursor when
// there is none.
QTextCursor findInDocument(QTextDocument& document, const QTextCursor& selection, QStringView what,
                           FindFrom from, SearchOptions options);
