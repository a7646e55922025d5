// Loading the data file at start-up.
#include <benchmark/benchmark.h>

#include "generated_lexicon.h"
#include "lexicon/loader.h"

namespace {

void BM_LoadLexicon(benchmark::State& state) {
    const flexin::bench::GeneratedLexiconDir dir(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    const flexin::StringTable strings;
    flexin::bench::NoFeedback feedback;
    for (auto _ : state) {
        flexin::Lexicon lexicon;
        benchmark::DoNotOptimize(flexin::LoadLexicon(lexicon, dir.path(), feedback, strings));
        if (lexicon.verbliste.count() != state.range(1)) state.SkipWithError("generated file not read in full");
    }
}
BENCHMARK(BM_LoadLexicon)->Args({150, 10000})->Unit(benchmark::kMillisecond);

}  // namespace
