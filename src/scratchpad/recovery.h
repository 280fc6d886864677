#pragma once

#include "common/regularfile.h"

#include <QDateTime>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <thread>

class Dialogs;
class NotesEdit;
class QLockFile;
class QTimer;
class RecoveryCopy;
namespace rtf {
class IncrementalWriter;
}

// The recovery copy: while the notes hold changes that are not saved, a copy of them waits in
// the recovery folder, so that a program killed, crashed or ended with the session loses none
// of them; the next start offers it back.
//
// Each running program has its own files there, named alike: NAME.rtf (the notes, as the
// program writes RTF), NAME.json (the record: what the notes were called, where the program
// started, when they last changed) and NAME.lock (QLockFile, held while the program runs, so a
// live owner is never taken for a dead one).
namespace recovery {

// $XDG_STATE_HOME/zarvel/recovery, or ~/.local/state/zarvel/recovery without it.
QString defaultFolder();

struct Record {
    QString documentName;
    QString startFolder;
    QDateTime changed;
    // The file the notes were loaded from or last saved to, as it was then, so that Save can tell
    // whether another program has changed it since.
    std::optional<FileIdentity> file;
    friend bool operator==(const Record&, const Record&) = default;
};

QByteArray recordText(const Record& record);
// Nothing when text is no record.
std::optional<Record> parseRecord(const QByteArray& text);

// A copy whose program is no longer running, held for this one (its lock taken) while the
// object lives: no other start offers it meanwhile.
class Orphan {
public:
    Orphan(QString stem, Record record, std::unique_ptr<QLockFile> lock);
    ~Orphan();
    Orphan(Orphan&&) noexcept;
    Orphan& operator=(Orphan&&) noexcept;

    QString copyPath() const;
    // The record; without one (the program died between writing the copy and its record), an
    // untitled note changed when the copy was written.
    const Record& record() const { return record_; }
    // Deletes the copy and its record.
    void remove();

private:
    friend class ::RecoveryCopy;
    QString stem_;
    Record record_;
    std::unique_ptr<QLockFile> lock_;
};

// The newest copy in folder whose owner is not running, taken for this program; nothing when
// there is none. Copies that are older wait for later starts.
std::optional<Orphan> newestOrphan(const QString& folder);

// "Unsaved notes from TIME (NAME) were found. Recover them?"
QString recoverQuestion(const Record& record);

} // namespace recovery

// Keeps the notes' recovery copy up to date. The copy is written about two seconds after the
// last change, and at least every thirty seconds while changes go on; it is removed as soon as
// the notes are unmodified again, and when the program ends with no unsaved changes or with
// them given up (discard()). Notes that were never changed get no copy; a load or a paste in
// progress gets none until the note is whole.
//
// Writing does not stop the user: each paragraph's RTF is kept (rtf::IncrementalWriter) and made
// again, a slice at a time while the event loop is idle, only when it changed; the file is then
// put together and written, synced and renamed into place on a thread of its own. A folder that
// cannot be written is reported once, until a copy is written again; the notes stay as they are.
class RecoveryCopy : public QObject {
    Q_OBJECT
public:
    // What the record says of the notes, asked when a copy is written.
    using Describe = std::function<recovery::Record()>;

    // Reads the notes of editor, never changes them.
    RecoveryCopy(const NotesEdit& editor, Dialogs& dialogs, QString folder, Describe describe,
                 QObject* parent = nullptr);
    ~RecoveryCopy() override;

    const QString& folder() const { return folder_; }
    QString copyPath() const;
    // Whether the notes have changes that the copy on disk does not hold.
    bool pending() const { return pending_; }
    // Whether a copy of ours is on disk.
    bool hasCopy() const { return written_; }
    // Whether a write is under way: its slices on the event loop, or the file on its thread.
    bool writing() const;

    // What the timers do: starts bringing the copy up to date, if the notes need it.
    void startWrite();
    // Brings the copy up to date now and waits until it is on disk (the program is about to
    // end: a failure goes to the standard error, not to a dialog). Returns whether the notes
    // are safe: a copy holds them, or they need none. Asked while a paste goes on, it writes
    // the copy as soon as the paste has ended, before the event loop runs again, and returns
    // true: the program cannot end before that.
    bool writeNow();
    // Waits for a write in progress on its thread, and takes its result.
    void waitForWrite();
    // The user has let the changes go: the copy is removed and no other is written for them.
    void discard();
    // Carries on orphan's copy as this program's own (recovered notes): written over from now
    // on, and removed as any copy of ours is.
    void adopt(recovery::Orphan&& orphan);

    // How long after the last change, and how long at most while changes go on.
    static constexpr int QuietMs = 2000;
    static constexpr int LongestMs = 30000;

private:
    void notesReplaced();
    void contentsChange(int position, int removed, int added);
    void modificationChanged(bool modified);
    bool needsCopy() const;
    void slice();
    // Joins the parts and writes them (on the writing thread).
    void launch();
    void finishWrite();
    void removeFiles();
    bool lock();
    void failed(const QString& reason);

    const NotesEdit& editor_;
    Dialogs& dialogs_;
    QString folder_;
    Describe describe_;
    QString stem_;
    std::unique_ptr<QLockFile> lock_;
    std::unique_ptr<rtf::IncrementalWriter> writer_;
    QTimer* quiet_;
    QTimer* longest_;
    QTimer* slicer_;
    QMetaObject::Connection contents_, modification_;
    bool pending_ = false;
    bool written_ = false;
    bool discarded_ = false;
    bool reported_ = false;
    bool ending_ = false;
    bool endAfterPaste_ = false; // writeNow() was asked while a paste went on

    std::thread thread_;
    struct Job;
    std::unique_ptr<Job> job_;
};
