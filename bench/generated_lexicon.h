// Synthetic data files for benchmarks: realistic text-form lexicons of a
// chosen size.
#pragma once

#include <string>

namespace flexin::bench {

// A text-form data file (Windows-1252, CR LF) with `rules` rule blocks and
// `verbs` distinct verbs in collation order, about a third of them
// translated.
std::string GenerateLexiconFile(int rules, int verbs);

// A fresh temporary folder holding flexin.dat = GenerateLexiconFile(...);
// removed again with the object.
class GeneratedLexiconDir {
public:
    GeneratedLexiconDir(int rules, int verbs);
    ~GeneratedLexiconDir();
    GeneratedLexiconDir(const GeneratedLexiconDir&) = delete;
    GeneratedLexiconDir& operator=(const GeneratedLexiconDir&) = delete;

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

}  // namespace flexin::bench
