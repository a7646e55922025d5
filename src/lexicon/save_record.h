// What the last save wrote, recorded beside flexin.dat, so that a load can
// tell a list changed since by other means (a text editor, a copy, a disk
// that lost part of it). Older versions neither read nor remove the record.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace flexin {

inline constexpr const char* kSaveRecordName = "flexin.dat.saved";

// The record of a file of these bytes: its length and a checksum, one line.
std::string SaveRecordText(std::string_view contents);

// Records `contents` as what directory/flexin.dat holds now, replacing the
// record in one step; on failure the old record is removed, since it would
// describe the file before.
bool WriteSaveRecord(const std::filesystem::path& directory, std::string_view contents, std::error_code& error);

enum class SaveRecordMatch {
    // No record: a list no save of this version wrote.
    None,
    Same,
    Differs,
};
// How a file of `size` bytes whose ContentChecksum is `checksum` compares
// with the record in `directory`.
SaveRecordMatch CompareWithSaveRecord(const std::filesystem::path& directory, std::uintmax_t size,
                                      std::string_view checksum);

}  // namespace flexin
