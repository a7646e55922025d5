// Which rules can have a form ending in a given text: every affix
// alternative of every rule, keyed from its end, so that one walk from the
// end of a conjugated word names the rules and cuts that can give it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "lexicon/vgl.h"
#include "lookup/pattern_shape.h"
#include "lookup/suffix_trie.h"

namespace flexin {

// Holds indices into the table it was built from: rebuild it whenever that
// table or one of its rules changes.
class EndingIndex {
public:
    // One alternative of a rule: with its "*" filled in by `letter`, or
    // star-free (letter '\0', any class letter).
    struct Target {
        int rule;
        char letter;
    };

    EndingIndex() = default;
    explicit EndingIndex(const Vglliste& regelliste);

    bool empty() const { return entryRule_.empty(); }
    int ruleCount() const { return ruleCount_; }
    // Dense number of the entry's rule, -1 when it has none.
    int RuleOf(std::size_t entry) const { return entryRule_[entry]; }
    // Whether the entry's candidates can be tested through this index.
    bool IsSimpleEntry(std::size_t entry) const { return simple_[entry] != 0; }
    // The entries a plain word may be traced through: bit e%64 of word
    // e/64 for entry e. Those tested without this index (no simple
    // reading, but a rule).
    std::size_t bitmapWords() const { return words_; }
    const std::vector<std::uint64_t>& UnfilteredEntries() const { return unfiltered_; }
    // Simple entries that are no suffix pattern with a literal.
    const std::vector<std::uint64_t>& EntriesWithoutLiteral() const { return withoutLiteral_; }
    // Calls f(entries) with the bitmap of the suffix entries whose literal
    // is `text`'s ending, for each such literal.
    template <class F>
    void ForEachLiteralEnding(std::string_view text, F&& f) const {
        literals_.ForEachEnding(text, [&](std::size_t, const int* ids, std::size_t count) {
            for (std::size_t i = 0; i < count; ++i) f(&literalEntries_[static_cast<std::size_t>(ids[i]) * words_]);
        });
    }
    // ReadPattern of the entry's pattern.
    const PatternShape& ShapeOf(std::size_t entry) const { return shapes_[entry]; }

    // Calls f(cut, targets, count, entries) for every text that equals
    // word[cut:] and is an alternative of the `count` targets, and for
    // every PluralStem of masculine or feminine participle alternatives
    // that equals word[cut:|word|-1] when the word ends in "s" (their
    // plurals). `entries`: the simple entries of the targets' rules, as a
    // bitmap.
    template <class F>
    void ForEachEnding(std::string_view word, F&& f) const {
        auto call = [&](std::size_t cut, const Ending& e) {
            f(cut, &targets_[e.firstTarget], std::size_t{e.targetCount}, &endingEntries_[std::size_t{e.id} * words_]);
        };
        forms_.ForEachEnding(word, [&](std::size_t n, const Ending* e, std::size_t) { call(word.size() - n, *e); });
        if (word.empty() || word.back() != 's') return;
        const std::string_view singular = word.substr(0, word.size() - 1);
        participles_.ForEachEnding(singular,
                                   [&](std::size_t n, const Ending* e, std::size_t) { call(singular.size() - n, *e); });
    }

private:
    // The targets of one text, one per key of the tries below.
    struct Ending {
        std::uint32_t firstTarget, targetCount, id;
    };
    SuffixTrie<Ending> forms_;
    SuffixTrie<Ending> participles_;  // PluralStem of slots 1 and 2, for the plurals
    std::vector<Target> targets_;
    std::vector<std::uint64_t> endingEntries_;  // per Ending id: the simple entries of its rules
    std::vector<int> entryRule_;
    std::vector<std::uint8_t> simple_;  // bytes, read for every entry a word visits
    std::vector<PatternShape> shapes_;
    int ruleCount_ = 0;
    std::size_t words_ = 0;
    std::vector<std::uint64_t> unfiltered_;
    std::vector<std::uint64_t> withoutLiteral_;
    SuffixTrie<int> literals_;                   // literal id under the literal
    std::vector<std::uint64_t> literalEntries_;  // per literal id
};

}  // namespace flexin
