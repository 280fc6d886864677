#include "common/regularfile.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

enum class Kind { Missing, Regular, Other, Unknown };

Kind kindOf(const QByteArray& path) {
    struct stat status;
    if (::stat(path.constData(), &status) != 0)
        return errno == ENOENT ? Kind::Missing : Kind::Unknown;
    return S_ISREG(status.st_mode) ? Kind::Regular : Kind::Other;
}

} // namespace

FileContents readRegularFile(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    // Asking first keeps device nodes from being opened at all; asking the opened file again
    // closes the gap between the two.
    switch (kindOf(name)) {
    case Kind::Missing:
        return {FileRead::Missing, {}};
    case Kind::Other:
        return {FileRead::NotRegular, {}};
    case Kind::Regular:
    case Kind::Unknown:
        break;
    }
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return {errno == ENOENT ? FileRead::Missing : FileRead::CannotOpen, {}};
    struct stat status;
    if (::fstat(fd, &status) != 0) {
        ::close(fd);
        return {FileRead::CannotOpen, {}};
    }
    if (!S_ISREG(status.st_mode)) {
        ::close(fd);
        return {FileRead::NotRegular, {}};
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return {FileRead::CannotOpen, {}};
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) return {FileRead::ReadError, {}};
    return {FileRead::Read, std::move(bytes)};
}

bool replaceableByWrite(const QString& path) {
    const Kind kind = kindOf(QFile::encodeName(path));
    return kind == Kind::Missing || kind == Kind::Regular;
}
