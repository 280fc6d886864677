/*
 * Saves the tape to its file on a worker thread and reads it back at start. changed sets pending_
 * and starts the timer. Each tick, startWrite copies the tape's file text into a Job and hands it
 * to a new thread, which saves it and queues finishWrite back on the event loop's thread.
 * finishWrite joins that thread, takes the Job and passes a failure to failed, which marks the
 * tape pending again. writeNow and the destructor join any write under way and write once more,
 * with ending_ sending errors to the standard error.
 */
#include "calculator/tapefile.h"

#include "calculator/tape.h"
#include "common/privatefile.h"
#include "widgets/dialogs.h"
#include "widgets/guard.h"
#include "widgets/timer.h"

#include <QCoreApplication>
#include <QDir>

#include <cerrno>
#include <new>
#include <utility>

QString tapeFilePath() {
    return stateFolder() + QStringLiteral("/tape.txt");
}

// What the writing thread is given and gives back.
struct TapeFile::Job {
    QString path;
    QByteArray bytes;
    std::optional<QString> failure;
};

TapeFile::TapeFile(const Tape& tape, Dialogs& dialogs, QString path, QObject* parent)
    : QObject(parent), tape_(tape), dialogs_(dialogs), path_(std::move(path)),
      timer_(new TTimer(this)) {
    timer_->setObjectName(QStringLiteral("tapetimer"));
    timer_->setInterval(WriteMs);
    timer_->setEnabled(false);
    // A tick always stops the timer first; changed or a busy write starts it again.
    timer_->OnTimer = [this](TTimer*) { startWrite(); };
}

TapeFile::~TapeFile() {
    writeNow();
}

TapeFile::Contents TapeFile::read() const {
    // At most MaxFileBytes are read; file.truncated marks a larger file.
    const FileContents file = readPrivateFile(path_, qint64(Tape::MaxFileBytes));
    switch (file.state) {
    case FileRead::Missing:
        // A missing file is no problem: the tape starts empty.
        return {};
    case FileRead::Read:
        break;
    case FileRead::NotRegular:
    case FileRead::CannotOpen:
    case FileRead::ReadError:
        return {{}, file.reason};
    }
    if (file.truncated)
        return {{},
                QCoreApplication::translate("TapeFile", "It holds more than %1 bytes")
                    .arg(Tape::MaxFileBytes)};
    std::optional<std::vector<std::string>> lines =
        Tape::parseFile({file.bytes.constData(), std::size_t(file.bytes.size())});
    if (!lines)
        return {{}, QCoreApplication::translate("TapeFile", "It is not a calculation tape")};
    return {std::move(*lines), std::nullopt};
}

QString TapeFile::ignoredMessage(const QString& problem) const {
    return tr("The calculation tape %1 was not read: %2. The tape starts empty")
        .arg(QDir::toNativeSeparators(path_), problem);
}

void TapeFile::changed() {
    pending_ = true;
    timer_->setEnabled(true);
}

void TapeFile::startWrite() {
    timer_->setEnabled(false);
    // A tick with no change to write only stops the timer.
    if (!pending_) return;
    // One write at a time: changes made meanwhile go into the next, at the next tick.
    if (job_) {
        timer_->setEnabled(true);
        return;
    }
    pending_ = false;
    job_ = std::make_unique<Job>();
    job_->path = path_;
    // The text is taken on this thread, so the writing thread never touches the tape while keys
    // change it.
    job_->bytes = QByteArray::fromStdString(tape_.fileText());
    // The thread gets the Job by raw pointer; job_ keeps it alive until finishWrite has joined the
    // thread.
    thread_ = std::thread([this, job = job_.get()] {
        try {
            const SaveResult saved = savePrivateFile(job->path, job->bytes);
            if (saved.failure) job->failure = saved.failure->reason;
        } catch (const std::bad_alloc&) {
            job->failure = systemReason(ENOMEM);
        }
        // Runs on the event loop's thread; the object waits for this thread before it goes.
        QMetaObject::invokeMethod(
            this, [this] { guarded(dialogs_, [this] { finishWrite(); }); }, Qt::QueuedConnection);
    });
}

void TapeFile::waitForWrite() {
    if (thread_.joinable()) thread_.join();
    finishWrite();
}

void TapeFile::finishWrite() {
    // When waitForWrite has already finished the write, the queued call that still arrives finds
    // no job and returns.
    if (!job_) return;
    if (thread_.joinable()) thread_.join();
    const std::unique_ptr<Job> job = std::move(job_);
    if (job->failure) return failed(*job->failure);
    // A success lets the next failure be reported again.
    reported_ = false;
}

bool TapeFile::writeNow() {
    // Nobody is there to answer an error report: it goes to the standard error.
    const bool ending = std::exchange(ending_, true);
    waitForWrite();
    // Changes made during the write just waited for, or a write that failed, still need one more
    // write.
    if (pending_) {
        startWrite();
        waitForWrite();
    }
    ending_ = ending;
    // pending_ stays true when that last write failed.
    return !pending_;
}

void TapeFile::failed(const QString& reason) {
    // Tried again with the next change, and as the program ends.
    pending_ = true;
    const QString message = tr("Cannot keep the calculation tape in %1: %2")
                                .arg(QDir::toNativeSeparators(path_), reason);
    if (ending_) return qWarning("%s", qUtf8Printable(message));
    // Only the first failure in a row opens a report.
    if (std::exchange(reported_, true)) return;
    dialogs_.errorReport(message);
}
