/*
 * Takes a snapshot of a file (existence, size, time, checksum) that can be compared with a later
 * one, and copies a file to a free name beside it. The cheap part of the snapshot comes first and
 * the full one adds the checksum of the bytes to it. An absent file gives a default identity
 * without an error, so callers check both the error and the exists flag.
 */
#include "lexicon/file_identity.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

#include "lexicon/file_ops.h"

namespace flexin {

namespace fs = std::filesystem;

std::string ContentChecksum(std::string_view bytes) {
    constexpr std::uint64_t kMultiplier = 0xbf58476d1ce4e5b9ULL;
    // The length goes into the seed because the tail is padded with zeros: "a" and "a\0" would
    // otherwise give the same sum.
    std::uint64_t h = 0x9e3779b97f4a7c15ULL ^ bytes.size();
    const auto mix = [&](std::uint64_t word) {
        h = (h ^ word) * kMultiplier;
        h ^= h >> 31;
    };
    std::size_t i = 0;
    for (; i + 8 <= bytes.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes.data() + i, 8);
        mix(word);
    }
    // The last 0 to 7 bytes, zero-padded: 20 bytes make two full words and a tail of 4.
    std::uint64_t tail = 0;
    if (i < bytes.size()) std::memcpy(&tail, bytes.data() + i, bytes.size() - i);
    mix(tail);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string sum(16, '0');
    // Filled from the last digit backwards, so leading zeros stay and the sum is 16 characters
    // long.
    for (int j = 15; j >= 0; --j, h >>= 4) sum[static_cast<std::size_t>(j)] = kHex[h & 0xF];
    return sum;
}

FileIdentity IdentifyFileBeforeReading(const fs::path& file, std::error_code& error) {
    error.clear();
    FileIdentity id;
    const fs::file_status status = fs::status(file, error);
    if (error || !fs::exists(status)) {
        // An absent file is a state of its own, not a failure.
        if (error == std::errc::no_such_file_or_directory) error.clear();
        return id;
    }
    id.exists = true;
    id.size = fs::file_size(file, error);
    // Skipped after a failed size, since a successful call here would clear that error.
    if (!error) id.modified = fs::last_write_time(file, error);
    return id;
}

FileIdentity IdentifyFile(const fs::path& file, std::error_code& error) {
    FileIdentity id = IdentifyFileBeforeReading(file, error);
    if (error || !id.exists) return id;
    // Cleared so that a stale value from an earlier call is not reported as the reason.
    errno = 0;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        // The stream keeps no reason; the system's call left it in errno.
        error = errno ? std::error_code(errno, std::generic_category())
                      : std::make_error_code(std::errc::permission_denied);
        return id;
    }
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    id.checksum = ContentChecksum(bytes);
    return id;
}

fs::path KeepOtherVersion(const fs::path& file, std::chrono::system_clock::time_point now, std::error_code& error) {
    using namespace std::chrono;
    const auto day = floor<days>(now);
    const year_month_day date(day);
    const hh_mm_ss time(floor<seconds>(now - day));
    char stamp[32];
    // 5 March 2024, 07:08:09 UTC gives "20240305-070809".
    std::snprintf(stamp, sizeof stamp, "%04d%02u%02u-%02ld%02ld%02ld", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<long>(time.hours().count()), static_cast<long>(time.minutes().count()),
                  static_cast<long>(time.seconds().count()));
    // A copy, not a link: a program that writes the file in place (as cp
    // does) would change a link too.
    std::string bytes;
    {
        std::ifstream in(file, std::ios::binary);
        if (!in) {
            error = std::make_error_code(std::errc::no_such_file_or_directory);
            return {};
        }
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    const std::string base = file.filename().string() + ".other-" + stamp;
    for (int n = 1; n < 1000; ++n) {
        const fs::path kept = file.parent_path() / (n == 1 ? base : base + "-" + std::to_string(n));
        if (fileops::WriteNewFile(kept, bytes, file, error)) return kept;
        // Only a name already taken is worth another try.
        std::error_code probe;
        // WriteNewFile removes its own file when it fails, so a name still present was taken
        // before. symlink_status counts a dangling link as taken too.
        if (!fs::exists(fs::symlink_status(kept, probe))) return {};
    }
    // All 999 names were taken; error still holds the last attempt's reason.
    return {};
}

}  // namespace flexin
