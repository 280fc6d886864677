#include "common/filesave.h"

#include "common/filename.h"
#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <new>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <utility>

namespace {

SaveDisk systemDisk;
SaveDisk* disk = &systemDisk;

// Links followed before a path counts as a loop, as the kernel counts them.
constexpr int MostLinks = 40;
// Names drawn for a new file before a folder counts as full of them.
constexpr int NameTries = 100;
// The part of the file's name that a new file's name repeats, short enough to leave room in
// NAME_MAX (255) for the dot before it and the drawn part after it.
constexpr qsizetype NameKept = 200;

class Fd {
public:
    explicit Fd(int fd = -1) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    Fd& operator=(Fd&& other) noexcept {
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
        return *this;
    }
    int get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }
    // 0 or the errno: a network file system may tell of a failed write only here.
    int close() { return ::close(std::exchange(fd_, -1)) == 0 ? 0 : errno; }

private:
    int fd_;
};

SaveResult failed(SaveFailure::Step step, const QString& reason) {
    return {SaveFailure{step, reason}, {}, false};
}

SaveResult failed(SaveFailure::Step step, int error) {
    return failed(step, systemReason(error));
}

bool refusal(int error) {
    return error == EACCES || error == EPERM;
}

// The path with the links at its end followed, relative ones from the folder of the link.
QByteArray followLinks(QByteArray path) {
    for (int hop = 0; hop < MostLinks; ++hop) {
        char target[PATH_MAX];
        const ssize_t length = ::readlink(path.constData(), target, sizeof target);
        if (length < 0 || length == sizeof target) break;
        QByteArray next(target, length);
        if (!next.startsWith('/')) next.prepend(path.left(path.lastIndexOf('/') + 1));
        path = next;
    }
    return path;
}

QByteArray folderOf(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0) return QByteArrayLiteral(".");
    return slash == 0 ? QByteArrayLiteral("/") : path.left(slash);
}

// 0 or the errno of the write that failed.
int writeAll(int fd, const QByteArray& bytes) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t written =
            disk->write(fd, bytes.constData() + done, size_t(bytes.size() - done), off_t(done));
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return errno;
        if (written == 0) return EIO;
        done += written;
    }
    return 0;
}

int syncFile(int fd) {
    while (disk->sync(fd) != 0)
        if (errno != EINTR) return errno;
    return 0;
}

int syncOpenFolder(int dir) {
    const int error = syncFile(dir);
    // Some file systems have no sync for folders; nothing more can be done there.
    return error == EINVAL ? 0 : error;
}

// A rename lasts only once the folder that holds it is on the disk too.
int syncFolder(const QByteArray& folder) {
    Fd dir(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // A folder that may be written but not read cannot be opened to sync it.
    if (!dir) return 0;
    return syncOpenFolder(dir.get());
}

// Where a replacing save makes its new file: the folder of the target, named by its path
// (dir AT_FDCWD, prefix "FOLDER/") or open as dir (prefix empty), names taken relative to it.
struct Place {
    int dir = AT_FDCWD;
    QByteArray folder; // the folder as the calls name it: its path, or "." for dir itself
    QByteArray prefix; // put before a name in the folder: "FOLDER/", or nothing
};

Place placeOf(const QByteArray& target) {
    const QByteArray folder = folderOf(target);
    return {AT_FDCWD, folder, folder == "/" ? QByteArray("/") : folder + '/'};
}

// The file a replacing save writes before it takes the old one's place. Unnamed (O_TMPFILE)
// where the file system has unnamed files, so that it goes with the process if the program is
// killed before the rename, and named only for the rename; a named one that is not put in
// place is removed.
class NewFile {
public:
    NewFile(Place place, const QByteArray& name) : place_(std::move(place)), name_(name) {}
    ~NewFile() {
        if (!path_.isEmpty()) ::unlinkat(place_.dir, path_.constData(), 0);
    }
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;

    // 0 or the errno. The mode is mode less the umask, as for any new file.
    int create(bool unnamed, mode_t mode) {
        if (unnamed) {
            fd_ = Fd(::openat(place_.dir, place_.folder.constData(),
                              O_TMPFILE | O_WRONLY | O_CLOEXEC, mode));
            return fd_ ? 0 : errno;
        }
        for (int attempt = 0; attempt < NameTries; ++attempt) {
            const QByteArray path = drawName();
            fd_ =
                Fd(::openat(place_.dir, path.constData(),
                            O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY, mode));
            if (fd_) {
                path_ = path;
                return 0;
            }
            if (errno != EEXIST) return errno;
        }
        return EEXIST;
    }

    int fd() const { return fd_.get(); }

    // 0 or the errno; only /proc lets an unnamed file be given a name without privileges.
    int giveName() {
        if (!path_.isEmpty()) return 0;
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd_.get());
        for (int attempt = 0; attempt < NameTries; ++attempt) {
            const QByteArray path = drawName();
            if (::linkat(AT_FDCWD, self.constData(), place_.dir, path.constData(),
                         AT_SYMLINK_FOLLOW) == 0) {
                path_ = path;
                return 0;
            }
            if (errno != EEXIST) return errno;
        }
        return EEXIST;
    }

    int close() { return fd_.close(); }

    // Renames the file over target (a name in the same place); 0 or the errno. Whatever has
    // target's name is replaced, a link too: rename never follows one.
    int put(const QByteArray& target) {
        if (::renameat(place_.dir, path_.constData(), place_.dir, target.constData()) != 0)
            return errno;
        path_.clear();
        return 0;
    }

private:
    // Hidden, and named after the file it will replace, should a crash leave it.
    QByteArray drawName() const {
        return place_.prefix + '.' + name_.left(NameKept) + '.' +
               QByteArray::number(QRandomGenerator::global()->generate(), 36);
    }

    Place place_;
    QByteArray name_, path_;
    Fd fd_;
};

// Gives the new file the old one's owner, group and mode as far as the process may: only root
// may give a file away, anyone a group of their own. A file system without owners or modes (a
// memory stick's) refuses, and the save still goes on.
void takeOwnerAndMode(int fd, const struct stat& old) {
    struct stat now;
    if (::fstat(fd, &now) == 0 && (now.st_uid != old.st_uid || now.st_gid != old.st_gid)) {
        if (::fchown(fd, old.st_uid, old.st_gid) != 0)
            static_cast<void>(::fchown(fd, uid_t(-1), old.st_gid) == 0);
    }
    // After the owner: a change of owner clears the set-user-ID and set-group-ID bits.
    static_cast<void>(::fchmod(fd, old.st_mode & 07777) == 0);
}

struct Attempt {
    SaveResult result;
    bool refused = false; // the folder refused the new file; writing in place may still do
};

// Writes a new file in place's folder and renames it over target (its name there). old: the
// file replaced, whose owner, group and mode the new one takes; without it the new file gets
// mode less the umask, or exactly mode when exactMode.
Attempt replaceByNewFile(const Place& place, const QByteArray& target, const QByteArray& bytes,
                         const struct stat* old, mode_t mode, bool exactMode, bool unnamed = true) {
    NewFile file(place, target.mid(target.lastIndexOf('/') + 1));
    if (const int error = file.create(unnamed, mode)) {
        // Not every file system has unnamed files.
        if (unnamed) return replaceByNewFile(place, target, bytes, old, mode, exactMode, false);
        return {failed(SaveFailure::Create, error), refusal(error)};
    }
    if (const int error = writeAll(file.fd(), bytes)) return {failed(SaveFailure::Write, error)};
    if (old) takeOwnerAndMode(file.fd(), *old);
    // Never wider than mode from its creation on: the umask can only have narrowed it.
    if (!old && exactMode && ::fchmod(file.fd(), mode) != 0)
        return {failed(SaveFailure::Write, errno)};
    if (const int error = syncFile(file.fd())) return {failed(SaveFailure::Write, error)};
    struct stat written;
    if (::fstat(file.fd(), &written) != 0) return {failed(SaveFailure::Write, errno)};
    if (const int error = file.giveName()) {
        // Without /proc an unnamed file cannot be named: write a named one instead.
        if (unnamed) return replaceByNewFile(place, target, bytes, old, mode, exactMode, false);
        return {failed(SaveFailure::Write, error)};
    }
    if (const int error = file.close()) return {failed(SaveFailure::Write, error)};
    // A folder whose sticky bit keeps others' files from being replaced refuses here.
    if (const int error = file.put(target))
        return {failed(refusal(error) ? SaveFailure::Create : SaveFailure::Write, error),
                refusal(error)};
    const int error = place.dir == AT_FDCWD ? syncFolder(place.folder) : syncOpenFolder(place.dir);
    if (error) return {failed(SaveFailure::Write, error)};
    return {{std::nullopt, identityFrom(written), false}};
}

// The old bytes, to put back should the write fail; nothing when the file could be opened for
// writing only or its bytes do not fit in memory beside the new ones.
std::optional<QByteArray> readBack(int fd, off_t length) {
    try {
        QByteArray bytes(qsizetype(length), Qt::Uninitialized);
        qsizetype done = 0;
        while (done < bytes.size()) {
            const ssize_t got = ::pread(fd, bytes.data() + done, size_t(bytes.size() - done), done);
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) return std::nullopt;
            done += got;
        }
        return bytes;
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

// Takes room for the new length before a byte is written, so that a full disk fails the save
// with the file untouched; 0 or the errno.
int makeRoom(int fd, off_t length, off_t oldLength) {
    if (length <= oldLength || disk->reserve(fd, length) == 0) return 0;
    if (errno != EOPNOTSUPP && errno != ENOSYS) return errno;
    // Where nothing can be reserved the free space is the best guess; root may use the part
    // kept back for it.
    struct statvfs space;
    if (::fstatvfs(fd, &space) != 0) return 0;
    const unsigned long long block = space.f_frsize ? space.f_frsize : space.f_bsize;
    const unsigned long long free = (::geteuid() == 0 ? space.f_bfree : space.f_bavail) * block;
    // Whole blocks, and one more for the block the old end may already share.
    const unsigned long long needed =
        (static_cast<unsigned long long>(length - oldLength) + block - 1) / block * block + block;
    return free >= needed ? 0 : ENOSPC;
}

void putBack(int fd, const QByteArray& old) {
    if (writeAll(fd, old) == 0 && ::ftruncate(fd, off_t(old.size())) == 0) syncFile(fd);
}

SaveResult writeInPlace(const QByteArray& target, const QByteArray& bytes,
                        const BeforeInPlace& beforeInPlace) {
    const int flags = O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    Fd file(::open(target.constData(), O_RDWR | flags));
    if (!file && errno == EACCES) file = Fd(::open(target.constData(), O_WRONLY | flags));
    if (!file) return failed(SaveFailure::Create, errno);
    struct stat old;
    if (::fstat(file.get(), &old) != 0) return failed(SaveFailure::Create, errno);
    if (!S_ISREG(old.st_mode)) return failed(SaveFailure::Create, NotRegularReason);

    const off_t length = off_t(bytes.size());
    if (const int error = makeRoom(file.get(), length, old.st_size))
        return failed(SaveFailure::Write, error);
    const std::optional<QByteArray> previous = readBack(file.get(), old.st_size);
    // Nothing is written yet: the file is whole.
    if (beforeInPlace) beforeInPlace();
    // Cut last: until then a crash leaves the new bytes whole, with some of the old after them.
    int error = writeAll(file.get(), bytes);
    if (!error) error = syncFile(file.get());
    if (!error && length < old.st_size && ::ftruncate(file.get(), length) != 0) error = errno;
    if (!error && length < old.st_size) error = syncFile(file.get());
    struct stat written;
    if (!error && ::fstat(file.get(), &written) != 0) error = errno;
    if (error) {
        if (previous) putBack(file.get(), *previous);
        return failed(SaveFailure::Write, error);
    }
    if (const int closeError = file.close()) return failed(SaveFailure::Write, closeError);
    return {std::nullopt, identityFrom(written), true};
}

} // namespace

SaveResult saveFile(const QString& path, const QByteArray& bytes, unsigned newFileMode,
                    const BeforeInPlace& beforeInPlace) {
    const QByteArray target = followLinks(fileNameBytes(path));
    struct stat old;
    const bool exists = ::stat(target.constData(), &old) == 0;
    if (!exists && errno != ENOENT) return failed(SaveFailure::Create, errno);
    if (exists && S_ISDIR(old.st_mode)) return failed(SaveFailure::Create, EISDIR);
    if (exists && !S_ISREG(old.st_mode)) return failed(SaveFailure::Create, NotRegularReason);
    // A new file would leave the other names of the file on the old bytes.
    if (exists && old.st_nlink > 1) return writeInPlace(target, bytes, beforeInPlace);
    const Attempt attempt = replaceByNewFile(placeOf(target), target, bytes,
                                             exists ? &old : nullptr, mode_t(newFileMode), false);
    if (attempt.refused && exists) return writeInPlace(target, bytes, beforeInPlace);
    return attempt.result;
}

SaveResult saveFileAt(int folder, const QByteArray& name, const QByteArray& bytes, unsigned mode) {
    if (name.isEmpty() || name.contains('/') || name == "." || name == "..")
        return failed(SaveFailure::Create, EINVAL);
    // Whatever has the name is replaced by the new file, never followed or written into; only
    // a folder stays.
    struct stat old;
    if (::fstatat(folder, name.constData(), &old, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(old.st_mode))
        return failed(SaveFailure::Create, EISDIR);
    return replaceByNewFile({folder, QByteArrayLiteral("."), {}}, name, bytes, nullptr,
                            mode_t(mode), true)
        .result;
}

ssize_t SaveDisk::write(int fd, const char* data, size_t size, off_t offset) {
    return ::pwrite(fd, data, size, offset);
}

int SaveDisk::sync(int fd) {
    return ::fsync(fd);
}

int SaveDisk::reserve(int fd, off_t length) {
    return ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, length);
}

UseSaveDisk::UseSaveDisk(SaveDisk& disk) : previous_(std::exchange(::disk, &disk)) {}

UseSaveDisk::~UseSaveDisk() {
    disk = previous_;
}
