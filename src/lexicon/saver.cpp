#include "lexicon/saver.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>

#include "lexicon/attributes.h"
#include "lexicon/file_ops.h"
#include "lexicon/save_record.h"

namespace flexin {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::size_t kRuleLines = 11;
constexpr std::string_view kDataName = "flexin.dat";
constexpr std::string_view kBackupName = "flexin.sav";
constexpr std::string_view kDamagedName = "flexin.dat.damaged";
// Temporary names: prefix, eight hex digits, suffix.
constexpr std::string_view kTempSuffix = ".tmp";
constexpr int kNameAttempts = 100;

// A rule is written once per save; the mark lives outside the rule so
// that no flag value can hide a rule from the writer.
using WrittenRules = std::unordered_set<const Daten*>;

void WriteVerb(std::string_view verb, WortView wort, std::string& out) {
    for (const LetterBit& lb : kVerbLetters)
        if (wort.attributes & lb.bit) out.push_back(lb.letter);
    // Always a space, so a verb beginning with a capital is not read as letters.
    out.push_back(' ');
    out += verb;
    if (wort.translation) {
        out.push_back('=');
        out += *wort.translation;
    }
    out += kLineEnd;
}

// The writer's own line ends must be the text's only CRs and LFs; a NUL
// would end the reader's line early.
bool HoldsOnlyItsLineEnds(std::string_view text, std::size_t lines) {
    return std::count(text.begin(), text.end(), '\n') == static_cast<std::ptrdiff_t>(lines) &&
           std::count(text.begin(), text.end(), '\r') == static_cast<std::ptrdiff_t>(lines) &&
           text.find('\0') == std::string_view::npos;
}

bool IsTemporaryFileName(std::string_view name, std::string_view prefix) {
    if (name.size() != prefix.size() + 8 + kTempSuffix.size() || !name.starts_with(prefix) ||
        !name.ends_with(kTempSuffix))
        return false;
    const std::string_view digits = name.substr(prefix.size(), 8);
    return digits.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

// A save killed before its renames leaves its temporary files; under the
// lock no other save is writing one.
void RemoveLeftovers(const fs::path& folder, std::string_view prefix) {
    std::error_code ec;
    for (const fs::directory_entry& e : fs::directory_iterator(folder, ec)) {
        std::error_code ignored;
        if (IsTemporaryFileName(e.path().filename().string(), prefix) && e.is_regular_file(ignored) &&
            !e.is_symlink(ignored))
            fs::remove(e.path(), ignored);
    }
}

// Links followed one after another before a save gives up, as the system's limit.
constexpr int kMaxLinkHops = 40;

class SaveRefusalCategory : public std::error_category {
public:
    const char* name() const noexcept override { return "flexin save"; }
    std::string message(int value) const override {
        switch (static_cast<SaveRefusal>(value)) {
            case SaveRefusal::ForeignLink:
                return "flexin.dat is a symbolic link made by neither you nor the folder's owner; not followed";
            case SaveRefusal::DanglingLink:
                return "flexin.dat is a symbolic link to a file that does not exist; not replaced";
            case SaveRefusal::ForeignBackupLink:
                return "flexin.sav is a symbolic link made by neither you nor the folder's owner; not followed";
        }
        return "refused";
    }
};

// Where a save writes for `dataPath`: the file at the end of its links, each
// of them made by the saving user or the owner of its folder.
std::optional<fs::path> SaveTarget(const fs::path& dataPath, std::error_code& error) {
    fs::path target = dataPath;
    for (int hop = 0; fs::is_symlink(fs::symlink_status(target, error)); ++hop) {
        if (!fileops::LinkTrusted(target)) {
            error = MakeErrorCode(SaveRefusal::ForeignLink);
            return std::nullopt;
        }
        if (hop == kMaxLinkHops) {
            error = std::make_error_code(std::errc::too_many_symbolic_link_levels);
            return std::nullopt;
        }
        const fs::path to = fs::read_symlink(target, error);
        if (error) return std::nullopt;
        target = (to.is_absolute() ? to : target.parent_path() / to).lexically_normal();
    }
    if (target != dataPath && !fs::exists(fs::symlink_status(target, error))) {
        error = MakeErrorCode(SaveRefusal::DanglingLink);
        return std::nullopt;
    }
    error.clear();
    return target;
}

SaveResult Failure(SaveResult::Status status, std::error_code error = {}, std::string record = {}) {
    SaveResult r;
    r.status = status;
    r.error = error;
    r.record = std::move(record);
    return r;
}

std::optional<SaveResult> FirstUnreadable(const Lexicon& lexicon) {
    WrittenRules checked;
    for (const Vgl& entry : lexicon.regelliste) {
        if (!checked.insert(entry.rule.get()).second) continue;
        if (!RuleBlockReadable(entry, lexicon.regelliste))
            return Failure(SaveResult::Status::UnreadableRule, {}, entry.pattern);
    }
    for (const Wortarray::Item& item : lexicon.verbliste.items())
        if (!VerbLineReadable(item.verb, item.wort))
            return Failure(SaveResult::Status::UnreadableVerb, {}, std::string(item.verb));
    return std::nullopt;
}

// Gives `from` a second name made by `name` (tried until one is free).
std::optional<fs::path> LinkUnderNewName(SaveFiles& files, const fs::path& from, const fs::path& folder,
                                         const auto& name, std::error_code& error) {
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const fs::path to = folder / name(attempt);
        if (files.LinkOrCopyNew(from, to, error)) return to;
        if (error != std::errc::file_exists) return std::nullopt;
    }
    return std::nullopt;
}

// flexin.sav someone else linked: a save would fail to replace it in a
// shared folder, and a restore would copy whatever it names.
bool ForeignBackupLink(const fs::path& directory) {
    std::error_code ec;
    const fs::path backup = directory / kBackupName;
    return fs::is_symlink(fs::symlink_status(backup, ec)) && !fileops::LinkTrusted(backup);
}

}  // namespace

std::error_code MakeErrorCode(SaveRefusal refusal) {
    static const SaveRefusalCategory category;
    return {static_cast<int>(refusal), category};
}

std::string TemporaryFileName(std::string_view prefix) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string name(prefix);
    std::uint32_t bits = std::random_device{}();
    for (int i = 0; i < 8; ++i, bits >>= 4) name.push_back(kHex[bits & 0xF]);
    name += kTempSuffix;
    return name;
}

void WriteRule(const Vgl& entry, const Vglliste& list, std::string& out, WrittenRules& written) {
    const Daten* rule = entry.rule.get();
    if (!written.insert(rule).second) return;

    if (rule->tableNumber != 0) out += std::to_string(rule->tableNumber);
    for (const LetterBit& lb : kRuleLetters)
        if (rule->flags & lb.bit) out.push_back(lb.letter);
    out += kLineEnd;

    bool first = true;
    for (const Vgl& v : list) {
        if (v.rule.get() != rule) continue;
        if (!first) out.push_back(',');
        out += v.pattern;
        first = false;
    }
    out += kLineEnd;

    for (const SlotGroup& g : kSlotGroups) {
        int last = g.first + g.count - 1;
        while (last >= g.first && !rule->slots[static_cast<std::size_t>(last)]) --last;
        for (int i = g.first; i <= last; ++i) {
            if (i > g.first) out.push_back(',');
            if (const auto& slot = rule->slots[static_cast<std::size_t>(i)]) out += *slot;
        }
        out += kLineEnd;
    }
}

std::string FormatLexicon(const Lexicon& lexicon) {
    std::string out;
    WrittenRules written;
    for (const Vgl& entry : lexicon.regelliste) WriteRule(entry, lexicon.regelliste, out, written);
    out += "0";
    out += kLineEnd;
    for (const Wortarray::Item& item : lexicon.verbliste.items()) WriteVerb(item.verb, item.wort, out);
    return out;
}

bool RuleBlockReadable(const Vgl& entry, const Vglliste& list) {
    std::string block;
    WrittenRules written;
    WriteRule(entry, list, block, written);
    // Each line keeps its CR in the reader's buffer, not its LF.
    return HoldsOnlyItsLineEnds(block, kRuleLines) && block.size() - kRuleLines <= kMaxRuleBlockBytes;
}

bool VerbLineReadable(std::string_view verb, WortView wort) {
    // Measured as WriteVerb would write it, without building the line.
    std::size_t size = verb.size() + 1;
    for (const LetterBit& lb : kVerbLetters)
        if (wort.attributes & lb.bit) ++size;
    const auto breaks = [](std::string_view text) {
        return std::memchr(text.data(), '\n', text.size()) || std::memchr(text.data(), '\r', text.size()) ||
               std::memchr(text.data(), '\0', text.size());
    };
    if (breaks(verb)) return false;
    if (wort.translation) {
        if (breaks(*wort.translation)) return false;
        size += 1 + wort.translation->size();
    }
    return size <= kMaxVerbLineBytes;
}

bool SaveFiles::WriteNew(const fs::path& path, std::string_view contents, const fs::path& like,
                         std::error_code& error) {
    return fileops::WriteNewFile(path, contents, like, error);
}

bool SaveFiles::LinkOrCopyNew(const fs::path& from, const fs::path& to, std::error_code& error) {
    return fileops::LinkOrCopyNew(from, to, error);
}

bool SaveFiles::Replace(const fs::path& from, const fs::path& to, std::error_code& error) {
    return fileops::AtomicReplace(from, to, error);
}

bool SaveFiles::SyncFolder(const fs::path& folder, std::error_code& error) {
    return fileops::SyncFolder(folder, error);
}

SaveResult SaveLexicon(const Lexicon& lexicon, const fs::path& directory, const SaveOptions& options) {
    SaveFiles files;
    return SaveLexicon(lexicon, directory, options, files);
}

SaveResult SaveLexicon(const Lexicon& lexicon, const fs::path& directory, const SaveOptions& options,
                       SaveFiles& files) {
    using Status = SaveResult::Status;
    if (auto unreadable = FirstUnreadable(lexicon)) return *unreadable;
    const std::string text = FormatLexicon(lexicon);

    std::error_code ec;
    const auto lock = fileops::FolderLock::Acquire(directory, options.lockWait, ec);
    if (!lock) return Failure(ec == std::errc::resource_unavailable_try_again ? Status::Busy : Status::Failed, ec);

    // A link is saved through: the file it names is replaced, the link stays.
    const auto found = SaveTarget(directory / kDataName, ec);
    if (!found) return Failure(Status::Failed, ec);
    const fs::path& target = *found;
    if (ForeignBackupLink(directory)) return Failure(Status::Failed, MakeErrorCode(SaveRefusal::ForeignBackupLink));
    const fs::file_status st = fs::status(target, ec);
    const bool hadData = fs::exists(st);
    if (hadData && !fs::is_regular_file(st)) return Failure(Status::NotAFile);
    const fs::path folder = target.parent_path();

    const std::string tempPrefix = std::string(kDataName) + ".";
    const std::string backupPrefix = std::string(kBackupName) + ".";
    RemoveLeftovers(folder, tempPrefix);
    RemoveLeftovers(directory, backupPrefix);

    SaveResult result;
    if (hadData && options.keepDamaged) {
        const auto name = [](int attempt) {
            return attempt == 0 ? std::string(kDamagedName)
                                : std::string(kDamagedName) + "." + std::to_string(attempt + 1);
        };
        const auto kept = LinkUnderNewName(files, target, directory, name, ec);
        if (!kept) return Failure(Status::Failed, ec);
        result.damagedCopy = *kept;
    }

    // The new text in full beside the old file, before any name changes.
    fs::path temp;
    for (int attempt = 0;; ++attempt) {
        temp = folder / TemporaryFileName(tempPrefix);
        if (files.WriteNew(temp, text, target, ec)) break;
        if (ec != std::errc::file_exists || attempt + 1 == kNameAttempts) return Failure(Status::Failed, ec);
    }
    const auto dropTemp = [&] {
        std::error_code ignored;
        fs::remove(temp, ignored);
    };

    // flexin.sav becomes a second name of the old file while flexin.dat
    // still names it too. Without a previous data file the old backup
    // stays: it may be the only copy left.
    if (hadData) {
        const auto name = [&](int) { return TemporaryFileName(backupPrefix); };
        const auto backupTemp = LinkUnderNewName(files, target, directory, name, ec);
        if (!backupTemp) {
            dropTemp();
            return Failure(Status::Failed, ec);
        }
        if (!files.Replace(*backupTemp, directory / kBackupName, ec)) {
            std::error_code ignored;
            fs::remove(*backupTemp, ignored);
            dropTemp();
            return Failure(Status::Failed, ec);
        }
    }
    if (!files.Replace(temp, target, ec)) {
        dropTemp();
        return Failure(Status::Failed, ec);
    }
    if (!files.SyncFolder(folder, ec) || (folder != directory && !files.SyncFolder(directory, ec)))
        return Failure(Status::Failed, ec);
    // The list is saved; without its record the next load only misses the
    // note of a change made elsewhere.
    WriteSaveRecord(directory, text, ec);
    return result;
}

bool CanRestoreBackup(const fs::path& directory) {
    std::error_code ec;
    return !fs::exists(fs::symlink_status(directory / kDataName, ec)) &&
           fs::is_regular_file(fs::status(directory / kBackupName, ec));
}

SaveResult RestoreBackup(const fs::path& directory) {
    using Status = SaveResult::Status;
    std::error_code ec;
    const auto lock = fileops::FolderLock::Acquire(directory, SaveOptions{}.lockWait, ec);
    if (!lock) return Failure(ec == std::errc::resource_unavailable_try_again ? Status::Busy : Status::Failed, ec);
    // A copy, not a second name: an editor that changes flexin.dat in place
    // must not change the backup too. It gets its name only where none is,
    // so a flexin.dat that appeared meanwhile stays.
    const fs::path backup = directory / kBackupName;
    if (ForeignBackupLink(directory)) return Failure(Status::Failed, MakeErrorCode(SaveRefusal::ForeignBackupLink));
    std::ifstream in(backup, std::ios::binary);
    const std::string contents{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (!in.good() && !in.eof()) return Failure(Status::Failed, std::make_error_code(std::errc::io_error));
    const fs::path temp = directory / TemporaryFileName(std::string(kDataName) + ".");
    if (!fileops::WriteNewFile(temp, contents, backup, ec)) return Failure(Status::Failed, ec);
    const bool linked = fileops::LinkOrCopyNew(temp, directory / kDataName, ec);
    std::error_code ignored;
    fs::remove(temp, ignored);
    if (!linked || !fileops::SyncFolder(directory, ec)) return Failure(Status::Failed, ec);
    WriteSaveRecord(directory, contents, ec);
    return {};
}

std::error_code FolderWritable(const fs::path& directory) {
    // Named as a save's temporary file, so a probe left by a kill goes with the next save.
    const std::string prefix = std::string(kDataName) + ".";
    std::error_code ec;
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const fs::path probe = directory / TemporaryFileName(prefix);
        if (fileops::CreateEmptyFile(probe, ec)) {
            fs::remove(probe, ec);
            return {};
        }
        if (ec != std::errc::file_exists) return ec;
    }
    return ec;
}

}  // namespace flexin
