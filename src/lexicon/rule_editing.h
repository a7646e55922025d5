// Editing the rule table: storing a rule under a pattern with rules shared
// by equality, adding and the texts the rule editor derives from a pattern.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "lexicon/vgl.h"

namespace flexin {

// The rule of an entry of `list` equal to `rule` (flags, table number and
// slots), so that equal rules stay one; else `rule` as a rule of its own.
std::shared_ptr<Daten> ShareEqualRule(const Vglliste& list, Daten rule);

// Gives entry `index` the rule (shared by equality) and the pattern. The old
// rule is released only after the new one is in place, so storing a rule
// equal to the entry's own keeps it. A changed pattern re-sorts the table.
// Returns the entry's index afterwards.
std::size_t StoreIntoEntry(Vglliste& list, std::size_t index, Daten rule, std::string pattern);

// Appends an entry (a pattern already in the table is added again), sorts
// the table and returns the new entry's index.
std::size_t AddEntry(Vglliste& list, std::string pattern, Daten rule);

// The part of a pattern before its first "=", empty without one: what the
// editor shows in front of every affix.
std::string_view RootText(std::string_view pattern);

// The Bescherelle field read as a decimal integer: 0 when it is no number,
// absent when it is a number outside the table number's 16-bit range.
std::optional<std::int16_t> ParseTableNumber(std::string_view text);

// Whether a pattern keeps to what matching and reverse lookup rely on: not
// empty, no leading "=", a "=" in every suffix pattern, every "[" of the
// ending closed, and no "," (which the data file takes as a separator).
bool FollowsPatternLanguage(std::string_view pattern);

// Whether the data file can carry the rule table back after storing `rule`
// under `pattern` into entry `index` (StoreIntoEntry) or, without an index,
// adding it (AddEntry): the block of the rule that ends up with the pattern
// (an equal rule's, when shared) must stay within what the reader takes.
bool RuleStaysSavable(const Vglliste& list, std::optional<std::size_t> index, const Daten& rule,
                      std::string_view pattern);

}  // namespace flexin
