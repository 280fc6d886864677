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
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QSysInfo>
#include <QTextDocument>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace recovery {

namespace {

const QString CopySuffix = QStringLiteral(".rtf");
const QString RecordSuffix = QStringLiteral(".json");
const QString LockSuffix = QStringLiteral(".lock");

// The longest lock file that is read; QLockFile's are under 200 bytes.
constexpr qint64 LongestLock = 4096;

QByteArray nameOf(const QString& stem, const QString& suffix) {
    return QFile::encodeName(stem + suffix);
}

class Fd {
public:
    explicit Fd(int fd = -1) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(Fd&& other) noexcept : fd_(other.release()) {}
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    int release() { return std::exchange(fd_, -1); }
    explicit operator bool() const { return fd_ >= 0; }

private:
    int fd_;
};

bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The regular file of the user's own that name is in folder, not following a link there.
std::optional<struct stat> ownFile(int folder, const QByteArray& name) {
    struct stat status;
    if (::fstatat(folder, name.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0) return {};
    if (!S_ISREG(status.st_mode) || status.st_uid != ::geteuid()) return {};
    return status;
}

// Opens the regular file of the user's own that name is in folder, never through a link and
// never anything else (a FIFO, a device): looked at first, and the open file checked to be it.
Fd openOwnFile(int folder, const QByteArray& name, int flags, struct stat* status) {
    const std::optional<struct stat> before = ownFile(folder, name);
    if (!before) return Fd();
    Fd fd(
        ::openat(folder, name.constData(), flags | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!fd || ::fstat(fd.get(), status) != 0 || !sameFile(*before, *status) ||
        !S_ISREG(status->st_mode))
        return Fd();
    return fd;
}

// At most limit bytes from the start of the open file; nothing when it holds more or cannot be
// read.
std::optional<QByteArray> readAtMost(int fd, qint64 limit) {
    QByteArray bytes(qsizetype(limit + 1), Qt::Uninitialized);
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t got = ::pread(fd, bytes.data() + done, size_t(bytes.size() - done), done);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return std::nullopt;
        if (got == 0) break;
        done += got;
    }
    if (done > limit) return std::nullopt;
    bytes.truncate(done);
    return bytes;
}

// The record beside a copy, read only when it is a regular file of the user's own no longer
// than LongestRecord.
std::optional<Record> readRecord(int folder, const QByteArray& name) {
    struct stat status;
    const Fd fd = openOwnFile(folder, name, O_RDONLY, &status);
    if (!fd || status.st_size > LongestRecord) return std::nullopt;
    const std::optional<QByteArray> text = readAtMost(fd.get(), LongestRecord);
    if (!text) return std::nullopt;
    return parseRecord(*text);
}

// Makes the folder and those above it that are missing, each 0700; 0 or the errno.
int makeFolders(const QByteArray& path, int depth = 0) {
    if (::mkdir(path.constData(), 0700) == 0 || errno == EEXIST) return 0;
    if (errno != ENOENT || depth > PATH_MAX / 2) return errno;
    const qsizetype slash = path.lastIndexOf('/', path.size() - 2);
    if (slash <= 0) return ENOENT;
    if (const int error = makeFolders(path.left(slash), depth + 1)) return error;
    if (::mkdir(path.constData(), 0700) == 0 || errno == EEXIST) return 0;
    return errno;
}

// The reason for a folder that could not be made or opened: what stands in its way, or a lack
// of permission, makes it no private folder of the user's; anything else (a full disk) is told
// as the system tells it.
QString folderFailure(int error) {
    switch (error) {
    case ELOOP:
    case ENOTDIR:
    case EACCES:
    case EPERM:
        return notPrivateReason();
    }
    return systemReason(error);
}

// What QLockFile writes on the program's line: the name of its executable file.
QByteArray executableName(qint64 pid) {
    char target[PATH_MAX];
    const QByteArray link = "/proc/" + QByteArray::number(pid) + "/exe";
    const ssize_t length = ::readlink(link.constData(), target, sizeof target);
    if (length <= 0 || length == sizeof target) return {};
    QByteArray name(target, length);
    // A program replaced on the disk since it started.
    if (name.endsWith(" (deleted)")) name.chop(10);
    return name.mid(name.lastIndexOf('/') + 1);
}

QByteArray lockText() {
    const qint64 pid = QCoreApplication::applicationPid();
    return QByteArray::number(pid) + '\n' + executableName(pid) + '\n' +
           QSysInfo::machineHostName().toUtf8() + '\n' + QSysInfo::machineUniqueId() + '\n' +
           QSysInfo::bootUniqueId() + '\n';
}

// Whether the program that wrote the lock text is gone: its number names no running program of
// its name on this machine since its start. A text that cannot be read, or another machine's,
// is taken for a live owner's.
bool ownerGone(const QByteArray& text) {
    const QList<QByteArray> lines = text.split('\n');
    bool ok = false;
    const qint64 pid = lines.value(0).toLongLong(&ok);
    if (!ok || pid <= 0 || pid > INT_MAX || lines.size() < 2) return false;
    const QByteArray app = lines.value(1), host = lines.value(2), machine = lines.value(3),
                     boot = lines.value(4);
    const QByteArray ourMachine = QSysInfo::machineUniqueId();
    const bool sameMachine = !machine.isEmpty() && machine == ourMachine;
    if (!machine.isEmpty() && !ourMachine.isEmpty() && machine != ourMachine) return false;
    if (!sameMachine && !host.isEmpty() && host != QSysInfo::machineHostName().toUtf8())
        return false;
    // The machine has started again since.
    const QByteArray ourBoot = QSysInfo::bootUniqueId();
    if (!boot.isEmpty() && !ourBoot.isEmpty() && boot != ourBoot) return true;
    if (::kill(pid_t(pid), 0) != 0 && errno == ESRCH) return true;
    // The number names a running program; another one than the lock's once it was reused.
    const QByteArray running = executableName(pid);
    if (running.isEmpty()) return false;
    return !app.isEmpty() && app.mid(app.lastIndexOf('/') + 1) != running;
}

// flock's hold, waiting a moment for another start that is looking at the lock.
bool holdFlock(int fd, bool wait) {
    for (int attempt = 0;; ++attempt) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return true;
        if (errno == EINTR) continue;
        if (errno != EWOULDBLOCK || !wait || attempt >= 200) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

int writeAllAt(int fd, const QByteArray& bytes) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t written =
            ::pwrite(fd, bytes.constData() + done, size_t(bytes.size() - done), done);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return written < 0 ? errno : EIO;
        done += written;
    }
    return 0;
}

} // namespace

class Lock {
public:
    // Makes name in folder, which must not be there, and holds it; nullptr with error if not.
    static std::unique_ptr<Lock> make(std::shared_ptr<const Folder> folder, const QByteArray& name,
                                      int& error) {
        Fd fd(::openat(folder->fd(), name.constData(),
                       O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0600));
        if (!fd) {
            error = errno;
            return nullptr;
        }
        auto lock = std::unique_ptr<Lock>(new Lock(std::move(folder), name, fd.release()));
        // A start that looks at the new file meanwhile finds it empty, takes it for a live
        // owner's and lets it go at once.
        error = holdFlock(lock->fd_, true) ? lock->write() : EWOULDBLOCK;
        if (error) {
            lock->removeName();
            return nullptr;
        }
        return lock;
    }

    // Takes the lock an earlier program left at name in folder, when that program is gone, or
    // a new one when there is none; nullptr when another holds it or it cannot be told.
    static std::unique_ptr<Lock> takeOver(std::shared_ptr<const Folder> folder,
                                          const QByteArray& name) {
        struct stat status;
        if (::fstatat(folder->fd(), name.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
            int error = 0;
            return errno == ENOENT ? make(std::move(folder), name, error) : nullptr;
        }
        Fd fd = openOwnFile(folder->fd(), name, O_RDWR, &status);
        // Held by a live program, or not one that can be told.
        if (!fd || !holdFlock(fd.get(), false) || status.st_size > LongestLock) return nullptr;
        const std::optional<QByteArray> text = readAtMost(fd.get(), LongestLock);
        if (!text || !ownerGone(*text)) return nullptr;
        auto lock = std::unique_ptr<Lock>(new Lock(std::move(folder), name, fd.release()));
        // Still the file at the name (not removed by its owner as it ended)?
        if (!lock->hasName()) {
            lock->name_.clear();
            return nullptr;
        }
        // Now ours. Should it not take our text, the dead program's lock goes with the object.
        if (::fchmod(lock->fd_, 0600) != 0 || ::ftruncate(lock->fd_, 0) != 0 || lock->write() != 0)
            return nullptr;
        return lock;
    }

    ~Lock() {
        removeName();
        ::close(fd_);
    }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;

    const std::shared_ptr<const Folder>& folder() const { return folder_; }

    // Whether the name in the folder is still this file.
    bool hasName() const {
        struct stat named, held;
        return !name_.isEmpty() &&
               ::fstatat(folder_->fd(), name_.constData(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
               ::fstat(fd_, &held) == 0 && sameFile(named, held);
    }

private:
    Lock(std::shared_ptr<const Folder> folder, QByteArray name, int fd)
        : folder_(std::move(folder)), name_(std::move(name)), fd_(fd) {}

    int write() const { return writeAllAt(fd_, lockText()); }

    // Removed while still held, so that a start waiting for it finds its name gone. Whatever was
    // put in its place but a regular file goes too (a link, a FIFO: removing one never opens or
    // follows it).
    void removeName() {
        if (name_.isEmpty()) return;
        struct stat named;
        if (hasName() ||
            (::fstatat(folder_->fd(), name_.constData(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
             !S_ISREG(named.st_mode) && !S_ISDIR(named.st_mode)))
            ::unlinkat(folder_->fd(), name_.constData(), 0);
        name_.clear();
    }

    std::shared_ptr<const Folder> folder_;
    QByteArray name_;
    int fd_;
};

Folder::Folder(QString path, int fd) : path_(std::move(path)), fd_(fd) {}

Folder::~Folder() {
    ::close(fd_);
}

bool Folder::sameAs(const Folder& other) const {
    struct stat a, b;
    return ::fstat(fd_, &a) == 0 && ::fstat(other.fd_, &b) == 0 && sameFile(a, b);
}

OpenedFolder openFolder(const QString& path, bool create) {
    const QByteArray name = QFile::encodeName(path);
    if (name.isEmpty()) return {nullptr, systemReason(ENOENT)};
    if (create)
        if (const int error = makeFolders(name)) return {nullptr, folderFailure(error)};
    Fd fd(::open(name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!fd) {
        if (errno == ENOENT && !create) return {nullptr, {}};
        return {nullptr, folderFailure(errno)};
    }
    struct stat status;
    if (::fstat(fd.get(), &status) != 0) return {nullptr, systemReason(errno)};
    if (!S_ISDIR(status.st_mode) || status.st_uid != ::geteuid())
        return {nullptr, notPrivateReason()};
    // The user's own: nobody else may enter it from now on. Files others may have left in it
    // while it was open to them are not the user's, and are neither read nor offered.
    if ((status.st_mode & 077) != 0 && ::fchmod(fd.get(), 0700) != 0)
        return {nullptr, notPrivateReason()};
    return {std::make_shared<const Folder>(path, fd.release()), {}};
}

QString defaultFolder() {
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    // The XDG base directory rules ignore an empty or relative path.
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

Orphan::Orphan(QString stem, Record record, std::unique_ptr<Lock> lock)
    : stem_(std::move(stem)), record_(std::move(record)), lock_(std::move(lock)) {}
Orphan::~Orphan() = default;
Orphan::Orphan(Orphan&&) noexcept = default;
Orphan& Orphan::operator=(Orphan&&) noexcept = default;

QString Orphan::copyPath() const {
    return lock_->folder()->path() + QLatin1Char('/') + stem_ + CopySuffix;
}

void Orphan::remove() {
    // The record first: a copy without one is still offered, a record alone is nothing.
    const int folder = lock_->folder()->fd();
    ::unlinkat(folder, nameOf(stem_, RecordSuffix).constData(), 0);
    ::unlinkat(folder, nameOf(stem_, CopySuffix).constData(), 0);
}

std::optional<Orphan> newestOrphan(const QString& path) {
    const OpenedFolder opened = openFolder(path, false);
    if (!opened.folder) return std::nullopt;
    const int folder = opened.folder->fd();
    struct Candidate {
        QString stem;
        Record record;
    };
    std::vector<Candidate> found;
    {
        // Read through a descriptor of its own: the listing moves its offset.
        DIR* listing = ::fdopendir(::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (!listing) return std::nullopt;
        while (const dirent* entry = ::readdir(listing)) {
            const QByteArray name(entry->d_name);
            const QString file = QFile::decodeName(name);
            if (!file.endsWith(CopySuffix) || file.size() == CopySuffix.size()) continue;
            // A link (to /dev/zero, to another's file), a FIFO, another user's file: none is
            // offered, or read.
            const std::optional<struct stat> copy = ownFile(folder, name);
            if (!copy) continue;
            const QString stem = file.chopped(CopySuffix.size());
            const QDateTime written = QDateTime::fromMSecsSinceEpoch(
                qint64(copy->st_mtim.tv_sec) * 1000 + copy->st_mtim.tv_nsec / 1'000'000, Qt::UTC);
            found.push_back(
                {stem,
                 readRecord(folder, nameOf(stem, RecordSuffix))
                     .value_or(Record{
                         ScratchpadDocument::DefaultDocumentName, {}, written, std::nullopt})});
        }
        ::closedir(listing);
    }
    std::sort(found.begin(), found.end(), [](const Candidate& a, const Candidate& b) {
        return a.record.changed > b.record.changed;
    });
    for (Candidate& candidate : found) {
        // Taken only when no running program holds it: a lock left by a program that is gone
        // is taken over.
        std::unique_ptr<Lock> lock =
            Lock::takeOver(opened.folder, nameOf(candidate.stem, LockSuffix));
        // Still there, now that nobody else can take it.
        if (lock && ownFile(folder, nameOf(candidate.stem, CopySuffix)))
            return Orphan(candidate.stem, std::move(candidate.record), std::move(lock));
    }
    return std::nullopt;
}

QString notPrivateReason() {
    return QCoreApplication::translate("Recovery", "it is not a private folder of yours");
}

QString recoverQuestion(const Record& record) {
    return QCoreApplication::translate("Recovery",
                                       "Unsaved notes from %1 (%2) were found. Recover them?")
        .arg(record.changed.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")),
             record.documentName);
}

} // namespace recovery

// What the writing thread is given and gives back.
struct RecoveryCopy::Job {
    QList<QByteArray> parts;
    QByteArray record;
    std::shared_ptr<const recovery::Folder> folder;
    QByteArray copyName, recordName;
    std::optional<QString> failure; // why the copy could not be written
};

namespace {

// A slice of the work on the event loop: short enough that a key typed meanwhile is not felt.
constexpr int SliceMs = 8;

} // namespace

RecoveryCopy::RecoveryCopy(const NotesEdit& editor, Dialogs& dialogs, QString folder,
                           Describe describe, QObject* parent)
    : QObject(parent), editor_(editor), dialogs_(dialogs), folder_(std::move(folder)),
      describe_(std::move(describe)), quiet_(new QTimer(this)), longest_(new QTimer(this)),
      slicer_(new QTimer(this)) {
    stem_ = QStringLiteral("notes-%1-%2")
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
    return folder_ + QLatin1Char('/') + stem_ + recovery::CopySuffix;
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
    return !discarded_ && (editor_.notes().isModified() || inPlaceSave_);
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
    job_->folder = lock_->folder();
    job_->copyName = recovery::nameOf(stem_, recovery::CopySuffix);
    job_->recordName = recovery::nameOf(stem_, recovery::RecordSuffix);
    pending_ = false;
    thread_ = std::thread([this, job = job_.get()] {
        try {
            // The copy before its record: a copy without a record is still offered.
            const int folder = job->folder->fd();
            SaveResult saved = saveFileAt(folder, job->copyName, rtf::joined(job->parts), 0600);
            if (!saved.failure) saved = saveFileAt(folder, job->recordName, job->record, 0600);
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

void RecoveryCopy::keepForInPlaceSave() {
    inPlaceSave_ = true;
    waitForWrite();
    // A save waits for a paste's end; a copy of half of one would be notes nobody had.
    if (!needsCopy() || editor_.isLoading() || editor_.isPasting()) return;
    if (!pending_ && written_) return;
    slicer_->stop();
    quiet_->stop();
    longest_->stop();
    if (!writer_) writer_ = std::make_unique<rtf::IncrementalWriter>(editor_.notes());
    writer_->writeSome(QDeadlineTimer(QDeadlineTimer::Forever));
    launch();
    waitForWrite();
}

void RecoveryCopy::saveEnded() {
    if (!std::exchange(inPlaceSave_, false)) return;
    if (!needsCopy()) removeFiles();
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
    if (written_ && lock_) {
        const int folder = lock_->folder()->fd();
        ::unlinkat(folder, recovery::nameOf(stem_, recovery::RecordSuffix).constData(), 0);
        ::unlinkat(folder, recovery::nameOf(stem_, recovery::CopySuffix).constData(), 0);
    }
    written_ = false;
    lock_.reset();
}

bool RecoveryCopy::lock() {
    // Looked at again at every write: the folder may have been removed, or put back as a link.
    const recovery::OpenedFolder opened = recovery::openFolder(folder_, true);
    if (!opened.folder) {
        failed(opened.failure);
        return false;
    }
    const QByteArray lockName = recovery::nameOf(stem_, recovery::LockSuffix);
    int error = 0;
    if (lock_ && lock_->folder()->sameAs(*opened.folder)) {
        if (lock_->hasName()) return true;
        // Our lock file was removed, or something put in its place: another start would take
        // our copy for a dead program's. Made again before the old one is let go.
        ::unlinkat(opened.folder->fd(), lockName.constData(), 0);
        if (std::unique_ptr<recovery::Lock> renewed =
                recovery::Lock::make(opened.folder, lockName, error)) {
            lock_ = std::move(renewed);
            return true;
        }
        failed(systemReason(error));
        return false;
    }
    // Ours are in a folder that is no longer at its place: a copy starts afresh in this one.
    removeFiles();
    lock_ = recovery::Lock::make(opened.folder, lockName, error);
    if (!lock_) {
        failed(error == ELOOP ? recovery::notPrivateReason() : systemReason(error));
        return false;
    }
    return true;
}

void RecoveryCopy::failed(const QString& reason) {
    pending_ = true;
    // Tried again later, also when nothing more is typed.
    longest_->start();
    const QString message = tr("Cannot keep a recovery copy of the notes in %1: %2")
                                .arg(QDir::toNativeSeparators(folder_), reason);
    if (ending_) return qWarning("%s", qUtf8Printable(message));
    if (reported_) return;
    reported_ = true;
    // Not in the middle of a save: told once it has ended.
    if (inPlaceSave_) {
        QMetaObject::invokeMethod(
            this, [this, message] { guarded(dialogs_, [&] { dialogs_.errorReport(message); }); },
            Qt::QueuedConnection);
        return;
    }
    dialogs_.errorReport(message);
}
