#pragma once

#include <QAbstractTextDocumentLayout>
#include <QBasicTimer>
#include <QFont>
#include <QTextBlock>
#include <QTextOption>

#include <vector>

class QTextLayout;

// The layout of the notes in the Scratchpad's editor: paragraphs one under another, each laid
// out when it is shown or asked about, so that an edit costs the paragraphs it touched and not
// the ones after it, and a big note shows its first page without laying out the rest.
//
// Qt's own document layout keeps every paragraph's position and, after each edit, walks every
// paragraph that follows to move it (a key at the top of 10 MB: ~30 ms; of 300,000 empty
// paragraphs: ~270 ms). Here each paragraph's height is kept in the document's block map (the
// field QTextBlock::setLineCount writes), which sums heights in a tree: the paragraph at a
// height and the height above a paragraph are found in O(log n), and an edit updates one entry.
// A paragraph not laid out yet counts with a height estimated from its length until it is; the
// rest are laid out a slice at a time while the event loop is idle, for notes of up to
// bignotes::BackgroundParagraphs paragraphs (past that, as they come into view), except paragraphs
// too long or of too many runs to lay out within a slice, which wait to be shown.
//
// It draws what the notes hold: paragraphs with their alignment, indents, margins and list
// bullets, character formats, selections and the caret. Tables and other frames, which only a
// paste can bring, show their cells' paragraphs one under another.
class NotesLayout : public QAbstractTextDocumentLayout {
    Q_OBJECT
public:
    // A piece of a very long paragraph's lines (noteslayout.cpp).
    struct Piece;

    explicit NotesLayout(QTextDocument* document);

    void draw(QPainter* painter, const PaintContext& context) override;
    int hitTest(const QPointF& point, Qt::HitTestAccuracy accuracy) const override;
    int pageCount() const override;
    QSizeF documentSize() const override;
    QRectF frameBoundingRect(QTextFrame* frame) const override;
    QRectF blockBoundingRect(const QTextBlock& block) const override;

    // Lays out every paragraph still waiting; for tests and for the moments that need exact
    // heights everywhere.
    void layOutAll();
    // How many paragraphs have been laid out since the layout was made (a paragraph laid out
    // again counts again).
    qint64 blocksLaidOut() const { return laidOut_; }
    // How many pieces of paragraphs laid out in pieces have been laid out so far.
    qint64 piecesLaidOut() const { return piecesLaidOut_; }
    // Lays out the paragraph at position and those above it over height pixels: what a view
    // shows when it brings position into sight from below. A view that follows a caret asks
    // this before it looks where the caret is, so that what it then shows does not move as it
    // is drawn.
    void layOutAbove(int position, qreal height);
    // Where the caret at position is drawn, in the document.
    QRectF caretRect(int position) const;
    // The caret's moves by lines and along them, for a view whose caret is in or next to a very
    // long paragraph, whose lines only this layout knows: the place lines lines down (up when
    // negative) from position, nearest to x (in the document; the document's first or last
    // place past its first or last line); the start or end of position's line; the place of
    // the next or previous character (direction 1 or -1).
    int lineMove(int position, int lines, qreal x) const;
    int lineEdge(int position, bool end) const;
    int characterStep(int position, int direction) const;
    // The lines of a paragraph as laid out (laying it out if need be): where each starts in the
    // paragraph, how many characters it holds, and its rectangle in the document.
    struct Line {
        int start, length;
        QRectF rect;
    };
    std::vector<Line> lines(const QTextBlock& block) const;
    // Whether position is in a paragraph laid out in pieces.
    bool isPiecedAt(int position) const;
    // Whether the background layout has paragraphs left to lay out.
    bool layingOut() const { return background_.isActive(); }
    // Holds the background layout back while a load goes on appending: a note that ends up
    // too big for it would keep the layouts of what it laid out meanwhile, hundreds of bytes
    // a paragraph. Released, it lays out what is waiting.
    void holdBackgroundLayout(bool hold);
    // While on, every edit is estimated, as a big one is, and laid out when shown: a paste that
    // goes in in steps would otherwise lay out each step's text, all of it in the end.
    void estimateEdits(bool on) { estimating_ = on; }

signals:
    // A paragraph whose bottom was at bottom grew or shrank by change (not while drawing: what
    // a paint lays out is in view). A view above which it happened moves by change to keep
    // showing the same text, once the heights have settled.
    void paragraphResized(qreal bottom, qreal change);
    // An edit, or a slice of the background layout, has set the heights it changes.
    void heightsSettled();

protected:
    // Everything may have changed (Qt says so for a new width, font, margin or text option, and
    // whenever a view sets the page size), or an edit.
    void documentChanged(int from, int charsRemoved, int charsAdded) override;
    void timerEvent(QTimerEvent* event) override;

private:
    void layOutAgain();
    void layOutEdit(int from, int charsRemoved, int charsAdded);
    bool isLaidOut(const QTextBlock& block) const;
    struct Indents {
        qreal left = 0, right = 0, lineWidth = 0, textIndent = 0;
        bool rightToLeft = false;
    };
    Indents indents(const QTextBlock& block) const;
    void layOut(const QTextBlock& block) const;
    // A run of a paragraph's lines in one QTextLayout: the paragraph's own, or a piece of it
    // starting at offset.
    struct Span {
        const QTextLayout* layout;
        int offset;
    };
    Span spanFor(const QTextBlock& block, int at) const;
    Span spanAt(const QTextBlock& block, qreal y) const;
    int spanEnd(const QTextBlock& block, int offset) const;
    struct LinePlace {
        QTextBlock block;
        Span span;
        int index;
    };
    LinePlace lineOf(int position) const;
    bool stepLine(LinePlace& place, int direction) const;
    // The options of block's lines, or of a piece of them holding text.
    QTextOption textOption(const QTextBlock& block, QStringView text) const;
    // Lays out a very long paragraph in pieces: all of it, or after an edit of it (removed
    // characters at at replaced by added ones) what the edit touched. Returns whether it
    // followed the edit.
    bool layOutPieces(QTextBlock& block, int at, int removed, int added) const;
    void measure(const QTextBlock& block, Piece& piece, bool firstOfParagraph) const;
    qreal spaceAbove(const QTextBlock& block) const;
    // Puts the lines of layout, of block, under one another from y, which it moves on.
    void placeLines(const QTextBlock& block, QTextLayout& layout, bool firstOfParagraph,
                    qreal& y) const;
    // Puts a laid-out paragraph's lines at their heights and sets its height.
    void place(QTextBlock& block) const;
    qreal estimate(const QTextBlock& block) const;
    qreal top(const QTextBlock& block) const;
    QTextBlock blockAt(qreal y) const;
    qreal margin() const;
    qreal availableWidth() const;
    void measureDefaultFont();
    void startBackgroundLayout();
    void drawBlock(QPainter* painter, const PaintContext& context, const QTextBlock& block,
                   const QPointF& offset) const;
    void drawBullet(QPainter* painter, const PaintContext& context, const QTextBlock& block,
                    const QPointF& offset, const QTextCharFormat* selection) const;
    void reportSize();
    // After paragraphs were laid out outside an edit: tells the view the note's new size, at
    // once, or after the paint when drawing.
    void sizeMayHaveChanged() const;
    void setHeight(QTextBlock& block, qreal height) const;

    // What the lines of every paragraph depend on.
    struct Settings {
        qreal width = -2, margin = 0, indentWidth = 0, tabStop = 0;
        int wrap = 0, alignment = 0, flags = 0, direction = 0;
        QFont font;
        bool operator==(const Settings&) const = default;
    };
    Settings currentSettings() const;

    Settings settings_;
    // Blocks laid out with the current settings hold this number in their user state.
    int generation_ = 1;
    // Whether the block map holds this layout's heights yet.
    bool started_ = false;
    qreal lineHeight_ = 16;
    qreal charWidth_ = 7;
    mutable qint64 laidOut_ = 0;
    mutable qint64 piecesLaidOut_ = 0;
    QSizeF reportedSize_;
    // Where the background layout goes on: a document position, as blocks come and go.
    int backgroundFrom_ = 0;
    bool held_ = false;
    bool estimating_ = false;
    QBasicTimer background_;
    mutable bool sizeQueued_ = false;
    bool drawing_ = false;
};

// Gives the document the notes' layout.
NotesLayout* useNotesLayout(QTextDocument& document);
