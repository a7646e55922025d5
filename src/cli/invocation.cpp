#include "cli/invocation.h"

#include <ostream>
#include <system_error>

#include "cli/console.h"
#include "cli/text_io.h"
#include "lexicon/cp1252.h"
#include "lexicon/data_location.h"
#include "lexicon/loader.h"
#include "lexicon/stored_settings.h"

namespace flexin::cli {
namespace {

class StderrFeedback : public LoadFeedback {
public:
    explicit StderrFeedback(std::ostream& err) : err_(err) {}
    void ShowWarning(const std::string& message) override { err_ << "flexin-cli: " << Cp1252ToUtf8(message) << '\n'; }
    void StepProgress() override {}

private:
    std::ostream& err_;
};

// The folder the desktop program takes, by its rule: the one stored in its
// settings, else as at its first start. Where a newer bundled list ships,
// the program takes it up (or says so) at its start; this reader leaves the
// folder alone and says it.
std::filesystem::path DefaultDataDir(std::ostream& err) {
    const std::filesystem::path bundled =
        BundledDataFile(ProgramFile(), PathFromUtf8(FLEXIN_BUNDLED_DATA_DIR) / "flexin.dat");
    std::error_code ec;
    const std::filesystem::path current = std::filesystem::current_path(ec);
    const std::filesystem::path userData = UserDataDirectory();
    const std::filesystem::path dir =
        LocateDataFolder(StoredDataDirectory(ProgramSettingsFile()), current, userData, bundled).directory;
    switch (PeekShippedList(dir, userData, bundled)) {
        case ShippedList::Unchanged: break;
        case ShippedList::Updated:
            err << "flexin-cli: note: a newer verb list ships with Flexin; the program takes it up at its next "
                   "start, keeping this copy as flexin.sav\n";
            break;
        case ShippedList::NewerShips:
            err << "flexin-cli: note: a newer verb list ships with Flexin; the copy in " << PathToUtf8(dir)
                << " has changes of yours and stays as it is\n";
            break;
    }
    return dir;
}

// The loader's messages in English, as every message of this program is.
StringTable EnglishMessages() {
    StringTable strings;
    strings.Override(kLineEndString, "wrong line end in line %ld");
    strings.Override(kNoFileString, "cannot open the verb list \"%s\"");
    strings.Override(kBadRuleString, "error in the conjugation rules at line %ld");
    strings.Override(kLineCutString, "line %ld has no line end: the file is cut short");
    strings.Override(kStrayControlString, "a NUL or CR inside line %ld");
    strings.Override(kRulesCutString, "the conjugation rules end early at line %ld");
    strings.Override(kNoVerbsString, "no verb follows the conjugation rules (line %ld)");
    strings.Override(kChangedOutsideString, "note: %s was changed outside Flexin since it was last saved");
    return strings;
}

}  // namespace

Invocation::Invocation(Args args, std::optional<std::string> dataOption, std::istream& in, std::ostream& out,
                       std::ostream& err)
    : args_(std::move(args)),
      dataOption_(std::move(dataOption)),
      in_(in),
      out_(out),
      err_(err),
      strings_(EnglishMessages()) {}

const std::filesystem::path& Invocation::DataDir() {
    if (!dataDir_) dataDir_ = dataOption_ ? PathFromUtf8(*dataOption_) : DefaultDataDir(err_);
    return *dataDir_;
}

Session* Invocation::Load() {
    const std::filesystem::path& dir = DataDir();
    session_.emplace(strings_);
    StderrFeedback feedback(err_);
    loaded_ = session_->Load(dir, feedback, strings_);
    if (loaded_.changedOutside)
        err_ << "flexin-cli: "
             << Cp1252ToUtf8(FormatResource(strings_.Get(kChangedOutsideString), {PathToCp1252(dir / "flexin.dat")}))
             << '\n';
    if (loaded_.status != 0) {
        // A wrong binary magic leaves an empty list to work on; no file, none.
        std::error_code ec;
        if (!std::filesystem::is_regular_file(dir / "flexin.dat", ec)) return nullptr;
    }
    return &*session_;
}

}  // namespace flexin::cli
