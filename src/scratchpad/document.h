#pragma once

#include "common/regularfile.h"

#include <QCoreApplication>
#include <QString>

#include <functional>
#include <optional>

class Dialogs;
class NotesEdit;

// The Scratchpad's document: the file the editor's text belongs to, the caption that names it,
// and the File commands over it. Knows the editor, the window's dialogs and a way to remember
// the document for the next start, nothing else of the window; the window shows caption() on
// the editor's group box after every command.
//
// Commands that fail throw (rtf::Error, IniError) at the failing step: the steps after it do not
// run and what was done before stays done. No command loses the user's text to a cancelled
// dialog: a cancelled question or dialog stops the command with the document as it was.
class ScratchpadDocument {
    Q_DECLARE_TR_FUNCTIONS(ScratchpadDocument)
public:
    // Writes the name of the last saved document (empty after Close) for the next start.
    using RememberName = std::function<void(const QString& name)>;
    // Told when caption() changes between commands: as a load goes on and when it ends.
    using CaptionChanged = std::function<void()>;

    // The name that marks the document untitled, compared exactly.
    static inline const QString DefaultDocumentName = QStringLiteral("untitled.rtf");
    // The file dialogs' filters, in the user's language. Open reads any file, a file that is not
    // RTF as plain text, so it can offer them all; Save always writes RTF and keeps to filter().
    static QString filter();
    static QString openFilter();
    static inline const QString Extension = QStringLiteral("rtf");

    ScratchpadDocument(NotesEdit& editor, Dialogs& dialogs, RememberName remember,
                       CaptionChanged captionChanged = {});
    ~ScratchpadDocument();
    ScratchpadDocument(const ScratchpadDocument&) = delete;
    ScratchpadDocument& operator=(const ScratchpadDocument&) = delete;

    // The path of the document file: the target of Save, the name in the close question and
    // the title of a print job.
    QString DocumentName = DefaultDocumentName;

    bool isUntitled() const { return DocumentName == DefaultDocumentName; }
    bool isModified() const;
    // What the editor's group box shows: "Editor:", followed by the name once the document was
    // loaded or saved under it, and while a load goes on the share of the file in the editor:
    // "Editor:NAME (loading 37%)".
    QString caption() const;

    // Replaces the editor's document by the file at path: RTF, or plain text when the file is
    // not RTF; caret at the start, not modified, named path, caption naming it. On failure the
    // editor, the name and the caption stay as they were, so a later Save cannot write the old
    // text over the file that failed to load.
    //
    // A big file comes in a step at a time (NotesEdit::load); the caption tells how far.
    void load(const QString& path);
    // Shows the recovery copy at path as the notes named name, still to be saved: modified, and
    // Save writes them to name, after the question of Save when file (the file as it was when
    // the notes were last loaded or saved) is given and the file has been changed since.
    void recover(const QString& path, const QString& name, std::optional<FileIdentity> file);
    // The file DocumentName names as it was loaded or last saved here, if it was.
    std::optional<FileIdentity> fileIdentity() const;
    // Called when a save is about to write into the file itself (in place), the file still
    // whole: a crash in the middle of that write would leave neither the old file nor the new
    // one, so the notes must be kept elsewhere first (the recovery copy).
    void setBeforeInPlaceWrite(std::function<void()> keep) { beforeInPlace_ = std::move(keep); }

    // Open: with unsaved changes, the close question first (Yes saves, and a cancelled or failed
    // save stops Open); then the open dialog, starting on the file last chosen there; then
    // load. chosen, when given, is taken as the dialog's choice and no dialog is shown (a file
    // named on the command line). Returns whether a document was loaded.
    bool open(const std::optional<QString>& chosen = std::nullopt);
    // Save: Save As for an untitled document; else writes the whole document as RTF (also when
    // nothing changed), marks it clean, remembers its name and shows it in the caption. When
    // the file is no longer the one loaded or last saved here (another program wrote or replaced
    // it), first asks "NAME has been changed by another program. Overwrite it?": No cancels the
    // save as a cancelled Save As does. Returns false when the save was cancelled.
    bool save();
    // Save As: the save dialog proposes DocumentName; the chosen path becomes DocumentName (also
    // when the write then fails) and is saved, without the question of Save (the dialog asks
    // about a file that is there). Returns false when the dialog was cancelled.
    bool saveAs();
    // Close: Save, then an empty, clean, untitled editor and an empty remembered name. A
    // cancelled or failed Save stops Close with nothing cleared.
    void close();
    // Whether the window may close: yes without unsaved changes; else the question "Save
    // changes to NAME ?" decides: Cancel keeps the window, No lets it close, Yes saves first
    // (Save As when untitled) and a cancelled or failed save keeps the window.
    bool closeQuery();

private:
    // Asks the close question; returns the answer (Dialogs::IDYES, IDNO, IDCANCEL).
    int askToSave() const;
    // Asks whether to write over another program's change; returns IDYES or IDNO.
    int askToOverwrite() const;
    // Returns false when the question about another program's change was answered No.
    bool write(bool askIfChangedOnDisk);
    bool changedOnDisk() const;
    NotesEdit& editor_;
    Dialogs& dialogs_;
    RememberName remember_;
    CaptionChanged captionChanged_;
    std::function<void()> beforeInPlace_;
    QString captionName_; // the name the caption shows: empty until loaded or saved
    QString lastOpened_;  // where the open dialog starts
    // The file as it was loaded or last saved here, to tell another program's change.
    struct OnDisk {
        QString path;
        FileIdentity identity;
    };
    std::optional<OnDisk> onDisk_;
};
