// The Scratchpad's document file.
#include "zarvelf.h"

#include "rtf/rtf.h"

#include <QTextDocument>
#include <QTextEdit>

void TForm1::loadEditorDocument(const QString& path) {
    // Built detached and handed over whole: far faster than filling the shown document, and
    // a failed load leaves the editor as it was.
    auto* document = new QTextDocument(editor);
    document->setDefaultFont(editor->document()->defaultFont());
    try {
        rtf::loadDocument(path, *document);
    } catch (...) {
        delete document;
        throw;
    }
    editor->setDocument(document);
    document->setUndoRedoEnabled(true);
    editor->moveCursor(QTextCursor::Start);
    document->setModified(false);
}
