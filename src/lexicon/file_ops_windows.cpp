#include <windows.h>

#include <thread>

#include "lexicon/file_ops.h"

namespace flexin::fileops {

namespace {

// An existing name is reported portably: the saver then tries another.
std::error_code ErrorOf(DWORD failure) {
    if (failure == ERROR_FILE_EXISTS || failure == ERROR_ALREADY_EXISTS)
        return std::make_error_code(std::errc::file_exists);
    return {static_cast<int>(failure), std::system_category()};
}

std::error_code LastError() { return ErrorOf(::GetLastError()); }

// Closes the handle, keeping the first failure's reason.
bool CloseKeeping(HANDLE h, bool ok, std::error_code& error) {
    if (!ok) error = LastError();
    if (!::CloseHandle(h) && ok) {
        error = LastError();
        ok = false;
    }
    return ok;
}

bool WriteAll(HANDLE h, std::string_view bytes) {
    while (!bytes.empty()) {
        const DWORD chunk = bytes.size() > 0x40000000u ? 0x40000000u : static_cast<DWORD>(bytes.size());
        DWORD written = 0;
        if (!::WriteFile(h, bytes.data(), chunk, &written, nullptr) || written == 0) return false;
        bytes.remove_prefix(written);
    }
    return true;
}

// The lock file lives beside the data file and goes with its last handle.
constexpr wchar_t kLockName[] = L"flexin.lock";

}  // namespace

std::optional<FolderLock> FolderLock::Acquire(const Path& folder, std::chrono::milliseconds wait,
                                              std::error_code& error) {
    const Path lockPath = folder / kLockName;
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        HANDLE h = ::CreateFileW(lockPath.c_str(), GENERIC_READ | GENERIC_WRITE,
                                 FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                                 FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
        DWORD failure = 0;
        if (h != INVALID_HANDLE_VALUE) {
            OVERLAPPED at{};
            if (::LockFileEx(h, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at))
                return FolderLock(reinterpret_cast<std::intptr_t>(h));
            failure = ::GetLastError();
            ::CloseHandle(h);
        } else {
            failure = ::GetLastError();
        }
        // A lock file about to be deleted refuses new handles for a moment;
        // a folder we may not write to has none.
        const bool pending = (failure == ERROR_ACCESS_DENIED || failure == ERROR_SHARING_VIOLATION) &&
                             ::GetFileAttributesW(lockPath.c_str()) != INVALID_FILE_ATTRIBUTES;
        const bool busy = failure == ERROR_LOCK_VIOLATION || pending;
        if (!busy || std::chrono::steady_clock::now() >= deadline) {
            error = busy ? std::make_error_code(std::errc::resource_unavailable_try_again) : ErrorOf(failure);
            return std::nullopt;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

FolderLock::~FolderLock() {
    if (handle_ != kNone) ::CloseHandle(reinterpret_cast<HANDLE>(handle_));
}

bool WriteNewFile(const Path& path, std::string_view contents, const Path&, std::error_code& error) {
    // CREATE_NEW fails on any existing name, a link included. Windows keeps
    // no permission bits: the new file takes the folder's access rules, as
    // the old one did.
    HANDLE h = ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        error = LastError();
        return false;
    }
    bool ok = WriteAll(h, contents) && ::FlushFileBuffers(h);
    ok = CloseKeeping(h, ok, error);
    if (!ok) ::DeleteFileW(path.c_str());
    return ok;
}

// Making a symbolic link takes a privilege on Windows, and a folder's
// access rules decide who may put one there: none is foreign by its owner.
bool LinkTrusted(const Path&) { return true; }

bool CreateEmptyFile(const Path& path, std::error_code& error) {
    HANDLE h = ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        error = LastError();
        return false;
    }
    return CloseKeeping(h, true, error);
}

bool LinkOrCopyNew(const Path& from, const Path& to, std::error_code& error) {
    if (::CreateHardLinkW(to.c_str(), from.c_str(), nullptr)) return true;
    const DWORD failure = ::GetLastError();
    if (failure == ERROR_ALREADY_EXISTS || failure == ERROR_FILE_EXISTS || failure == ERROR_FILE_NOT_FOUND ||
        failure == ERROR_PATH_NOT_FOUND) {
        error = ErrorOf(failure);
        return false;
    }
    // FAT and network folders have no hard links.
    if (::CopyFileW(from.c_str(), to.c_str(), TRUE)) return true;
    error = LastError();
    return false;
}

bool AtomicReplace(const Path& from, const Path& to, std::error_code& error) {
    if (::MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return true;
    error = LastError();
    return false;
}

// MOVEFILE_WRITE_THROUGH has flushed the rename already; a folder cannot be
// flushed through a handle without administrator rights.
bool SyncFolder(const Path&, std::error_code&) { return true; }

bool ProcessRuns(long pid) {
    if (pid <= 0) return false;
    HANDLE process = ::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(pid));
    if (!process) return ::GetLastError() == ERROR_ACCESS_DENIED;
    DWORD code = 0;
    const bool runs = ::GetExitCodeProcess(process, &code) && code == STILL_ACTIVE;
    ::CloseHandle(process);
    return runs;
}

std::string HostName() {
    char name[256] = {};
    DWORD size = sizeof name;
    return ::GetComputerNameExA(ComputerNameDnsHostname, name, &size) ? std::string(name, size) : std::string();
}

}  // namespace flexin::fileops
