// conjugate VERB: the verb as if typed into the verb field, its header and
// its 22 tense windows.
#include <algorithm>
#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cli/commands/commands.h"
#include "cli/line_ipa.h"
#include "cli/text_io.h"
#include "engine/conjugation_export.h"
#include "engine/engine.h"
#include "engine/tense_windows.h"
#include "lexicon/attributes.h"
#include "lexicon/cp1252.h"
#include "lookup/mask.h"

namespace flexin::cli {
namespace {

enum class Format { Text, Json, Tsv };

// Matches exactly, in lower case. RunConjugate calls it before loading anything, so a misspelt
// format fails without output.
Format ParseFormat(const std::string& text) {
    if (text == "text") return Format::Text;
    if (text == "json") return Format::Json;
    if (text == "tsv") return Format::Tsv;
    throw UsageError("unknown format: " + text + " (text, json, tsv)");
}

SentenceForm ParseSentenceForm(const std::string& text) {
    if (text == "affirmative") return SentenceForm::Affirmative;
    if (text == "negative") return SentenceForm::Negative;
    if (text == "question") return SentenceForm::Question;
    if (text == "negative-question") return SentenceForm::NegativeQuestion;
    throw UsageError("unknown form: " + text + " (affirmative, negative, question, negative-question)");
}

// Calls f with each '\n'-ended line of the engine's JSON or TSV output.
template <class F>
void ForEachLine(std::string_view text, F&& f) {
    while (!text.empty()) {
        // Without a newline find returns npos, which min turns into the text's size, so an unended
        // last line is still handed on. "a\nb" gives "a" and "b", while "a\n" gives "a" alone with
        // no empty line after it.
        const std::size_t end = std::min(text.find('\n'), text.size());
        f(text.substr(0, end));
        // For an unended last line end + 1 lies past the text, and remove_prefix must not be asked
        // for more than there is.
        text.remove_prefix(std::min(end + 1, text.size()));
    }
}

// The UTF-8 IPA of every line of every window, empty lines kept.
using WindowsIpa = std::vector<std::vector<std::string>>;

// Of the lines as shown: negated, questioned or feminine when so asked.
WindowsIpa IpaOfWindows(const Engine& engine, const ExportOptions& options, LineIpa& ipa) {
    // Indexed by window tag, then by line. ExportedLines gets the same options here as in
    // PrintText, which keeps the positions in step; a line without IPA must still take its place.
    WindowsIpa windows;
    for (int tag = 0; tag < kTenseWindowCount; ++tag) {
        std::vector<std::string>& lines = windows.emplace_back();
        for (const std::string& line : ExportedLines(engine, tag, options)) lines.push_back(ipa.Of(line));
    }
    return windows;
}

// A null ipa means that no pronunciation was asked for.
void PrintText(const Engine& engine, const ExportOptions& options, const WindowsIpa* ipa, std::ostream& out) {
    out << "mode: " << ModeName(engine.currentMode()) << '\n';
    std::string indicators;
    // English like every message of the command line, as --help names them.
    for (std::size_t k = 0; k < kIndicators.size(); ++k) {
        // Panels count from 1, the indicators from 0, so k = 0 reads panel 1. An empty panel means
        // the indicator is off.
        if (engine.statusPanel(static_cast<int>(k) + 1).empty()) continue;
        if (!indicators.empty()) indicators += ", ";
        indicators += EnglishAttributeName(kIndicators[k].mask);
    }
    out << "indicators: " << indicators << '\n';
    out << "pattern: " << Cp1252ToUtf8(engine.statusPanel(9)) << '\n';
    out << "table: " << Cp1252ToUtf8(engine.statusPanel(10)) << '\n';
    out << "translation: " << Cp1252ToUtf8(engine.translation()) << '\n';
    std::string enabled;
    for (Mode m : kModes) {
        if (!engine.commandEnabled(m)) continue;
        if (!enabled.empty()) enabled += ", ";
        enabled += ModeName(m);
    }
    out << "enabled: " << enabled << '\n';
    for (int tag = 0; tag < kTenseWindowCount; ++tag) {
        out << '\n' << Cp1252ToUtf8(kTenseWindows[static_cast<std::size_t>(tag)].title) << '\n';
        const std::vector<std::string> lines = ExportedLines(engine, tag, options);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            out << Cp1252ToUtf8(lines[i]);
            // The TAB is written only together with an IPA text, so a line without one ends right
            // after its form.
            if (ipa && !(*ipa)[static_cast<std::size_t>(tag)][i].empty())
                out << '\t' << (*ipa)[static_cast<std::size_t>(tag)][i];
            out << '\n';
        }
    }
}

// The engine's JSON holds one window a line: each gains "ipa" beside "lines".
std::string WithIpa(std::string_view json, const WindowsIpa& ipa) {
    // Works on the layout of the JSON text and does not parse it: a window's line is recognised by
    // its exact opening. A change of indentation or key order in the export would leave the IPA
    // out without any error.
    std::string out;
    std::size_t window = 0;
    ForEachLine(json, [&](std::string_view line) {
        if (line.starts_with("  {\"title\": ")) {
            // The last brace closes the window's object. Inserting before it keeps what follows,
            // such as the comma: {"title": "T", "lines": ["a"]}, becomes {"title": "T", "lines":
            // ["a"], "ipa": ["x"]},
            const std::size_t close = line.rfind('}');
            out += line.substr(0, close);
            out += ", \"ipa\": [";
            const char* separator = "";
            for (const std::string& said : ipa[window]) {
                // exchange yields the old separator and stores the new one: empty before the first
                // item, ", " before each later one.
                out += std::exchange(separator, ", ");
                out += '"' + said + '"';  // IPA holds no quote, backslash or control character
            }
            out += ']';
            out += line.substr(close);
            // Counted only for window lines, since the lines around them carry no IPA.
            ++window;
        } else {
            out += line;
        }
        out += '\n';
    });
    return out;
}

// After each window's row a row of its lines' IPA, in the same columns
// under an empty title.
std::string WithIpaRows(std::string_view tsv, const WindowsIpa& ipa) {
    std::string out;
    std::size_t window = 0;
    // Each row is taken for a window, so a heading row in the TSV would shift the IPA and run past
    // its end.
    ForEachLine(tsv, [&](std::string_view row) {
        out += row;
        out += '\n';
        // The TAB comes before each item, so the first one leaves the title column empty: the row
        // "T", "a", "b" is followed by "", "x", "y". An empty IPA still gets its TAB, which keeps
        // later persons in their columns.
        for (const std::string& said : ipa[window]) out += '\t' + said;
        out += '\n';
        ++window;
    });
    return out;
}

}  // namespace

// Compares the argument as typed, in UTF-8, hence the two bytes for ê. The plain "etre" is there
// for keyboards without the accent.
Mode ParseMode(const std::string& text) {
    if (text == "avoir") return Mode::Avoir;
    if (text == "etre" || text == "\xC3\xAAtre") return Mode::Etre;
    if (text == "reflexive") return Mode::Reflexive;
    if (text == "passive") return Mode::Passive;
    throw UsageError("unknown mode: " + text + " (avoir, etre, être, reflexive, passive)");
}

std::string_view ModeName(Mode m) {
    switch (m) {
        case Mode::Avoir: return "avoir";
        case Mode::Etre: return "\xC3\xAAtre";
        case Mode::Reflexive: return "reflexive";
        case Mode::Passive: return "passive";
        case Mode::None: break;
    }
    // Reached for Mode::None. ParseMode does not accept this name, while it reads back the other
    // four.
    return "none";
}

// Checks all options before Load, so that a UsageError comes before any output. Then the verb is
// resolved and shown, the mode set, and only after that are the windows read, because their lines
// depend on the mode.
int RunConjugate(Invocation& call) {
    const Args& args = call.args();
    const std::string typed = ToCore(args.positional[0], "VERB");
    std::optional<Mode> mode;
    if (auto m = args.Option("--mode")) mode = ParseMode(*m);
    Format format = Format::Text;
    if (auto f = args.Option("--format")) format = ParseFormat(*f);
    std::optional<LineIpa> lineIpa;
    if (args.Flag("--ipa")) lineIpa.emplace();
    ExportOptions options;
    if (auto f = args.Option("--form")) options.shown.form = ParseSentenceForm(*f);
    options.shown.feminine = args.Flag("--feminine");
    options.shown.plural = args.Flag("--plural");
    options.shown.bothGenders = args.Flag("--both-genders");
    options.marks = args.Flag("--marks");

    Session* session = call.Load();
    if (!session) return 1;
    std::ostream& out = call.out();
    std::ostream& err = call.err();
    const TypedVerb verb = session->Resolve(typed);
    // As the program selects the nearest entry for a verb the list lacks.
    const WortarrayView& list = session->visibleList();
    // A resolved verb keeps its own entry. Otherwise the nearest one is selected, or -1 when the
    // list is empty and there is nothing to search.
    const int selected = verb.entry >= 0 ? verb.entry : list.empty() ? -1 : FindNearest(list, verb.verb);
    if (verb.folded)
        err << "flexin-cli: " << Cp1252ToUtf8(typed) << ": the list entry " << Cp1252ToUtf8(verb.verb) << '\n';
    session->Show(verb, selected);
    const Engine& engine = session->engine();
    if (mode) {
        session->SetMode(*mode);
        // SetMode may leave another mode in force, so the engine is asked which one it shows. The
        // exit status is not affected.
        if (engine.currentMode() != *mode)
            err << "flexin-cli: mode " << ModeName(*mode) << " is not possible for " << Cp1252ToUtf8(verb.verb)
                << "; showing " << ModeName(engine.currentMode()) << '\n';
    }
    // The windows stay empty, as in the program; the status says it.
    const bool noRule = engine.statusPanel(9).empty();
    if (noRule) err << "flexin-cli: no rule conjugates " << Cp1252ToUtf8(verb.verb) << '\n';
    const std::optional<WindowsIpa> ipa =
        lineIpa ? std::optional<WindowsIpa>(IpaOfWindows(engine, options, *lineIpa)) : std::nullopt;
    if (format == Format::Json) {
        // Converted to UTF-8 before the IPA goes in: the IPA is UTF-8 already and a second
        // conversion would garble it.
        const std::string json =
            Cp1252ToUtf8(ConjugationAsJson(engine, verb.verb, ModeName(engine.currentMode()), options));
        out << (ipa ? WithIpa(json, *ipa) : json);
    } else if (format == Format::Tsv) {
        const std::string tsv = Cp1252ToUtf8(ConjugationAsTsv(engine, options));
        out << (ipa ? WithIpaRows(tsv, *ipa) : tsv);
    } else {
        PrintText(engine, options, ipa ? &*ipa : nullptr, out);
    }
    // The count is complete only after IpaOfWindows has run. It goes to standard error to keep
    // JSON and TSV readable by programs.
    if (lineIpa && lineIpa->foreignLines() > 0)
        err << "flexin-cli: " << lineIpa->foreignLines()
            << " lines have no IPA: espeak-ng would read a word of them with another language's voice\n";
    return noRule ? 1 : 0;
}

}  // namespace flexin::cli
