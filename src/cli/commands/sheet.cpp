// sheet: a worksheet of several verbs as an HTML page, from the core's
// layout; the desktop program writes the same sheet as PDF (flexin --sheet).
#include <fstream>
#include <ostream>
#include <string>

#include "cli/commands/commands.h"
#include "cli/text_io.h"
#include "engine/sheet.h"
#include "lexicon/cp1252.h"
#include "session/sheet_verbs.h"

namespace flexin::cli {

int RunSheet(Invocation& call) {
    const Args& args = call.args();
    SheetRequest request;
    if (auto verbs = args.Option("--verbs")) request.verbs = SplitSheetList(ToCore(*verbs, "--verbs"));
    // Catches both a missing --verbs and a list that splits into no verb. Like the other argument
    // checks, it comes before Load, so a usage error is not preceded by loader messages.
    if (request.verbs.empty()) throw UsageError("sheet needs --verbs");
    if (auto windows = args.Option("--windows")) {
        const SheetWindows chosen = ParseSheetWindows(ToCore(*windows, "--windows"));
        if (!chosen.unknown.empty()) throw UsageError("no tense window " + Cp1252ToUtf8(chosen.unknown));
        request.windows = chosen.tags;
    }
    request.blanks = args.Flag("--blank");
    request.answers = args.Flag("--answers");
    if (request.answers && !request.blanks) throw UsageError("--answers needs --blank");
    const std::optional<std::string> file = args.Option("--html");

    Session* session = call.Load();
    if (!session) return 1;
    // A table of its own, without the English overrides that Invocation puts into its messages.
    const StringTable strings;
    const SheetOfVerbs made = MakeSheet(session->lexicon(), strings, request);
    // Names every verb that failed before giving up: with one bad verb among three, no page is
    // written for the other two.
    for (const std::string& verb : made.unconjugated)
        call.err() << "flexin-cli: no rule conjugates " << Cp1252ToUtf8(verb) << '\n';
    if (!made.unconjugated.empty()) return 1;
    // The built-in texts: German.
    const std::string html = SheetAsHtml(made.sheet, SheetLabels(strings, "de"));
    if (!file) {
        call.out() << html;
        return 0;
    }
    // Opened only once the page is complete, since opening empties an existing file.
    std::ofstream out(PathFromUtf8(*file), std::ios::binary | std::ios::trunc);
    // The flush brings out errors that buffering would hide, such as a full disk.
    if (!(out << html) || !out.flush()) {
        call.err() << "flexin-cli: cannot write " << *file << '\n';
        return 1;
    }
    return 0;
}

}  // namespace flexin::cli
