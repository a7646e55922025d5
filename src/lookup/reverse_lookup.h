// Tracing a conjugated word back to the infinitives it can be a simple
// form of, by running the rules backwards.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lexicon/vgl.h"
#include "lexicon/wort.h"
#include "lookup/affix_index.h"
#include "lookup/ending_index.h"
#include "lookup/rule_index.h"

namespace flexin {

// Case-insensitive (Windows-1252 pairs) search of the verb list: the first
// entry in list order. Holds entry numbers of the list it was built from:
// rebuild it whenever verbs are added, removed or renamed.
class VerbIndex {
public:
    VerbIndex() = default;
    explicit VerbIndex(const Wortarray& verbliste);

    // Index of the first entry of `verbliste` equal to `verb` without
    // regard to letter case, or -1. `verbliste` must be the list this
    // index was built from.
    int Find(const Wortarray& verbliste, std::string_view verb) const;

private:
    // Open addressing over a power-of-two table, at most half full, probed
    // linearly. A slot holds entry + 1 (0: free) in the bits below the
    // table size and above them the hash's bits there, so that a look at
    // the verb itself is needed only when those agree.
    std::vector<std::uint32_t> slots_;
};

// Which candidates of the ending index's simple suffix entries no earlier
// entry can govern, whatever the word: the lookup need not ask the rule
// index about them, which it would for most candidates.
class UngovernedEndings {
public:
    UngovernedEndings() = default;
    UngovernedEndings(const Vglliste& regelliste, const RuleIndex& rules, const EndingIndex& endings);

    // The candidates of entry `e` with class character number `classAt`
    // (0 for an entry without class).
    bool Has(std::size_t e, std::size_t classAt) const {
        return e < classBits_.size() && classAt < 64 && (classBits_[e] >> classAt) & 1;
    }
    // Those of every class character of an entry with `classCount` of them.
    bool HasAll(std::size_t e, std::size_t classCount) const {
        const std::size_t n = std::max<std::size_t>(classCount, 1);
        return e < classBits_.size() && n < 64 && classBits_[e] == (std::uint64_t{1} << n) - 1;
    }

private:
    std::vector<std::uint64_t> classBits_;  // per entry: bit i for class character i
};

// The indices for one lexicon version.
struct LookupIndex {
    LookupIndex() = default;
    explicit LookupIndex(const Lexicon& lexicon)
        : rules(lexicon.regelliste),
          verbs(lexicon.verbliste),
          affixes(lexicon.regelliste),
          endings(lexicon.regelliste),
          ungoverned(lexicon.regelliste, rules, endings) {}
    RuleIndex rules;
    VerbIndex verbs;
    AffixIndex affixes;
    EndingIndex endings;           // empty: every word takes the enumeration
    UngovernedEndings ungoverned;  // used only with `endings`
};

namespace reverse_lookup_internal {
class EndingHits;
struct Search;
}  // namespace reverse_lookup_internal

// Working space of ReverseLookup: a caller that looks up many words keeps
// one, so that each word reuses the buffers of the one before instead of
// allocating its own. What it holds between calls means nothing to them.
class ReverseLookupScratch {
public:
    ReverseLookupScratch() = default;

private:
    friend class reverse_lookup_internal::EndingHits;
    friend struct reverse_lookup_internal::Search;
    struct Hit {
        int rule;
        std::size_t cut;
        char letter;
    };
    // The first entries matching candidates met lately (RuleIndex::FirstMatch
    // over the whole table), by a hash of the candidate: words in a row
    // (forms of one verb) meet the same candidates. Filled from the rule
    // index `firstMatchesOf_` stamps, and emptied for any other.
    struct FirstMatch {
        std::int32_t entry;
        std::uint8_t length;  // 0: none held (no candidate is empty)
        std::array<char, kMaxCandidate> candidate;
    };
    std::vector<FirstMatch> firstMatches_;
    std::weak_ptr<const char> firstMatchesOf_;
    std::vector<std::uint64_t> ruleCuts_;  // all zero but for the rules in rulesHit_
    std::vector<int> rulesHit_;
    std::vector<Hit> lettered_;
    std::vector<std::uint64_t> visit_;
};

// The candidate infinitives of `word` in the order found (rule-table
// order), each with a copy of its verb-list entry's Wort, or for a
// candidate not in the list attributes 0x009F and no translation. Nothing
// when no candidate was found. `index` must have been built from this
// lexicon's current lists. Candidates over 46 bytes, suffix-pattern
// literals over 29 bytes, singular participles over 31 bytes and built
// forms over 499 bytes are skipped, never cut short.
std::optional<Wortarray> ReverseLookup(std::string_view word, const Lexicon& lexicon, const LookupIndex& index);
std::optional<Wortarray> ReverseLookup(std::string_view word, const Lexicon& lexicon, const LookupIndex& index,
                                       ReverseLookupScratch& scratch);

// How the lookup found a candidate, for a caller that goes on to name its
// forms: the entry of the rule table that conjugates it, that entry's
// match of it, and the slots whose form of it may hold the word as an
// alternative (bit i for slot i; every slot that does, letter case
// ignored, is among them, but for a slot without template, whose "-"
// shows on no line). No slots when the lookup cannot tell: the candidate
// is then to be conjugated in full.
struct CandidateMatch {
    int entry = -1;
    MatchResult match;
    std::optional<std::uint64_t> slots;
};
// ReverseLookup that also sets `matches` to one CandidateMatch per candidate.
std::optional<Wortarray> ReverseLookup(std::string_view word, const Lexicon& lexicon, const LookupIndex& index,
                                       ReverseLookupScratch& scratch, std::vector<CandidateMatch>& matches);

// The plain enumeration of every entry's candidates, each put to the slot
// test: the reference for ReverseLookup's results, and its way for words
// the index of form endings cannot serve. The same results, slower.
std::optional<Wortarray> ReverseLookupByEnumeration(std::string_view word, const Lexicon& lexicon,
                                                    const LookupIndex& index);
std::optional<Wortarray> ReverseLookupByEnumeration(std::string_view word, const Lexicon& lexicon,
                                                    const LookupIndex& index, ReverseLookupScratch& scratch);

// The order to show `candidates` in: entries of the verb list before
// hypothetical candidates (notInListBit), each group in its own order, so
// that a learner meets a real verb first.
std::vector<int> ListedFirst(const Wortarray& candidates);

// The same as ReverseLookup, building the indices for this one call (slower).
std::optional<Wortarray> ReverseLookup(std::string_view word, const Lexicon& lexicon);

}  // namespace flexin
