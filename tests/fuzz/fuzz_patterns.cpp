// MatchPattern, ExpandAffix and ComparePatterns on arbitrary texts.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "lexicon/pattern.h"

namespace {

// Only the sign of a comparison result matters here, so both sides are reduced to -1, 0 or 1
// first; their magnitudes may differ.
int Sign(int v) { return (v > 0) - (v < 0); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider provider(data, size);
    const std::string subject = provider.ConsumeRandomLengthString(256);
    const std::string pattern = provider.ConsumeRandomLengthString(256);
    // Takes whatever the two bounded strings left over, so it has no 256-byte limit and may be
    // empty.
    const std::string affix = provider.ConsumeRemainingBytesAsString();

    const flexin::MatchResult match = flexin::MatchPattern(subject, pattern);
    if (match.rootLength < 0 || match.rootLength > static_cast<int>(subject.size())) __builtin_trap();
    // -1 is let through as the value for no position; with an empty subject it is the only one
    // that passes.
    if (match.classPosition < -1 || match.classPosition >= static_cast<int>(subject.size())) __builtin_trap();
    if (match.matched()) (void)flexin::ExpandAffix(subject, std::string_view(affix), match);

    // An order: antisymmetric, and every text equal to itself.
    if (Sign(flexin::ComparePatterns(pattern, affix)) != -Sign(flexin::ComparePatterns(affix, pattern)))
        __builtin_trap();
    if (flexin::ComparePatterns(pattern, pattern) != 0) __builtin_trap();
    (void)flexin::PatternLength(pattern);
    return 0;
}
