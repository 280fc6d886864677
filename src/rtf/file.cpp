#include "rtf/rtf.h"

#include <QFile>
#include <QSaveFile>

namespace rtf {

ReadResult loadDocument(const QString& path, QTextDocument& doc) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw Error(QStringLiteral("Cannot open file ") + path);
    const QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError) throw Error(QStringLiteral("Failed to Load Stream"));
    return readRtf(data, doc);
}

void saveDocument(const QString& path, const QTextDocument& doc) {
    const QByteArray data = writeRtf(doc);
    // QSaveFile writes beside the target and renames over it only on commit: a failed save
    // leaves the old file as it was. Its destructor removes the temporary file.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) throw Error(QStringLiteral("Cannot create file ") + path);
    if (file.write(data) != data.size() || !file.commit())
        throw Error(QStringLiteral("Failed to Save Stream"));
}

} // namespace rtf
