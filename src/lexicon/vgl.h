// Rule-table entries and the lexicon: verb list, rule table, longest verb.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "daten.h"
#include "wort.h"

namespace flexin {

// A rule is shared by every pattern entry that names it; it lives as long
// as the last of them.
struct Vgl {
    std::string pattern;
    std::shared_ptr<Daten> rule;
};

// Kept in ComparePatterns order; the first entry whose pattern matches a
// verb gives its rule.
using Vglliste = std::vector<Vgl>;

// Stable sort in ComparePatterns order.
void SortRegelliste(Vglliste& list);

struct Lexicon {
    Wortarray verbliste;
    Vglliste regelliste;
    std::int32_t maxVerbLength = 0;
};

}  // namespace flexin
