// Rule-table entries and the lexicon: verb list, rule table, longest verb.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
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

// The first entry whose pattern matches `verb`, whether it has a rule or
// not; absent when none does.
std::optional<std::size_t> FirstMatchingEntry(const Vglliste& list, std::string_view verb);

struct Lexicon {
    Wortarray verbliste;
    Vglliste regelliste;
    std::int32_t maxVerbLength = 0;
};

}  // namespace flexin
