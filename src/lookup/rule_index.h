// "The first entry of the rule table whose pattern matches this verb",
// without trying every entry.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "lexicon/vgl.h"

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

}  // namespace flexin
