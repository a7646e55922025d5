// What the text of the verb field stands for: forgiving input for learners
// who type «etre», «Parler», «manger » or «se laver».
#pragma once

#include <string>
#include <string_view>

#include "lexicon/pronominal.h"
#include "lexicon/wort.h"

namespace flexin {

// The text without surrounding spaces, in lower case, accents taken off,
// œ and æ written out as oe and ae. Windows-1252.
std::string FoldTyped(std::string_view text);

// Index of the one entry of `list` whose verb folds to the same text as
// `text`; -1 when none does or several do.
int FindFolded(WortarrayView list, std::string_view text);

struct TypedVerb {
    std::string verb;     // what to conjugate
    int entry = -1;       // the list entry it names, -1 for none
    bool folded = false;  // that entry was found only by FindFolded
    // Typed as «se laver» or «s'en aller»: show it reflexively.
    bool pronominal = false;
    const PronominalParticle* particle = nullptr;
};

// An entry typed as it stands is that entry. Otherwise a pronominal
// infinitive names its verb (itself resolved as an entry, exactly or
// folded), and any other text the one entry it folds to. Text that names
// no entry is conjugated as it stands (the infinitive of a pronominal one).
TypedVerb ResolveTypedVerb(WortarrayView list, std::string_view text);

}  // namespace flexin
