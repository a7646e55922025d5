// Show verb: conjugate one verb and compose all 22 tense windows, as on
// every keystroke in the verb field; the forms of all verbs.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>
#include <vector>

#include "engine/compiled_rules.h"
#include "engine/conjugate.h"
#include "engine/engine.h"
#include "engine/marks.h"
#include "engine/sentence_forms.h"
#include "generated_lexicon.h"
#include "lexicon/cp1252.h"
#include "lexicon/loader.h"
#include "support/shipped_data.h"

namespace {

// avoir, être and aller for data that lacks them.
constexpr const char* kAuxiliaryRules =
    "a\r\n=avoir\r\nayant,eu,eue\r\nai,as,a,avons,avez,ont\r\navais,avais,avait,avions,aviez,avaient\r\n"
    "eus,eus,eut,e\xFBmes,e\xFBtes,eurent\r\naurai,auras,aura,aurons,aurez,auront\r\n"
    "aie,aies,ait,ayons,ayez,aient\r\neusse,eusses,e\xFBt,eussions,eussiez,eussent\r\naie,ayons,ayez\r\n"
    "aurais,aurais,aurait,aurions,auriez,auraient\r\n"
    "a\r\n=\xEAtre\r\n\xE9tant,\xE9t\xE9,\xE9t\xE9\r\nsuis,es,est,sommes,\xEAtes,sont\r\n"
    "\xE9tais,\xE9tais,\xE9tait,\xE9tions,\xE9tiez,\xE9taient\r\nfus,fus,fut,f\xFBmes,f\xFBtes,furent\r\n"
    "serai,seras,sera,serons,serez,seront\r\nsois,sois,soit,soyons,soyez,soient\r\n"
    "fusse,fusses,f\xFBt,fussions,fussiez,fussent\r\nsois,soyons,soyez\r\n"
    "serais,serais,serait,serions,seriez,seraient\r\n"
    "e\r\n=aller\r\nallant,all\xE9,all\xE9"
    "e\r\nvais,vas,va,allons,allez,vont\r\n"
    "allais,allais,allait,allions,alliez,allaient\r\nallai,allas,alla,all\xE2mes,all\xE2tes,all\xE8rent\r\n"
    "irai,iras,ira,irons,irez,iront\r\naille,ailles,aille,allions,alliez,aillent\r\n"
    "allasse,allasses,all\xE2t,allassions,allassiez,allassent\r\nva,allons,allez\r\n"
    "irais,irais,irait,irions,iriez,iraient\r\n";

// Conjugates into a table that is thrown away; what counts is whether table.verb holds a value
// afterwards. LoadBenchLexicon tests the three auxiliaries with it, and BM_ShowVerb picks its
// verbs with it before the timing starts.
bool Conjugates(const flexin::Lexicon& lexicon, std::string_view verb) {
    flexin::Daten table;
    flexin::Conjugate(table, verb, lexicon.regelliste);
    return table.verb.has_value();
}

// The shipped data file; where it has no rules yet, the rules of a
// generated lexicon of 150 rules plus the auxiliaries.
flexin::Lexicon LoadBenchLexicon(bool& shipped) {
    flexin::test::QuietFeedback feedback;
    const flexin::StringTable strings;
    flexin::Lexicon lexicon;
    shipped = std::filesystem::exists(std::string(FLEXIN_DATA_DIR) + "/flexin.dat") &&
              flexin::test::LoadShipped(lexicon) == 0 && Conjugates(lexicon, "avoir") &&
              Conjugates(lexicon, "\xEAtre") && Conjugates(lexicon, "aller");
    if (!shipped) {
        std::string file = flexin::bench::GenerateLexiconFile(150, 10000);
        file.insert(0, kAuxiliaryRules);
        flexin::Lexicon generated;
        std::istringstream in(file);
        flexin::LoadLexicon(generated, in, feedback, strings);
        lexicon.regelliste = std::move(generated.regelliste);
        if (lexicon.verbliste.empty()) lexicon.verbliste = std::move(generated.verbliste);
    }
    return lexicon;
}

// With `marked`, the marks of every window as well, as a front end showing
// them computes them after each show.
void ShowVerbs(benchmark::State& state, bool marked) {
    bool shipped = false;
    const flexin::Lexicon lexicon = LoadBenchLexicon(shipped);
    // Every 7th verb that has a rule, shown as the selected list entry.
    std::vector<flexin::Wortarray::Item> verbs;
    for (int i = 0; i < lexicon.verbliste.count(); i += 7)
        if (Conjugates(lexicon, lexicon.verbliste.verb(i))) verbs.push_back(lexicon.verbliste.item(i));
    if (verbs.empty()) {
        state.SkipWithError("no verb has a rule");
        return;
    }
    flexin::Engine engine(lexicon, flexin::StringTable{});
    engine.PrepareAuxiliaries();
    std::size_t next = 0;
    for (auto _ : state) {
        const flexin::Wortarray::Item* item = &verbs[next];
        next = next + 1 == verbs.size() ? 0 : next + 1;
        engine.ShowVerb(item->verb, item);
        benchmark::DoNotOptimize(engine.window(0).text.data());
        if (!marked) continue;
        for (int tag = 0; tag < flexin::kTenseWindowCount; ++tag)
            benchmark::DoNotOptimize(flexin::MarkedLetters(engine, flexin::RecomposeWindow(engine, tag, {})).data());
    }
    state.SetLabel(shipped ? "shipped data" : "generated rules");
}
void BM_ShowVerb(benchmark::State& state) { ShowVerbs(state, false); }
void BM_ShowVerbMarked(benchmark::State& state) { ShowVerbs(state, true); }
BENCHMARK(BM_ShowVerb)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_ShowVerbMarked)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The 48 forms of every verb as UTF-8 lines (flexin-cli forms without its
// input and output): each slot expanded and encoded (0), or copied from
// compiled rules (1).
void BM_AllForms(benchmark::State& state) {
    bool shipped = false;
    const flexin::Lexicon lexicon = LoadBenchLexicon(shipped);
    // verb and entry borrow from the lexicon, which outlives the vector. match keeps the result of
    // the pattern test, so the timed loop expands forms without matching again.
    struct Item {
        std::string_view verb;
        const flexin::Vgl* entry;
        flexin::MatchResult match;
    };
    std::vector<Item> items;
    for (const auto& item : lexicon.verbliste.items()) {
        // The first entry that matches and has a rule wins, and the break keeps a verb from being
        // added twice. A matching entry without a rule is passed over and the search goes on; a
        // verb that finds no rule is left out.
        for (const flexin::Vgl& e : lexicon.regelliste) {
            const flexin::MatchResult m = flexin::MatchPattern(item.verb, e.pattern);
            if (!m.matched() || !e.rule) continue;
            items.push_back({item.verb, &e, m});
            break;
        }
    }
    // Built once outside the loop, so variant 1 does not include the compiling, which
    // BM_CompileRules times.
    const flexin::CompiledRules compiled(lexicon.regelliste, flexin::CompiledRules::Encoding::kUtf8);
    std::string out, form;
    for (auto _ : state) {
        out.clear();
        for (const Item& it : items) {
            if (state.range(0)) {
                compiled.AppendForms(out, it.verb, *it.entry->rule, it.match, '\t');
                continue;
            }
            for (const auto& slot : it.entry->rule->slots) {
                // An empty slot still gets its tab, so the forms after it keep their column.
                out.push_back('\t');
                form.clear();
                flexin::AppendExpandedAffix(form, it.verb, slot ? std::string_view(*slot) : std::string_view(),
                                            it.match);
                flexin::AppendCp1252AsUtf8(out, form);
            }
        }
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["verbs"] = static_cast<double>(items.size());
    state.SetLabel(shipped ? "shipped data" : "generated rules");
}
BENCHMARK(BM_AllForms)->Arg(0)->Arg(1)->ArgName("compiled")->Unit(benchmark::kMillisecond);

// Compiling the rule table, as the program does at every start (Windows-1252,
// 0) and flexin-cli forms does (UTF-8, 1).
void BM_CompileRules(benchmark::State& state) {
    bool shipped = false;
    const flexin::Lexicon lexicon = LoadBenchLexicon(shipped);
    const auto encoding =
        state.range(0) ? flexin::CompiledRules::Encoding::kUtf8 : flexin::CompiledRules::Encoding::kCp1252;
    for (auto _ : state) {
        // Built anew on each pass, so the time covers compiling the table and releasing it again.
        const flexin::CompiledRules compiled(lexicon.regelliste, encoding);
        benchmark::DoNotOptimize(&compiled);
    }
    state.SetLabel(shipped ? "shipped data" : "generated rules");
}
BENCHMARK(BM_CompileRules)->Arg(0)->Arg(1)->ArgName("utf8")->Unit(benchmark::kMicrosecond);

}  // namespace
