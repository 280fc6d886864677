#pragma once

#include "common/regularfile.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>
#include <sys/types.h>

// How a save failed. Create: the file could not be made or opened for writing (nothing was
// written). Write: its bytes could not all be put on the disk. reason is the system's, in
// English whatever the locale ("No space left on device").
struct SaveFailure {
    enum Step { Create, Write } step;
    QString reason;
};

struct SaveResult {
    std::optional<SaveFailure> failure;
    FileIdentity written; // the file as the save left it
    bool inPlace = false; // the bytes went into the file itself, not into a new file put there
};

// Makes the regular file at path hold exactly bytes, following links (a link stays a link and
// the file it leads to gets the bytes; one that leads nowhere leads to the file to create), and
// reports success only once every byte is on the disk. It goes one of two ways:
// - A new file in the same folder, written, synced and renamed over the old one, then the folder
//   synced. A failure at any step, or the program killed at any step, leaves the old file exactly
//   as it was and no new file behind. The new file takes the old one's mode, and its owner and
//   group as far as the process may give them (all of them as root). A new file gets newFileMode
//   less the umask.
// - In place, when the file has other hard links (a new file would leave them on the old bytes),
//   or when the folder refuses the new file but the file itself may be written: room for the new
//   length is taken first, then the bytes written from the start and synced, and only then the
//   file cut to its new length. A failure writes the old bytes back; only a crash in the middle
//   of the write can leave a mix of old and new.
// Anything but a regular file (a folder, FIFO, device or socket, also behind a link) is refused
// with nothing written.
// newFileMode 0600 makes a new file that only its owner may read. beforeInPlace, when given, is
// called just before the first byte is written in place, with the file still whole: the last
// moment to keep what it holds elsewhere. An exception from it ends the save there.
using BeforeInPlace = std::function<void()>;
[[nodiscard]] SaveResult saveFile(const QString& path, const QByteArray& bytes,
                                  unsigned newFileMode = 0666,
                                  const BeforeInPlace& beforeInPlace = {});

// The same for the file name (no "/") in the folder open as the descriptor folder, always the
// first way: a new file, made in that folder with exactly mode from its creation on, written,
// synced, renamed over name and the folder synced; a kill at any step leaves the old file whole.
// No link is followed: whatever has the name (a link, a FIFO, another's file) is replaced by the
// new file, and only a folder there is refused. For files that are the program's alone, in a
// folder of its own (the recovery copies).
[[nodiscard]] SaveResult saveFileAt(int folder, const QByteArray& name, const QByteArray& bytes,
                                    unsigned mode = 0600);

// The calls through which saves put bytes on the disk and make them last. Tests put in their own
// to make a disk that fills up or fails at a chosen byte, where no small file system can be
// mounted.
class SaveDisk {
public:
    virtual ~SaveDisk() = default;
    // As pwrite(2): the number of bytes written, or -1 with errno.
    virtual ssize_t write(int fd, const char* data, size_t size, off_t offset);
    // As fsync(2): 0, or -1 with errno.
    virtual int sync(int fd);
    // Takes room for the file's first length bytes without changing its size, as fallocate(2)
    // with FALLOC_FL_KEEP_SIZE: 0, or -1 with errno (EOPNOTSUPP where the file system cannot).
    virtual int reserve(int fd, off_t length);
};

// Makes every save go through disk while it lives.
class UseSaveDisk {
public:
    explicit UseSaveDisk(SaveDisk& disk);
    ~UseSaveDisk();
    UseSaveDisk(const UseSaveDisk&) = delete;
    UseSaveDisk& operator=(const UseSaveDisk&) = delete;

private:
    SaveDisk* previous_;
};
