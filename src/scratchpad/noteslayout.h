#pragma once

#include <QAbstractTextDocumentLayout>
#include <QBasicTimer>
#include <QFont>
#include <QPointer>
#include <QScrollBar>
#include <QTextBlock>

#include <vector>

class QAbstractScrollArea;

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
// backgroundLayoutBlocks paragraphs (past that, as they come into view), except paragraphs too
// long to lay out within a slice, which wait to be shown.
//
// It draws what the notes hold: paragraphs with their alignment, indents, margins and list
// bullets, character formats, selections and the caret. Tables and other frames, which only a
// paste can bring, show their cells' paragraphs one under another.
class NotesLayout : public QAbstractTextDocumentLayout {
    Q_OBJECT
public:
    static constexpr int backgroundLayoutBlocks = 200'000;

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
    // Keeps what the view of bar shows in place when paragraphs above it are laid out and
    // change height (the bar's value is the view's top in the document, as in QTextEdit).
    void followView(QScrollBar* bar);
    // Lays out the paragraph at position and those above it over height pixels: what a view
    // shows when it brings position into sight from below. A view that follows a caret asks
    // this before it looks where the caret is, so that what it then shows does not move as it
    // is drawn.
    void layOutAbove(int position, qreal height);
    // Whether the background layout has paragraphs left to lay out.
    bool layingOut() const { return background_.isActive(); }
    // Holds the background layout back while a load goes on appending: a note that ends up
    // too big for it would keep the layouts of what it laid out meanwhile, hundreds of bytes
    // a paragraph. Released, it lays out what is waiting.
    void holdBackgroundLayout(bool hold);

protected:
    void documentChanged(int from, int charsRemoved, int charsAdded) override;
    void timerEvent(QTimerEvent* event) override;

private:
    bool isLaidOut(const QTextBlock& block) const;
    struct Indents {
        qreal left = 0, right = 0, lineWidth = 0, textIndent = 0;
        bool rightToLeft = false;
    };
    Indents indents(const QTextBlock& block) const;
    void layOut(const QTextBlock& block) const;
    // Keeps what the text engine worked out for a very long paragraph just laid out, for the
    // last few of them.
    void keep(const QTextBlock& block) const;
    // Puts a laid-out paragraph's lines at their heights and sets its height.
    void place(QTextBlock& block) const;
    int estimate(const QTextBlock& block) const;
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
    void setHeight(QTextBlock& block, int units) const;
    void keepView();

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
    QSizeF reportedSize_;
    // Where the background layout goes on: a document position, as blocks come and go.
    int backgroundFrom_ = 0;
    bool held_ = false;
    QBasicTimer background_;
    QPointer<QScrollBar> view_;
    mutable qreal viewShift_ = 0;
    mutable bool shiftQueued_ = false;
    mutable bool sizeQueued_ = false;
    bool shifting_ = false;
    bool drawing_ = false;
    mutable std::vector<QTextBlock> kept_;
};

// Gives the document the notes' layout; with a view, one that keeps the view in place (see
// followView), and, for an editor, that lays out the place of its caret as it moves (see
// layOutAbove).
NotesLayout* useNotesLayout(QTextDocument& document, QAbstractScrollArea* view = nullptr);
