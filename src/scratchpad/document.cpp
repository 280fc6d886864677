#include "scratchpad/document.h"

#include "rtf/rtf.h"

#include <QPointer>
#include <QTextDocument>
#include <QTextEdit>

#include <memory>

void ScratchpadDocument::load(const QString& path) {
    // Built detached and handed over whole: far faster than filling the shown document, and
    // a failed load leaves the editor as it was.
    auto document = std::make_unique<QTextDocument>(&editor_);
    document->setDefaultFont(editor_.document()->defaultFont());
    rtf::loadDocument(path, *document);
    // The editor deletes only the document it made itself; the ones loaded here are its
    // children and would otherwise pile up, one per load.
    const QPointer<QTextDocument> previous = editor_.document();
    editor_.setDocument(document.release());
    if (previous && previous->parent() == &editor_) delete previous;
    editor_.document()->setUndoRedoEnabled(true);
    editor_.moveCursor(QTextCursor::Start);
    editor_.document()->setModified(false);
    DocumentName = path;
    caption_ = CaptionPrefix + DocumentName;
}
