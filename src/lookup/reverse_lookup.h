// Tracing a conjugated word back to the infinitives it can be a simple
// form of, by running the rules backwards.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "lexicon/vgl.h"
#include "lexicon/wort.h"

namespace flexin {

// Lower case of one Windows-1252 byte (A-Z, À-Þ except ×, Š, Œ, Ž, Ÿ).
unsigned char Cp1252Lower(unsigned char c);

// Speeds up "the first entry of the rule table whose pattern matches this
// verb". Answers are exactly those of the plain scan. Holds indices into
// the table it was built from: rebuild it whenever that table changes
// (patterns edited, entries added, removed or re-sorted).
class RuleIndex {
public:
    RuleIndex() = default;
    explicit RuleIndex(const Vglliste& regelliste);

    // Index of the first entry among the first `limit` entries of
    // `regelliste` whose pattern `verb` matches; -1 when none does.
    // `regelliste` must be the table this index was built from.
    int FirstMatch(const Vglliste& regelliste, std::string_view verb, int limit) const;
    int FirstMatch(const Vglliste& regelliste, std::string_view verb) const;

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    using Buckets = std::unordered_map<std::string, std::vector<int>, Hash, std::equal_to<>>;
    // Whole patterns by their text without "="; suffix patterns by the
    // literal ending after their last class (without "="). Each bucket
    // lists entry indices in ascending order.
    Buckets whole_;
    Buckets suffix_;
    std::vector<int> unindexed_;  // entries that are checked for every verb
    std::size_t longestSuffixKey_ = 0;
};

// Case-insensitive (Windows-1252 pairs) search of the verb list: the first
// entry in list order. Rebuild whenever verbs are added, removed or renamed.
class VerbIndex {
public:
    VerbIndex() = default;
    explicit VerbIndex(const Wortarray& verbliste);

    // Index of the first entry equal to `verb` without regard to letter
    // case, or -1.
    int Find(std::string_view verb) const;

private:
    std::unordered_map<std::string, int> first_;
};

// The affix alternatives of every rule, so that "is this word one of the
// rule's forms of that candidate" is a hash lookup instead of 49 slot
// comparisons. Holds views into the rules' texts: rebuild it whenever a
// rule changes.
class AffixIndex {
public:
    struct RuleAffixes {
        std::unordered_set<std::string_view> all;         // every alternative of a star-free slot
        std::unordered_set<std::string_view> participle;  // those of slot 1, when star-free
        std::vector<int> starSlots;                       // slots using the class letter
        // Alternatives of the star slots with the class letter put in, for
        // every letter a class of the rule's patterns can match.
        struct Substituted {
            std::unordered_set<std::string> all;
            std::unordered_set<std::string> participle;
        };
        std::unordered_map<char, Substituted> byLetter;
        bool hasMissingSlot = false;                      // a slot whose form is "-"
        bool participleMissing = false;                   // slot 1 is such a slot
        std::size_t maxAlternatives = 1;
        std::size_t maxTemplate = 0;
    };

    AffixIndex() = default;
    explicit AffixIndex(const Vglliste& regelliste);

    // Nothing for a rule the index was not built with.
    const RuleAffixes* Find(const Daten* rule) const;

private:
    std::unordered_map<const Daten*, RuleAffixes> rules_;
};

// The indices for one lexicon version.
struct LookupIndex {
    LookupIndex() = default;
    explicit LookupIndex(const Lexicon& lexicon)
        : rules(lexicon.regelliste), verbs(lexicon.verbliste), affixes(lexicon.regelliste) {}
    RuleIndex rules;
    VerbIndex verbs;
    AffixIndex affixes;
};

// The candidate infinitives of `word` in the order found (rule-table
// order), each with a copy of its verb-list entry's Wort, or for a
// candidate not in the list attributes 0x009F and no translation. Nothing
// when no candidate was found. `index` must have been built from this
// lexicon's current lists. Candidates over 46 bytes, suffix-pattern
// literals over 29 bytes, singular participles over 31 bytes and built
// forms over 499 bytes are skipped, never cut short.
std::optional<Wortarray> ReverseLookup(std::string_view word, const Lexicon& lexicon,
                                       const LookupIndex& index);

// The same, building the indices for this one call (slower).
std::optional<Wortarray> ReverseLookup(std::string_view word, const Lexicon& lexicon);

}  // namespace flexin
