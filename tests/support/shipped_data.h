// The shipped list (data/flexin.dat), for the tests and benchmarks that run
// on the real data.
#pragma once

#include "lexicon/loader.h"
#include "support/load_feedback.h"

namespace flexin::test {

// Loads it into `lexicon`, taking no notice of warnings; the loader's
// result, 0 when it loaded.
inline int LoadShipped(Lexicon& lexicon) {
    QuietFeedback quiet;
    return LoadLexicon(lexicon, FLEXIN_DATA_DIR, quiet, StringTable());
}

}  // namespace flexin::test
