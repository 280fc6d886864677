#include "scratchpad/recovery.h"

#include "common/filename.h"
#include "common/filesave.h"
#include "rtf/incremental.h"
#include "scratchpad/document.h"
#include "scratchpad/notesedit.h"
#include "widgets/dialogs.h"
#include "widgets/guard.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QRandomGenerator>
#include <QTextDocument>
#include <QTimer>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace recovery {

namespace {

const QString CopySuffix = QStringLiteral(".rtf");
const QString RecordSuffix = QStringLiteral(".json");
const QString LockSuffix = QStringLiteral(".lock");

// A lock is another program's for as long as that program runs, however old the file.
std::unique_ptr<QLockFile> lockFile(const QString& stem) {
    auto lock = std::make_unique<QLockFile>(stem + LockSuffix);
    lock->setStaleLockTime(0);
    return lock;
}

} // namespace

QString defaultFolder() {
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    // The XDG base directory rules ignore a relative path.
    if (state.isEmpty() || QDir::isRelativePath(state))
        state = QDir::homePath() + QStringLiteral("/.local/state");
    return state + QStringLiteral("/zarvel/recovery");
}

QByteArray recordText(const Record& record) {
    QJsonObject json{
        {QStringLiteral("documentName"), storedFileName(record.documentName)},
        {QStringLiteral("startFolder"), record.startFolder},
        {QStringLiteral("changed"), record.changed.toUTC().toString(Qt::ISODateWithMs)},
    };
    if (record.file) {
        json.insert(QStringLiteral("file"),
                    QJsonObject{
                        {QStringLiteral("device"), QString::number(record.file->device)},
                        {QStringLiteral("inode"), QString::number(record.file->inode)},
                        {QStringLiteral("size"), QString::number(record.file->size)},
                        {QStringLiteral("modifiedNs"), QString::number(record.file->modifiedNs)},
                    });
    }
    return QJsonDocument(json).toJson();
}

std::optional<Record> parseRecord(const QByteArray& text) {
    const QJsonDocument document = QJsonDocument::fromJson(text);
    if (!document.isObject()) return std::nullopt;
    const QJsonObject json = document.object();
    Record record;
    record.documentName = fileNameFromStored(json.value(QStringLiteral("documentName")).toString());
    record.startFolder = json.value(QStringLiteral("startFolder")).toString();
    record.changed =
        QDateTime::fromString(json.value(QStringLiteral("changed")).toString(), Qt::ISODateWithMs);
    if (record.documentName.isEmpty() || !record.changed.isValid()) return std::nullopt;
    const QJsonValue file = json.value(QStringLiteral("file"));
    if (file.isObject()) {
        const QJsonObject f = file.toObject();
        bool ok[4] = {};
        FileIdentity identity;
        identity.device = f.value(QStringLiteral("device")).toString().toULongLong(&ok[0]);
        identity.inode = f.value(QStringLiteral("inode")).toString().toULongLong(&ok[1]);
        identity.size = f.value(QStringLiteral("size")).toString().toLongLong(&ok[2]);
        identity.modifiedNs = f.value(QStringLiteral("modifiedNs")).toString().toLongLong(&ok[3]);
        if (ok[0] && ok[1] && ok[2] && ok[3]) record.file = identity;
    }
    return record;
}

Orphan::Orphan(QString stem, Record record, std::unique_ptr<QLockFile> lock)
    : stem_(std::move(stem)), record_(std::move(record)), lock_(std::move(lock)) {}
Orphan::~Orphan() = default;
Orphan::Orphan(Orphan&&) noexcept = default;
Orphan& Orphan::operator=(Orphan&&) noexcept = default;

QString Orphan::copyPath() const {
    return stem_ + CopySuffix;
}

void Orphan::remove() {
    // The record first: a copy without one is still offered, a record alone is nothing.
    QFile::remove(stem_ + RecordSuffix);
    QFile::remove(stem_ + CopySuffix);
}

std::optional<Orphan> newestOrphan(const QString& folder) {
    const QDir dir(folder);
    struct Candidate {
        QString stem;
        Record record;
    };
    std::vector<Candidate> found;
    for (const QFileInfo& copy :
         dir.entryInfoList({QLatin1Char('*') + CopySuffix}, QDir::Files | QDir::Hidden)) {
        const QString stem = copy.absolutePath() + QLatin1Char('/') + copy.completeBaseName();
        Record record{
            ScratchpadDocument::DefaultDocumentName, {}, copy.lastModified(), std::nullopt};
        const FileContents text = readRegularFile(stem + RecordSuffix);
        if (text.state == FileRead::Read)
            if (const std::optional<Record> read = parseRecord(text.bytes)) record = *read;
        found.push_back({stem, record});
    }
    std::sort(found.begin(), found.end(), [](const Candidate& a, const Candidate& b) {
        return a.record.changed > b.record.changed;
    });
    for (Candidate& candidate : found) {
        std::unique_ptr<QLockFile> lock = lockFile(candidate.stem);
        // Taken only when no running program holds it: a lock left by a program that is gone
        // is removed and taken.
        if (lock->tryLock(0))
            return Orphan(candidate.stem, std::move(candidate.record), std::move(lock));
    }
    return std::nullopt;
}

QString recoverQuestion(const Record& record) {
    return QStringLiteral("Unsaved notes from %1 (%2) were found. Recover them?")
        .arg(record.changed.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")),
             record.documentName);
}

} // namespace recovery

// What the writing thread is given and gives back.
struct RecoveryCopy::Job {
    QList<QByteArray> parts;
    QByteArray record;
    QString copyPath, recordPath;
    std::optional<QString> failure; // why the copy could not be written
};

namespace {

// A slice of the work on the event loop: short enough that a key typed meanwhile is not felt.
constexpr int SliceMs = 8;

// Makes the folder and those above it that are missing, for the owner only.
std::optional<QString> makeFolder(const QString& folder) {
    const QFileInfo info(folder);
    if (info.isDir()) return std::nullopt;
    if (info.exists() || info.isSymLink()) return systemReason(ENOTDIR);
    if (const std::optional<QString> above = makeFolder(info.absolutePath())) return above;
    if (::mkdir(QFile::encodeName(folder).constData(), 0700) != 0 && errno != EEXIST)
        return systemReason(errno);
    return std::nullopt;
}

} // namespace

RecoveryCopy::RecoveryCopy(const NotesEdit& editor, Dialogs& dialogs, QString folder,
                           Describe describe, QObject* parent)
    : QObject(parent), editor_(editor), dialogs_(dialogs), folder_(std::move(folder)),
      describe_(std::move(describe)), quiet_(new QTimer(this)), longest_(new QTimer(this)),
      slicer_(new QTimer(this)) {
    stem_ = folder_ + QStringLiteral("/notes-%1-%2")
                          .arg(QCoreApplication::applicationPid())
                          .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
    quiet_->setSingleShot(true);
    quiet_->setInterval(QuietMs);
    longest_->setSingleShot(true);
    longest_->setInterval(LongestMs);
    slicer_->setInterval(0);
    for (QTimer* timer : {quiet_, longest_})
        connect(timer, &QTimer::timeout, this, guard(dialogs_, [this] { startWrite(); }));
    connect(slicer_, &QTimer::timeout, this, guard(dialogs_, [this] { slice(); }));
    connect(&editor_, &NotesEdit::notesReplaced, this, [this] { notesReplaced(); });
    connect(&editor_, &NotesEdit::loadProgressed, this, [this] {
        if (editor_.isLoading() || editor_.isPasting()) return;
        // The program is ending: the copy is written before the event loop runs again.
        if (std::exchange(endAfterPaste_, false)) {
            guarded(dialogs_, [this] { writeNow(); });
            return;
        }
        // A note changed while it loaded or took a paste gets its copy once it is whole.
        if (needsCopy()) contentsChange(0, 0, 0);
    });
    notesReplaced();
}

RecoveryCopy::~RecoveryCopy() {
    // The window is going: a failure of the last write is no question for anybody.
    ending_ = true;
    waitForWrite();
    // Unsaved notes keep their copy: the program ends without them having been saved.
    if (!needsCopy()) removeFiles();
}

QString RecoveryCopy::copyPath() const {
    return stem_ + recovery::CopySuffix;
}

bool RecoveryCopy::writing() const {
    return slicer_->isActive() || job_ != nullptr;
}

void RecoveryCopy::notesReplaced() {
    disconnect(contents_);
    disconnect(modification_);
    const QTextDocument* notes = &editor_.notes();
    contents_ = connect(notes, &QTextDocument::contentsChange, this,
                        [this](int p, int r, int a) { contentsChange(p, r, a); });
    modification_ = connect(notes, &QTextDocument::modificationChanged, this,
                            [this](bool modified) { modificationChanged(modified); });
    writer_.reset();
    slicer_->stop();
    discarded_ = false;
    pending_ = false;
    if (needsCopy())
        contentsChange(0, 0, 0);
    else
        removeFiles();
}

bool RecoveryCopy::needsCopy() const {
    return !discarded_ && editor_.notes().isModified();
}

void RecoveryCopy::contentsChange(int position, int removed, int added) {
    if (editor_.isLoading()) {
        // The paragraphs a load adds are no change of the user's; the writer starts afresh
        // once the note is whole.
        writer_.reset();
        return;
    }
    if (writer_) writer_->contentsChange(position, removed, added);
    // Told before the modified flag is set: the flag is looked at when the copy is written.
    discarded_ = false;
    pending_ = true;
    quiet_->start();
    if (!longest_->isActive()) longest_->start();
}

void RecoveryCopy::modificationChanged(bool modified) {
    if (modified) return;
    // Saved, or undone back to the file: the copy has nothing the file lacks.
    pending_ = false;
    quiet_->stop();
    longest_->stop();
    slicer_->stop();
    writer_.reset();
    removeFiles();
}

void RecoveryCopy::startWrite() {
    quiet_->stop();
    longest_->stop();
    // Started again once the note is whole.
    if (!pending_ || editor_.isLoading() || editor_.isPasting()) return;
    if (!needsCopy()) {
        pending_ = false;
        return;
    }
    if (!slicer_->isActive()) slicer_->start();
}

void RecoveryCopy::slice() {
    // One write at a time; changes made meanwhile go into the next.
    if (thread_.joinable()) return;
    // Begun before a paste: the writer follows the paste's changes, and the write starts again
    // once it has ended.
    if (editor_.isPasting()) return slicer_->stop();
    if (!writer_) writer_ = std::make_unique<rtf::IncrementalWriter>(editor_.notes());
    if (!writer_->writeSome(QDeadlineTimer(SliceMs))) return;
    slicer_->stop();
    launch();
}

void RecoveryCopy::launch() {
    if (!lock()) return;
    recovery::Record record = describe_();
    job_ = std::make_unique<Job>();
    job_->parts = writer_->parts();
    job_->record = recovery::recordText(record);
    job_->copyPath = copyPath();
    job_->recordPath = stem_ + recovery::RecordSuffix;
    pending_ = false;
    thread_ = std::thread([this, job = job_.get()] {
        try {
            // The copy before its record: a copy without a record is still offered.
            SaveResult saved = saveFile(job->copyPath, rtf::joined(job->parts), 0600);
            if (!saved.failure) saved = saveFile(job->recordPath, job->record, 0600);
            if (saved.failure) job->failure = saved.failure->reason;
        } catch (const std::bad_alloc&) {
            job->failure = systemReason(ENOMEM);
        }
        job->parts.clear();
        // Runs on the event loop's thread; the object waits for this thread before it goes.
        QMetaObject::invokeMethod(
            this, [this] { guarded(dialogs_, [this] { finishWrite(); }); }, Qt::QueuedConnection);
    });
}

void RecoveryCopy::waitForWrite() {
    if (thread_.joinable()) thread_.join();
    finishWrite();
}

void RecoveryCopy::finishWrite() {
    if (!job_) return;
    if (thread_.joinable()) thread_.join();
    const std::unique_ptr<Job> job = std::move(job_);
    if (job->failure) return failed(*job->failure);
    written_ = true;
    reported_ = false;
    // Saved or given up while the copy was being written.
    if (!needsCopy()) removeFiles();
}

bool RecoveryCopy::writeNow() {
    // Nobody is there to answer an error report: it goes to the standard error.
    ending_ = true;
    waitForWrite();
    slicer_->stop();
    quiet_->stop();
    longest_->stop();
    if (!needsCopy()) return true;
    if (editor_.isLoading()) return !pending_;
    if (editor_.isPasting()) {
        // Asked from the events that a paste lets run between its steps (a signal that ends
        // the program): the notes hold part of the paste, and a copy of them would be notes the
        // user never had. The paste runs to its end before control goes back to the event loop,
        // and so before the program can leave it; at that end (loadProgressed) the copy is
        // written whole, at once: the notes are safe before the program can end, and a session
        // that ends need not wait for them.
        endAfterPaste_ = true;
        return true;
    }
    if (!pending_ && written_) return true;
    if (!writer_) writer_ = std::make_unique<rtf::IncrementalWriter>(editor_.notes());
    writer_->writeSome(QDeadlineTimer(QDeadlineTimer::Forever));
    launch();
    waitForWrite();
    return written_ && !pending_;
}

void RecoveryCopy::discard() {
    discarded_ = true;
    pending_ = false;
    quiet_->stop();
    longest_->stop();
    slicer_->stop();
    writer_.reset();
    if (!job_) removeFiles();
}

void RecoveryCopy::adopt(recovery::Orphan&& orphan) {
    waitForWrite();
    removeFiles();
    stem_ = orphan.stem_;
    lock_ = std::move(orphan.lock_);
    written_ = true;
}

void RecoveryCopy::removeFiles() {
    if (job_) return;
    if (written_) {
        QFile::remove(stem_ + recovery::RecordSuffix);
        QFile::remove(stem_ + recovery::CopySuffix);
        written_ = false;
    }
    lock_.reset();
}

bool RecoveryCopy::lock() {
    if (lock_) return true;
    if (const std::optional<QString> reason = makeFolder(folder_)) {
        failed(*reason);
        return false;
    }
    std::unique_ptr<QLockFile> lock = recovery::lockFile(stem_);
    if (!lock->tryLock(0)) {
        failed(lock->error() == QLockFile::PermissionError ? systemReason(EACCES)
                                                           : systemReason(EEXIST));
        return false;
    }
    // Made as any new file; it says only which program holds it, yet it is nobody else's.
    QFile::setPermissions(stem_ + recovery::LockSuffix, QFile::ReadOwner | QFile::WriteOwner);
    lock_ = std::move(lock);
    return true;
}

void RecoveryCopy::failed(const QString& reason) {
    pending_ = true;
    // Tried again later, also when nothing more is typed.
    longest_->start();
    const QString message = QStringLiteral("Cannot keep a recovery copy of the notes in %1: %2")
                                .arg(QDir::toNativeSeparators(folder_), reason);
    if (ending_) return qWarning("%s", qUtf8Printable(message));
    if (reported_) return;
    reported_ = true;
    dialogs_.errorReport(message);
}
