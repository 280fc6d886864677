#include "rtf/rtf.h"

#include "common/filesave.h"
#include "rtf/builder.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <limits>
#include <new>
#include <unistd.h>

namespace rtf {

ReadResult loadDocument(const QString& path, QTextDocument& doc) {
    DocumentLoad load(path, doc);
    load.step(std::numeric_limits<std::size_t>::max());
    return load.result();
}

namespace {

Error outOfMemory(const QString& path) {
    return Error(QCoreApplication::translate("rtf", "Not enough memory to open %1").arg(path));
}

// The least memory a note takes per byte of its file (window_bench: one paragraph of 200 MB of
// plain text peaks at 984 MB).
constexpr qint64 LeastCostPerByte = 5;

// The editor counts the notes' positions in an int. A file holds at most one character a byte,
// and the notes add a paragraph break per LongestParagraph characters: a longer file could hold
// more characters than the notes can count.
constexpr qint64 LargestText = std::numeric_limits<int>::max() - LongestParagraph;

std::atomic<qint64> largestSet = 0;

} // namespace

qint64 largestFile() {
    if (const qint64 set = largestSet) return set;
    const long pages = ::sysconf(_SC_PHYS_PAGES), pageSize = ::sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageSize <= 0) return LargestText;
    return std::min(qint64(pages) * pageSize / LeastCostPerByte, LargestText);
}

void setLargestFile(qint64 bytes) {
    largestSet = bytes;
}

DocumentLoad::DocumentLoad(const QString& path, QTextDocument& doc) : path_(path) {
    if (const std::optional<FileIdentity> file = identityOf(path);
        file && file->size > largestFile())
        throw Error(QCoreApplication::translate("rtf", "%1 is too large to open (%2)")
                        .arg(path, QLocale::c().formattedDataSize(file->size, 1,
                                                                  QLocale::DataSizeSIFormat)));
    try {
        FileContents file = readRegularFile(path);
        if (file.state == FileRead::ReadError)
            throw Error(QCoreApplication::translate("rtf", "Failed to Load Stream"));
        if (file.state != FileRead::Read)
            throw Error(QCoreApplication::translate("rtf", "Cannot open file %1").arg(path));
        identity_ = file.identity;
        result_.plainFallback = !detail::startsAsRtf(file.bytes);
        auto parse = std::make_unique<detail::Parse>(file.bytes, detail::Parse::On::Worker);
        // The parse holds the only copy, and lets it go when it is through.
        file.bytes = {};
        builder_ = std::make_unique<detail::Builder>(std::move(parse), doc);
    } catch (const std::bad_alloc&) {
        throw outOfMemory(path);
    }
}

DocumentLoad::~DocumentLoad() = default;

bool DocumentLoad::step(std::size_t paragraphs, std::chrono::steady_clock::time_point until) {
    try {
        return builder_->step(paragraphs, until);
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

FileIdentity saveDocument(const QString& path, const QTextDocument& doc,
                          const std::function<void()>& beforeInPlace) {
    const auto streamFailure = [&path](const QString& reason) {
        return Error(QCoreApplication::translate("rtf", "Failed to Save Stream to %1: %2")
                         .arg(path, reason));
    };
    QByteArray data;
    try {
        data = writeRtf(doc);
    } catch (const std::bad_alloc&) {
        throw streamFailure(systemReason(ENOMEM));
    }
    const SaveResult saved = saveFile(path, data, 0666, beforeInPlace);
    if (!saved.failure) return saved.written;
    if (saved.failure->step == SaveFailure::Create)
        throw Error(QCoreApplication::translate("rtf", "Cannot create file %1: %2")
                        .arg(path, saved.failure->reason));
    throw streamFailure(saved.failure->reason);
}

} // namespace rtf
