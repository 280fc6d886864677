/*
 * Classifies an editor event as one that may change the notes or reach for their end. These are
 * key presses that are not pure movement, selection or copy, input-method events carrying text or
 * a replacement, drops and middle-button releases. Every other event type returns false.
 */
#include "scratchpad/wholenote.h"

#include <QEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>

#include <algorithm>
#include <iterator>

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
        // Modifier and lock keys pressed alone return false before the table is consulted, so
        // holding Shift or Ctrl to start a chord does not count.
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
            // A key counts when it matches none of the reading sequences. That includes printable
            // characters, Delete, Paste and the end-of-document moves, which the table leaves out.
            return std::none_of(std::begin(reading), std::end(reading),
                                [&](QKeySequence::StandardKey k) { return key.matches(k); });
        }
    }
    case QEvent::InputMethod: {
        const auto& input = static_cast<const QInputMethodEvent&>(event);
        // An input-method event that carries no commit, no preedit and a zero replacement length
        // does not count. One with only preedit text already does, before anything is committed.
        return !input.commitString().isEmpty() || !input.preeditString().isEmpty() ||
               input.replacementLength() != 0;
    }
    case QEvent::Drop:
        return true;
    case QEvent::MouseButtonRelease:
        // Only the middle button's release counts; releases of other buttons and every press fall
        // to false.
        return static_cast<const QMouseEvent&>(event).button() == Qt::MiddleButton;
    default:
        return false;
    }
}
