// check: the data file's load warnings and the linter's findings and notes.
#include <ostream>

#include "cli/cli.h"
#include "cli/commands/commands.h"
#include "lexicon/cp1252.h"

namespace flexin::cli {

int RunCheck(Invocation& call) {
    const Session* session = call.Load();
    // A null session means the data file could not be loaded, so there is nothing to lint.
    if (!session) return 1;
    const std::vector<std::string>& warnings = call.loaded().warnings;
    const CheckReport report = CheckLexicon(session->lexicon());
    std::ostream& out = call.out();
    for (const auto& w : warnings) out << "data file: " << Cp1252ToUtf8(w) << '\n';
    for (const auto& f : report.findings) out << Cp1252ToUtf8(f) << '\n';
    for (const auto& n : report.notes) out << Cp1252ToUtf8(n) << '\n';
    // Warnings count like findings, notes do not: three notes alone still give 0, one load warning
    // gives 1.
    return report.findings.empty() && warnings.empty() ? 0 : 1;
}

}  // namespace flexin::cli
