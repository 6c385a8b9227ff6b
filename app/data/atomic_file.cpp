#include "app/data/atomic_file.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

namespace {

BeforeRenameSeam beforeRenameSeam = nullptr;

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    if (slash == 0) {
        return "/";
    }
    return path.substr(0, slash);
}

std::string BaseNameOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The file that is really replaced: the target of a symbolic link, else path itself. A link
// to a file that does not exist yet gives the name the file will have; a link that cannot be
// followed to its end (a loop) gives an empty name.
std::string ResolvedTarget(const std::string& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
        return path;
    }
    if (char* real = ::realpath(path.c_str(), nullptr)) {
        std::string target(real);
        std::free(real);
        return target;
    }
    // Follow the links one by one to the name where nothing stands yet.
    std::string target = path;
    for (int links = 0; links < 40; ++links) {
        if (::lstat(target.c_str(), &info) != 0) {
            return errno == ENOENT ? target : std::string();
        }
        if (!S_ISLNK(info.st_mode)) {
            return std::string();  // there after all: realpath failed for another reason
        }
        char next[PATH_MAX];
        const ssize_t length = ::readlink(target.c_str(), next, sizeof next);
        if (length <= 0 || static_cast<std::size_t>(length) >= sizeof next) {
            return std::string();
        }
        const std::string link(next, static_cast<std::size_t>(length));
        target = link.front() == '/' ? link : FolderOf(target) + "/" + link;
    }
    return std::string();
}

void CloseKeepingErrno(int fd) {
    const int saved = errno;
    ::close(fd);
    errno = saved;
}

// Removes the temporary file that a save left behind when it ended before its rename. A
// save under way holds a lock on its temporary file; then errno is EBUSY and nothing is
// removed. True when the name is free now or was taken away meanwhile.
bool RemoveLeftover(const std::string& name) {
    int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0 && errno == EACCES) {
        fd = ::open(name.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    }
    if (fd < 0) {
        return errno == ENOENT;
    }
    bool removed = false;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        errno = EBUSY;
    } else {
        struct stat held {};
        struct stat named {};
        const bool same = ::fstat(fd, &held) == 0 && ::lstat(name.c_str(), &named) == 0 &&
                          held.st_dev == named.st_dev && held.st_ino == named.st_ino;
        removed = !same || ::unlink(name.c_str()) == 0;
    }
    CloseKeepingErrno(fd);
    return removed;
}

// Creates the temporary file of a target and locks it for the time of the save; -1, with
// errno set, on failure.
int CreateTemporary(const std::string& name) {
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
                return fd;
            }
            CloseKeepingErrno(fd);
            errno = EBUSY;
            return -1;
        }
        if (errno != EEXIST || !RemoveLeftover(name)) {
            return -1;
        }
    }
    errno = EBUSY;
    return -1;
}

bool WriteAllAt(int fd, std::string_view content, off_t offset) {
    while (!content.empty()) {
        const ssize_t written = ::pwrite(fd, content.data(), content.size(), offset);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        content.remove_prefix(static_cast<std::size_t>(written));
        offset += written;
    }
    return true;
}

bool WriteAll(int fd, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = ::write(fd, content.data(), content.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Reads the whole file of fd from its start into content; false when that fails.
bool ReadAllFrom(int fd, std::string& content) {
    char buffer[1 << 16];
    off_t offset = 0;
    for (;;) {
        const ssize_t got = ::pread(fd, buffer, sizeof buffer, offset);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return false;
        }
        if (got == 0) {
            return true;
        }
        content.append(buffer, static_cast<std::size_t>(got));
        offset += got;
    }
}

void SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Whether content of this size may be written to fd without running into the file-size limit
// or a full disk: the room is claimed before the first byte is written.
bool RoomFor(int fd, std::size_t size) {
    struct rlimit limit {};
    if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
        size > limit.rlim_cur) {
        return false;
    }
    if (size == 0 || ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(size)) == 0) {
        return true;
    }
    return errno == EOPNOTSUPP || errno == ENOSYS;
}

// The old content is kept for putting back only up to this size.
constexpr off_t MaxKeptOldContent = off_t{64} << 20;

// Rewrites the regular file target in place with content.
bool RewriteInPlace(const std::string& target, std::string_view content) {
    bool readable = true;
    int fd = ::open(target.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0 && errno == EACCES) {
        readable = false;
        fd = ::open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW);
    }
    if (fd < 0) {
        return false;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || !RoomFor(fd, content.size())) {
        ::close(fd);
        return false;
    }
    std::string old;
    const bool haveOld = readable && info.st_size <= MaxKeptOldContent && ReadAllFrom(fd, old);
    bool ok = WriteAllAt(fd, content, 0) &&
              ::ftruncate(fd, static_cast<off_t>(content.size())) == 0 && ::fsync(fd) == 0;
    if (!ok && haveOld) {
        WriteAllAt(fd, old, 0);
        if (::ftruncate(fd, static_cast<off_t>(old.size())) == 0) {
            ::fsync(fd);
        }
    }
    ok = ::close(fd) == 0 && ok;
    return ok;
}

// Whether the regular file at name (not a link) holds the same bytes as the file of fd, whose
// status is info.
bool HoldsSameBytes(int fd, const struct stat& info, const std::string& name) {
    const int other = ::open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (other < 0) {
        return false;
    }
    struct stat otherInfo {};
    bool same = ::fstat(other, &otherInfo) == 0 && S_ISREG(otherInfo.st_mode) &&
                otherInfo.st_size == info.st_size;
    constexpr std::size_t block = 1 << 16;
    auto ours = std::make_unique<char[]>(block);
    auto theirs = std::make_unique<char[]>(block);
    for (off_t offset = 0; same && offset < info.st_size;) {
        const ssize_t got = ::pread(fd, ours.get(), block, offset);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        same = got > 0;
        for (ssize_t at = 0; same && at < got;) {
            const ssize_t read =
                ::pread(other, theirs.get() + at, static_cast<std::size_t>(got - at), offset + at);
            if (read < 0 && errno == EINTR) {
                continue;
            }
            same = read > 0;
            at += same ? read : 0;
        }
        same = same && std::memcmp(ours.get(), theirs.get(), static_cast<std::size_t>(got)) == 0;
        offset += got > 0 ? got : 0;
    }
    ::close(other);
    return same;
}

}  // namespace

std::string TemporaryFileFor(const std::string& path) {
    const std::string target = ResolvedTarget(path);
    const std::string base = BaseNameOf(target);
    std::string name = "." + base + ".kulmo-tmp";
    if (name.size() > NAME_MAX) {
        char hash[32];
        std::snprintf(hash, sizeof hash, "%016zx", std::hash<std::string>{}(base));
        name = std::string(".kulmo-tmp-") + hash;
    }
    return FolderOf(target) + "/" + name;
}

BeforeRenameSeam SetBeforeRenameSeam(BeforeRenameSeam hook) {
    const BeforeRenameSeam previous = beforeRenameSeam;
    beforeRenameSeam = hook;
    return previous;
}

bool WriteFileAtomically(const std::string& path, std::string_view content) {
    if (path.empty()) {
        return false;
    }
    const std::string target = ResolvedTarget(path);
    if (target.empty()) {
        return false;
    }
    const std::string folder = FolderOf(target);
    struct stat old {};
    const bool replacing = ::stat(target.c_str(), &old) == 0;
    // Only a regular file that may be written is replaced, as opening it for writing would.
    if (replacing && (!S_ISREG(old.st_mode) || ::access(target.c_str(), W_OK) != 0)) {
        return false;
    }

    const std::string temporary = TemporaryFileFor(target);
    const int fd = CreateTemporary(temporary);
    if (fd < 0) {
        if (replacing && (errno == EACCES || errno == EPERM)) {
            return RewriteInPlace(target, content);
        }
        return false;
    }
    bool ok = true;
    if (replacing) {
        // Keep owner and permissions of the file being replaced; the owner only where allowed.
        if (::fchown(fd, old.st_uid, old.st_gid) != 0) {
            errno = 0;
        }
        ok = ::fchmod(fd, old.st_mode & 07777) == 0;
    }
    ok = ok && WriteAll(fd, content) && ::fsync(fd) == 0;
    if (ok && beforeRenameSeam != nullptr) {
        beforeRenameSeam();
    }
    ok = ok && ::rename(temporary.c_str(), target.c_str()) == 0;
    if (!ok) {
        ::unlink(temporary.c_str());
    }
    // Closing releases the lock, after the rename or the removal.
    ok = (::close(fd) == 0) && ok;
    if (!ok) {
        return false;
    }
    SyncFolder(folder);
    return true;
}

std::string CopyToFreeName(const std::string& path, const std::string& suffix) {
    const int from = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (from < 0) {
        return {};
    }
    struct stat info {};
    if (::fstat(from, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(from);
        return {};
    }
    std::string copy;
    int to = -1;
    for (int n = 0; n < 10000 && to < 0; ++n) {
        copy = path + suffix + (n == 0 ? std::string() : "." + std::to_string(n));
        to = ::open(copy.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (to < 0 && errno != EEXIST) {
            break;
        }
        if (to < 0 && HoldsSameBytes(from, info, copy)) {
            ::close(from);
            return copy;
        }
    }
    if (to < 0) {
        ::close(from);
        return {};
    }
    bool ok = ::fchmod(to, info.st_mode & 0777) == 0;
    auto buffer = std::make_unique<char[]>(1 << 16);
    while (ok) {
        const ssize_t got = ::read(from, buffer.get(), 1 << 16);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            ok = got == 0;
            break;
        }
        ok = WriteAll(to, std::string_view(buffer.get(), static_cast<std::size_t>(got)));
    }
    ok = ok && ::fsync(to) == 0;
    ok = ::close(to) == 0 && ok;
    ::close(from);
    if (!ok) {
        ::unlink(copy.c_str());
        return {};
    }
    SyncFolder(FolderOf(copy));
    return copy;
}
