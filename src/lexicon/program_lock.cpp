/*
 * Reads the lock file in a data folder and reports its holder only if all three lines are there
 * and the process still runs here.
 */
#include "lexicon/program_lock.h"

#include <fstream>

#include "lexicon/file_ops.h"

namespace flexin {

std::optional<ProgramLock> ProgramHoldingFolder(const std::filesystem::path& directory) {
    // The lock file's first lines: the process id, the program, the machine.
    std::ifstream in(directory / kProgramLockName, std::ios::binary);
    std::string pidLine, program, host;
    if (!in || !std::getline(in, pidLine) || !std::getline(in, program) || !std::getline(in, host)) return std::nullopt;
    long pid = 0;
    for (const char c : pidLine) {
        if (c < '0' || c > '9' || pid > 1'000'000'000) return std::nullopt;
        pid = pid * 10 + (c - '0');
    }
    // The machine is compared first, because a process id means something only on the machine that
    // gave it out.
    if (host != fileops::HostName() || !fileops::ProcessRuns(pid)) return std::nullopt;
    return ProgramLock{pid, program};
}

}  // namespace flexin
