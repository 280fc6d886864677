#include "scratchpad/document.h"

#include "rtf/rtf.h"
#include "scratchpad/noteslayout.h"
#include "widgets/dialogs.h"

#include <QPointer>
#include <QTextDocument>
#include <QTextEdit>

#include <memory>

ScratchpadDocument::ScratchpadDocument(QTextEdit& editor, Dialogs& dialogs, RememberName remember)
    : editor_(editor), dialogs_(dialogs), remember_(std::move(remember)) {}

bool ScratchpadDocument::isModified() const {
    return editor_.document()->isModified();
}

void ScratchpadDocument::load(const QString& path) {
    // Built detached and handed over whole: far faster than filling the shown document, and
    // a failed load leaves the editor as it was.
    auto document = std::make_unique<QTextDocument>(&editor_);
    document->setDefaultFont(editor_.document()->defaultFont());
    rtf::loadDocument(path, *document);
    useNotesLayout(*document, &editor_);
    // Laid out once, at the editor's width, when the editor first asks where the caret is.
    document->setPageSize(editor_.document()->pageSize());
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

bool ScratchpadDocument::open(const std::optional<QString>& chosen) {
    if (isModified()) {
        const int answer = askToSave();
        if (answer == Dialogs::IDCANCEL) return false;
        if (answer == Dialogs::IDYES && !save()) return false;
    }
    const std::optional<QString> path =
        chosen ? chosen : dialogs_.openFileName({QStringLiteral("Open"), Filter, lastOpened_, {}});
    if (!path) return false;
    lastOpened_ = *path;
    load(*path);
    return true;
}

bool ScratchpadDocument::save() {
    if (isUntitled()) return saveAs();
    write();
    return true;
}

bool ScratchpadDocument::saveAs() {
    const std::optional<QString> path =
        dialogs_.saveFileName({QStringLiteral("Save As"), Filter, DocumentName, Extension});
    if (!path) return false;
    DocumentName = *path;
    // Written under the chosen name even should it read "untitled.rtf": the user chose it.
    write();
    return true;
}

void ScratchpadDocument::write() {
    rtf::saveDocument(DocumentName, *editor_.document());
    editor_.document()->setModified(false);
    remember_(DocumentName);
    caption_ = CaptionPrefix + DocumentName;
}

void ScratchpadDocument::close() {
    if (!save()) return;
    editor_.clear();
    DocumentName = DefaultDocumentName;
    editor_.document()->setModified(false);
    caption_ = CaptionPrefix;
    remember_(QString());
}

bool ScratchpadDocument::closeQuery() {
    if (!isModified()) return true;
    switch (askToSave()) {
    case Dialogs::IDCANCEL:
        return false;
    case Dialogs::IDNO:
        return true;
    default:
        return save();
    }
}

int ScratchpadDocument::askToSave() const {
    return dialogs_.messageBox(QStringLiteral("Save changes to %1 ?").arg(DocumentName),
                               QStringLiteral("Confirmation"),
                               Dialogs::MB_YESNOCANCEL | Dialogs::MB_DEFBUTTON1);
}
