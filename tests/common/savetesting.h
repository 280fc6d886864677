#pragma once

// What the tests of saving share: a disk that fills up or fails, an ordinary user where the tests
// run as root, and files read back whole.
#include "common/filesave.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <grp.h>
#include <map>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace savetesting {

// A disk with room for `room` more bytes, put in with UseSaveDisk. Bytes written past the end of
// a file (a new file's included) take room, and so does room reserved for a file; overwriting
// bytes a file has takes none. A write that needs more than is left writes what fits and the
// next one fails with ENOSPC, as on a full file system.
class FullDisk : public SaveDisk {
public:
    explicit FullDisk(qint64 room) : room_(room) {}

    ssize_t write(int fd, const char* data, size_t size, off_t offset) override {
        const off_t end = std::max(allocatedEnd(fd), offset);
        const qint64 growth = std::max<qint64>(0, offset + off_t(size) - end);
        if (growth > room_) {
            const qint64 fits = qint64(size) - (growth - room_);
            if (fits <= 0) {
                errno = ENOSPC;
                return -1;
            }
            size = size_t(fits);
        }
        const ssize_t written = ::pwrite(fd, data, size, offset);
        if (written > 0) room_ -= std::max<qint64>(0, offset + written - end);
        return written;
    }

    int reserve(int fd, off_t length) override {
        const qint64 growth = std::max<qint64>(0, length - allocatedEnd(fd));
        if (growth > room_) {
            errno = ENOSPC;
            return -1;
        }
        room_ -= growth;
        struct stat status;
        ::fstat(fd, &status);
        reserved_[status.st_ino] = std::max(reserved_[status.st_ino], length);
        return 0;
    }

private:
    off_t allocatedEnd(int fd) {
        struct stat status;
        ::fstat(fd, &status);
        return std::max(status.st_size, reserved_[status.st_ino]);
    }

    qint64 room_;
    std::map<ino_t, off_t> reserved_;
};

// A disk that takes every byte but fails every sync with EIO: nothing is known to last.
class FailingSync : public SaveDisk {
public:
    int sync(int) override {
        errno = EIO;
        return -1;
    }
};

// The whole file, or "(no file)".
inline QByteArray bytesOf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return "(no file)";
    return file.readAll();
}

inline void put(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) file.write(bytes);
}

// Everything in the folder, hidden names included (a temporary file left behind shows here).
inline QStringList entriesOf(const QString& folder) {
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
}

inline struct stat statusOf(const QString& path) {
    struct stat status {};
    ::lstat(QFile::encodeName(path).constData(), &status);
    return status;
}

// Runs the rest of a scope as an ordinary user. The tests run as root, whose writes no mode
// stops; as setpriv does, the effective user and group become nobody's and the supplementary
// groups go, and all come back at the end of the scope. Not run as root, the tests already are
// an ordinary user and nothing changes.
class AsOrdinaryUser {
public:
    static constexpr uid_t Nobody = 65534;

    // The user that the scope runs as, to give it files before it starts.
    static uid_t uid() { return ::geteuid() == 0 ? Nobody : ::geteuid(); }
    static gid_t gid() { return ::geteuid() == 0 ? Nobody : ::getegid(); }

    AsOrdinaryUser() {
        if (::geteuid() != 0) return;
        groups_.resize(std::max(0, ::getgroups(0, nullptr)));
        if (::getgroups(int(groups_.size()), groups_.data()) < 0 || ::setgroups(0, nullptr) != 0 ||
            ::setegid(Nobody) != 0 || ::seteuid(Nobody) != 0) {
            refused_ = std::string("cannot switch to an ordinary user: ") + ::strerror(errno);
            restore();
            return;
        }
        switched_ = true;
    }
    ~AsOrdinaryUser() {
        if (switched_) restore();
    }
    AsOrdinaryUser(const AsOrdinaryUser&) = delete;
    AsOrdinaryUser& operator=(const AsOrdinaryUser&) = delete;

    // Empty when the scope runs as an ordinary user; else why not, for GTEST_SKIP.
    const std::string& refused() const { return refused_; }

private:
    void restore() {
        if (::seteuid(0) != 0 || ::setegid(0) != 0 ||
            ::setgroups(groups_.size(), groups_.data()) != 0)
            ::abort(); // the rest of the tests would run with the wrong rights
    }

    std::vector<gid_t> groups_;
    std::string refused_;
    bool switched_ = false;
};

// Lets an ordinary user reach the folder (a temporary folder is its owner's alone).
inline bool openToOthers(const QString& folder) {
    return ::chmod(QFile::encodeName(folder).constData(), 0755) == 0;
}

} // namespace savetesting
