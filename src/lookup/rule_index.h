// "The first entry of the rule table whose pattern matches this verb",
// without trying every entry.
#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "lexicon/pattern.h"
#include "lexicon/vgl.h"
#include "lookup/suffix_trie.h"

namespace flexin {

// Answers are exactly those of the plain scan. Holds indices into the
// table it was built from: rebuild it whenever that table changes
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
    // The same over the whole table, with the match of `verb` against that
    // entry's pattern in `match` (no match with -1).
    int FirstMatch(const Vglliste& regelliste, std::string_view verb, MatchResult& match) const;

    // Whether some verb ending in `tail` can match one of the first
    // `limit` entries. False is sure for verbs holding none of "=", "]"
    // and NUL: FirstMatch gives -1 for each of them.
    bool MayMatchEnding(std::string_view tail, int limit) const;

    // Shared by this index and its copies alone, so that a cache of its
    // answers can tell whether they are this index's (a weak_ptr to it).
    const std::shared_ptr<const char>& stamp() const { return stamp_; }

private:
    int Find(const Vglliste& regelliste, std::string_view verb, int limit, MatchResult& match) const;

    // Whole patterns by their text without "=" (they apply only to a verb
    // that is all of the key); suffix patterns by the spellings they
    // cover, or the literal ending after their last class (without "=").
    // Each bucket lists entry indices in ascending order.
    struct Key {
        int entry;
        bool whole;
    };
    SuffixTrie<Key> keys_;
    std::vector<int> unindexed_;  // entries that are checked for every verb
    std::shared_ptr<const char> stamp_ = std::make_shared<const char>();
};

}  // namespace flexin
