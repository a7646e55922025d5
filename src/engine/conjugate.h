// Choosing a verb's rule and building its verb table: the 48 simple forms.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/compiled_rules.h"
#include "lexicon/daten.h"
#include "lexicon/pattern.h"
#include "lexicon/vgl.h"

namespace flexin {

// Rebuilds `table` for `verb` from the first entry of `regelliste` whose
// pattern matches it. On a match the table holds a copy of the verb and of
// the entry's pattern (so it stays valid while the rule editor changes the
// list), the rule's table number and flags, and 48 present forms ("-" where
// the rule has no template). Without a match `verb` and `pattern` are
// absent, number and flags 0 and every slot absent.
void Conjugate(Daten& table, std::string_view verb, const Vglliste& regelliste);

// The same with the selecting entry already found (nullptr: none matched);
// `match` must be that entry's match of `verb`.
void Conjugate(Daten& table, std::string_view verb, const Vgl* entry, const MatchResult& match);

// The same with only the forms of `slots` (bit i for slot i) built; the
// other slots are left as they are.
void ConjugateSlots(Daten& table, std::string_view verb, const Vgl& entry, const MatchResult& match,
                    std::uint64_t slots);

// The same table, the entry chosen and the forms copied by `compiled`,
// which must be compiled from `regelliste` as it is now.
void Conjugate(Daten& table, std::string_view verb, const Vglliste& regelliste, const CompiledRules& compiled);

}  // namespace flexin
