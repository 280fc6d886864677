#pragma once

#include <QByteArray>
#include <QString>

// The program reads and replaces only regular files. A FIFO would block a read forever, a
// device such as /dev/zero never ends, and an atomic write (a new file renamed over the old
// one) would replace a device node or a FIFO by a plain file.

enum class FileRead {
    Read,       // bytes holds the whole file
    Missing,    // nothing by that name (a link that leads nowhere included)
    NotRegular, // a folder, FIFO, device or socket, also behind links: not opened for reading
    CannotOpen, // there, but it could not be opened (no permission, ...)
    ReadError   // opened, but reading it failed
};

struct FileContents {
    FileRead state = FileRead::Missing;
    QByteArray bytes;
};

// Reads the whole file when it is a regular file, following links. The open never blocks.
FileContents readRegularFile(const QString& path);

// Whether an atomic write may put a file at path: nothing is there yet, or a regular file is,
// also behind links (the write then replaces the link's target and keeps the link).
bool replaceableByWrite(const QString& path);
