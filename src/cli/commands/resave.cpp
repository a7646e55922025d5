// resave OUTDIR: the data file loaded and saved again.
#include <filesystem>
#include <ostream>
#include <string>
#include <system_error>

#include "cli/commands/commands.h"
#include "cli/text_io.h"
#include "lexicon/cp1252.h"
#include "lexicon/program_lock.h"
#include "lexicon/saver.h"

namespace flexin::cli {
namespace {

// Turns the result of a save that did not succeed into one sentence for standard error. The cases
// with a wording of their own return at once. Failed leaves the switch for the last line, the only
// one that reads r.error.
std::string SaveFailure(const SaveResult& r, const std::filesystem::path& dir) {
    const std::string record = "\"" + Cp1252ToUtf8(r.record) + "\"";
    switch (r.status) {
        case SaveResult::Status::UnreadableRule:
            return "the rule of pattern " + record + " would not load back (its block is longer than " +
                   std::to_string(kMaxRuleBlockBytes) + " bytes or holds a line break); nothing saved";
        case SaveResult::Status::UnreadableVerb:
            return "the verb " + record + " would not load back (its line is longer than " +
                   std::to_string(kMaxVerbLineBytes) + " bytes or holds a line break); nothing saved";
        case SaveResult::Status::Busy:
            return "another save into " + PathToUtf8(dir) + " is running; nothing saved, try again";
        case SaveResult::Status::NotAFile: return PathToUtf8(dir / "flexin.dat") + " is no regular file; nothing saved";
        case SaveResult::Status::Failed:
        // Saved is listed only so that the switch names it; RunResave calls this function after
        // r.ok() has said no.
        case SaveResult::Status::Saved: break;
    }
    return "cannot save the data file into " + PathToUtf8(dir) + ": " + r.error.message();
}

}  // namespace

int RunResave(Invocation& call) {
    const Session* session = call.Load();
    if (!session) return 1;
    std::ostream& err = call.err();
    const std::filesystem::path dir = PathFromUtf8(call.args().positional[0]);
    // Load fills loaded(), so the warnings can be read only after it has run.
    const bool damaged = !call.loaded().warnings.empty();
    if (damaged && !call.args().Flag("--force")) {
        err << "flexin-cli: the data file loaded with warnings (see above); not saved. "
               "--force saves what was read, keeping the original as flexin.dat.damaged\n";
        return 1;
    }
    // Asked before the folder is created, so a refusal leaves nothing behind in OUTDIR. With
    // --force a holder is still looked up but no longer stops the save.
    if (const auto holder = ProgramHoldingFolder(dir); holder && !call.args().Flag("--force")) {
        err << "flexin-cli: " << PathToUtf8(dir) << " is open in " << holder->program << " (process " << holder->pid
            << "), whose next save would undo this one; not saved. Close it first, or give --force\n";
        return 1;
    }
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    // With an error code, equivalent answers false instead of throwing when a file is missing. A
    // damaged list saved into a new folder therefore sets no keepDamaged, while one saved over
    // itself does.
    SaveOptions options;
    // Only the damaged file itself is kept aside, not one it replaces elsewhere.
    options.keepDamaged = damaged && std::filesystem::equivalent(call.DataDir() / "flexin.dat", dir / "flexin.dat", ec);
    const SaveResult r = session->Save(dir, options);
    if (!r.ok()) {
        err << "flexin-cli: " << SaveFailure(r, dir) << '\n';
        return 1;
    }
    // Keeping a copy aside is a note, not a failure: the exit code stays 0.
    if (!r.damagedCopy.empty())
        err << "flexin-cli: the damaged original is kept as " << PathToUtf8(r.damagedCopy) << '\n';
    return 0;
}

}  // namespace flexin::cli
