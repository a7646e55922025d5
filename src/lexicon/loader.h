// Reading the verb data file (text or binary form) into a Lexicon.
#pragma once

#include <filesystem>
#include <functional>
#include <istream>
#include <string>
#include <vector>

#include "lexicon/file_identity.h"
#include "lexicon/resource_strings.h"
#include "lexicon/vgl.h"

namespace flexin {

// How a step of the start-up advances its progress display, `by` steps.
using ProgressStep = std::function<void(int by)>;

// How a load talks to the user: the desktop program shows a message box
// and steps the start screen's progress bar.
class LoadFeedback {
public:
    virtual ~LoadFeedback() = default;
    virtual void ShowWarning(const std::string& cp1252Message) = 0;
    virtual void StepProgress() = 0;
};

// Passes everything on to another feedback and keeps the warnings: a load
// that gave any left a damaged file, which the next save keeps aside
// (SaveOptions::keepDamaged).
class WarningRecorder : public LoadFeedback {
public:
    explicit WarningRecorder(LoadFeedback& next) : next_(next) {}
    void ShowWarning(const std::string& cp1252Message) override {
        warnings_.push_back(cp1252Message);
        next_.ShowWarning(cp1252Message);
    }
    void StepProgress() override { next_.StepProgress(); }
    const std::vector<std::string>& warnings() const { return warnings_; }

private:
    LoadFeedback& next_;
    std::vector<std::string> warnings_;
};

// What a load of directory/flexin.dat finds besides its warnings.
struct LoadFindings {
    // The file is not what the last save recorded (flexin.dat.saved): it was
    // edited or replaced since. Not a warning: an edit by hand is the
    // user's right, but the front end says it once (kChangedOutsideString).
    bool changedOutside = false;
    // What the file was as it was read, its checksum that of the bytes read:
    // a front end compares it with the file at its save.
    FileIdentity file;
};

// Reads directory/flexin.dat. The verb list is replaced by what the file
// holds; rules are appended to the rule table, which is then sorted.
// Returns 1 when the file cannot be opened, is no regular file (a folder, or
// a FIFO that would block) or has a wrong binary magic, otherwise 0, also
// after a reported format error (what was read stays).
int LoadLexicon(Lexicon& lexicon, const std::filesystem::path& directory, LoadFeedback& feedback,
                const StringTable& strings);
int LoadLexicon(Lexicon& lexicon, const std::filesystem::path& directory, LoadFeedback& feedback,
                const StringTable& strings, LoadFindings& findings);

// The same from an already opened, seekable stream.
int LoadLexicon(Lexicon& lexicon, std::istream& in, LoadFeedback& feedback, const StringTable& strings);

}  // namespace flexin
