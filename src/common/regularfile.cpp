/*
 * Reads regular files, following links at the name, up to an optional size cap and reports why a
 * file was not read. It stats the path before opening so that special files are never opened, then
 * fstats the descriptor and hands it to QFile for the read. The stat fields of the opened file
 * give the FileIdentity that identityOf also gives for a path. systemReason supplies the English
 * reason text each failure carries.
 */
#include "common/regularfile.h"

#include "common/filename.h"
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

enum class Kind { Missing, Regular, Other, Unknown };

// stat follows links, so a link to a regular file is Regular and a link that leads nowhere is
// Missing.
Kind kindOf(const QByteArray& path, struct stat& status) {
    if (::stat(path.constData(), &status) != 0)
        return errno == ENOENT ? Kind::Missing : Kind::Unknown;
    return S_ISREG(status.st_mode) ? Kind::Regular : Kind::Other;
}

FileContents notRead(FileRead state, int error) {
    return {state, {}, {}, systemReason(error)};
}

FileContents notRegular(const struct stat& status) {
    if (S_ISDIR(status.st_mode)) return notRead(FileRead::NotRegular, EISDIR);
    return {FileRead::NotRegular, {}, {}, NotRegularReason};
}

} // namespace

FileContents readRegularFile(const QString& path, qint64 limit) {
    const QByteArray name = fileNameBytes(path);
    // Asking first keeps device nodes from being opened at all; asking the opened file again
    // closes the gap between the two.
    struct stat status;
    switch (kindOf(name, status)) {
    case Kind::Missing:
        return notRead(FileRead::Missing, ENOENT);
    case Kind::Other:
        return notRegular(status);
    case Kind::Regular:
    // Unknown (stat failed other than with ENOENT) still tries the open, whose errno then becomes
    // the reported reason.
    case Kind::Unknown:
        break;
    }
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    // ENOENT here means the file went away after the stat.
    if (fd < 0) return notRead(errno == ENOENT ? FileRead::Missing : FileRead::CannotOpen, errno);
    if (::fstat(fd, &status) != 0) {
        const int error = errno;
        ::close(fd);
        return notRead(FileRead::CannotOpen, error);
    }
    // Checked again on the descriptor, since something else may have been put at the name after
    // the stat.
    if (!S_ISREG(status.st_mode)) {
        ::close(fd);
        return notRegular(status);
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return notRead(FileRead::CannotOpen, EBADF);
    }
    // A negative limit reads everything; with limit 100 and a file of 150 bytes, only 100 are read
    // and truncated is set.
    const bool truncated = limit >= 0 && status.st_size > limit;
    QByteArray bytes = truncated ? file.read(limit) : file.readAll();
    // QFile keeps the system's reason only as translated text; a regular file that opens and
    // then cannot be read has almost always met an I/O error.
    if (file.error() != QFileDevice::NoError) return notRead(FileRead::ReadError, EIO);
    return {FileRead::Read, std::move(bytes), identityFrom(status), {}, truncated};
}

QString systemReason(int error) {
    // strerrordesc_np gives the English text whatever the locale, and null for a number it does
    // not know, which becomes "Error " followed by the number.
    if (const char* text = ::strerrordesc_np(error)) return QString::fromLatin1(text);
    return QStringLiteral("Error %1").arg(error);
}

FileIdentity identityFrom(const struct stat& status) {
    // Modification time in nanoseconds since the epoch: 5 seconds and 250 nanoseconds give
    // 5000000250.
    return {status.st_dev, status.st_ino, status.st_size,
            qint64(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec};
}

std::optional<FileIdentity> identityOf(const QString& path) {
    struct stat status;
    // A failed stat and something other than a regular file both give nothing.
    if (::stat(fileNameBytes(path).constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    return identityFrom(status);
}
