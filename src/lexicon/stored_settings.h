// The one setting of the desktop program that flexin-cli reads too: the
// data folder it stores as "Directory", so that both take the same list.
#pragma once

#include <filesystem>

namespace flexin {

// Where the program's settings lie as Qt writes them off Windows (an INI
// file): $XDG_CONFIG_HOME, else ~/.config, then QMX/Flexin.conf. Empty on
// Windows, where they lie in the registry, and without a home.
std::filesystem::path ProgramSettingsFile();

// The data folder stored as "Directory" in the [General] section of that
// file, with Qt's quoting and escapes undone; empty when none is stored or
// the file cannot be read.
std::filesystem::path StoredDataDirectory(const std::filesystem::path& settingsFile);

}  // namespace flexin
