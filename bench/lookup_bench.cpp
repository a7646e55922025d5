// The list rebuild and the reverse lookup, on the shipped data file and on
// generated ones of 150 rules and 10,000 or a million verbs.
#include <benchmark/benchmark.h>

#include <memory>

#include "generated_lexicon.h"
#include "lexicon/loader.h"
#include "lookup/reverse_lookup.h"
#include "lookup/typed_verb.h"
#include "lookup/verb_list_view.h"
#include "support/shipped_data.h"

namespace {

std::unique_ptr<flexin::Lexicon> Load(const std::string& dir) {
    auto lexicon = std::make_unique<flexin::Lexicon>();
    flexin::test::QuietFeedback feedback;
    if (flexin::LoadLexicon(*lexicon, dir, feedback, flexin::StringTable{}) != 0) return nullptr;
    return lexicon;
}

// Shipped data only when it holds rules; else nothing.
const flexin::Lexicon* Shipped() {
    static const auto lexicon = [] {
        auto l = std::make_unique<flexin::Lexicon>();
        if (flexin::test::LoadShipped(*l) != 0 || l->regelliste.empty()) l.reset();
        return l;
    }();
    return lexicon.get();
}

const flexin::Lexicon* Generated() {
    static const auto lexicon = [] {
        // The folder is needed only while Load reads it and is removed when the initialiser
        // returns.
        const flexin::bench::GeneratedLexiconDir dir(150, 10000);
        return Load(dir.path());
    }();
    return lexicon.get();
}

// Argument 1 picks the shipped data, 0 the generated. On null the benchmark is already marked as
// skipped, and the caller has to return before it uses the pointer.
const flexin::Lexicon* Pick(benchmark::State& state) {
    const flexin::Lexicon* l = state.range(0) ? Shipped() : Generated();
    if (!l) state.SkipWithError(state.range(0) ? "no rules in the shipped data file" : "generated file not loaded");
    return l;
}

void BM_MaskEditChange(benchmark::State& state) {
    const flexin::Lexicon* source = Pick(state);
    if (!source) return;
    // The view works on a copy, so nothing it does can reach the lexicon that the other benchmarks
    // share. The copy is made before the loop and is not timed.
    flexin::Lexicon lexicon = *source;
    flexin::VerbListView view(lexicon);
    for (auto _ : state) {
        const auto r = view.MaskEditChange({"*er", "", {}, "parler"});
        benchmark::DoNotOptimize(r);
    }
    state.counters["verbs"] = lexicon.verbliste.count();
    state.counters["shown"] = view.visibleList().count();
}
BENCHMARK(BM_MaskEditChange)->Arg(0)->Arg(1)->ArgName("shipped")->Unit(benchmark::kMicrosecond);

// One mask keystroke at a million verbs, and the first reverse lookup
// there, which builds the indices.
const flexin::Lexicon* Million() {
    // Kept apart from Generated so that the large file is written and read only when a benchmark
    // for a million verbs runs. The first one to run bears that wait, outside its timed loop.
    static const auto lexicon = [] {
        const flexin::bench::GeneratedLexiconDir dir(150, 1000000);
        return Load(dir.path());
    }();
    return lexicon.get();
}

const flexin::Lexicon* PickMillion(benchmark::State& state) {
    const flexin::Lexicon* l = Million();
    if (!l) state.SkipWithError("generated file not loaded");
    return l;
}

void BM_MaskEditChange_Million(benchmark::State& state) {
    const flexin::Lexicon* source = PickMillion(state);
    if (!source) return;
    flexin::Lexicon lexicon = *source;
    flexin::VerbListView view(lexicon);
    for (auto _ : state) {
        const auto r = view.MaskEditChange({"*er", "", {}, "parler"});
        benchmark::DoNotOptimize(r);
    }
    state.counters["shown"] = view.visibleList().count();
}
BENCHMARK(BM_MaskEditChange_Million)->Unit(benchmark::kMillisecond);

void BM_FirstReverseLookup_Million(benchmark::State& state) {
    const flexin::Lexicon* lexicon = PickMillion(state);
    if (!lexicon) return;
    for (auto _ : state) {
        // The index is built inside the loop, so each pass pays for the build, the lookup and the
        // release of the index. ReverseLookupOf builds it beforehand and times the lookup alone.
        const flexin::LookupIndex index(*lexicon);
        benchmark::DoNotOptimize(flexin::ReverseLookup("parlassent", *lexicon, index));
    }
}
BENCHMARK(BM_FirstReverseLookup_Million)->Unit(benchmark::kMillisecond);

// The same build alone, and the verb index in it, which is the only part
// that grows with the verbs.
void BM_BuildLookupIndex_Million(benchmark::State& state) {
    const flexin::Lexicon* lexicon = PickMillion(state);
    if (!lexicon) return;
    for (auto _ : state) {
        // Argument 1 builds the verb index alone, 0 the whole lookup index; the difference between
        // the two times is the cost of the other parts.
        if (state.range(0)) {
            const flexin::VerbIndex verbs(lexicon->verbliste);
            benchmark::DoNotOptimize(&verbs);
        } else {
            const flexin::LookupIndex index(*lexicon);
            benchmark::DoNotOptimize(&index);
        }
    }
}
BENCHMARK(BM_BuildLookupIndex_Million)->Arg(0)->Arg(1)->ArgName("verbsOnly")->Unit(benchmark::kMillisecond);

// What the first folded find after a load or an edit costs at a million
// verbs: the build of the folded index.
void BM_BuildFoldedIndex_Million(benchmark::State& state) {
    const flexin::Lexicon* lexicon = PickMillion(state);
    if (!lexicon) return;
    for (auto _ : state) {
        const flexin::FoldedIndex index(lexicon->verbliste);
        benchmark::DoNotOptimize(&index);
    }
}
BENCHMARK(BM_BuildFoldedIndex_Million)->Unit(benchmark::kMillisecond);

// Every keystroke of text that is no entry folds the whole list.
void BM_ResolveTypedVerb(benchmark::State& state) {
    const flexin::Lexicon* lexicon = Pick(state);
    if (!lexicon) return;
    for (auto _ : state) {
        // The generated verbs are all lower case, so the capital P keeps the text from equalling
        // any of them byte for byte.
        const auto r = flexin::ResolveTypedVerb(lexicon->verbliste, "Parler");
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_ResolveTypedVerb)->Arg(0)->Arg(1)->ArgName("shipped")->Unit(benchmark::kMicrosecond);

void ReverseLookupOf(benchmark::State& state, const char* word) {
    const flexin::Lexicon* lexicon = Pick(state);
    if (!lexicon) return;
    // One index serves every pass, which is the case of a lookup after the first with the lexicon
    // unchanged. It has to be built from the same lexicon that is passed to ReverseLookup.
    const flexin::LookupIndex index(*lexicon);
    int candidates = 0;
    for (auto _ : state) {
        const auto r = flexin::ReverseLookup(word, *lexicon, index);
        // A lookup without a result counts as 0 candidates. The word and the data stay the same,
        // so the value of the last pass can stand for the whole run in the counter below.
        candidates = r ? r->count() : 0;
        benchmark::DoNotOptimize(candidates);
    }
    state.counters["rules"] = static_cast<double>(lexicon->regelliste.size());
    state.counters["candidates"] = candidates;
}
// BENCHMARK registers a function that takes just the state, so each word needs its own wrapper,
// whose name also labels the result.
void BM_ReverseLookup_parlassent(benchmark::State& state) { ReverseLookupOf(state, "parlassent"); }
void BM_ReverseLookup_finiraient(benchmark::State& state) { ReverseLookupOf(state, "finiraient"); }
BENCHMARK(BM_ReverseLookup_parlassent)->Arg(0)->Arg(1)->ArgName("shipped")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReverseLookup_finiraient)->Arg(0)->Arg(1)->ArgName("shipped")->Unit(benchmark::kMicrosecond);

// What a rule edit or verb insertion costs the next lookup.
void BM_BuildLookupIndex(benchmark::State& state) {
    const flexin::Lexicon* lexicon = Pick(state);
    if (!lexicon) return;
    for (auto _ : state) {
        // Made and released on every pass; add this time to that of ReverseLookupOf to estimate a
        // lookup that finds its index out of date.
        const flexin::LookupIndex index(*lexicon);
        benchmark::DoNotOptimize(&index);
    }
}
BENCHMARK(BM_BuildLookupIndex)->Arg(0)->Arg(1)->ArgName("shipped")->Unit(benchmark::kMicrosecond);

}  // namespace
