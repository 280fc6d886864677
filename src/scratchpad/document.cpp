/*
 * Carries out the Scratchpad's File commands over a NotesEdit. Open and recover end in a load,
 * while save, saveAs and close end in write, and each of these sets DocumentName, onDisk_ and
 * captionName_ together. onDisk_ keeps the path and FileIdentity last read or written here, and
 * changedOnDisk compares it with the file now on disk before Save writes. The editor's load
 * signals reach the window only through captionChanged_.
 */
#include "scratchpad/document.h"

#include "rtf/rtf.h"
#include "scratchpad/notesedit.h"
#include "widgets/dialogs.h"

#include <QTextDocument>

ScratchpadDocument::ScratchpadDocument(NotesEdit& editor, Dialogs& dialogs, RememberName remember,
                                       CaptionChanged captionChanged)
    : editor_(editor), dialogs_(dialogs), remember_(std::move(remember)),
      captionChanged_(std::move(captionChanged)) {
    // caption() reads loadedPercent() afresh each time, so telling the window is all a step of the
    // load needs.
    QObject::connect(&editor_, &NotesEdit::loadProgressed, &editor_, [this] {
        if (captionChanged_) captionChanged_();
    });
    // The editor holds only part of the file: untitled and changed, it is never saved over the
    // whole file, and closing asks about it.
    QObject::connect(&editor_, &NotesEdit::loadAbandoned, &editor_, [this] {
        DocumentName = DefaultDocumentName;
        captionName_.clear();
        // With no onDisk_, fileIdentity() gives nothing and changedOnDisk() is false.
        onDisk_.reset();
        if (captionChanged_) captionChanged_();
    });
}

ScratchpadDocument::~ScratchpadDocument() = default;

bool ScratchpadDocument::isModified() const {
    return editor_.document()->isModified();
}

QString ScratchpadDocument::filter() {
    return tr("Rich text files (*.rtf)");
}

QString ScratchpadDocument::openFilter() {
    return filter() + QStringLiteral(";;") + tr("All files (*)");
}

QString ScratchpadDocument::caption() const {
    const QString caption = tr("Editor:") + captionName_;
    // A paste's share is shown in place of a load's: with pastedPercent() at 40 the caption reads
    // "Editor:NAME (pasting 40%)", and a negative value means no paste.
    if (editor_.pastedPercent() >= 0)
        return caption + tr(" (pasting %1%)").arg(editor_.pastedPercent());
    if (!editor_.isLoading()) return caption;
    return caption + tr(" (loading %1%)").arg(editor_.loadedPercent());
}

void ScratchpadDocument::load(const QString& path) {
    // The editor loads first, so a throw from it leaves the name, onDisk_ and caption untouched.
    const FileIdentity read = editor_.load(path);
    DocumentName = path;
    onDisk_ = {path, read};
    captionName_ = DocumentName;
}

void ScratchpadDocument::recover(const QString& path, const QString& name,
                                 std::optional<FileIdentity> file) {
    editor_.load(path, true);
    DocumentName = name.isEmpty() ? DefaultDocumentName : name;
    onDisk_.reset();
    // The identity is kept under the notes' name, not the recovery copy's path, so Save compares
    // it with the named file.
    if (file) onDisk_ = {DocumentName, *file};
    captionName_ = isUntitled() ? QString() : DocumentName;
}

std::optional<FileIdentity> ScratchpadDocument::fileIdentity() const {
    // Example: loaded as a.rtf, then Save As b.rtf whose write threw: DocumentName is b.rtf but
    // onDisk_ still names a.rtf, so nothing is returned.
    if (!onDisk_ || onDisk_->path != DocumentName) return std::nullopt;
    return onDisk_->identity;
}

bool ScratchpadDocument::open(const std::optional<QString>& chosen) {
    if (isModified()) {
        const int answer = askToSave();
        if (answer == Dialogs::IDCANCEL) return false;
        if (answer == Dialogs::IDYES && !save()) return false;
    }
    const std::optional<QString> path =
        chosen ? chosen : dialogs_.openFileName({tr("Open"), openFilter(), lastOpened_, {}});
    if (!path) return false;
    // Kept before the load, so the dialog starts there next time even if the load throws.
    lastOpened_ = *path;
    load(*path);
    return true;
}

bool ScratchpadDocument::save() {
    if (isUntitled()) return saveAs();
    return write(true);
}

bool ScratchpadDocument::saveAs() {
    const std::optional<QString> path =
        dialogs_.saveFileName({tr("Save As"), filter(), DocumentName, Extension});
    if (!path) return false;
    DocumentName = *path;
    // Written under the chosen name even should it read "untitled.rtf": the user chose it. The
    // save dialog has already asked about a file that is there.
    return write(false);
}

bool ScratchpadDocument::write(bool askIfChangedOnDisk) {
    // The rest of a file still loading is taken in first; otherwise only its loaded part would be
    // written.
    editor_.finishLoading();
    // Only Save passes true; a No to the question returns false before anything is written.
    if (askIfChangedOnDisk && changedOnDisk() && askToOverwrite() != Dialogs::IDYES) return false;
    const FileIdentity written =
        rtf::saveDocument(DocumentName, *editor_.document(), beforeInPlace_);
    // Recorded after the write, so the next changedOnDisk() compares the file with what this save
    // wrote.
    onDisk_ = {DocumentName, written};
    editor_.document()->setModified(false);
    remember_(DocumentName);
    captionName_ = DocumentName;
    return true;
}

bool ScratchpadDocument::changedOnDisk() const {
    // A file that has gone is only written again: nothing of another program's is lost.
    if (!onDisk_ || onDisk_->path != DocumentName) return false;
    const std::optional<FileIdentity> now = identityOf(DocumentName);
    return now && *now != onDisk_->identity;
}

void ScratchpadDocument::close() {
    // Save runs even for clean notes: an untitled one still gets the Save As dialog, and a named
    // one is written again.
    if (!save()) return;
    editor_.clear();
    DocumentName = DefaultDocumentName;
    editor_.document()->setModified(false);
    captionName_.clear();
    remember_(QString());
}

bool ScratchpadDocument::closeQuery() {
    if (!isModified()) return true;
    switch (askToSave()) {
    case Dialogs::IDCANCEL:
        return false;
    case Dialogs::IDNO:
        return true;
    // Yes and any other answer save first.
    default:
        return save();
    }
}

int ScratchpadDocument::askToOverwrite() const {
    // No is the default: Yes loses what the other program wrote.
    return dialogs_.messageBox(
        tr("%1 has been changed by another program. Overwrite it?").arg(DocumentName),
        tr("Confirmation"), Dialogs::MB_YESNO | Dialogs::MB_ICONWARNING | Dialogs::MB_DEFBUTTON2);
}

int ScratchpadDocument::askToSave() const {
    return dialogs_.messageBox(tr("Save changes to %1 ?").arg(DocumentName), tr("Confirmation"),
                               Dialogs::MB_YESNOCANCEL | Dialogs::MB_DEFBUTTON1);
}
