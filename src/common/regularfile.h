#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

struct stat;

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

// Which file a path led to and what it held then, to tell later whether another program has
// changed it: another file put in its place, or other bytes written into it.
struct FileIdentity {
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modifiedNs = 0;
    friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

struct FileContents {
    FileRead state = FileRead::Missing;
    QByteArray bytes;
    FileIdentity identity;  // of the file read, when state is Read
    QString reason;         // why it was not read, as the system says ("Permission denied")
    bool truncated = false; // only the first bytes of a longer file were read
};

// The system's text for an errno value, in English like every other message of the program,
// whatever the locale says.
QString systemReason(int error);

// The reason given where something other than a regular file stands (a FIFO, a device).
inline const QString NotRegularReason = QStringLiteral("Not a regular file");

// Reads the whole file when it is a regular file, following links, or its first limit bytes
// when it is longer (then truncated is set). The open never blocks.
FileContents readRegularFile(const QString& path, qint64 limit = -1);

FileIdentity identityFrom(const struct stat& status);

// The regular file at path now, following links; nothing when there is none (or something else
// is there) or it cannot be looked at.
std::optional<FileIdentity> identityOf(const QString& path);
