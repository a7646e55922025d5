// Reading the verb data file (text or binary form) into a Lexicon.
#pragma once

#include <istream>
#include <string>

#include "lexicon/resource_strings.h"
#include "lexicon/vgl.h"

namespace flexin {

// How a load talks to the user: the desktop program shows a message box
// and steps the start screen's progress bar.
class LoadFeedback {
public:
    virtual ~LoadFeedback() = default;
    virtual void ShowWarning(const std::string& cp1252Message) = 0;
    virtual void StepProgress() = 0;
};

// Reads directory + "/flexin.dat". The verb list is replaced by what the
// file holds; rules are appended to the rule table, which is then sorted.
// Returns 1 when the file cannot be opened or has a wrong binary magic,
// otherwise 0, also after a reported format error (what was read stays).
int LoadLexicon(Lexicon& lexicon, const std::string& directory, LoadFeedback& feedback,
                const StringTable& strings);

// The same from an already opened, seekable stream.
int LoadLexicon(Lexicon& lexicon, std::istream& in, LoadFeedback& feedback, const StringTable& strings);

}  // namespace flexin
