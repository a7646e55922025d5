// The desktop program holds flexin.dat.lock in its data folder while one of
// its windows works on the list there, so that a second window asks first.
// Other writers (flexin-cli resave) look at it too: a save into that folder
// would silently lose the program's next save or be lost by it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace flexin {

inline constexpr const char* kProgramLockName = "flexin.dat.lock";

struct ProgramLock {
    long pid = 0;
    std::string program;  // as the lock file names it, UTF-8
};

// The program holding `directory`: a lock file whose process runs on this
// machine. A lock left by a process that ended, or written on another
// machine (a shared folder), holds nothing this machine can tell.
std::optional<ProgramLock> ProgramHoldingFolder(const std::filesystem::path& directory);

}  // namespace flexin
