// Where the verb list lives, found the same way by the desktop program and
// flexin-cli, and how a per-user copy of the bundled list follows newer
// lists shipped with later versions.
#pragma once

#include <filesystem>
#include <string>
#include <system_error>

namespace flexin {

// Beside a copy of the bundled list: the checksum of the list it was copied
// from, and of a newer bundled list the user was told about.
inline constexpr const char* kShippedRecordName = "flexin.dat.shipped";

// The per-user data folder, where Qt's AppDataLocation puts it for the
// program (organisation and application "flexin"): $XDG_DATA_HOME, else
// ~/.local/share, then flexin/flexin; on Windows %APPDATA%\flexin\flexin.
// Empty when the environment names no home.
std::filesystem::path UserDataDirectory();

// The bundled list: in share/flexin beside the program's bin folder when
// installed, else the build tree's.
std::filesystem::path BundledDataFile(const std::filesystem::path& programFile,
                                      const std::filesystem::path& buildTreeFile);
// Another file shipped beside the bundled list (`name`), found the same way.
std::filesystem::path BundledFile(const std::filesystem::path& programFile, const std::filesystem::path& name,
                                  const std::filesystem::path& buildTreeFile);

// The folder of flexin.dat: the current folder when it holds one;
// otherwise the per-user folder, into which the bundled list is copied
// (with its record) when that folder has none, unless a flexin.sav there
// waits to be restored. The per-user folder is returned even when the copy
// fails, so that the loader reports the missing file.
std::filesystem::path ResolveDataDirectory(const std::filesystem::path& currentDir,
                                           const std::filesystem::path& userDataDir,
                                           const std::filesystem::path& bundledFile);

struct DataFolder {
    std::filesystem::path directory;
    // Set when the per-user copy of the bundled list could not be made (no
    // home, a folder that cannot be written): the system's reason. The
    // directory is then the bundled list's, whose list is only to be read.
    std::error_code copyFailed;
};

// The one rule both front ends follow: the folder stored in the program's
// settings (StoredDataDirectory) when one is; else ResolveDataDirectory's,
// or the bundled list's folder when that one would hold no list.
DataFolder LocateDataFolder(const std::filesystem::path& stored, const std::filesystem::path& currentDir,
                            const std::filesystem::path& userDataDir, const std::filesystem::path& bundledFile);

enum class ShippedList {
    Unchanged,
    // A newer bundled list replaced a copy the user had not changed; the
    // old copy is flexin.sav.
    Updated,
    // A newer bundled list ships, but the user changed the copy, which
    // stays as it is. Reported once per newer list.
    NewerShips,
};

// At each start: whether the copy of the bundled list in `directory` (one
// with a record) follows a newer bundled list. Only the per-user folder
// holds such a copy: a list in any other folder (the current one, a stored
// "Directory") is the user's own and never replaced nor recorded. A
// per-user folder without a record is left alone, except that an exact
// copy of the bundled list gets one.
ShippedList FollowShippedList(const std::filesystem::path& directory, const std::filesystem::path& userDataDir,
                              const std::filesystem::path& bundledFile);

// What FollowShippedList would do, without doing it and without its
// once-only rule: Updated when it would replace the copy, NewerShips when a
// newer list ships beside a changed copy. For a reader that must not write
// into the program's folder (flexin-cli).
ShippedList PeekShippedList(const std::filesystem::path& directory, const std::filesystem::path& userDataDir,
                            const std::filesystem::path& bundledFile);

// A checksum of the file's bytes (64-bit FNV-1a, hex); empty when it
// cannot be read.
std::string FileChecksum(const std::filesystem::path& file);

}  // namespace flexin
