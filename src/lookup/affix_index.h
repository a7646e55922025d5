// The affix alternatives of every rule, so that "is this word one of the
// rule's forms of that candidate", and in which slots, is a hash lookup
// instead of 49 slot comparisons.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "lexicon/daten.h"
#include "lexicon/vgl.h"

namespace flexin {

// Holds entry numbers of the table: rebuild it whenever that table or a
// rule changes.
class AffixIndex {
public:
    struct RuleAffixes {
        std::uint32_t number = 0;    // the rule's, in the texts' keys
        std::vector<int> starSlots;  // slots using the class letter
        // The letters a class of the rule's patterns can match, whose
        // alternatives of the star slots are held with the letter put in
        // (none without star slots).
        std::string letters;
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

    // The slots (bit i for slot i) of the rule's star-free slots with an
    // alternative equal to `text`; 0 for none.
    std::uint64_t Slots(const RuleAffixes& a, std::string_view text) const { return Value(a, kForm, 0, text); }
    // Whether `text` is the PluralStem of an alternative of a star-free slot
    // 1 or 2.
    bool IsParticiple(const RuleAffixes& a, std::string_view text) const { return Value(a, kParticiple, 0, text) != 0; }
    // The same of the star slots with `letter` (one of a.letters) put in.
    std::uint64_t Slots(const RuleAffixes& a, char letter, std::string_view text) const {
        return Value(a, kLetteredForm, letter, text);
    }
    bool IsParticiple(const RuleAffixes& a, char letter, std::string_view text) const {
        return Value(a, kLetteredParticiple, letter, text) != 0;
    }

private:
    enum Kind : std::uint8_t { kForm, kParticiple, kLetteredForm, kLetteredParticiple };
    // One text of a rule, of a kind (and letter), with its slots (any bit
    // for a participle).
    struct Text {
        std::uint64_t slots;
        std::uint32_t hash;
        std::uint32_t rule;
        std::uint32_t at;  // in texts_
        std::uint32_t length;
        Kind kind;
        char letter;
    };
    static std::uint32_t Hash(std::uint32_t rule, Kind kind, char letter, std::string_view text);
    std::uint64_t Value(const RuleAffixes& a, Kind kind, char letter, std::string_view text) const;

    std::vector<RuleAffixes> rules_;
    std::vector<int> ruleOfEntry_;  // index into rules_, -1 for none
    // Open addressing over a power-of-two table, at most half full, probed
    // linearly: Text number + 1, 0 free. One flat block for every rule, so
    // that a lookup touches a slot and one Text.
    std::vector<std::uint32_t> table_;
    std::vector<Text> entries_;
    std::string texts_;
};

}  // namespace flexin
