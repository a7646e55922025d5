#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <thread>

#include "lexicon/file_ops.h"

namespace flexin::fileops {

namespace {

std::error_code LastError() { return {errno, std::generic_category()}; }

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        // write may take fewer bytes than asked: of 10 bytes with 4 taken, the next round offers
        // the last 6.
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Closes the descriptor, keeping the first failure's reason.
bool CloseKeeping(int fd, bool ok, std::error_code& error) {
    // Reads errno as the failed call left it, so nothing that may change errno can come between
    // that call and this one.
    if (!ok) error = LastError();
    if (::close(fd) != 0 && ok) {
        error = LastError();
        ok = false;
    }
    return ok;
}

int CreateExclusive(const Path& path, mode_t mode) {
    // O_EXCL fails on any existing name, a dangling link included.
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
}

bool CopyNew(const Path& from, const Path& to, std::error_code& error) {
    const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) {
        error = LastError();
        return false;
    }
    struct stat st {};
    const int out = ::fstat(in, &st) == 0 ? CreateExclusive(to, st.st_mode & 07777) : -1;
    if (out < 0) {
        error = LastError();
        ::close(in);
        return false;
    }
    char buffer[1 << 16];
    bool ok = true;
    for (;;) {
        const ssize_t n = ::read(in, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        if (!WriteAll(out, std::string_view(buffer, static_cast<std::size_t>(n)))) {
            ok = false;
            break;
        }
    }
    // A failed read or write skips the fsync, so its errno survives for CloseKeeping.
    ok = ok && ::fsync(out) == 0;
    ok = CloseKeeping(out, ok, error);
    ::close(in);
    if (!ok) ::unlink(to.c_str());
    return ok;
}

}  // namespace

std::optional<FolderLock> FolderLock::Acquire(const Path& folder, std::chrono::milliseconds wait,
                                              std::error_code& error) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        error = LastError();
        return std::nullopt;
    }
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        // flock conflicts between separate opens even within one process, so two holders in this
        // program exclude each other. The deadline is tested after the attempt, so a wait of 0
        // still tries once.
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return FolderLock(fd);
        if (errno != EWOULDBLOCK && errno != EINTR) break;
        if (std::chrono::steady_clock::now() >= deadline) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    error = errno == EWOULDBLOCK ? std::make_error_code(std::errc::resource_unavailable_try_again) : LastError();
    ::close(fd);
    return std::nullopt;
}

FolderLock::~FolderLock() {
    // Closing the descriptor releases the lock; a moved-from object holds kNone and has nothing to
    // close.
    if (handle_ != kNone) ::close(static_cast<int>(handle_));
}

bool WriteNewFile(const Path& path, std::string_view contents, const Path& like, std::error_code& error) {
    struct stat original {};
    const bool hasOriginal = ::stat(like.c_str(), &original) == 0;
    // No wider than the original from the start (the umask may take more),
    // so that no reader the original kept out sees a byte of the new text.
    const int fd = CreateExclusive(path, hasOriginal ? original.st_mode & 0777 : 0666);
    if (fd < 0) {
        error = LastError();
        return false;
    }
    bool ok = true;
    if (hasOriginal) {
        // Only root may give a file away; anyone else keeps it, and EPERM
        // says so. A change of owner clears set-id bits, so the bits follow.
        struct stat created {};
        if (::fstat(fd, &created) == 0 && (created.st_uid != original.st_uid || created.st_gid != original.st_gid))
            ok = ::fchown(fd, original.st_uid, original.st_gid) == 0 || errno == EPERM;
        ok = ok && ::fchmod(fd, original.st_mode & 07777) == 0;
    }
    ok = ok && WriteAll(fd, contents);
    ok = ok && ::fsync(fd) == 0;
    ok = CloseKeeping(fd, ok, error);
    if (!ok) ::unlink(path.c_str());
    return ok;
}

bool LinkTrusted(const Path& link) {
    struct stat st {};
    struct stat folder {};
    if (::lstat(link.c_str(), &st) != 0) return false;
    if (st.st_uid == ::geteuid()) return true;
    const Path parent = link.has_parent_path() ? link.parent_path() : Path(".");
    return ::stat(parent.c_str(), &folder) == 0 && st.st_uid == folder.st_uid;
}

bool CreateEmptyFile(const Path& path, std::error_code& error) {
    const int fd = CreateExclusive(path, 0666);
    if (fd < 0) {
        error = LastError();
        return false;
    }
    return CloseKeeping(fd, true, error);
}

bool LinkOrCopyNew(const Path& from, const Path& to, std::error_code& error) {
    if (::link(from.c_str(), to.c_str()) == 0) return true;
    // Some file systems have no hard links (or none across folders).
    if (errno != EPERM && errno != EXDEV && errno != EMLINK && errno != ENOTSUP) {
        // A taken name (EEXIST) ends here, so the copy is tried only where linking itself is
        // refused.
        error = LastError();
        return false;
    }
    return CopyNew(from, to, error);
}

bool AtomicReplace(const Path& from, const Path& to, std::error_code& error) {
    if (::rename(from.c_str(), to.c_str()) == 0) return true;
    error = LastError();
    return false;
}

bool SyncFolder(const Path& folder, std::error_code& error) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        error = LastError();
        return false;
    }
    // Some file systems cannot sync a folder; their renames are as durable as they get.
    const bool ok = ::fsync(fd) == 0 || errno == EINVAL || errno == ENOTSUP;
    return CloseKeeping(fd, ok, error);
}

bool ProcessRuns(long pid) {
    // EPERM: it runs, as another user.
    return pid > 0 && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM);
}

std::string HostName() {
    char name[256] = {};
    if (::gethostname(name, sizeof name - 1) != 0) return {};
    return name;
}

}  // namespace flexin::fileops
