#pragma once

#include "common/regularfile.h"

#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <thread>

class Dialogs;
class NotesEdit;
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
// started, when they last changed) and NAME.lock (held while the program runs, so a live owner
// is never taken for a dead one).
//
// Nothing there is trusted: the folder must be a real folder (no link) of the user's own that
// nobody else may enter, and every file in it is made, replaced, read and removed by its name
// relative to the open folder, never through a link at that name, each 0600 from its creation.
namespace recovery {

// $XDG_STATE_HOME/zarvel/recovery, or ~/.local/state/zarvel/recovery when the variable is not
// set, empty or a relative path (the XDG base directory rules ignore those).
QString defaultFolder();

// Why a folder is refused: a link, no folder, another user's, one that cannot be made private
// or cannot be made or entered at all.
QString notPrivateReason();

// The longest record that is read (a real one is under 300 bytes); a longer one is no record.
inline constexpr qint64 LongestRecord = 4096;

// The recovery folder, open: every file of it is named relative to fd().
class Folder {
public:
    Folder(QString path, int fd);
    ~Folder();
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;

    const QString& path() const { return path_; }
    int fd() const { return fd_; }
    // Whether other is the same folder (another opening of it).
    bool sameAs(const Folder& other) const;

private:
    QString path_;
    int fd_;
};

struct OpenedFolder {
    std::shared_ptr<const Folder> folder; // nothing when it could not be opened
    QString failure;                      // why: notPrivateReason() or the system's reason; empty
                                          // when the folder is not there and was not to be made
};

// Opens the folder at path as a private folder of the user's: a real folder (a link at its name
// is not followed), owned by the user, that nobody else may enter. A folder of the user's own
// that others may enter is made 0700; any other is refused (notPrivateReason()). create: a
// missing folder is made, with the folders above it that are missing, each 0700.
OpenedFolder openFolder(const QString& path, bool create);

// A program's hold on its files: NAME.lock in the folder, made with O_EXCL and never through a
// link, 0600, holding the program's number, name and machine as QLockFile writes them, and
// flock'ed for as long as the program holds it. A lock file that another program holds (flock),
// or whose program is still running (its number names a running program of that name on this
// machine), or that cannot be told (unreadable, another machine's), is never taken.
class Lock;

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
    Orphan(QString stem, Record record, std::unique_ptr<Lock> lock);
    ~Orphan();
    Orphan(Orphan&&) noexcept;
    Orphan& operator=(Orphan&&) noexcept;

    QString copyPath() const;
    // The record; without one (the program died between writing the copy and its record), or
    // with one that cannot be read, an untitled note changed when the copy was written.
    const Record& record() const { return record_; }
    // Deletes the copy and its record.
    void remove();

private:
    friend class ::RecoveryCopy;
    QString stem_; // the files' name without its suffix
    Record record_;
    std::unique_ptr<Lock> lock_;
};

// The newest copy in folder whose owner is not running, taken for this program; nothing when
// there is none. Copies that are older wait for later starts. Only regular files of the user's
// own count, in a folder that openFolder accepts (made private here if it needs to be); a record
// longer than LongestRecord is not read.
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
// cannot be written, or is not a private folder of the user's (recovery::openFolder), is
// reported once, until a copy is written again; the notes stay as they are and no copy is kept.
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
    // A save is about to write into the notes' file in place, where a crash in the middle of
    // the write leaves neither the old file nor the new one: the copy is brought up to date at
    // once, also of notes without changes, and kept until saveEnded().
    void keepForInPlaceSave();
    // The command that may have saved has ended: the notes without unsaved changes now need no
    // copy kept for an in-place save.
    void saveEnded();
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
    QString stem_; // the files' name without its suffix
    // Held while a copy of ours may be on disk; its folder is where our files are.
    std::unique_ptr<recovery::Lock> lock_;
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
    bool inPlaceSave_ = false;   // a save in place is under way (keepForInPlaceSave)

    std::thread thread_;
    struct Job;
    std::unique_ptr<Job> job_;
};
