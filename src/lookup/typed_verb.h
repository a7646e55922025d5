// What the text of the verb field stands for: forgiving input for learners
// who type «etre», «Parler», «manger » or «se laver».
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "lexicon/pronominal.h"
#include "lexicon/wort.h"

namespace flexin {

// The text without surrounding spaces, in lower case, accents taken off,
// œ and æ written out as oe and ae. Windows-1252.
std::string FoldTyped(std::string_view text);

// Whether `verb` folds to `folded`, a FoldTyped text.
bool FoldsTo(std::string_view verb, std::string_view folded);

// Index of the one entry of `list` whose verb folds to the same text as
// `text`; -1 when none does or several do. A scan of the whole list.
int FindFolded(WortarrayView list, std::string_view text);

// The entries of a verb list by their folded verbs, so that a keystroke
// finds what a text folds to without folding a million verbs.
class FoldedIndex {
public:
    explicit FoldedIndex(const Wortarray& verbliste);

    // The entries of `verbliste` whose verb folds to `folded` (a FoldTyped
    // text), in list order. `verbliste` must be the list this index was
    // built from, unchanged since.
    std::vector<int> Find(const Wortarray& verbliste, std::string_view folded) const;
    // The first entry of `verbliste` that is exactly `verb`, -1 when none:
    // its folding leads to it.
    int FindVerb(const Wortarray& verbliste, std::string_view verb) const;

private:
    // Open addressing over a power-of-two table, at most half full, probed
    // linearly; every entry has a slot, those folding alike one after the
    // other along their probe. A slot holds entry + 1 (0: free) in the bits
    // below the table size and the hash's bits above them, so that the verb
    // itself is read only when those agree.
    std::vector<std::uint32_t> slots_;
};

struct TypedVerb {
    std::string verb;     // what to conjugate
    int entry = -1;       // the list entry it names, -1 for none
    bool folded = false;  // that entry was found only by FindFolded
    // Typed as «se laver» or «s'en aller»: show it reflexively.
    bool pronominal = false;
    const PronominalParticle* particle = nullptr;
};

// FindFolded's answer for one list, found through an index its owner keeps.
using FoldedFinder = std::function<int(std::string_view text)>;

// An entry typed as it stands is that entry. Otherwise a pronominal
// infinitive names its verb (itself resolved as an entry, exactly or
// folded), and any other text the one entry it folds to. Text that names
// no entry is conjugated as it stands (the infinitive of a pronominal one).
TypedVerb ResolveTypedVerb(WortarrayView list, std::string_view text);
// The same with the folded entries of `list` found by `findFolded`.
TypedVerb ResolveTypedVerb(WortarrayView list, std::string_view text, const FoldedFinder& findFolded);

}  // namespace flexin
