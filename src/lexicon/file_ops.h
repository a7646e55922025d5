// The file operations whose system calls differ between POSIX and Windows,
// each with one implementation per system (file_ops_posix.cpp,
// file_ops_windows.cpp). Failures report the system's own reason.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace flexin::fileops {

using Path = std::filesystem::path;

// An exclusive advisory lock on a folder, held while the object lives. It
// keeps out whoever asks for the same lock (saves of this program, in any
// process), not other writers.
class FolderLock {
public:
    // Tries for up to `wait`; absent when another holder keeps the lock
    // (error: resource_unavailable_try_again) or the folder cannot be locked.
    static std::optional<FolderLock> Acquire(const Path& folder, std::chrono::milliseconds wait,
                                             std::error_code& error);
    FolderLock(FolderLock&& other) noexcept : handle_(other.handle_) { other.handle_ = kNone; }
    FolderLock& operator=(FolderLock&&) = delete;
    FolderLock(const FolderLock&) = delete;
    ~FolderLock();

private:
    static constexpr std::intptr_t kNone = -1;
    explicit FolderLock(std::intptr_t handle) : handle_(handle) {}
    std::intptr_t handle_;
};

// Creates `path` exclusively (never through an existing name or link) and
// writes `contents` to it, flushed to the disk. Where `like` exists the file
// has its permission bits from its creation on, before any byte is written,
// and its owner and group where the saving user may give them (root); else
// the bits the umask leaves. On failure nothing is left behind.
bool WriteNewFile(const Path& path, std::string_view contents, const Path& like, std::error_code& error);

// Whether a save may follow the symbolic link `link`: it belongs to the
// saving user or to the owner of its folder, the rule Linux applies in
// shared folders (protected_symlinks). A link anyone else made there could
// send the save onto a file of the saving user's.
bool LinkTrusted(const Path& link);

// Creates `path` as a new, empty file, failing when the name exists: a
// probe, so nothing is flushed.
bool CreateEmptyFile(const Path& path, std::error_code& error);

// Gives the contents of `from` the new name `to`: a hard link, or a copy
// (flushed) where the folder allows no link. Fails when `to` exists.
bool LinkOrCopyNew(const Path& from, const Path& to, std::error_code& error);

// Renames `from` over `to` in one step: `to` names either its old or its new
// contents at every instant. (Named so as not to meet the Windows macro.)
bool AtomicReplace(const Path& from, const Path& to, std::error_code& error);

// Flushes the folder's entries (new names) to the disk; on Windows the
// replace has written its rename through already.
bool SyncFolder(const Path& folder, std::error_code& error);

// Whether a process with this id runs on this machine now.
bool ProcessRuns(long pid);
// This machine's name, as the program's lock file records it.
std::string HostName();

}  // namespace flexin::fileops
