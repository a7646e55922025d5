// What the data file was when a window read it, so that a save can tell a
// file someone else wrote since (flexin-cli resave, a copy, another
// program), and where the other version is kept when the user overwrites it.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace flexin {

struct FileIdentity {
    bool exists = false;
    std::uintmax_t size = 0;
    std::filesystem::file_time_type modified{};
    // ContentChecksum of its bytes: a copy of another file keeps neither
    // size nor time apart from the file it replaced.
    std::string checksum;
    friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

// The identity of `file` now; `exists` is false when there is none.
// `error` says why a file that is there could not be read.
FileIdentity IdentifyFile(const std::filesystem::path& file, std::error_code& error);
// The same without the checksum, for a reader that takes it of the bytes it
// reads next: size and time noted before the reading, a change in between
// is then told at the next comparison, never missed.
FileIdentity IdentifyFileBeforeReading(const std::filesystem::path& file, std::error_code& error);

// A checksum of `bytes` (64 bits, hex), taken a word at a time: every start
// takes it of the whole list.
std::string ContentChecksum(std::string_view bytes);

// Keeps `file` under a name of its own beside it, `<name>.other-YYYYMMDD-HHMMSS`
// (UTC, `-2`, `-3` … when taken), a copy no save ever replaces. Empty, with `error`, when it could not be kept.
std::filesystem::path KeepOtherVersion(const std::filesystem::path& file, std::chrono::system_clock::time_point now,
                                       std::error_code& error);

}  // namespace flexin
