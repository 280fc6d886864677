/*
 * Gathers the clipboard, selection and undo state into one EditState for the menus, and deletes
 * the selection through a copy of the editor's cursor.
 */
#include "scratchpad/editing.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTextEdit>

EditState editState(const QTextEdit& editor) {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return {
        .canPaste = data && data->hasText(),
        .hasSelection = editor.textCursor().hasSelection(),
        .canUndo = editor.document()->isUndoAvailable(),
    };
}

void deleteSelection(QTextEdit& editor) {
    editor.textCursor().removeSelectedText();
}
