/*
 * Reads and writes files meant for the user alone, refusing anything at the name that is not a
 * regular file, a symbolic link included. A read lstats the name, opens it with O_NOFOLLOW and
 * fstats the descriptor, so a link or special file put there between the steps is still caught. A
 * write first makes the folder chain 0700 and narrows an existing file's mode to 0600, then hands
 * the bytes to saveFile with mode 0600. The local helpers build the failure values that both paths
 * return.
 */
#include "common/privatefile.h"

#include "common/filename.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The result carries no bytes, a default identity and truncated false; only the state and the
// reason differ.
FileContents notRead(FileRead state, const QString& reason) {
    return {state, {}, {}, reason};
}

// A folder gets the system's text for EISDIR; a FIFO, device or socket gets NotRegularReason.
FileContents notRegular(const struct stat& status) {
    return notRead(FileRead::NotRegular,
                   S_ISDIR(status.st_mode) ? systemReason(EISDIR) : NotRegularReason);
}

// Every refusal made here is reported as a Create failure, before saveFile has run.
SaveResult refused(const QString& reason) {
    return {SaveFailure{SaveFailure::Create, reason}, {}, false};
}

// The descriptor of the regular file at path itself, never of one a link leads to; -1 with
// errno (ELOOP for a link) when there is none.
int openOwn(const QByteArray& path, int flags) {
    return ::open(path.constData(), flags | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW);
}

} // namespace

QString stateFolder() {
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    // Example: XDG_STATE_HOME set to "state" is relative, so the result is the home folder plus
    // "/.local/state/zarvel".
    if (state.isEmpty() || QDir::isRelativePath(state))
        state = QDir::homePath() + QStringLiteral("/.local/state");
    return state + QStringLiteral("/zarvel");
}

std::optional<QString> makePrivateFolder(const QString& folder) {
    const QFileInfo info(folder);
    // isDir follows links, so a link to an existing folder also counts as present, and its mode is
    // left as it is.
    if (info.isDir()) return std::nullopt;
    // Anything else at the name, a link that leads nowhere included, ends the chain with ENOTDIR.
    if (info.exists() || info.isSymLink()) return systemReason(ENOTDIR);
    // Recursing upward first makes parents before the child; at the root, absolutePath is the root
    // itself, which isDir reports present.
    if (const std::optional<QString> above = makePrivateFolder(info.absolutePath())) return above;
    // EEXIST is accepted, as when the folder appeared between the check above and this mkdir.
    if (::mkdir(fileNameBytes(folder).constData(), 0700) != 0 && errno != EEXIST)
        return systemReason(errno);
    return std::nullopt;
}

FileContents readPrivateFile(const QString& path, qint64 limit) {
    const QByteArray name = fileNameBytes(path);
    // Asking first keeps device nodes and FIFOs from being opened at all; asking the opened
    // file again closes the gap between the two.
    struct stat status;
    if (::lstat(name.constData(), &status) != 0)
        return notRead(errno == ENOENT ? FileRead::Missing : FileRead::CannotOpen,
                       systemReason(errno));
    // lstat does not follow links, so a link at the name fails this test and is refused.
    if (!S_ISREG(status.st_mode)) return notRegular(status);
    const int fd = openOwn(name, O_RDONLY);
    if (fd < 0) {
        // ELOOP comes from O_NOFOLLOW when a link was put at the name after the lstat.
        if (errno == ELOOP) return notRead(FileRead::NotRegular, NotRegularReason);
        return notRead(errno == ENOENT ? FileRead::Missing : FileRead::CannotOpen,
                       systemReason(errno));
    }
    QFile file;
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) ||
        !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        // errno is kept before close can change it.
        const int error = errno;
        ::close(fd);
        // When fstat failed, status still holds the regular lstat result, so this reports
        // CannotOpen with that error.
        return S_ISREG(status.st_mode) ? notRead(FileRead::CannotOpen, systemReason(error))
                                       : notRegular(status);
    }
    // A negative limit reads the whole file; with a limit of 1048576 and a size of 2000000, only
    // 1048576 bytes are read and truncated is true.
    const bool truncated = limit >= 0 && status.st_size > limit;
    QByteArray bytes = truncated ? file.read(limit) : file.readAll();
    if (file.error() != QFileDevice::NoError)
        return notRead(FileRead::ReadError, systemReason(EIO));
    return {FileRead::Read, std::move(bytes), identityFrom(status), {}, truncated};
}

SaveResult savePrivateFile(const QString& path, const QByteArray& bytes) {
    // The folder comes first so that a failure there leaves the file untouched.
    if (const std::optional<QString> reason = makePrivateFolder(QFileInfo(path).absolutePath()))
        return refused(*reason);
    const QByteArray name = fileNameBytes(path);
    struct stat status;
    if (::lstat(name.constData(), &status) == 0) {
        if (S_ISDIR(status.st_mode)) return refused(systemReason(EISDIR));
        if (!S_ISREG(status.st_mode)) return refused(NotRegularReason);
        // The file that replaces this one takes its mode.
        if ((status.st_mode & 07777) != 0600) {
            // The chmod goes through a descriptor opened without following links, so a link
            // swapped in after the lstat fails with ELOOP instead of changing its target.
            const int fd = openOwn(name, O_RDONLY);
            if (fd < 0) return refused(errno == ELOOP ? NotRegularReason : systemReason(errno));
            const int error = ::fchmod(fd, 0600) == 0 ? 0 : errno;
            ::close(fd);
            if (error) return refused(systemReason(error));
        }
    } else if (errno != ENOENT) {
        return refused(systemReason(errno));
    }
    return saveFile(path, bytes, 0600);
}
