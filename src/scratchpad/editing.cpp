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
