#pragma once

#include "common/apperror.h"
#include "common/regularfile.h"

#include <QByteArray>
#include <QString>

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>

class QTextDocument;

// RTF reader and writer for the Scratchpad's QTextDocument.
//
// How the document holds what an RTF file carries (the Scratchpad's formatting tools read and
// write the same attributes; rtf/attributes.h has the helpers):
// - bold: fontWeight QFont::Bold (reader writes QFont::Normal explicitly when off); the writer
//   takes any weight from QFont::DemiBold up as bold.
// - italic, strike-out: fontItalic, fontStrikeOut. Underline: any underlineStyle other than
//   NoUnderline (the reader sets fontUnderline).
// - size: fontPointSize, \fsN / 2 (a half point survives; the reader keeps 0.5..1638 pt and
//   ignores \fs0 and below). Without the property the writer uses the document's default font
//   (a pixel size counts at 96 dpi), or 12 pt when that is unknown.
// - colour: automatic colour is NO ForegroundBrush property; an explicit colour, black
//   included, is a solid ForegroundBrush. The two stay different through a round trip.
// - face: a property of our own (set and read by setFace/faceName in attributes.h), else
//   fontFamilies() first entry; none means the document's default font. fontFamilies holds the
//   family the face is shown in: the face itself where installed, else the family standing in
//   for it, so that a file naming thousands of missing faces does not make as many fonts. Pitch is
// FontFixedPitch: absent = default (\fprq0),
//   true = fixed (\fprq1), false = variable (\fprq2). The RTF font family is FontStyleHint:
//   absent = \fnil, Serif = \froman, SansSerif = \fswiss, TypeWriter = \fmodern,
//   Cursive = \fscript, Decorative = \fdecor, System = \ftech. The character set of a face
//   is not kept: the writer declares every face \fcharset0.
// - paragraph alignment: QTextBlockFormat alignment Qt::AlignLeft / AlignHCenter / AlignRight /
//   AlignJustify.
// - bullets: the block belongs to a QTextList whose style is ListDisc (the reader makes one list
//   per run of consecutive bullet paragraphs, split every LongestList paragraphs because a
//   QTextList grows in quadratic time); the writer also takes ListCircle and ListSquare as bullets
//   and writes numbered lists with their number as {\pntext}.
// - the character format of an empty paragraph is its block char format
//   (QTextCursor::insertBlock / setBlockCharFormat), written before its \par.
namespace rtf {

// Carries the message the user sees; the program's error guard shows what().
class Error : public AppError {
public:
    explicit Error(const QString& message) : AppError(message.toStdString()) {}
};

struct ReadResult {
    // The bytes did not start with "{\rtf" and were read as plain text.
    bool plainFallback = false;
};

// Replaces the whole content of doc. Never fails: broken RTF is read as far as it goes.
// Building is fastest into a document that no view shows yet (hand it to the editor after);
// undo is off while reading, restored after, and the load is not undoable. The parse runs on a
// thread of its own beside the build, which takes its paragraphs as they are read.
ReadResult readRtf(const QByteArray& data, QTextDocument& doc);

// 7-bit RTF that other word processors read back with the same text and formatting.
QByteArray writeRtf(const QTextDocument& doc);

// Throw Error("Cannot open file PATH"), Error("Failed to Load Stream"), Error("PATH is too large
// to open (SIZE)") for a file over largestFile(), or, when the file does not fit in memory,
// Error("Not enough memory to open PATH"); doc is untouched then, but for what was built before
// the memory ran out.
ReadResult loadDocument(const QString& path, QTextDocument& doc);

// The longest file a load takes: a note costs at least about five times its file's size in
// memory (one paragraph of plain text; short paragraphs and many formats cost up to 120 times,
// measured with window_bench), so a file longer than a fifth of the machine's memory cannot be
// shown, and is refused before a byte is read. Below it, a note that does not fit is told by
// "Not enough memory to open PATH". Nor is it ever longer than the editor can count characters
// (2 GiB less a mebibyte), whatever the memory.
qint64 largestFile();
// For tests: another limit; 0 brings back the machine's.
void setLargestFile(qint64 bytes);

namespace detail {
class Builder;
}

// A file read in steps. Made, it reads the whole file, and throws as loadDocument does, with doc
// untouched; then it empties doc and parses the file on a thread of its own, which hands the
// paragraphs over as it reads them. Each step adds paragraphs at the end of doc, whatever was
// typed into it meanwhile (waiting for the parse when it has none ready), so that a big note
// can be shown and edited before all of it is in; a step that runs out of memory, in the parse
// or the build, throws as the reading does. Undo is off in doc until the last step.
class DocumentLoad {
public:
    DocumentLoad(const QString& path, QTextDocument& doc);
    ~DocumentLoad();
    DocumentLoad(const DocumentLoad&) = delete;
    DocumentLoad& operator=(const DocumentLoad&) = delete;

    // Adds up to this many paragraphs; returns whether the document is complete. What the
    // file's parse has not yet read is waited for until then, and the step ends there.
    bool step(std::size_t paragraphs, std::chrono::steady_clock::time_point until =
                                          std::chrono::steady_clock::time_point::max());
    bool done() const;
    // The share of the file in doc so far, from 0 to 1.
    double progress() const;
    const ReadResult& result() const { return result_; }
    // The file as it was read.
    const FileIdentity& identity() const { return identity_; }

private:
    QString path_;
    FileIdentity identity_;
    ReadResult result_;
    std::unique_ptr<detail::Builder> builder_;
};

// Qt lays out a paragraph whole at every edit of it, about a second a million characters, and
// past a hundred million its text engine overflows. The notes hold no paragraph longer than
// this: a longer one, read or pasted, is broken into paragraphs of at most this many characters.
inline constexpr qsizetype LongestParagraph = 1 << 20;
// Qt works out every run of a paragraph again at each edit of it, some 150 ns a run: a paragraph
// of a million runs, each in a face or colour of its own, took 0.1-0.2 s a key. A paragraph read
// with more runs than this is broken before the run that would pass it.
inline constexpr qsizetype MostRuns = 1 << 14;

// Adding a paragraph to a QTextList touches every paragraph already in it: a run of bullets is
// kept in lists of at most this many (read from a file or made with the bullet tool); a disc
// bullet looks the same in either.
inline constexpr int LongestList = 256;

// Where to end a piece of a paragraph that is too long when the piece can take at most length
// of the characters at text: after the last space among the final few thousand of them, or at
// length where there is none.
qsizetype paragraphBreak(const QChar* text, qsizetype length);

// Writes the document as RTF to path through saveFile (common/filesave.h): a failure leaves an
// existing file as it was. Returns the file as written. Throws Error("Cannot create file PATH:
// REASON") when the file cannot be made or opened, Error("Failed to Save Stream to PATH: REASON")
// when its bytes cannot all be written, REASON being the system's ("No space left on device").
// beforeInPlace: called just before the file is written in place, as saveFile says.
FileIdentity saveDocument(const QString& path, const QTextDocument& doc,
                          const std::function<void()>& beforeInPlace = {});

} // namespace rtf
