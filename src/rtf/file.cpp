#include "rtf/rtf.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rtf {

ReadResult loadDocument(const QString& path, QTextDocument& doc) {
    const Error cannotOpen(QStringLiteral("Cannot open file ") + path);
    // Only a regular file is read: a FIFO would block the program and a device may never end.
    // Opening without blocking and asking the opened file closes the gap between a check and
    // the open.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) throw cannotOpen;
    struct stat status;
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        throw cannotOpen;
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        throw cannotOpen;
    }
    const QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError) throw Error(QStringLiteral("Failed to Load Stream"));
    return readRtf(data, doc);
}

void saveDocument(const QString& path, const QTextDocument& doc) {
    // A save replaces only a regular file (or creates one); a folder, a FIFO or a device such as
    // /dev/null, also behind a link, is never replaced by a file.
    const QFileInfo target(path);
    if (target.exists() && !target.isFile())
        throw Error(QStringLiteral("Cannot create file ") + path);
    const QByteArray data = writeRtf(doc);
    // QSaveFile writes beside the target and renames over it only on commit: a failed save
    // leaves the old file as it was. Its destructor removes the temporary file.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) throw Error(QStringLiteral("Cannot create file ") + path);
    if (file.write(data) != data.size() || !file.commit())
        throw Error(QStringLiteral("Failed to Save Stream"));
}

} // namespace rtf
