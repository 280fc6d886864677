#include "scratchpad/notesedit.h"

#include "rtf/rtf.h"
#include "scratchpad/bignotes.h"
#include "scratchpad/noteslayout.h"
#include "scratchpad/paste.h"
#include "scratchpad/textcontrolhooks.h"
#include "scratchpad/wholenote.h"
#include "widgets/guard.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMimeData>
#include <QPointer>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <iterator>
#include <utility>

using bignotes::Batch;
using bignotes::FirstReadNs;
using bignotes::PaintNs;
using bignotes::QuietNs;
using bignotes::ShownAtOnce;
using bignotes::StepNs;

namespace {

// The notes' document. Qt's reads the files and folders that pasted or dropped HTML names for its
// images and style sheets: a paste would read any file of the user's, hang on a FIFO and fill
// the memory from a device. Here a resource comes only from the document itself (an image pasted
// as an image) or from a data: address inside the HTML.
class NotesDocument : public QTextDocument {
public:
    using QTextDocument::QTextDocument;

protected:
    QVariant loadResource(int type, const QUrl& name) override {
        if (name.scheme().compare(QLatin1String("data"), Qt::CaseInsensitive) != 0) return {};
        return QTextDocument::loadResource(type, name);
    }
};

std::chrono::steady_clock::time_point later(qint64 nanoseconds) {
    return std::chrono::steady_clock::now() + std::chrono::nanoseconds(nanoseconds);
}

} // namespace

NotesEdit::NotesEdit(QWidget* parent) : QTextEdit(parent), loadTimer_(new QTimer(this)) {
    setDocument(new NotesDocument(this));
    layOut(*document());
    // Whoever else moves the view (the caret made visible, a new note shown at its top) places
    // it by the heights as they are now: the changes still waiting are counted in already.
    // And the scroll bar at its bottom shows the end: the real one.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
        if (!shifting_) viewShift_ = 0;
        if (loading_ && value > 0 && value == verticalScrollBar()->maximum())
            guardedFor(this, [this] { finishLoading(); });
    });
    connect(loadTimer_, &QTimer::timeout, this,
            [this] { guardedFor(this, [this] { append(StepNs); }); });
    connect(this, &QTextEdit::cursorPositionChanged, this, &NotesEdit::caretMoved);
    // Qt's editor keeps its caret in view and repaints it where its paragraph's own layout puts
    // it; in a paragraph laid out in pieces that layout holds no lines, and the editor would
    // take the paragraph's top for the caret. Its request to be shown comes here instead.
    new TextControlHooks(
        *this, [this](const QRectF& rect) { makeVisible(rect); },
        [this](const QRectF&) { repaintCaret(); });
}

NotesEdit::~NotesEdit() = default;

FileIdentity NotesEdit::load(const QString& path, bool modified) {
    // Built detached and handed over: far faster than filling the shown document, and a failed
    // load leaves the notes as they were.
    std::unique_ptr<QTextDocument> notes = std::make_unique<NotesDocument>(this);
    notes->setDefaultFont(document()->defaultFont());
    auto loading = std::make_unique<rtf::DocumentLoad>(path, *notes);
    loading->step(ShownAtOnce, later(FirstReadNs));
    NotesLayout* layout = layOut(*notes);
    if (!loading->done()) layout->holdBackgroundLayout(true);
    // Laid out once, at the editor's width, when the editor first asks where the caret is.
    notes->setPageSize(document()->pageSize());
    endLoading();
    // The editor deletes only the document it made itself; the ones loaded here are its
    // children and would otherwise pile up, one per load.
    const QPointer<QTextDocument> previous = document();
    setDocument(notes.release());
    if (previous && previous->parent() == this) delete previous;
    moveCursor(QTextCursor::Start);
    // The view shows the top of the new note, wherever it was in the last one.
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    document()->setModified(modified);
    const FileIdentity read = loading->identity();
    if (!loading->done()) {
        loading_ = std::move(loading);
        changedWhileLoading_ = modified;
        toldPercent_ = loadedPercent();
        userEdits_ = connect(document(), &QTextDocument::contentsChange, loadTimer_, [this] {
            if (!appending_) changedWhileLoading_ = true;
        });
        loadTimer_->start(0);
    }
    emit notesReplaced();
    return read;
}

int NotesEdit::loadedPercent() const {
    return loading_ ? std::min(99, int(loading_->progress() * 100)) : 100;
}

void NotesEdit::tellProgress() {
    const int percent = loadedPercent();
    if (percent == toldPercent_) return;
    toldPercent_ = percent;
    emit loadProgressed();
}

void NotesEdit::finishLoading() {
    // Asked from within a step (the view told of the note's new size): the step goes on.
    if (appending_) return;
    QElapsedTimer clock;
    clock.start();
    while (loading_) {
        append(PaintNs);
        if (loading_ && clock.nsecsElapsed() > QuietNs) {
            // Long enough to be noticed: say how far it is and paint; keys and clicks wait.
            tellProgress();
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        }
    }
}

NotesEdit& NotesEdit::whole() {
    finishLoading();
    return *this;
}

void NotesEdit::append(qint64 nanoseconds) {
    // A step of the timer's may come while taking in the rest paints the window.
    if (!loading_ || appending_) return;
    appending_ = true;
    // Added after the end, the paragraphs would carry along a caret or a selection's end that
    // sits there; they stay where the user put them.
    const QTextCursor before = textCursor();
    const int anchor = before.anchor(), position = before.position();
    QElapsedTimer clock;
    clock.start();
    // Waiting for the parse ends the step too.
    const auto until = later(nanoseconds);
    bool done = false;
    try {
        do
            done = loading_->step(Batch, until);
        while (!done && clock.nsecsElapsed() < nanoseconds);
    } catch (...) {
        appending_ = false;
        abandonLoad();
        throw;
    }
    const QTextCursor after = textCursor();
    if (after.anchor() != anchor || after.position() != position) {
        QScrollBar* bar = verticalScrollBar();
        const int top = bar->value();
        QTextCursor back = after;
        back.setPosition(anchor);
        back.setPosition(position, QTextCursor::KeepAnchor);
        setTextCursor(back);
        bar->setValue(top);
    }
    appending_ = false;
    document()->setModified(changedWhileLoading_);
    if (done)
        endLoading();
    else
        tellProgress();
}

void NotesEdit::abandonLoad() {
    endLoading();
    document()->setModified(true);
    emit loadAbandoned();
}

void NotesEdit::endLoading() {
    if (!loading_) return;
    loadTimer_->stop();
    disconnect(userEdits_);
    loading_.reset();
    if (NotesLayout* layout = notesLayout()) layout->holdBackgroundLayout(false);
    tellProgress();
}

bool NotesEdit::event(QEvent* event) {
    if (loading_ && asksForWholeNote(*event)) guardedFor(this, [this] { finishLoading(); });
    return QTextEdit::event(event);
}

bool NotesEdit::viewportEvent(QEvent* event) {
    if (loading_ && asksForWholeNote(*event)) guardedFor(this, [this] { finishLoading(); });
    return QTextEdit::viewportEvent(event);
}

NotesLayout* NotesEdit::layOut(QTextDocument& notes) {
    // Asked for its layout, a document without one makes Qt's, which sets about laying out
    // everything: a layout is looked for among its children instead.
    auto* layout = notes.findChild<NotesLayout*>(QString(), Qt::FindDirectChildrenOnly);
    if (!layout || notes.documentLayout() != layout) layout = useNotesLayout(notes);
    connect(layout, &NotesLayout::paragraphResized, this, &NotesEdit::paragraphResized,
            Qt::UniqueConnection);
    connect(layout, &NotesLayout::heightsSettled, this, &NotesEdit::keepView, Qt::UniqueConnection);
    return layout;
}

void NotesEdit::setNotes(QTextDocument* notes) {
    layOut(*notes);
    setDocument(notes);
    emit notesReplaced();
}

void NotesEdit::paragraphResized(qreal bottom, qreal change) {
    if (sender() != document()->documentLayout()) return;
    // A paragraph above the view that grows or shrinks would move what the view shows. The
    // view's top counts the changes not yet followed.
    if (bottom > verticalScrollBar()->value() + viewShift_) return;
    viewShift_ += change;
    if (!shiftQueued_) {
        shiftQueued_ = true;
        QMetaObject::invokeMethod(this, &NotesEdit::keepView, Qt::QueuedConnection);
    }
}

void NotesEdit::keepView() {
    shiftQueued_ = false;
    const qreal shift = std::exchange(viewShift_, 0);
    if (shift == 0) return;
    shifting_ = true;
    verticalScrollBar()->setValue(verticalScrollBar()->value() + int(std::lround(shift)));
    shifting_ = false;
}

void NotesEdit::caretMoved() {
    NotesLayout* layout = notesLayout();
    if (!layout || pasting_) return;
    // The editor may have brought the caret into view before it told of the move, by estimated
    // heights: then it is brought there again by the real ones.
    const bool shown = viewport()->rect().intersects(caretRect());
    layout->layOutAbove(textCursor().position(), viewport()->height());
    if (shown) ensureCursorVisible();
}

void NotesEdit::insertFromMimeData(const QMimeData* source) {
    const QString markdownFormat = QStringLiteral("text/markdown");
    if (source && source->formats().value(0) == markdownFormat) {
        // Qt imports Markdown into a plain document of its own, which reads any file the HTML
        // in it names for a style sheet (<link rel="stylesheet" href="/dev/zero"/>): it comes
        // in here through a document that reads none, as the HTML it makes.
        NotesDocument imported;
        imported.setMarkdown(QString::fromUtf8(source->data(markdownFormat)));
        QMimeData html;
        html.setHtml(imported.toHtml());
        html.setText(imported.toPlainText());
        insertFromMimeData(&html);
        return;
    }
    // Rich text takes Qt's own way in; plain text is all the rest takes.
    const bool rich =
        source && acceptRichText() &&
        (source->hasHtml() || source->hasFormat(QStringLiteral("application/x-qrichtext")));
    // HTML nested too deep for Qt's import to finish in time comes in as its text.
    QString deepHtml;
    if (rich && source->hasHtml()) {
        QString html = source->html();
        if (htmlDepth(html, DeepestPastedHtml) > DeepestPastedHtml) deepHtml = std::move(html);
    }
    if (deepHtml.isNull() && (!source || rich || !source->hasText())) {
        QTextEdit::insertFromMimeData(source);
        return;
    }
    // The text is fetched once: from another program, each fetch is a transfer.
    QMimeData plain;
    QString text = deepHtml.isNull() || source->hasText() ? source->text() : htmlText(deepHtml);
    breakLongLines(text);
    if (text.size() > bignotes::PastedAtOnce) {
        pasteInSteps(text);
        return;
    }
    plain.setText(text);
    QTextEdit::insertFromMimeData(&plain);
}

void NotesEdit::pasteInSteps(const QString& text) {
    try {
        const QScopedValueRollback pasting(pasting_, true);
        const QScopedValueRollback percent(pastedPercent_, -1);
        QElapsedTimer clock, sincePaint;
        clock.start();
        sincePaint.start();
        // Each step's text is estimated and the caret is not brought into view at each: that
        // laid out every step's text, 3 s for a 20 MB line of mixed scripts.
        NotesLayout* layout = notesLayout();
        if (layout) layout->estimateEdits(true);
        const struct Laid {
            NotesLayout* layout;
            ~Laid() {
                if (layout) layout->estimateEdits(false);
            }
        } laid{layout};
        // Inserted as the editor inserts plain text, through a cursor of its own.
        QTextCursor block = textCursor();
        for (qsizetype at = 0; at < text.size();) {
            qsizetype end = std::min(text.size(), at + bignotes::PasteStep);
            // Each step goes on where the last ended; a line end of two characters or a
            // surrogate pair stays in one piece.
            if (end < text.size() &&
                ((text[end - 1] == u'\r' && text[end] == u'\n') || text[end - 1].isHighSurrogate()))
                ++end;
            {
                // One undo step in all, yet each step's block is closed before events run: while
                // a block is open the notes tell neither their layout nor anyone following their
                // changes (the recovery copy) of the text already in them.
                if (at == 0)
                    block.beginEditBlock();
                else
                    block.joinPreviousEditBlock();
                const struct End {
                    QTextCursor& cursor;
                    ~End() { cursor.endEditBlock(); }
                } endBlock{block};
                block.insertFragment(QTextDocumentFragment::fromPlainText(text.mid(at, end - at)));
            }
            at = end;
            if (at < text.size() && clock.nsecsElapsed() > QuietNs &&
                sincePaint.nsecsElapsed() > PaintNs) {
                // Long enough to be noticed: say how far it is and paint; keys and clicks wait,
                // timers run (and find isPasting()).
                pastedPercent_ = std::min<int>(99, int(at * 100 / text.size()));
                emit loadProgressed();
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
                sincePaint.restart();
            }
        }
        setTextCursor(block);
    } catch (...) {
        // Whoever waits for the paste's end (the recovery copy) is told of it all the same.
        emit loadProgressed();
        throw;
    }
    emit loadProgressed();
    caretMoved();
    ensureCursorVisible();
}

NotesLayout* NotesEdit::notesLayout() const {
    return qobject_cast<NotesLayout*>(document()->documentLayout());
}

bool NotesEdit::inLongParagraph(int position) const {
    const NotesLayout* layout = notesLayout();
    return layout && layout->isPiecedAt(position);
}

QRect NotesEdit::caretRect() const {
    const NotesLayout* layout = notesLayout();
    if (!layout) return cursorRect();
    return layout->caretRect(textCursor().position())
        .translated(-horizontalScrollBar()->value(), -verticalScrollBar()->value())
        .toAlignedRect();
}

void NotesEdit::makeVisible(const QRectF& rect) {
    if (pasting_) return;
    QRectF target = rect;
    const int caret = textCursor().position();
    if (inLongParagraph(caret)) target = notesLayout()->caretRect(caret).adjusted(-5, 0, 5, 0);
    QScrollBar* bar = verticalScrollBar();
    const int top = int(std::floor(target.top()));
    const int bottom = int(std::ceil(target.bottom()));
    if (top < bar->value())
        bar->setValue(top);
    else if (bottom > bar->value() + viewport()->height())
        bar->setValue(bottom - viewport()->height());
    QScrollBar* across = horizontalScrollBar();
    if (target.left() < across->value())
        across->setValue(int(target.left()));
    else if (target.right() > across->value() + viewport()->width())
        across->setValue(int(std::ceil(target.right())) - viewport()->width());
}

void NotesEdit::repaintCaret() {
    // A paste in steps shows the caret once it is all in.
    if (!pasting_ && inLongParagraph(textCursor().position()))
        viewport()->update(caretRect().adjusted(-2, -2, 2, 2));
}

QVariant NotesEdit::inputMethodQuery(Qt::InputMethodQuery query) const {
    if (query == Qt::ImCursorRectangle && inLongParagraph(textCursor().position()))
        return QRectF(caretRect().translated(viewport()->pos()));
    return QTextEdit::inputMethodQuery(query);
}

void NotesEdit::keyPressEvent(QKeyEvent* event) {
    if (moveInLongParagraph(event)) {
        event->accept();
        return;
    }
    // Qt tells of the caret's move in the middle of an undo or redo, before the formats are
    // back, so whoever shows the format at the caret must look again once it has ended. A key
    // with nothing to take back or make again tells nothing.
    const bool undoing = event->matches(QKeySequence::Undo) && document()->isUndoAvailable();
    const bool redoing = event->matches(QKeySequence::Redo) && document()->isRedoAvailable();
    QTextEdit::keyPressEvent(event);
    if (undoing || redoing) emit undoKeyHandled();
}

bool NotesEdit::moveInLongParagraph(QKeyEvent* event) {
    NotesLayout* layout = notesLayout();
    if (!layout) return false;
    // Typing goes its way at once: only these keys can move the caret or delete.
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Delete:
        break;
    default:
        return false;
    }
    QTextCursor cursor = textCursor();
    const int position = cursor.position();
    const QTextBlock block = cursor.block();
    if (event->matches(QKeySequence::Delete) && !cursor.hasSelection() &&
        inLongParagraph(position) && position < block.position() + block.length() - 1) {
        cursor.setPosition(layout->characterStep(position, 1), QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        return true;
    }
    enum Kind { Down, Up, PageDown, PageUp, LineStart, LineEnd, Next, Previous };
    static const struct {
        QKeySequence::StandardKey move, select;
        Kind kind;
    } keys[] = {
        {QKeySequence::MoveToNextLine, QKeySequence::SelectNextLine, Down},
        {QKeySequence::MoveToPreviousLine, QKeySequence::SelectPreviousLine, Up},
        {QKeySequence::MoveToNextPage, QKeySequence::SelectNextPage, PageDown},
        {QKeySequence::MoveToPreviousPage, QKeySequence::SelectPreviousPage, PageUp},
        {QKeySequence::MoveToStartOfLine, QKeySequence::SelectStartOfLine, LineStart},
        {QKeySequence::MoveToEndOfLine, QKeySequence::SelectEndOfLine, LineEnd},
        {QKeySequence::MoveToNextChar, QKeySequence::SelectNextChar, Next},
        {QKeySequence::MoveToPreviousChar, QKeySequence::SelectPreviousChar, Previous},
    };
    const auto key = std::find_if(std::begin(keys), std::end(keys), [&](const auto& k) {
        return event->matches(k.move) || event->matches(k.select);
    });
    if (key == std::end(keys)) return false;
    const bool select = event->matches(key->select);
    const bool vertical = key->kind <= PageUp;
    // The caret's paragraph, or for a move by lines the one it goes into.
    bool involved = inLongParagraph(position);
    if (vertical && !involved) {
        const QTextBlock next =
            key->kind == Down || key->kind == PageDown ? block.next() : block.previous();
        involved = next.isValid() && inLongParagraph(next.position());
    }
    if (!involved) return false;
    if (!vertical || movedTo_ != position) wantedX_ = layout->caretRect(position).x();
    int target = position;
    switch (key->kind) {
    case Down:
    case Up:
        target = layout->lineMove(position, key->kind == Down ? 1 : -1, wantedX_);
        break;
    case PageDown:
    case PageUp: {
        const int page = std::max(1, viewport()->height() - 10) * (key->kind == PageDown ? 1 : -1);
        const QRectF caret = layout->caretRect(position);
        target = layout->hitTest(QPointF(wantedX_, caret.center().y() + page), Qt::FuzzyHit);
        verticalScrollBar()->setValue(verticalScrollBar()->value() + page);
        break;
    }
    case LineStart:
    case LineEnd:
        target = layout->lineEdge(position, key->kind == LineEnd);
        break;
    case Next:
    case Previous:
        // A selection given up by a move goes to its end on that side.
        if (!select && cursor.hasSelection())
            target = key->kind == Next ? cursor.selectionEnd() : cursor.selectionStart();
        else
            target = layout->characterStep(position, key->kind == Next ? 1 : -1);
        break;
    }
    cursor.setPosition(std::max(0, target),
                       select ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor);
    setTextCursor(cursor);
    movedTo_ = vertical ? cursor.position() : -1;
    return true;
}
