#include <ternorbis/util/FileReplacement.h>

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstddef>
#include <cstdio>
#include <random>
#include <utility>
#include <vector>

namespace ternorbis {

namespace Ludo {

namespace {

// As many links as the kernel itself follows in one path before it gives up.
constexpr int MAX_LINKS_FOLLOWED = 40;
// Names taken by leftovers or planted by others are skipped; this many tries is plenty.
constexpr int MAX_TEMPORARY_TRIES = 16;

// Holds SIGINT, SIGTERM and SIGHUP while it lives; whatever arrived meanwhile is delivered as
// soon as it ends.
class SignalsHeld {
public:
    SignalsHeld() {
        sigset_t held;
        sigemptyset(&held);
        sigaddset(&held, SIGINT);
        sigaddset(&held, SIGTERM);
        sigaddset(&held, SIGHUP);
        pthread_sigmask(SIG_BLOCK, &held, &previous);
    }
    ~SignalsHeld() { pthread_sigmask(SIG_SETMASK, &previous, nullptr); }
    SignalsHeld(const SignalsHeld&) = delete;
    SignalsHeld& operator=(const SignalsHeld&) = delete;

private:
    sigset_t previous{};
};

// Owns an open file descriptor, or -1.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd(fd) {}
    ~Descriptor() {
        if (fd >= 0) {
            close(fd);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int Get() const { return fd; }

private:
    int fd;
};

// The folder that holds `path`.
std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

// The kernel's own rule for links in shared folders, which it applies only where it resolves
// a path itself: a link in a sticky folder that everyone may write is followed only by its
// owner, or when the folder's owner owns it too. Otherwise another user could plant it there to
// make this process write or read a file of its own user's.
bool MayFollow(const std::string& link, const struct stat& status) {
    struct stat folder {};
    if (stat(FolderOf(link).c_str(), &folder) != 0) {
        return false;
    }
    const bool shared = (folder.st_mode & S_ISVTX) != 0 && (folder.st_mode & S_IWOTH) != 0;
    return !shared || status.st_uid == geteuid() || status.st_uid == folder.st_uid;
}

// Replaces `path` by where the chain of symbolic links starting there ends, which may be a name
// that does not exist yet. Returns false, errno saying why, on a loop, a link that cannot be
// read, or one the rule for shared folders forbids to follow (EACCES).
bool FollowLinks(std::string& path) {
    for (int followed = 0; followed <= MAX_LINKS_FOLLOWED; ++followed) {
        struct stat status {};
        if (lstat(path.c_str(), &status) != 0) {
            return errno == ENOENT;
        }
        if (!S_ISLNK(status.st_mode)) {
            return true;
        }
        if (!MayFollow(path, status)) {
            errno = EACCES;
            return false;
        }
        std::vector<char> buffer(PATH_MAX);
        const ssize_t length = readlink(path.c_str(), buffer.data(), buffer.size());
        if (length <= 0 || static_cast<std::size_t>(length) == buffer.size()) {
            errno = length < 0 ? errno : ENAMETOOLONG;
            return false;
        }
        std::string target(buffer.data(), static_cast<std::size_t>(length));
        // A relative link is relative to the directory that holds it. The joined path is not
        // tidied up: ".." after a linked directory must mean what it means to the kernel.
        const std::size_t slash = path.rfind('/');
        if (target[0] != '/' && slash != std::string::npos) {
            target = path.substr(0, slash + 1) + target;
        }
        path = std::move(target);
    }
    errno = ELOOP;
    return false;
}

bool WriteAll(int fd, const std::string& content) {
    const char* next = content.data();
    std::size_t left = content.size();
    while (left > 0) {
        const ssize_t written = write(fd, next, left);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            errno = written < 0 ? errno : EIO;
            return false;
        }
        next += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

// Opens the directory `name`; `syncable` tells whether it was opened so that it can be synced.
int OpenDirectory(const std::string& name, bool& syncable) {
    int fd = open(name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    syncable = true;
#ifdef O_PATH
    // A directory that may be written but not listed still takes the file; it is then the one
    // thing not synced.
    if (fd < 0 && errno == EACCES) {
        fd = open(name.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        syncable = false;
    }
#endif
    return fd;
}

// The fuzzers' build saves thousands of games a second that need not outlive the run, and
// waiting for the disk would make them many times slower.
int SyncToDisk([[maybe_unused]] int fd) {
#ifdef TERNORBIS_NO_SYNC
    return 0;
#else
    return fsync(fd);
#endif
}

// A file system that cannot sync at all says so with EINVAL; there is nothing more to wait for.
bool Synced(int fd) {
    return SyncToDisk(fd) == 0 || errno == EINVAL;
}

std::string TemporaryName(int attempt) {
    std::string name = FirstTemporaryName(static_cast<long>(getpid()));
    if (attempt > 0) {
        char random[16];
        std::snprintf(random, sizeof random, "-%08x",
                      static_cast<unsigned>(std::random_device{}()));
        name += random;
    }
    return name;
}

}  // namespace

bool LinksMayBeFollowed(const std::string& path) {
    std::string followed = path;
    errno = 0;
    return FollowLinks(followed) || errno != EACCES;
}

std::string FirstTemporaryName(long pid) {
    return ".tmp-" + std::to_string(pid);
}

bool ReplaceFile(const std::string& path, const std::string& content,
                 const std::function<void()>& beforeRename) {
    std::string target = path;
    if (!FollowLinks(target)) {
        return false;
    }
    const std::size_t slash = target.rfind('/');
    const std::string directoryName = slash == std::string::npos ? "."
                                      : slash == 0               ? "/"
                                                                 : target.substr(0, slash);
    const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
    if (name.empty() || name == "." || name == "..") {
        errno = EISDIR;
        return false;
    }
    // Working inside the open directory keeps every name short and the temporary file beside
    // the target even if the directories above are renamed meanwhile.
    bool syncable = true;
    const Descriptor directory(OpenDirectory(directoryName, syncable));
    if (directory.Get() < 0) {
        return false;
    }
    struct stat old {};
    const bool replacing = fstatat(directory.Get(), name.c_str(), &old, AT_SYMLINK_NOFOLLOW) == 0;
    if (!replacing && errno != ENOENT) {
        return false;
    }
    // Renaming onto a device or a named pipe would destroy it, and a read-only file is one its
    // owner chose not to have overwritten.
    if (replacing && !S_ISREG(old.st_mode)) {
        errno = S_ISDIR(old.st_mode) ? EISDIR : EINVAL;
        return false;
    }
    if (replacing && faccessat(directory.Get(), name.c_str(), W_OK, 0) != 0) {
        return false;
    }

    // Created no more open than the file it replaces, so a private save is never readable by
    // others, not even for a moment; the exact bits follow once it exists.
    const mode_t mode = replacing ? old.st_mode & 0777 : 0666;
    const SignalsHeld held;
    std::string temporary;
    int fd = -1;
    for (int attempt = 0; attempt < MAX_TEMPORARY_TRIES && fd < 0; ++attempt) {
        temporary = TemporaryName(attempt);
        fd = openat(directory.Get(), temporary.c_str(),
                    O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd < 0 && errno != EEXIST) {
            return false;
        }
    }
    if (fd < 0) {
        errno = EEXIST;
        return false;
    }
    // The first failure is the one to report, whatever cleaning up does to errno after it.
    int error = 0;
    if ((replacing && fchmod(fd, mode) != 0) || !WriteAll(fd, content) || !Synced(fd)) {
        error = errno;
    }
    if (close(fd) != 0 && error == 0) {
        error = errno;
    }
    if (error == 0 && beforeRename) {
        beforeRename();
    }
    if (error == 0 &&
        renameat(directory.Get(), temporary.c_str(), directory.Get(), name.c_str()) != 0) {
        error = errno;
    }
    if (error != 0) {
        unlinkat(directory.Get(), temporary.c_str(), 0);
        errno = error;
        return false;
    }
    // The new file is in place, but a save reported done must be on disk: only a file system
    // that cannot sync a directory at all is excused.
    if (syncable && SyncToDisk(directory.Get()) != 0 && errno != EINVAL && errno != ENOTSUP &&
        errno != EOPNOTSUPP) {
        return false;
    }
    return true;
}

}  // namespace Ludo

}  // namespace ternorbis
