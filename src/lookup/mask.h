// Wildcard masks over verbs, the nearest-entry search and the attribute
// test of the logical selection.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "lexicon/wort.h"

namespace flexin {

// True when the whole word matches the whole mask. "*" stands for any run
// of bytes; the byte right after a "*" is always matched literally (so
// "**" needs a literal "*", "*?" at least one more byte). "?" accepts any
// one byte. A mask byte below 0x80 also accepts every accented word byte
// that folds to it; a byte of 0x80 or above accepts only itself. Letter
// case is ignored throughout.
bool MaskMatch(std::string_view word, std::string_view mask);

// One mask prepared for testing many words, as a keystroke tests every
// entry: the same answers as MaskMatch. Refers to the mask's bytes, which
// must outlive it.
class MaskMatcher {
public:
    explicit MaskMatcher(std::string_view mask);
    bool operator()(std::string_view word) const;

private:
    std::string_view mask_;
    std::size_t star_;  // the first "*", npos when none
    bool oneStar_;      // no "*" after star_
};

// Index of the entry equal to `text` in CompareVerbs order, else of the
// first entry sorting after it; 0 when it sorts after every entry or the
// list is empty (callers must check count() before selecting).
int FindNearest(WortarrayView list, std::string_view text);

// The three masks of the logical selection, in the bit layout of
// Wort::attributes. All 0: every entry passes.
struct SelectionMasks {
    std::uint16_t selOrMask = 0;      // at least one of these bits (0: no condition)
    std::uint16_t selAndMask = 0;     // all of these bits
    std::uint16_t selAndNotMask = 0;  // none of these bits

    bool active() const { return selOrMask != 0 || selAndMask != 0 || selAndNotMask != 0; }
    friend bool operator==(const SelectionMasks&, const SelectionMasks&) = default;
};

// The attribute test: whether an entry with this attributes word passes.
bool PassesAttributeTest(std::uint16_t attributes, const SelectionMasks& masks);

}  // namespace flexin
