#include "rtf/rtf.h"

#include "common/filesave.h"
#include "rtf/builder.h"

#include <cerrno>
#include <limits>
#include <new>

namespace rtf {

ReadResult loadDocument(const QString& path, QTextDocument& doc) {
    DocumentLoad load(path, doc);
    load.step(std::numeric_limits<std::size_t>::max());
    return load.result();
}

namespace {

Error outOfMemory(const QString& path) {
    return Error(QStringLiteral("Not enough memory to open ") + path);
}

} // namespace

DocumentLoad::DocumentLoad(const QString& path, QTextDocument& doc) : path_(path) {
    try {
        FileContents file = readRegularFile(path);
        if (file.state == FileRead::ReadError) throw Error(QStringLiteral("Failed to Load Stream"));
        if (file.state != FileRead::Read) throw Error(QStringLiteral("Cannot open file ") + path);
        identity_ = file.identity;
        detail::ParsedDocument parsed = detail::parse(file.bytes, result_);
        file.bytes = {};
        builder_ = std::make_unique<detail::Builder>(std::move(parsed), doc);
    } catch (const std::bad_alloc&) {
        throw outOfMemory(path);
    }
}

DocumentLoad::~DocumentLoad() = default;

bool DocumentLoad::step(std::size_t paragraphs) {
    try {
        return builder_->step(paragraphs);
    } catch (const std::bad_alloc&) {
        throw outOfMemory(path_);
    }
}

bool DocumentLoad::done() const {
    return builder_->done();
}

double DocumentLoad::progress() const {
    return builder_->progress();
}

FileIdentity saveDocument(const QString& path, const QTextDocument& doc) {
    const auto streamFailure = [&path](const QString& reason) {
        return Error(QStringLiteral("Failed to Save Stream to %1: %2").arg(path, reason));
    };
    QByteArray data;
    try {
        data = writeRtf(doc);
    } catch (const std::bad_alloc&) {
        throw streamFailure(systemReason(ENOMEM));
    }
    const SaveResult saved = saveFile(path, data);
    if (!saved.failure) return saved.written;
    if (saved.failure->step == SaveFailure::Create)
        throw Error(QStringLiteral("Cannot create file %1: %2").arg(path, saved.failure->reason));
    throw streamFailure(saved.failure->reason);
}

} // namespace rtf
