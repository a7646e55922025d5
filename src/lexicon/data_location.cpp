#include "lexicon/data_location.h"

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <system_error>

#include "lexicon/file_ops.h"
#include "lexicon/save_record.h"
#include "lexicon/saver.h"

namespace flexin {

namespace fs = std::filesystem;

namespace {

constexpr const char* kDataName = "flexin.dat";
constexpr const char* kBackupName = "flexin.sav";
constexpr const char* kNotedPrefix = "noted ";
constexpr const char* kBundledPrefix = "bundled ";
// A bundled list changed less than this before its checksum was taken is
// not recorded by size and time: a replacement of the same size within the
// file system's time step would keep both.
constexpr std::chrono::seconds kSettledAge{2};
constexpr std::chrono::milliseconds kLockWait{5000};

fs::path FromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? fs::path(value) : fs::path();
}

std::optional<std::string> ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(text).str();
}

std::string Checksum(std::string_view bytes) {
    std::uint64_t h = 0xcbf29ce484222325ULL;
    for (const char c : bytes) {
        h ^= static_cast<unsigned char>(c);
        h *= 0x100000001b3ULL;
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out(16, '0');
    for (int i = 15; i >= 0; --i, h >>= 4) out[static_cast<std::size_t>(i)] = kHex[h & 0xF];
    return out;
}

// The bundled list's size, time and checksum when its checksum was taken:
// while size and time stay, every start knows the checksum without reading
// the list.
struct BundledSum {
    std::uintmax_t size = 0;
    long long modified = 0;
    std::string checksum;
};

// The record: the copied list's checksum on the first line, a newer list
// already reported on a second one ("noted " and its checksum), then the
// bundled list's sum ("bundled ", size, time, checksum). Older versions read
// the first two lines only and drop the last when they write.
struct Record {
    std::string copied;
    std::string noted;
    std::optional<BundledSum> bundled;
};

std::optional<BundledSum> ParseBundledSum(const std::string& text) {
    std::istringstream in(text);
    BundledSum sum;
    if (!(in >> sum.size >> sum.modified >> sum.checksum)) return std::nullopt;
    return sum;
}

Record ReadRecord(const fs::path& directory) {
    Record r;
    std::ifstream in(directory / kShippedRecordName);
    std::string line;
    if (std::getline(in, line)) r.copied = line;
    while (std::getline(in, line)) {
        if (line.rfind(kNotedPrefix, 0) == 0)
            r.noted = line.substr(std::char_traits<char>::length(kNotedPrefix));
        else if (line.rfind(kBundledPrefix, 0) == 0)
            r.bundled = ParseBundledSum(line.substr(std::char_traits<char>::length(kBundledPrefix)));
    }
    return r;
}

// A temporary name of the kind a save removes when a kill left it behind.
fs::path TempPath(const fs::path& directory, const char* name) {
    return directory / TemporaryFileName(std::string(name) + ".");
}

// Writes `contents` to `name` in one atomic step.
bool WriteReplacing(const fs::path& directory, const char* name, std::string_view contents, std::error_code& ec) {
    const fs::path temp = TempPath(directory, name);
    if (!fileops::WriteNewFile(temp, contents, directory / name, ec)) return false;
    if (fileops::AtomicReplace(temp, directory / name, ec)) return true;
    std::error_code ignored;
    fs::remove(temp, ignored);
    return false;
}

bool WriteRecord(const fs::path& directory, const Record& r) {
    std::string text = r.copied + "\n";
    if (!r.noted.empty()) text += kNotedPrefix + r.noted + "\n";
    if (r.bundled)
        text += kBundledPrefix + std::to_string(r.bundled->size) + " " + std::to_string(r.bundled->modified) + " " +
                r.bundled->checksum + "\n";
    std::error_code ec;
    return WriteReplacing(directory, kShippedRecordName, text, ec);
}

// The bundled list over flexin.dat, the old file kept as flexin.sav, as a
// save does it: flexin.dat is complete at every instant.
bool ReplaceWithBundled(const fs::path& directory, std::string_view bundled) {
    std::error_code ec;
    const auto lock = fileops::FolderLock::Acquire(directory, kLockWait, ec);
    if (!lock) return false;
    const fs::path backupTemp = TempPath(directory, kBackupName);
    if (!fileops::LinkOrCopyNew(directory / kDataName, backupTemp, ec)) return false;
    if (!fileops::AtomicReplace(backupTemp, directory / kBackupName, ec)) {
        fs::remove(backupTemp, ec);
        return false;
    }
    if (!WriteReplacing(directory, kDataName, bundled, ec) || !fileops::SyncFolder(directory, ec)) return false;
    // The last save's record would call the bundled list a change made elsewhere.
    WriteSaveRecord(directory, bundled, ec);
    return true;
}

}  // namespace

fs::path UserDataDirectory() {
#ifdef _WIN32
    const fs::path base = FromEnvironment("APPDATA");
#else
    fs::path base = FromEnvironment("XDG_DATA_HOME");
    if (base.empty() || base.is_relative()) {
        const fs::path home = FromEnvironment("HOME");
        base = home.empty() ? fs::path() : home / ".local" / "share";
    }
#endif
    return base.empty() ? base : base / "flexin" / "flexin";
}

fs::path BundledFile(const fs::path& programFile, const fs::path& name, const fs::path& buildTreeFile) {
    std::error_code ec;
    if (!programFile.empty()) {
        const fs::path installed = programFile.parent_path().parent_path() / "share" / "flexin" / name;
        if (fs::is_regular_file(installed, ec)) return installed;
    }
    return buildTreeFile;
}

fs::path BundledDataFile(const fs::path& programFile, const fs::path& buildTreeFile) {
    return BundledFile(programFile, kDataName, buildTreeFile);
}

std::string FileChecksum(const fs::path& file) {
    const auto bytes = ReadAll(file);
    return bytes ? Checksum(*bytes) : std::string();
}

namespace {

// ResolveDataDirectory, telling why the per-user copy could not be made.
fs::path Resolve(const fs::path& currentDir, const fs::path& userDataDir, const fs::path& bundledFile,
                 std::error_code& copyFailed) {
    std::error_code ec;
    if (fs::is_regular_file(currentDir / kDataName, ec)) return currentDir;
    if (userDataDir.empty()) {
        copyFailed = std::make_error_code(std::errc::no_such_file_or_directory);
        return userDataDir;
    }
    const fs::path target = userDataDir / kDataName;
    // A missing flexin.dat beside its backup is the program's to restore.
    if (fs::exists(fs::symlink_status(target, ec)) || fs::exists(userDataDir / kBackupName, ec)) return userDataDir;
    const auto bundled = ReadAll(bundledFile);
    if (!bundled) return userDataDir;
    if (!fs::create_directories(userDataDir, copyFailed) && copyFailed) return userDataDir;
    if (fileops::WriteNewFile(target, *bundled, {}, copyFailed)) WriteRecord(userDataDir, {Checksum(*bundled), {}, {}});
    return userDataDir;
}

}  // namespace

fs::path ResolveDataDirectory(const fs::path& currentDir, const fs::path& userDataDir, const fs::path& bundledFile) {
    std::error_code ignored;
    return Resolve(currentDir, userDataDir, bundledFile, ignored);
}

DataFolder LocateDataFolder(const fs::path& stored, const fs::path& currentDir, const fs::path& userDataDir,
                            const fs::path& bundledFile) {
    if (!stored.empty()) return {stored, {}};
    DataFolder folder;
    folder.directory = Resolve(currentDir, userDataDir, bundledFile, folder.copyFailed);
    if (folder.copyFailed) folder.directory = bundledFile.parent_path();
    return folder;
}

namespace {

// What FollowShippedList finds, before it acts on it.
struct ShippedState {
    ShippedList outcome = ShippedList::Unchanged;
    std::string shipped;  // the bundled list's checksum
    Record record;
    bool recordExact = false;  // an exact copy without a record, to be given one
    bool sumTaken = false;     // the bundled list was read for a sum to record
};

// The bundled list's size and time as the record keeps them, nothing when
// they cannot be told or the list changed too lately to be told apart by
// them.
std::optional<BundledSum> SettledSizeAndTime(const fs::path& file) {
    std::error_code ec;
    BundledSum sum;
    sum.size = fs::file_size(file, ec);
    if (ec) return std::nullopt;
    const fs::file_time_type modified = fs::last_write_time(file, ec);
    if (ec || modified > fs::file_time_type::clock::now() - kSettledAge) return std::nullopt;
    sum.modified = static_cast<long long>(modified.time_since_epoch().count());
    return sum;
}

// The bundled list's checksum: the record's while its size and time are
// the recorded ones, else taken of its bytes (noted in `state` for the
// record); empty when it cannot be read.
std::string BundledChecksum(const fs::path& bundledFile, ShippedState& state) {
    std::optional<BundledSum> now = SettledSizeAndTime(bundledFile);
    const std::optional<BundledSum>& recorded = state.record.bundled;
    if (now && recorded && recorded->size == now->size && recorded->modified == now->modified)
        return recorded->checksum;
    const std::string checksum = FileChecksum(bundledFile);
    if (now && !checksum.empty()) {
        now->checksum = checksum;
        state.record.bundled = now;
        state.sumTaken = true;
    }
    return checksum;
}

ShippedState InspectShippedList(const fs::path& directory, const fs::path& userDataDir, const fs::path& bundledFile) {
    // Only the copy the program made is its to replace; the bundled list
    // itself (the program run in its folder) is no copy either.
    ShippedState state;
    std::error_code ec;
    if (userDataDir.empty() || !fs::equivalent(directory, userDataDir, ec)) return state;
    if (fs::equivalent(directory / kDataName, bundledFile, ec)) return state;
    state.record = ReadRecord(directory);
    state.shipped = BundledChecksum(bundledFile, state);
    if (state.shipped.empty()) return state;
    // The copy is read only when the record does not already say it follows
    // the bundled list.
    if (!state.record.copied.empty() && state.record.copied == state.shipped) return state;
    const std::string current = FileChecksum(directory / kDataName);
    if (state.record.copied.empty()) {
        // A copy made before records were kept: known only while it is exact.
        state.recordExact = !current.empty() && current == state.shipped;
        return state;
    }
    if (current.empty()) return state;
    state.outcome = current == state.record.copied ? ShippedList::Updated : ShippedList::NewerShips;
    return state;
}

}  // namespace

ShippedList FollowShippedList(const fs::path& directory, const fs::path& userDataDir, const fs::path& bundledFile) {
    ShippedState state = InspectShippedList(directory, userDataDir, bundledFile);
    if (state.recordExact) {
        state.record.copied = state.shipped;
        state.record.noted.clear();
        WriteRecord(directory, state.record);
    }
    switch (state.outcome) {
        case ShippedList::Unchanged:
            if (state.sumTaken && !state.recordExact) WriteRecord(directory, state.record);
            return ShippedList::Unchanged;
        case ShippedList::Updated: {
            const auto bundled = ReadAll(bundledFile);
            if (!bundled || Checksum(*bundled) != state.shipped || !ReplaceWithBundled(directory, *bundled) ||
                !WriteRecord(directory, {state.shipped, {}, state.record.bundled}))
                return ShippedList::Unchanged;
            return ShippedList::Updated;
        }
        case ShippedList::NewerShips:
            if (state.record.noted == state.shipped) {
                if (state.sumTaken) WriteRecord(directory, state.record);
                return ShippedList::Unchanged;
            }
            state.record.noted = state.shipped;
            WriteRecord(directory, state.record);
            return ShippedList::NewerShips;
    }
    return ShippedList::Unchanged;
}

ShippedList PeekShippedList(const fs::path& directory, const fs::path& userDataDir, const fs::path& bundledFile) {
    return InspectShippedList(directory, userDataDir, bundledFile).outcome;
}

}  // namespace flexin
