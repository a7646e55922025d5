// conjugate VERB: the verb as if typed into the verb field, its header and
// its 22 tense windows.
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "cli/commands/commands.h"
#include "cli/text_io.h"
#include "engine/conjugation_export.h"
#include "engine/engine.h"
#include "engine/tense_windows.h"
#include "lexicon/cp1252.h"
#include "lookup/mask.h"

namespace flexin::cli {
namespace {

enum class Format { Text, Json, Tsv };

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

void PrintText(const Engine& engine, const ExportOptions& options, std::ostream& out) {
    out << "mode: " << ModeName(engine.currentMode()) << '\n';
    std::string indicators;
    for (int panel = 1; panel <= 8; ++panel) {
        const std::string& t = engine.statusPanel(panel);
        if (t.empty()) continue;
        if (!indicators.empty()) indicators += ", ";
        indicators += t;
    }
    out << "indicators: " << Cp1252ToUtf8(indicators) << '\n';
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
        for (const std::string& line : ExportedLines(engine, tag, options)) out << Cp1252ToUtf8(line) << '\n';
    }
}

}  // namespace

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
    return "none";
}

int RunConjugate(Invocation& call) {
    const Args& args = call.args();
    const std::string typed = ToCore(args.positional[0], "VERB");
    std::optional<Mode> mode;
    if (auto m = args.Option("--mode")) mode = ParseMode(*m);
    Format format = Format::Text;
    if (auto f = args.Option("--format")) format = ParseFormat(*f);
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
    const int selected = verb.entry >= 0 ? verb.entry : list.empty() ? -1 : FindNearest(list, verb.verb);
    if (verb.folded)
        err << "flexin-cli: " << Cp1252ToUtf8(typed) << ": the list entry " << Cp1252ToUtf8(verb.verb) << '\n';
    session->Show(verb, selected);
    const Engine& engine = session->engine();
    if (mode) {
        session->SetMode(*mode);
        if (engine.currentMode() != *mode)
            err << "flexin-cli: mode " << ModeName(*mode) << " is not possible for " << Cp1252ToUtf8(verb.verb)
                << "; showing " << ModeName(engine.currentMode()) << '\n';
    }
    // The windows stay empty, as in the program; the status says it.
    const bool noRule = engine.statusPanel(9).empty();
    if (noRule) err << "flexin-cli: no rule conjugates " << Cp1252ToUtf8(verb.verb) << '\n';
    if (format == Format::Json)
        out << Cp1252ToUtf8(ConjugationAsJson(engine, verb.verb, ModeName(engine.currentMode()), options));
    else if (format == Format::Tsv)
        out << Cp1252ToUtf8(ConjugationAsTsv(engine, options));
    else
        PrintText(engine, options, out);
    return noRule ? 1 : 0;
}

}  // namespace flexin::cli
