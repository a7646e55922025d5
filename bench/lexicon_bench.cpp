// Loading the data file at start-up, and saving it.
#include <benchmark/benchmark.h>

#include "generated_lexicon.h"
#include "lexicon/loader.h"
#include "lexicon/saver.h"
#include "support/load_feedback.h"

namespace {

void BM_LoadLexicon(benchmark::State& state) {
    const flexin::bench::GeneratedLexiconDir dir(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    const flexin::StringTable strings;
    flexin::test::QuietFeedback feedback;
    for (auto _ : state) {
        flexin::Lexicon lexicon;
        benchmark::DoNotOptimize(flexin::LoadLexicon(lexicon, dir.path(), feedback, strings));
        if (lexicon.verbliste.count() != state.range(1)) state.SkipWithError("generated file not read in full");
    }
}
BENCHMARK(BM_LoadLexicon)->Args({150, 10000})->Unit(benchmark::kMillisecond);

flexin::Lexicon LoadGenerated(const flexin::bench::GeneratedLexiconDir& dir) {
    flexin::Lexicon lexicon;
    flexin::test::QuietFeedback feedback;
    flexin::LoadLexicon(lexicon, dir.path(), feedback, flexin::StringTable{});
    return lexicon;
}

// The text alone, without the checks and file operations of a save.
void BM_FormatLexicon(benchmark::State& state) {
    const flexin::bench::GeneratedLexiconDir dir(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    const flexin::Lexicon lexicon = LoadGenerated(dir);
    for (auto _ : state) benchmark::DoNotOptimize(flexin::FormatLexicon(lexicon));
}
BENCHMARK(BM_FormatLexicon)->Args({150, 10000})->Unit(benchmark::kMillisecond);

// A whole save over the previous file: checks, lock, new file flushed to
// disk, backup, rename, folder sync.
void BM_SaveLexicon(benchmark::State& state) {
    const flexin::bench::GeneratedLexiconDir dir(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    const flexin::Lexicon lexicon = LoadGenerated(dir);
    for (auto _ : state)
        if (!flexin::SaveLexicon(lexicon, dir.path()).ok()) state.SkipWithError("save failed");
}
BENCHMARK(BM_SaveLexicon)->Args({150, 10000})->Unit(benchmark::kMillisecond);

}  // namespace
