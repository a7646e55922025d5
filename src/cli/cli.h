// flexin-cli: the core's command-line front end. Input and output are
// UTF-8; the core sees Windows-1252.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "lexicon/vgl.h"

namespace flexin::cli {

int Run(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err);

// Findings of the data-file linter, one line each (Windows-1252), and notes
// that do not count as findings.
struct CheckReport {
    std::vector<std::string> findings;
    std::vector<std::string> notes;
};
CheckReport CheckLexicon(const Lexicon& lexicon);

}  // namespace flexin::cli
