#include "rtf/rtf.h"

#include "common/regularfile.h"
#include "rtf/builder.h"

#include <QSaveFile>

#include <limits>

namespace rtf {

ReadResult loadDocument(const QString& path, QTextDocument& doc) {
    DocumentLoad load(path, doc);
    load.step(std::numeric_limits<std::size_t>::max());
    return load.result();
}

DocumentLoad::DocumentLoad(const QString& path, QTextDocument& doc) {
    FileContents file = readRegularFile(path);
    if (file.state == FileRead::ReadError) throw Error(QStringLiteral("Failed to Load Stream"));
    if (file.state != FileRead::Read) throw Error(QStringLiteral("Cannot open file ") + path);
    detail::ParsedDocument parsed = detail::parse(file.bytes, result_);
    file.bytes = {};
    builder_ = std::make_unique<detail::Builder>(std::move(parsed), doc);
}

DocumentLoad::~DocumentLoad() = default;

bool DocumentLoad::step(std::size_t paragraphs) {
    return builder_->step(paragraphs);
}

bool DocumentLoad::done() const {
    return builder_->done();
}

double DocumentLoad::progress() const {
    return builder_->progress();
}

void saveDocument(const QString& path, const QTextDocument& doc) {
    // A save replaces only a regular file (or creates one); a folder, a FIFO or a device such as
    // /dev/null, also behind a link, is never replaced by a file.
    if (!replaceableByWrite(path)) throw Error(QStringLiteral("Cannot create file ") + path);
    const QByteArray data = writeRtf(doc);
    // QSaveFile writes beside the target and renames over it only on commit: a failed save
    // leaves the old file as it was. Its destructor removes the temporary file.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) throw Error(QStringLiteral("Cannot create file ") + path);
    if (file.write(data) != data.size() || !file.commit())
        throw Error(QStringLiteral("Failed to Save Stream"));
}

} // namespace rtf
