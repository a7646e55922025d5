// Where the verb data file lives until the stored configuration says so.
#pragma once

#include <filesystem>

namespace flexin::config {

// The current folder when it holds flexin.dat; otherwise the per-user data
// folder, into which the bundled flexin.dat is copied when that folder has
// none yet. The per-user folder is returned even when the copy fails, so
// that the loader reports the missing file.
std::filesystem::path ResolveDataDirectory(const std::filesystem::path& currentDir,
                                           const std::filesystem::path& userDataDir,
                                           const std::filesystem::path& bundledFile);

// The list installed with the program (or the build tree's).
std::filesystem::path BundledDataFile();

// The same for this process: the working directory, Qt's AppDataLocation
// and the data file installed with the program.
std::filesystem::path DataDirectory();

}  // namespace flexin::config
