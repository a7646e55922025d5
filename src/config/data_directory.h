// Where the verb data file lives until the stored configuration says so:
// the core's look-up, shared with flexin-cli, given this process's folders.
#pragma once

#include <filesystem>

#include "lexicon/data_location.h"

namespace flexin::config {

// The list installed with the program (or the build tree's).
std::filesystem::path BundledDataFile();
// The common verbs the drill offers, shipped beside it.
std::filesystem::path BundledCommonVerbsFile();

// The per-user folder (Qt's AppDataLocation), the only one whose list
// follows newer bundled lists.
std::filesystem::path UserDataFolder();

// The folder when none is stored: the working directory when it holds
// flexin.dat, else Qt's AppDataLocation (where flexin-cli looks too), with
// the bundled list copied in when missing, else the bundled list's folder.
DataFolder DataDirectory();

}  // namespace flexin::config
