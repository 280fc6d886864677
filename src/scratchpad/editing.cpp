#include "scratchpad/editing.h"

#include "rtf/rtf.h"
#include "scratchpad/noteslayout.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>

#include <algorithm>
#include <cmath>
#include <iterator>

EditState editState(const QTextEdit& editor) {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return {
        .canPaste = data && data->hasText(),
        .hasSelection = editor.textCursor().hasSelection(),
        .canUndo = editor.document()->isUndoAvailable(),
    };
}

bool asksForWholeNote(const QEvent& event) {
    switch (event.type()) {
    case QEvent::KeyPress: {
        // The keys that only read: everything else the editor may take as an edit.
        static const QKeySequence::StandardKey reading[] = {
            QKeySequence::MoveToNextChar,
            QKeySequence::MoveToPreviousChar,
            QKeySequence::MoveToNextWord,
            QKeySequence::MoveToPreviousWord,
            QKeySequence::MoveToNextLine,
            QKeySequence::MoveToPreviousLine,
            QKeySequence::MoveToNextPage,
            QKeySequence::MoveToPreviousPage,
            QKeySequence::MoveToStartOfLine,
            QKeySequence::MoveToEndOfLine,
            QKeySequence::MoveToStartOfBlock,
            QKeySequence::MoveToEndOfBlock,
            QKeySequence::MoveToStartOfDocument,
            QKeySequence::SelectNextChar,
            QKeySequence::SelectPreviousChar,
            QKeySequence::SelectNextWord,
            QKeySequence::SelectPreviousWord,
            QKeySequence::SelectNextLine,
            QKeySequence::SelectPreviousLine,
            QKeySequence::SelectNextPage,
            QKeySequence::SelectPreviousPage,
            QKeySequence::SelectStartOfLine,
            QKeySequence::SelectEndOfLine,
            QKeySequence::SelectStartOfBlock,
            QKeySequence::SelectEndOfBlock,
            QKeySequence::SelectStartOfDocument,
            QKeySequence::Copy,
        };
        const auto& key = static_cast<const QKeyEvent&>(event);
        switch (key.key()) {
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Alt:
        case Qt::Key_AltGr:
        case Qt::Key_Meta:
        case Qt::Key_Super_L:
        case Qt::Key_Super_R:
        case Qt::Key_CapsLock:
        case Qt::Key_NumLock:
            return false;
        default:
            return std::none_of(std::begin(reading), std::end(reading),
                                [&](QKeySequence::StandardKey k) { return key.matches(k); });
        }
    }
    case QEvent::InputMethod: {
        const auto& input = static_cast<const QInputMethodEvent&>(event);
        return !input.commitString().isEmpty() || !input.preeditString().isEmpty() ||
               input.replacementLength() != 0;
    }
    case QEvent::Drop:
        return true;
    case QEvent::MouseButtonRelease:
        return static_cast<const QMouseEvent&>(event).button() == Qt::MiddleButton;
    default:
        return false;
    }
}

void deleteSelection(QTextEdit& editor) {
    editor.textCursor().removeSelectedText();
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
    for (qsizetype i = 0; i <= size; ++i) {
        if (i < size && !ends(data[i])) {
            if (i - lineStart < rtf::LongestParagraph) continue;
            // This line is too long: end a piece of it and go on after it.
            const qsizetype piece = rtf::paragraphBreak(data + lineStart, i - lineStart);
            if (out.isEmpty()) out.reserve(size + size / rtf::LongestParagraph + 1);
            out.append(data + copied, lineStart + piece - copied);
            out.append(u'\n');
            copied = lineStart = lineStart + piece;
            continue;
        }
        lineStart = i + 1;
    }
    if (copied == 0) return false;
    out.append(data + copied, size - copied);
    text = std::move(out);
    return true;
}

void NotesEdit::insertFromMimeData(const QMimeData* source) {
    // Rich text and Markdown take Qt's own way in; plain text is all the rest takes.
    const bool rich =
        source &&
        ((acceptRichText() &&
          (source->hasHtml() || source->hasFormat(QStringLiteral("application/x-qrichtext")))) ||
         source->formats().value(0) == QStringLiteral("text/markdown"));
    if (!source || rich || !source->hasText()) {
        QTextEdit::insertFromMimeData(source);
        return;
    }
    // The text is fetched once: from another program, each fetch is a transfer.
    QMimeData plain;
    QString text = source->text();
    breakLongLines(text);
    plain.setText(text);
    QTextEdit::insertFromMimeData(&plain);
}

NotesEdit::NotesEdit(QWidget* parent) : QTextEdit(parent) {
    // Qt's editor keeps its caret in view and repaints it where its paragraph's own layout puts
    // it; in a paragraph laid out in pieces that layout holds no lines, and the editor would
    // take the paragraph's top for the caret. Its request to be shown comes here instead.
    for (QObject* child : children()) {
        const QMetaObject* meta = child->metaObject();
        const int request = meta->indexOfSignal("visibilityRequest(QRectF)");
        const int update = meta->indexOfSignal("updateRequest(QRectF)");
        if (request < 0 || update < 0) continue;
        QObject::disconnect(child, meta->method(request), nullptr, QMetaMethod());
        const QMetaObject* own = metaObject();
        QObject::connect(child, meta->method(request), this,
                         own->method(own->indexOfSlot("makeVisible(QRectF)")));
        QObject::connect(child, meta->method(update), this,
                         own->method(own->indexOfSlot("repaintCaret()")));
        break;
    }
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
    if (inLongParagraph(textCursor().position()))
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
    QTextEdit::keyPressEvent(event);
}

bool NotesEdit::moveInLongParagraph(QKeyEvent* event) {
    NotesLayout* layout = notesLayout();
    if (!layout) return false;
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
