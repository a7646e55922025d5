// The affix alternatives of every rule, so that "is this word one of the
// rule's forms of that candidate", and in which slots, is a hash lookup
// instead of 49 slot comparisons.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "lexicon/daten.h"
#include "lexicon/vgl.h"

namespace flexin {

// Holds views into the rules' texts and entry numbers of the table: rebuild
// it whenever that table or a rule changes.
class AffixIndex {
public:
    struct RuleAffixes {
        // Every alternative of a star-free slot, with the slots holding it
        // (bit i for slot i).
        std::unordered_map<std::string_view, std::uint64_t> all;
        std::unordered_set<std::string> participle;  // PluralStem of those of slots 1 and 2, when star-free
        std::vector<int> starSlots;                  // slots using the class letter
        // Alternatives of the star slots with the class letter put in, for
        // every letter a class of the rule's patterns can match.
        struct Substituted {
            std::unordered_map<std::string, std::uint64_t> all;  // with the slots holding each
            std::unordered_set<std::string> participle;          // PluralStem of those of slots 1 and 2
        };
        std::unordered_map<char, Substituted> byLetter;
        bool hasMissingSlot = false;     // a slot whose form is "-"
        bool participleMissing = false;  // slot 1 or 2 is such a slot
        std::size_t maxAlternatives = 1;
        std::size_t maxTemplate = 0;
        // Every template is its own lower case (Cp1252Lower): for a word and
        // root that are too, a form equal ignoring case is equal.
        bool lowerCase = true;
    };

    AffixIndex() = default;
    explicit AffixIndex(const Vglliste& regelliste);

    // Those of the rule of entry `entry` of the table the index was built
    // from; nothing for an entry without rule or beyond that table.
    const RuleAffixes* Find(std::size_t entry) const {
        return entry < ruleOfEntry_.size() && ruleOfEntry_[entry] >= 0
                   ? &rules_[static_cast<std::size_t>(ruleOfEntry_[entry])]
                   : nullptr;
    }

private:
    std::vector<RuleAffixes> rules_;
    std::vector<int> ruleOfEntry_;  // index into rules_, -1 for none
};

}  // namespace flexin
