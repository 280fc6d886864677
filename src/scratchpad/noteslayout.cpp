#include "scratchpad/noteslayout.h"

#include "scratchpad/bignotes.h"

#include <QElapsedTimer>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QScopedValueRollback>
#include <QStyle>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextList>
#include <QTextObjectInterface>
#include <QTimerEvent>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {

using bignotes::BackgroundLongest;
using bignotes::BackgroundSliceNs;
using bignotes::PieceChars;
using bignotes::PiecedLongest;
using bignotes::PieceLookAhead;
using bignotes::PieceRuns;

} // namespace

struct NotesLayout::Piece {
    int start = 0, end = 0; // in the paragraph's text
    std::unique_ptr<QTextLayout> layout;
    qreal height = 0;
};

namespace {

using Piece = NotesLayout::Piece;

// A pieced paragraph's pieces, held by its block: gone with it.
struct Pieces : QTextBlockUserData {
    std::vector<Piece> list;
    int length = 0; // the paragraph's text length when they were made
    // Pieced for its many runs rather than its length: it stays pieced while it lives.
    bool forRuns = false;
};

Pieces* piecesOf(const QTextBlock& block) {
    return dynamic_cast<Pieces*>(block.userData());
}

bool isLong(const QTextBlock& block) {
    return block.length() - 1 > PiecedLongest;
}

bool isPieced(const QTextBlock& block) {
    if (isLong(block)) return true;
    const Pieces* pieces = piecesOf(block);
    return pieces && pieces->forRuns;
}

// Whether the paragraph has more runs of one format than two pieces hold. Qt itemizes a layout
// in time quadratic in its runs (each run's start is inserted in a flat array: 32,000 runs,
// two seconds), and again at every paint of it: such a paragraph is laid out in pieces, whatever
// its length.
bool hasManyRuns(const QTextBlock& block) {
    if (block.length() - 1 <= 2 * PieceRuns) return false;
    int runs = 0;
    for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it)
        if (++runs > 2 * PieceRuns) return true;
    return false;
}

// A paragraph's text and formats, walked forward once: a paragraph of a million runs laid out in
// pieces costs one walk of its runs, not one a piece, and its text is never copied whole. A
// fragment's position is a walk up Qt's fragment tree; lengths are summed instead.
class RunWalk {
public:
    explicit RunWalk(const QTextBlock& block) : at_(block.begin()) {}

    // The text and the formats of characters from..to, the formats from the start of that
    // span. from never goes back.
    void read(int from, int to, QString& text, QList<QTextLayout::FormatRange>& formats) {
        seek(from);
        text.clear();
        formats.clear();
        int start = start_;
        for (QTextBlock::iterator it = at_; !it.atEnd() && start < to; ++it) {
            const QTextFragment fragment = it.fragment();
            const int end = start + fragment.length();
            const int a = std::max(start, from);
            if (end > a) {
                const int b = std::min(end, to);
                text += QStringView(fragment.text()).mid(a - start, b - a);
                formats.append({a - from, b - a, fragment.charFormat()});
            }
            start = end;
        }
    }

    // Where the runs-th run from the one at from ends, or limit if that is sooner. from is not
    // before the last one read.
    int afterRuns(int from, int runs, int limit) {
        QTextBlock::iterator it = at_;
        int end = start_;
        for (; !it.atEnd() && end < limit; ++it) {
            end += it.fragment().length();
            if (end > from && --runs == 0) break;
        }
        return std::min(end, limit);
    }

private:
    void seek(int from) {
        for (; !at_.atEnd(); ++at_) {
            const int length = at_.fragment().length();
            if (start_ + length > from) break;
            start_ += length;
        }
    }

    QTextBlock::iterator at_;
    int start_ = 0; // where at_ starts in the paragraph
};

// The paragraphs' heights, in pixels. They are kept in the document's block map, in the field Qt
// keeps a paragraph's line count in (QTextBlock::setLineCount), which the map sums in a tree:
// the paragraph at a height and the height above a paragraph are found in O(log n), and an
// edit updates one entry. The map holds whole numbers: quarter pixels, fine enough for Qt's
// fractional line heights, room for 500 million pixels of notes. Nothing else touches it.
namespace heights {

constexpr qreal UnitsPerPixel = 4;

int units(qreal pixels) {
    return int(
        std::min<qreal>(std::lround(pixels * UnitsPerPixel), std::numeric_limits<int>::max() / 8));
}

qreal of(const QTextBlock& block) {
    return block.lineCount() / UnitsPerPixel;
}

// Returns whether the height kept changed.
bool set(QTextBlock& block, qreal pixels) {
    const int kept = units(pixels);
    if (kept == block.lineCount()) return false;
    block.setLineCount(kept);
    return true;
}

qreal above(const QTextBlock& block) {
    return block.firstLineNumber() / UnitsPerPixel;
}

qreal total(const QTextDocument& document) {
    return document.lineCount() / UnitsPerPixel;
}

// The paragraph at y, below all the others' tops above it; the last one below the end.
QTextBlock at(const QTextDocument& document, qreal y) {
    const qreal kept = std::max<qreal>(0, y * UnitsPerPixel);
    if (kept >= document.lineCount()) return document.lastBlock();
    return document.findBlockByLineNumber(int(kept));
}

} // namespace heights

const qreal Everywhere = 1e9;

// Images pasted into the notes: drawn from the document's resources, at the size the format
// asks for or their own.
class ImageHandler : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)
public:
    using QObject::QObject;

    QSizeF intrinsicSize(QTextDocument* document, int, const QTextFormat& format) override {
        const QTextImageFormat image = format.toImageFormat();
        const QSizeF own = imageOf(document, image).size();
        QSizeF size = own;
        const bool width = image.hasProperty(QTextFormat::ImageWidth);
        const bool height = image.hasProperty(QTextFormat::ImageHeight);
        if (width) size.setWidth(image.width());
        if (height) size.setHeight(image.height());
        if (width != height && !own.isEmpty()) {
            if (width) size.setHeight(own.height() * image.width() / own.width());
            if (height) size.setWidth(own.width() * image.height() / own.height());
        }
        return size;
    }

    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* document, int,
                    const QTextFormat& format) override {
        const QImage image = imageOf(document, format.toImageFormat());
        if (!image.isNull()) painter->drawImage(rect, image);
    }

private:
    static QImage imageOf(QTextDocument* document, const QTextImageFormat& format) {
        const QVariant resource =
            document->resource(QTextDocument::ImageResource, QUrl(format.name()));
        if (resource.canConvert<QImage>()) return resource.value<QImage>();
        return QImage::fromData(resource.toByteArray());
    }
};

// Whether the paragraph holds a word that could never fit a line. Qt's line breaking looks for
// the end of the word again for every line it fills from it, which is quadratic in the word's
// length (one unbroken word of 100,000 characters: a minute); such a paragraph wraps anywhere,
// as that word would anyway.
bool hasLongWord(QStringView text) {
    constexpr int longWord = 1000;
    if (text.size() <= longWord) return false;
    int run = 0;
    for (const QChar c : text) {
        run = c.isSpace() ? 0 : run + 1;
        if (run > longWord) return true;
    }
    return false;
}

} // namespace

NotesLayout::NotesLayout(QTextDocument* document) : QAbstractTextDocumentLayout(document) {
    registerHandler(QTextFormat::ImageObject, new ImageHandler(this));
}

qreal NotesLayout::margin() const {
    return document()->documentMargin();
}

qreal NotesLayout::availableWidth() const {
    return settings_.width > 0 ? std::max<qreal>(1, settings_.width - 2 * margin()) : -1;
}

bool NotesLayout::isLaidOut(const QTextBlock& block) const {
    // A copied document may bring user states of its own.
    if (block.userState() != generation_) return false;
    if (!isPieced(block)) return block.layout()->lineCount() > 0;
    const Pieces* pieces = piecesOf(block);
    return pieces && pieces->length == block.length() - 1;
}

NotesLayout::Settings NotesLayout::currentSettings() const {
    const QTextDocument* doc = document();
    const QTextOption option = doc->defaultTextOption();
    return {doc->pageSize().width(),  doc->documentMargin(),       doc->indentWidth(),
            option.tabStopDistance(), int(option.wrapMode()),      int(option.alignment()),
            int(option.flags()),      int(option.textDirection()), doc->defaultFont()};
}

qreal NotesLayout::top(const QTextBlock& block) const {
    return margin() + heights::above(block);
}

QTextBlock NotesLayout::blockAt(qreal y) const {
    return heights::at(*document(), y - margin());
}

void NotesLayout::measureDefaultFont() {
    const QFontMetricsF metrics(document()->defaultFont());
    lineHeight_ = metrics.lineSpacing();
    charWidth_ = std::max<qreal>(1, metrics.averageCharWidth());
}

qreal NotesLayout::estimate(const QTextBlock& block) const {
    const qreal width = availableWidth();
    const qreal perLine = width > 0 ? std::max<qreal>(1, width / charWidth_) : Everywhere;
    const qreal lines = 1 + std::floor(std::max(0, block.length() - 1) / perLine);
    return lines * lineHeight_;
}

NotesLayout::Indents NotesLayout::indents(const QTextBlock& block) const {
    const QTextBlockFormat format = block.blockFormat();
    qreal indent = format.indent();
    if (const QTextList* list = block.textList()) indent += list->format().indent();
    indent *= document()->indentWidth();
    const bool rightToLeft = block.textDirection() == Qt::RightToLeft;
    const qreal width = availableWidth();
    Indents in;
    in.left = format.leftMargin() + (rightToLeft ? 0 : indent);
    in.right = format.rightMargin() + (rightToLeft ? indent : 0);
    in.lineWidth = width > 0 ? std::max<qreal>(1, width - in.left - in.right) : Everywhere;
    in.textIndent = format.textIndent();
    in.rightToLeft = rightToLeft;
    return in;
}

QTextOption NotesLayout::textOption(const QTextBlock& block, QStringView text) const {
    const QTextBlockFormat format = block.blockFormat();
    const Qt::LayoutDirection direction = block.textDirection();
    QTextOption option = document()->defaultTextOption();
    option.setTextDirection(direction);
    option.setTabs(format.tabPositions());
    const Qt::Alignment alignment =
        format.hasProperty(QTextFormat::BlockAlignment) ? format.alignment() : option.alignment();
    option.setAlignment(QStyle::visualAlignment(direction, alignment));
    const qreal width = availableWidth();
    if (format.nonBreakableLines() || width <= 0)
        option.setWrapMode(QTextOption::ManualWrap);
    else if (option.wrapMode() == QTextOption::WrapAtWordBoundaryOrAnywhere && hasLongWord(text))
        option.setWrapMode(QTextOption::WrapAnywhere);
    return option;
}

void NotesLayout::layOut(const QTextBlock& block) const {
    QTextBlock b = block;
    QTextLayout* layout = b.layout();
    if (isPieced(b) || hasManyRuns(b)) {
        layOutPieces(b, 0, 0, 0);
        return;
    }
    if (piecesOf(b)) b.setUserData(nullptr);
    layout->setTextOption(textOption(b, b.text()));
    const Indents in = indents(b);
    layout->beginLayout();
    for (bool first = true;; first = false) {
        QTextLine line = layout->createLine();
        if (!line.isValid()) break;
        line.setLeadingIncluded(true);
        line.setLineWidth(std::max<qreal>(1, in.lineWidth - (first ? in.textIndent : 0)));
    }
    layout->endLayout();
    layout->setPosition(QPointF());
    place(b);
    b.setUserState(generation_);
    ++laidOut_;
}

bool NotesLayout::layOutPieces(QTextBlock& b, int at, int removed, int added) const {
    const int size = b.length() - 1;
    Pieces* pieces = piecesOf(b);
    const int delta = added - removed;
    // An edit inside the paragraph that its pieces can follow; else all of it is laid out.
    const bool edit = pieces && b.userState() == generation_ && !pieces->list.empty() &&
                      pieces->length + delta == size && at >= 0 && at + removed <= pieces->length;
    if (!edit) {
        const bool forRuns = !isLong(b);
        pieces = new Pieces;
        pieces->forRuns = forRuns;
        b.setUserData(pieces);
        b.layout()->clearLayout();
        at = removed = added = 0;
    }
    std::vector<Piece>& list = pieces->list;
    // The first piece laid out again: the one before the edit's, whose last line may take
    // what the edit shortened, and which ends where the edit's piece starts.
    std::size_t first = 0;
    while (first + 1 < list.size() && list[first + 1].start <= at)
        ++first;
    if (first > 0) --first;
    // The old pieces from here on start where their lines will start again once the lines
    // laid out catch up with them.
    std::size_t next = first;
    while (next < list.size() && list[next].start <= at + removed)
        ++next;

    const Indents in = indents(b);
    const QFont font = document()->defaultFont();
    std::vector<Piece> made;
    RunWalk runs(b);
    QString text;
    QList<QTextLayout::FormatRange> formats;
    int from = list.empty() ? 0 : list[first].start;
    while (true) {
        const int target = next < list.size() ? list[next].start + delta : size;
        // A piece holds up to PieceChars characters and PieceRuns runs, unless what is left
        // up to the old pieces is not much more.
        const int limit = runs.afterRuns(from, PieceRuns, from + PieceChars);
        const int stop =
            runs.afterRuns(from, 2 * PieceRuns, target) == target && target - from <= 2 * PieceChars
                ? target
                : limit;
        // Past the edit, a piece that reaches the old lines may end where they start.
        const bool mayMeetOld = edit && stop == target && next < list.size() && from >= at + added;
        Piece piece;
        piece.start = from;
        for (int ahead = PieceLookAhead, aheadRuns = PieceRuns / 2;; ahead *= 4, aheadRuns *= 4) {
            int textEnd =
                runs.afterRuns(stop, aheadRuns, int(std::min<qint64>(size, qint64(stop) + ahead)));
            runs.read(from, textEnd, text, formats);
            const QTextOption option = textOption(b, text);
            // Lines that break anywhere (one endless word) never fall back into step with the
            // old ones after an edit: every line after it would move, and the rest of the
            // paragraph would be laid out again at every key. Such a piece ends where the old
            // lines start, with a short last line if need be. Lines of words fall back into
            // step within a line or two and are laid out as a fresh layout would.
            const bool meetOld = mayMeetOld && option.wrapMode() == QTextOption::WrapAnywhere;
            if (meetOld && textEnd > stop) runs.read(from, textEnd = stop, text, formats);
            auto layout = std::make_unique<QTextLayout>(text, font);
            layout->setTextOption(option);
            // Laid out again at every paint otherwise, which takes long with many runs.
            layout->setCacheEnabled(formats.size() > bignotes::UncachedRuns);
            layout->setFormats(formats);
            layout->beginLayout();
            int end = from;
            for (bool firstLine = from == 0; end < stop; firstLine = false) {
                QTextLine line = layout->createLine();
                if (!line.isValid()) break;
                line.setLeadingIncluded(true);
                line.setLineWidth(
                    std::max<qreal>(1, in.lineWidth - (firstLine ? in.textIndent : 0)));
                end = from + line.textStart() + line.textLength();
            }
            layout->endLayout();
            // A line that ran into the end of what was given may have been broken there
            // for want of the rest: it is laid out again with more.
            if (!meetOld && end == textEnd && textEnd < size && end < stop + ahead / 2) continue;
            piece.end = end;
            piece.layout = std::move(layout);
            break;
        }
        from = piece.end;
        made.push_back(std::move(piece));
        while (next < list.size() && list[next].start + delta < from)
            ++next;
        if (from >= size) {
            next = list.size();
            break;
        }
        if (next < list.size() && list[next].start + delta == from) break;
    }
    for (std::size_t i = next; i < list.size(); ++i) {
        list[i].start += delta;
        list[i].end += delta;
    }
    list.erase(list.begin() + qsizetype(first), list.begin() + qsizetype(next));
    list.insert(list.begin() + qsizetype(first), std::make_move_iterator(made.begin()),
                std::make_move_iterator(made.end()));
    pieces->length = size;
    piecesLaidOut_ += qint64(made.size());
    for (std::size_t i = first; i < first + made.size(); ++i)
        measure(b, list[i], i == 0);
    place(b);
    b.setUserState(generation_);
    ++laidOut_;
    return edit;
}

// Sets the lines of a piece where they go within it, and its height.
void NotesLayout::measure(const QTextBlock& block, Piece& piece, bool firstOfParagraph) const {
    qreal y = 0;
    placeLines(block, *piece.layout, firstOfParagraph, y);
    piece.height = y;
}

qreal NotesLayout::spaceAbove(const QTextBlock& block) const {
    // The space between two paragraphs is the larger of the one's bottom margin and the
    // other's top margin; it belongs to the lower one.
    qreal y = block.blockFormat().topMargin();
    const QTextBlock previous = block.previous();
    if (previous.isValid()) y = std::max(y, previous.blockFormat().bottomMargin());
    return y;
}

void NotesLayout::placeLines(const QTextBlock& block, QTextLayout& layout, bool firstOfParagraph,
                             qreal& y) const {
    const QTextBlockFormat format = block.blockFormat();
    const Indents in = indents(block);
    for (int i = 0; i < layout.lineCount(); ++i) {
        QTextLine line = layout.lineAt(i);
        const qreal height = format.lineHeight(line.height(), 1);
        qreal adjustment = 0;
        if (format.lineHeightType() == QTextBlockFormat::FixedHeight)
            adjustment = line.ascent() + std::max<qreal>(line.leading(), 0) - height * 4 / 5;
        else if (format.lineHeightType() == QTextBlockFormat::MinimumHeight)
            adjustment = line.height() - height;
        const bool indented = firstOfParagraph && i == 0 && !in.rightToLeft;
        line.setPosition(QPointF(in.left + (indented ? in.textIndent : 0), y - adjustment));
        y += height;
    }
}

void NotesLayout::place(QTextBlock& b) const {
    qreal y = spaceAbove(b);
    if (Pieces* pieces = isPieced(b) ? piecesOf(b) : nullptr) {
        for (Piece& piece : pieces->list) {
            piece.layout->setPosition(QPointF(0, y));
            y += piece.height;
        }
    } else {
        placeLines(b, *b.layout(), true, y);
    }
    if (!b.next().isValid()) y += b.blockFormat().bottomMargin();
    setHeight(b, y);
}

void NotesLayout::documentChanged(int from, int charsRemoved, int charsAdded) {
    if (from == 0 && charsRemoved == 0 && charsAdded >= document()->characterCount())
        layOutAgain();
    else
        layOutEdit(from, charsRemoved, charsAdded);
}

void NotesLayout::layOutAgain() {
    // When one of the settings the lines depend on did change, every paragraph is laid out
    // again, and keeps its height until it is. A new layout first gives every paragraph an
    // estimate: the block map holds none.
    const Settings settings = currentSettings();
    // Nothing to lay out again; but the note may have just been handed to a view (the editor
    // takes a loaded note this way), which must draw all of it.
    if (started_ && settings == settings_) {
        emit update(QRectF(0, 0, Everywhere, Everywhere));
        return;
    }
    // Estimates made without a width (a note laid out before a view gave it one) count every
    // paragraph as one line: they are made again.
    const bool hadWidth = settings_.width > 0;
    settings_ = settings;
    ++generation_;
    measureDefaultFont();
    if (!started_ || (!hadWidth && settings_.width > 0)) {
        started_ = true;
        for (QTextBlock b = document()->begin(); b.isValid(); b = b.next())
            heights::set(b, estimate(b));
    }
    backgroundFrom_ = 0;
    startBackgroundLayout();
    reportSize();
    emit update(QRectF(0, 0, Everywhere, Everywhere));
}

void NotesLayout::layOutEdit(int from, int charsRemoved, int charsAdded) {
    QTextDocument* doc = document();
    const QSizeF before = reportedSize_;
    // The paragraphs the edit touched, and the one after them, whose space above depends on
    // the paragraph before it.
    QTextBlock first = doc->findBlock(from);
    if (!first.isValid()) first = doc->lastBlock();
    QTextBlock last = doc->findBlock(from + charsAdded);
    if (!last.isValid()) last = doc->lastBlock();
    const bool afterEdit = last.next().isValid();
    if (afterEdit) last = last.next();
    const qreal changedTop = top(first);
    const qreal heightBefore = heights::total(*doc);
    // An edit inside one very long paragraph lays out again only the pieces it touched.
    const bool withinOne = first == doc->findBlock(from + charsAdded);
    // A small edit (typing) is laid out at once; a big one (a paste, Replace All, a load going
    // on) is estimated and laid out as it is shown or by the background layout.
    bool small = false;
    int count = 0;
    for (QTextBlock b = first; !estimating_ && b.isValid() && count <= bignotes::LaidOutAtOnce;
         b = b.next(), ++count)
        if (b == last) {
            small = withinOne || charsAdded <= bignotes::LaidOutCharacters;
            break;
        }
    for (QTextBlock b = first; b.isValid(); b = b.next()) {
        if (small) {
            // The paragraph after the edit needs only its lines moved, if laid out already;
            // if not, it is laid out when shown.
            if (b != last || !afterEdit) {
                if (b == first && withinOne && isPieced(b))
                    layOutPieces(b, from - b.position(), charsRemoved, charsAdded);
                else
                    layOut(b);
            } else if (isLaidOut(b)) {
                place(b);
            }
        } else {
            b.setUserState(-1);
            setHeight(b, estimate(b));
        }
        if (b == last) break;
    }
    if (!small) {
        backgroundFrom_ = std::min(backgroundFrom_, first.position());
        startBackgroundLayout();
    }
    reportSize();
    // What moved: from the first paragraph touched, to the end when heights changed.
    const qreal changedBottom = heights::total(*doc) == heightBefore && before == reportedSize_
                                    ? top(last) + heights::of(last)
                                    : Everywhere;
    emit update(QRectF(0, changedTop, Everywhere, changedBottom - changedTop));
    emit heightsSettled();
}

void NotesLayout::startBackgroundLayout() {
    if (!held_ && document()->blockCount() <= bignotes::BackgroundParagraphs &&
        !background_.isActive())
        background_.start(0, this);
}

void NotesLayout::holdBackgroundLayout(bool hold) {
    held_ = hold;
    if (hold)
        background_.stop();
    else if (backgroundFrom_ != std::numeric_limits<int>::max())
        startBackgroundLayout();
}

void NotesLayout::timerEvent(QTimerEvent* event) {
    if (event->timerId() != background_.timerId()) {
        QAbstractTextDocumentLayout::timerEvent(event);
        return;
    }
    // A note that grew past the limit (a load going on) is laid out as it is shown.
    if (document()->blockCount() > bignotes::BackgroundParagraphs) {
        background_.stop();
        return;
    }
    QElapsedTimer clock;
    clock.start();
    qreal changedTop = -1;
    QTextBlock b = document()->findBlock(backgroundFrom_);
    for (; b.isValid() && clock.nsecsElapsed() < BackgroundSliceNs; b = b.next()) {
        if (isLaidOut(b) || b.length() > BackgroundLongest || hasManyRuns(b)) continue;
        if (changedTop < 0) changedTop = top(b);
        layOut(b);
    }
    if (b.isValid()) {
        backgroundFrom_ = b.position();
    } else {
        background_.stop();
        backgroundFrom_ = std::numeric_limits<int>::max();
    }
    if (changedTop >= 0) {
        reportSize();
        emit heightsSettled();
        emit update(QRectF(0, changedTop, Everywhere, Everywhere));
    }
}

void NotesLayout::setHeight(QTextBlock& block, qreal height) const {
    const qreal old = heights::of(block);
    if (!heights::set(block, height)) return;
    // What a paint lays out is in view: a view keeps its place only for the rest.
    if (!drawing_)
        emit const_cast<NotesLayout*>(this)->paragraphResized(top(block) + old,
                                                              heights::of(block) - old);
}

void NotesLayout::layOutAbove(int position, qreal height) {
    QTextBlock block = document()->findBlock(position);
    if (!block.isValid()) block = document()->lastBlock();
    const qint64 laidOut = laidOut_;
    for (qreal covered = 0; block.isValid() && covered < height; block = block.previous()) {
        if (!isLaidOut(block)) layOut(block);
        covered += heights::of(block);
    }
    if (laidOut_ != laidOut) sizeMayHaveChanged();
}

NotesLayout::Span NotesLayout::spanFor(const QTextBlock& block, int at) const {
    const Pieces* pieces = isPieced(block) ? piecesOf(block) : nullptr;
    if (!pieces || pieces->list.empty()) return {block.layout(), 0};
    const auto piece = std::upper_bound(pieces->list.begin(), pieces->list.end(), at,
                                        [](int at, const Piece& p) { return at < p.start; });
    const Piece& found = piece == pieces->list.begin() ? *piece : *std::prev(piece);
    return {found.layout.get(), found.start};
}

NotesLayout::Span NotesLayout::spanAt(const QTextBlock& block, qreal y) const {
    const Pieces* pieces = isPieced(block) ? piecesOf(block) : nullptr;
    if (!pieces || pieces->list.empty()) return {block.layout(), 0};
    const auto piece =
        std::upper_bound(pieces->list.begin(), pieces->list.end(), y,
                         [](qreal y, const Piece& p) { return y < p.layout->position().y(); });
    const Piece& found = piece == pieces->list.begin() ? *piece : *std::prev(piece);
    return {found.layout.get(), found.start};
}

NotesLayout::LinePlace NotesLayout::lineOf(int position) const {
    QTextBlock block = document()->findBlock(position);
    if (!block.isValid()) {
        block = document()->lastBlock();
        position = block.position() + block.length() - 1;
    }
    if (!isLaidOut(block)) {
        layOut(block);
        sizeMayHaveChanged();
    }
    const int at = position - block.position();
    const Span span = spanFor(block, at);
    const QTextLine line = span.layout->lineForTextPosition(at - span.offset);
    return {block, span, line.isValid() ? line.lineNumber() : 0};
}

bool NotesLayout::stepLine(LinePlace& place, int direction) const {
    const int at = place.span.offset;
    if (direction > 0) {
        if (place.index + 1 < place.span.layout->lineCount()) {
            ++place.index;
            return true;
        }
        const Pieces* pieces = isPieced(place.block) ? piecesOf(place.block) : nullptr;
        if (pieces && at != pieces->list.back().start) {
            place.span = spanFor(place.block, spanEnd(place.block, at));
            place.index = 0;
            return true;
        }
        const QTextBlock next = place.block.next();
        if (!next.isValid()) return false;
        place = lineOf(next.position());
        return true;
    }
    if (place.index > 0) {
        --place.index;
        return true;
    }
    if (at > 0) {
        place.span = spanFor(place.block, at - 1);
    } else {
        const QTextBlock previous = place.block.previous();
        if (!previous.isValid()) return false;
        place = lineOf(previous.position() + previous.length() - 1);
    }
    place.index = std::max(0, place.span.layout->lineCount() - 1);
    return true;
}

int NotesLayout::spanEnd(const QTextBlock& block, int offset) const {
    if (const Pieces* pieces = isPieced(block) ? piecesOf(block) : nullptr)
        for (const Piece& piece : pieces->list)
            if (piece.start == offset) return piece.end;
    return block.length() - 1;
}

QRectF NotesLayout::caretRect(int position) const {
    const LinePlace place = lineOf(position);
    const int at = std::min(position, place.block.position() + place.block.length() - 1) -
                   place.block.position() - place.span.offset;
    const QPointF origin = QPointF(margin(), top(place.block)) + place.span.layout->position();
    const qreal width = std::max(1, property("cursorWidth").toInt());
    const QTextLine line = place.span.layout->lineAt(place.index);
    if (!line.isValid()) return {origin, QSizeF(width, lineHeight_)};
    return {origin.x() + line.cursorToX(at), origin.y() + line.y(), width, line.height()};
}

int NotesLayout::lineMove(int position, int lines, qreal x) const {
    LinePlace place = lineOf(position);
    const int direction = lines < 0 ? -1 : 1;
    for (int i = 0; i != lines; i += direction)
        if (!stepLine(place, direction))
            return direction < 0 ? 0 : document()->characterCount() - 1;
    const QTextLine line = place.span.layout->lineAt(place.index);
    const qreal inLayout = x - margin() - place.span.layout->position().x();
    return place.block.position() + place.span.offset + line.xToCursor(inLayout);
}

int NotesLayout::lineEdge(int position, bool end) const {
    const LinePlace place = lineOf(position);
    const QTextLine line = place.span.layout->lineAt(place.index);
    const int start = place.block.position() + place.span.offset + line.textStart();
    if (!end) return start;
    int at = start + line.textLength();
    const bool lastOfParagraph =
        place.index + 1 == place.span.layout->lineCount() &&
        spanEnd(place.block, place.span.offset) == place.block.length() - 1;
    // A wrapped line ends before the space it was broken at, as in Qt's editor.
    if (!lastOfParagraph && at > start && document()->characterAt(at - 1).isSpace()) --at;
    return std::min(at, place.block.position() + place.block.length() - 1);
}

int NotesLayout::characterStep(int position, int direction) const {
    const LinePlace place = lineOf(position);
    const int inBlock = position - place.block.position();
    const int length = place.block.length() - 1;
    if (direction > 0 && inBlock >= length)
        return std::min(position + 1, document()->characterCount() - 1);
    if (direction < 0 && inBlock == 0) return std::max(0, position - 1);
    Span span = spanFor(place.block, direction < 0 ? inBlock - 1 : inBlock);
    const int local = inBlock - span.offset;
    const int step = direction > 0 ? span.layout->nextCursorPosition(local)
                                   : span.layout->previousCursorPosition(local);
    return place.block.position() + span.offset + step;
}

std::vector<NotesLayout::Line> NotesLayout::lines(const QTextBlock& block) const {
    std::vector<Line> all;
    if (!block.isValid()) return all;
    if (!isLaidOut(block)) layOut(block);
    const QPointF origin(margin(), top(block));
    for (int at = 0;;) {
        const Span span = spanFor(block, at);
        for (int i = 0; i < span.layout->lineCount(); ++i) {
            const QTextLine line = span.layout->lineAt(i);
            all.push_back({span.offset + line.textStart(), line.textLength(),
                           QRectF(origin + span.layout->position() + line.position(),
                                  QSizeF(line.width(), line.height()))});
        }
        at = spanEnd(block, span.offset);
        if (at >= block.length() - 1) break;
    }
    return all;
}

bool NotesLayout::isPiecedAt(int position) const {
    const QTextBlock block = document()->findBlock(position);
    return block.isValid() && isPieced(block);
}

void NotesLayout::layOutAll() {
    for (QTextBlock b = document()->begin(); b.isValid(); b = b.next())
        if (!isLaidOut(b)) layOut(b);
    background_.stop();
    backgroundFrom_ = std::numeric_limits<int>::max();
    reportSize();
}

void NotesLayout::reportSize() {
    const QSizeF size = documentSize();
    if (size == reportedSize_) return;
    reportedSize_ = size;
    emit documentSizeChanged(size);
}

QSizeF NotesLayout::documentSize() const {
    const qreal height = 2 * margin() + heights::total(*document());
    return {std::max<qreal>(settings_.width, 0), height};
}

int NotesLayout::pageCount() const {
    return 1;
}

void NotesLayout::sizeMayHaveChanged() const {
    // While drawing, the view's size is told after the paint, not in the middle of it.
    if (!drawing_) {
        const_cast<NotesLayout*>(this)->reportSize();
    } else if (!sizeQueued_) {
        sizeQueued_ = true;
        auto* self = const_cast<NotesLayout*>(this);
        QMetaObject::invokeMethod(
            self,
            [self] {
                self->sizeQueued_ = false;
                self->reportSize();
            },
            Qt::QueuedConnection);
    }
}

QRectF NotesLayout::blockBoundingRect(const QTextBlock& block) const {
    if (!block.isValid() || block.document() != document()) return {};
    if (!isLaidOut(block)) {
        layOut(block);
        sizeMayHaveChanged();
    }
    return {margin(), top(block), std::max<qreal>(0, availableWidth()), heights::of(block)};
}

QRectF NotesLayout::frameBoundingRect(QTextFrame* frame) const {
    if (!frame || frame == document()->rootFrame()) return {QPointF(), documentSize()};
    const QRectF first = blockBoundingRect(frame->firstCursorPosition().block());
    const QRectF last = blockBoundingRect(frame->lastCursorPosition().block());
    return first.united(last);
}

int NotesLayout::hitTest(const QPointF& point, Qt::HitTestAccuracy accuracy) const {
    // As Qt's layout answers: above the text, its start; below it, its end; beside a line, the
    // nearest place on it; an exact hit only on a line's text.
    const bool exact = accuracy == Qt::ExactHit;
    if (point.y() < margin()) return exact ? -1 : 0;
    QTextBlock block = blockAt(point.y());
    const qint64 laidOut = laidOut_;
    if (!isLaidOut(block)) layOut(block);
    // Laid out, a paragraph may have come out shorter than its estimate.
    for (QTextBlock next = block.next(); next.isValid() && point.y() >= top(next);
         next = block.next()) {
        block = next;
        if (!isLaidOut(block)) layOut(block);
    }
    if (laidOut_ != laidOut) sizeMayHaveChanged();
    if (!block.next().isValid() && point.y() >= top(block) + heights::of(block))
        return exact ? -1 : document()->characterCount() - 1;
    const Span span = spanAt(block, point.y() - top(block));
    const QTextLayout* layout = span.layout;
    const QPointF local = point - QPointF(margin(), top(block)) - layout->position();
    int offset = 0;
    bool onText = false;
    for (int i = 0; i < layout->lineCount(); ++i) {
        const QTextLine line = layout->lineAt(i);
        const QRectF rect = line.naturalTextRect();
        if (rect.top() > local.y()) {
            offset = std::min(offset, line.textStart());
        } else if (rect.bottom() <= local.y()) {
            offset = std::max(offset, line.textStart() + line.textLength());
        } else {
            onText = rect.left() <= local.x() && rect.right() >= local.x();
            offset = line.xToCursor(local.x(), exact ? QTextLine::CursorOnCharacter
                                                     : QTextLine::CursorBetweenCharacters);
            break;
        }
    }
    if (exact && !onText) return -1;
    return block.position() + span.offset + offset;
}

void NotesLayout::draw(QPainter* painter, const PaintContext& context) {
    // What is laid out here is in view, or the paragraph the view starts in.
    const QScopedValueRollback drawing(drawing_, true);
    const QRectF clip = context.clip.isValid() ? context.clip : QRectF(QPointF(), documentSize());
    const qint64 laidOut = laidOut_;
    for (QTextBlock block = blockAt(clip.top()); block.isValid(); block = block.next()) {
        // A paragraph's place depends only on those above it.
        const qreal y = top(block);
        if (y > clip.bottom()) break;
        if (!isLaidOut(block)) layOut(block);
        drawBlock(painter, context, block, QPointF(margin(), y));
    }
    if (laidOut_ != laidOut) sizeMayHaveChanged();
}

void NotesLayout::drawBlock(QPainter* painter, const PaintContext& context, const QTextBlock& block,
                            const QPointF& offset) const {
    const QTextBlockFormat format = block.blockFormat();
    const QBrush background = format.background();
    if (background != Qt::NoBrush)
        painter->fillRect(
            QRectF(offset, QSizeF(std::max<qreal>(0, availableWidth()), heights::of(block))),
            background);

    QList<QTextLayout::FormatRange> selections;
    const int start = block.position();
    const int length = block.length();
    const QTextCharFormat* bulletSelection = nullptr;
    for (const Selection& range : context.selections) {
        const int from = range.cursor.selectionStart() - start;
        const int to = range.cursor.selectionEnd() - start;
        if (from < length && to > 0 && to > from) {
            selections.append({from, to - from, range.format});
        } else if (!range.cursor.hasSelection() &&
                   range.format.hasProperty(QTextFormat::FullWidthSelection) &&
                   block.contains(range.cursor.position())) {
            const int at = range.cursor.position() - start;
            const Span span = spanFor(block, at);
            const QTextLine line = span.layout->lineForTextPosition(at - span.offset);
            QTextLayout::FormatRange whole{span.offset + line.textStart(), line.textLength(),
                                           range.format};
            if (whole.start + whole.length == length - 1) ++whole.length;
            selections.append(whole);
        }
        if (from < 0 && to >= 1) bulletSelection = &range.format;
    }

    if (block.textList()) drawBullet(painter, context, block, offset, bulletSelection);

    const QPen pen = painter->pen();
    painter->setPen(context.palette.color(QPalette::Text));
    const QRectF clip = context.clip.isValid() ? context.clip : QRectF();
    const int caret = context.cursorPosition;
    const int cursorWidth = property("cursorWidth").toInt();
    if (const Pieces* pieces = isPieced(block) ? piecesOf(block) : nullptr) {
        for (const Piece& piece : pieces->list) {
            const QRectF area(offset + piece.layout->position(), QSizeF(Everywhere, piece.height));
            if (clip.isValid() && !area.intersects(clip)) continue;
            const bool last = &piece == &pieces->list.back();
            QList<QTextLayout::FormatRange> own;
            for (const QTextLayout::FormatRange& range : selections) {
                const int from = std::max(range.start, piece.start);
                const int to = std::min(range.start + range.length, last ? length : piece.end);
                if (to > from) own.append({from - piece.start, to - from, range.format});
            }
            piece.layout->draw(painter, offset, own, clip);
            const int at = caret - start;
            if (at >= piece.start && (at < piece.end || (last && at == piece.end)))
                piece.layout->drawCursor(painter, offset, at - piece.start, cursorWidth);
        }
        painter->setPen(pen);
        return;
    }
    const QTextLayout* layout = block.layout();
    layout->draw(painter, offset, selections, clip);
    if ((caret >= start && caret < start + length) ||
        (caret < -1 && !layout->preeditAreaText().isEmpty())) {
        const int at = caret < -1 ? layout->preeditAreaPosition() - (caret + 2) : caret - start;
        layout->drawCursor(painter, offset, at, cursorWidth);
    }
    painter->setPen(pen);
}

void NotesLayout::drawBullet(QPainter* painter, const PaintContext& context,
                             const QTextBlock& block, const QPointF& offset,
                             const QTextCharFormat* selection) const {
    const QTextList* list = block.textList();
    const QTextLayout* layout = spanFor(block, 0).layout;
    if (layout->lineCount() == 0) return;
    const QTextCharFormat charFormat = QTextCursor(block).charFormat();
    const QFontMetrics metrics(charFormat.font());
    const int style = list->format().style();
    const QTextLine line = layout->lineAt(0);
    const bool rightToLeft = block.textDirection() == Qt::RightToLeft;
    QPointF at =
        offset.toPoint() + (layout->position() + line.naturalTextRect().topLeft()).toPoint();
    if (rightToLeft) at.rx() += line.naturalTextRect().width();

    QString text;
    QSizeF size;
    switch (style) {
    case QTextListFormat::ListDisc:
    case QTextListFormat::ListCircle:
    case QTextListFormat::ListSquare:
        size = QSizeF(metrics.lineSpacing() / 3, metrics.lineSpacing() / 3);
        break;
    case QTextListFormat::ListStyleUndefined:
        return;
    default:
        text = list->itemText(block);
        size = QSizeF(metrics.horizontalAdvance(text), metrics.height());
        break;
    }
    QRectF box(at, size);
    const qreal space = metrics.horizontalAdvance(QLatin1Char(' '));
    box.translate(rightToLeft ? space : -space - size.width(),
                  metrics.height() / 2 - size.height() / 2);

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    if (selection) {
        painter->setPen(QPen(selection->foreground(), 0));
        painter->fillRect(box, selection->background());
    } else {
        QBrush foreground = charFormat.foreground();
        if (foreground == Qt::NoBrush) foreground = context.palette.text();
        painter->setPen(QPen(foreground, 0));
    }
    const QBrush brush = context.palette.brush(QPalette::Text);
    switch (style) {
    case QTextListFormat::ListDisc:
        painter->setBrush(brush);
        painter->setPen(Qt::NoPen);
        painter->drawEllipse(box);
        break;
    case QTextListFormat::ListCircle:
        painter->setPen(QPen(brush, 0));
        painter->drawEllipse(box.translated(0.5, 0.5));
        break;
    case QTextListFormat::ListSquare:
        painter->fillRect(box, brush);
        break;
    default:
        painter->setFont(charFormat.font());
        painter->drawText(box, Qt::AlignLeft | Qt::AlignVCenter, text);
        break;
    }
    painter->restore();
}

NotesLayout* useNotesLayout(QTextDocument& document) {
    auto* layout = new NotesLayout(&document);
    document.setDocumentLayout(layout);
    return layout;
}

#include "noteslayout.moc"
