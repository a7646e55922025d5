// Writing the lexicon back to the data file in its text form.
#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <unordered_set>

#include "lexicon/vgl.h"

namespace flexin {

// What the reader takes back: a rule block's eleven lines share one buffer
// of 1,023 bytes, each line with its CR; a verb line has the same buffer to
// itself (so 1,022 bytes before its CR LF).
inline constexpr std::size_t kMaxRuleBlockBytes = 1023;
inline constexpr std::size_t kMaxVerbLineBytes = 1022;

struct SaveOptions {
    // The flexin.dat about to be replaced gave warnings when it was loaded:
    // it is kept as flexin.dat.damaged (or .damaged.2, .3, …: an earlier
    // one is never overwritten) before anything is saved.
    bool keepDamaged = false;
    // How long a save waits while another save into the folder runs.
    std::chrono::milliseconds lockWait{5000};
};

struct SaveResult {
    enum class Status {
        Saved,
        // A rule block or a verb line the reader could not read back (too
        // long, or holding a line break or NUL): `record` names it.
        UnreadableRule,
        UnreadableVerb,
        // Another save kept the folder locked for all of lockWait.
        Busy,
        // flexin.dat is a folder, a FIFO or the like.
        NotAFile,
        // The system refused a step; `error` holds its reason.
        Failed,
    };
    Status status = Status::Saved;
    // The rule's first pattern or the verb (Windows-1252).
    std::string record;
    std::error_code error;
    // Where the damaged original was kept; empty when none was asked for.
    std::filesystem::path damagedCopy;

    bool ok() const { return status == Status::Saved; }
};

// Why a save refused a step the system would have allowed: SaveResult::error
// of a Status::Failed save, its message the reason to show.
enum class SaveRefusal {
    // flexin.dat is a link made by neither the saving user nor the folder's owner.
    ForeignLink = 1,
    // flexin.dat is a link to nothing: saving would make a file where it points.
    DanglingLink,
    // flexin.sav is a link made by neither the saving user nor the folder's owner.
    ForeignBackupLink,
};
std::error_code MakeErrorCode(SaveRefusal refusal);

// The file operations of a save, each as in lexicon/file_ops.h; a test can
// make any one of them fail.
class SaveFiles {
public:
    virtual ~SaveFiles() = default;
    virtual bool WriteNew(const std::filesystem::path& path, std::string_view contents,
                          const std::filesystem::path& like, std::error_code& error);
    virtual bool LinkOrCopyNew(const std::filesystem::path& from, const std::filesystem::path& to,
                               std::error_code& error);
    virtual bool Replace(const std::filesystem::path& from, const std::filesystem::path& to, std::error_code& error);
    virtual bool SyncFolder(const std::filesystem::path& folder, std::error_code& error);
};

// Writes the rule table and the verb list to directory/flexin.dat, keeping
// the previous file as flexin.sav. Under a lock on the folder, the new text
// goes to a new file of a unique name, flexin.sav becomes a second name of
// the old file, and the new file is renamed over flexin.dat: at every
// instant flexin.dat is complete, and on any failure it stays as it was. A
// flexin.dat that is a link is saved through to the file it names, when the
// saving user or the folder's owner made it (fileops::LinkTrusted) and that
// file exists; else the save is refused (SaveRefusal). Nothing is written
// when a record could not be read back. flexin.dat.saved then records what
// was written (lexicon/save_record.h).
SaveResult SaveLexicon(const Lexicon& lexicon, const std::filesystem::path& directory, const SaveOptions& options = {});
SaveResult SaveLexicon(const Lexicon& lexicon, const std::filesystem::path& directory, const SaveOptions& options,
                       SaveFiles& files);

// Appends the block of entry's rule to `out` unless that rule is in
// `written` (then nothing), and adds it there. The block lists the patterns
// of every entry of `list` that shares the rule.
void WriteRule(const Vgl& entry, const Vglliste& list, std::string& out, std::unordered_set<const Daten*>& written);

// The whole text form of the lexicon, as SaveLexicon writes it.
std::string FormatLexicon(const Lexicon& lexicon);

// Whether the reader takes back the block of entry's rule, or the line of a
// verb, exactly as the writer puts it.
bool RuleBlockReadable(const Vgl& entry, const Vglliste& list);
bool VerbLineReadable(std::string_view verb, WortView wort);

// When flexin.dat is missing but flexin.sav is there (a save interrupted by
// an older version, or a file removed by hand): whether that is so, and
// restoring flexin.sav as flexin.dat (a copy; flexin.sav stays), refused
// when flexin.sav is a link someone else made. The desktop program offers
// this at start.
bool CanRestoreBackup(const std::filesystem::path& directory);
SaveResult RestoreBackup(const std::filesystem::path& directory);

// Whether a save into the folder can create its files: empty when it can,
// else the system's reason (read-only file system, no permission, …). A
// probe file is created and removed again.
std::error_code FolderWritable(const std::filesystem::path& directory);

// A temporary file name as a save makes them (prefix, eight hex digits,
// ".tmp"), so that a save removes one a killed process left behind.
std::string TemporaryFileName(std::string_view prefix);

}  // namespace flexin
