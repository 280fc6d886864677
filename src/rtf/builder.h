#pragma once

#include "rtf/parsed.h"
#include "rtf/rtf.h"

#include <QByteArray>
#include <QHash>
#include <QPointer>
#include <QSet>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextListFormat>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

class QTextDocument;
class QTextList;

namespace rtf::detail {

// The reader hands the document over in pieces of this many paragraphs (or fewer, of this many
// characters or more), so that building starts while the rest is read. A paragraph is read in
// about as long as the builder takes to build it (some 7 µs each), so the builder catches up
// with the reader at every piece and waits for the next to be read whole: small pieces keep
// that wait short. 1 MB of text read in 1.0-1.1x the floor; pieces of 1,024 paragraphs, the
// first ones smaller, took 1.27x.
inline constexpr std::size_t PieceParagraphs = 64;
inline constexpr qsizetype PieceChars = 1 << 18;

// Every this many bytes of input, the parse says how far it is.
inline constexpr std::size_t ReportBytes = 1 << 20;

// Told the share of the input read, now and then; it may throw to end the parse.
using Reading = std::function<void(double)>;

// Reads RTF, or plain text when data is not RTF, handing the document to take piece by piece,
// in order, and telling reading how far it is between pieces.
void parse(const QByteArray& data, const std::function<void(ParsedDocument&&)>& take,
           std::size_t pieceParagraphs = PieceParagraphs, const Reading& reading = {});
// Whether data is read as RTF: it starts with "{\rtf" (after a UTF-8 byte order mark).
bool startsAsRtf(const QByteArray& data);

// The parse of one input: on a thread of its own, which reads on while the builder builds the
// pieces before, or whole, at once, on the caller's. Either way the pieces are the same.
class Parse {
public:
    enum class On { Worker, Caller };
    Parse(const QByteArray& data, On on, std::size_t pieceParagraphs = PieceParagraphs);
    // A parse still running is told to stop, and waited for.
    ~Parse();
    Parse(const Parse&) = delete;
    Parse& operator=(const Parse&) = delete;

    using Clock = std::chrono::steady_clock;
    // Whether the next piece, or the end, is there, waiting for it until then.
    bool ready(Clock::time_point until = Clock::time_point::max());
    // The next piece, waiting for it; nothing once the last was taken. Throws what the parse
    // threw (std::bad_alloc).
    std::optional<ParsedDocument> next();
    // The share of the input read so far, pieces not yet taken included.
    double read() const { return read_.load(std::memory_order_relaxed); }

private:
    void run();

    QByteArray data_;
    const std::size_t pieceParagraphs_;
    std::mutex mutex_;
    std::condition_variable ready_;
    std::deque<ParsedDocument> pieces_;
    bool ended_ = false;
    std::exception_ptr failure_;
    std::atomic<bool> stop_ = false;
    std::atomic<double> read_ = 0;
    std::thread worker_;
};

// Builds a parsed document into a QTextDocument, all at once or a number of paragraphs at a
// time, each step one edit block at the end of the document, taking the pieces from the parse
// as it needs them. Making it clears the document and turns undo off; the last step turns undo
// back to what it was.
class Builder {
public:
    Builder(std::unique_ptr<Parse> parse, QTextDocument& doc);
    ~Builder();
    Builder(const Builder&) = delete;
    Builder& operator=(const Builder&) = delete;

    // Adds up to this many more paragraphs; returns whether the document is complete. A piece
    // the parse has not yet read is waited for until then, and the step ends there.
    bool step(std::size_t paragraphs,
              Parse::Clock::time_point until = Parse::Clock::time_point::max());
    bool done() const { return finished_; }
    // The share of the file built so far, from 0 to 1.
    double progress() const;

private:
    struct Shown {
        QString family;
        bool keyed = false; // the face's name goes into a property of its own
    };
    const QTextCharFormat& format(int id) const;
    enum class Took { Piece, Waiting, End };
    // Takes the next piece that holds a paragraph, if the parse has read it by then.
    Took takePiece(Parse::Clock::time_point until);
    const Shown& shown(std::size_t face);
    void buildParagraph();
    void finish();

    std::unique_ptr<Parse> parse_;
    ParsedDocument piece_;
    QPointer<QTextDocument> doc_;
    QTextCursor cursor_;
    bool undo_;
    bool first_ = true;
    bool finished_ = false;
    double readBefore_ = 0;         // the share of the input before the piece
    mutable double progressed_ = 0; // the most progress told, which never goes back
    std::size_t pieceParagraphs_ = 0, pieceBuilt_ = 0;
    std::size_t runAt_ = 0; // the first run of the next paragraph, the first in piece_.runs
    std::vector<QTextCharFormat> formats_;
    std::vector<Face> faces_;
    std::vector<std::optional<Shown>> shown_;
    std::size_t facesUsed_ = 0;
    std::optional<QSet<QString>> installed_;
    QHash<QString, QString> standIns_;
    QHash<int, QString> byKind_;
    QTextListFormat listFormat_;
    QPointer<QTextList> list_;
};

// Replaces the content of doc in one edit block, with undo off meanwhile.
void build(std::unique_ptr<Parse> parse, QTextDocument& doc);

} // namespace rtf::detail
