/*
 * Prepares tracing a conjugated word back from its end: affix alternatives become keys of a suffix
 * trie, each leading to the rules that can give it and a bitmap of their simple entries. The
 * constructor's passes build on each other: rules are numbered and their class letters gathered,
 * entries are sorted into bitmaps, slot texts are expanded with those letters, and the tries come
 * last, from the finished maps. Each entry with a rule lands in one of three groups: unfiltered,
 * without literal, or under its suffix literal.
 */
#include "lookup/ending_index.h"

#include <algorithm>
#include <map>
#include <string>
#include <unordered_map>

#include "lexicon/pattern.h"

namespace flexin {
namespace {

// Rules are added one after the other, so a repeat can only be among the
// last targets.
void AddOnce(std::vector<EndingIndex::Target>& targets, EndingIndex::Target t) {
    // Rule 4 with "e" in three star-free alternatives keeps one target {4, '\0'}, while an "e"
    // made from "*" by the letter e stays apart as {4, 'e'}.
    for (auto it = targets.rbegin(); it != targets.rend() && it->rule == t.rule; ++it)
        if (it->letter == t.letter) return;
    targets.push_back(t);
}

}  // namespace

EndingIndex::EndingIndex(const Vglliste& regelliste) {
    std::unordered_map<const Daten*, int> ids;
    std::vector<const Daten*> rules;
    std::vector<std::string> letters;  // per rule: class letters of its simple entries
    SuffixTrie<int>::Builder literals;
    std::unordered_map<std::string, std::vector<Target>> forms, participles;  // the targets by text
    entryRule_.reserve(regelliste.size());
    simple_.reserve(regelliste.size());
    shapes_.reserve(regelliste.size());
    for (const Vgl& entry : regelliste) {
        // The shape holds views into the entry's pattern, so the patterns must outlive the index.
        const PatternShape& shape = shapes_.emplace_back(ReadPattern(entry.pattern));
        const bool simple = entry.rule && IsSimple(entry.pattern, shape);
        simple_.push_back(simple);
        if (!entry.rule) {
            entryRule_.push_back(-1);
            continue;
        }
        const auto [it, fresh] = ids.try_emplace(entry.rule.get(), static_cast<int>(rules.size()));
        if (fresh) {
            rules.push_back(entry.rule.get());
            letters.emplace_back();
        }
        entryRule_.push_back(it->second);
        // Class letters of other entries are left out, as those entries go to unfiltered_ and are
        // not tested through the forms.
        if (simple)
            for (const char c : shape.classChars)
                if (letters[static_cast<std::size_t>(it->second)].find(c) == std::string::npos)
                    letters[static_cast<std::size_t>(it->second)].push_back(c);
    }
    ruleCount_ = static_cast<int>(rules.size());
    // Rounded up: 65 entries take 2 words. The flat bitmap vectors below hold rows of this width,
    // so row n starts at n * words_.
    words_ = (regelliste.size() + 63) / 64;
    std::vector<std::uint64_t> ruleEntries(rules.size() * words_, 0);
    unfiltered_.assign(words_, 0);
    withoutLiteral_.assign(words_, 0);
    for (std::size_t e = 0; e < regelliste.size(); ++e) {
        if (entryRule_[e] < 0) continue;
        const std::uint64_t bit = std::uint64_t{1} << (e % 64);
        if (!simple_[e]) {
            unfiltered_[e / 64] |= bit;
            continue;
        }
        ruleEntries[static_cast<std::size_t>(entryRule_[e]) * words_ + e / 64] |= bit;
        const PatternShape& shape = shapes_[e];
        if (shape.kind != PatternShape::kSuffix || shape.literal.empty()) {
            withoutLiteral_[e / 64] |= bit;
            continue;
        }
        std::vector<int>& ids = literals.Values(shape.literal);
        // A literal shared by several patterns gets one row. Its id is the row count before the
        // resize: with words_ = 2 and 6 words held, the new row is 3 and starts at word 6.
        if (ids.empty()) {
            ids.push_back(static_cast<int>(literalEntries_.size() / words_));
            literalEntries_.resize(literalEntries_.size() + words_, 0);
        }
        literalEntries_[static_cast<std::size_t>(ids[0]) * words_ + e / 64] |= bit;
    }

    std::string filled;
    for (int r = 0; r < ruleCount_; ++r) {
        const Daten& rule = *rules[static_cast<std::size_t>(r)];
        for (int i = 0; i < kSlotCount; ++i) {
            const auto& slot = rule.slots[static_cast<std::size_t>(i)];
            if (!slot || slot->empty()) continue;  // "-" words take the enumeration
            auto add = [&](std::string_view key, char letter) {
                AddOnce(forms[std::string(key)], {r, letter});
                if (i == 1 || i == 2) AddOnce(participles[PluralStem(key)], {r, letter});
            };
            AnyAlternative(*slot, [&](std::string_view alt) {
                // Decided for each alternative, not for the whole slot: "*e|s" with the letters
                // "lt" gives "le" for l, "te" for t and a single "s" with '\0'.
                if (alt.find('*') == std::string_view::npos) {
                    add(alt, '\0');
                    return false;
                }
                // Without a class the "*" stays, and no plain word holds it.
                for (const char letter : letters[static_cast<std::size_t>(r)]) {
                    filled = alt;
                    std::replace(filled.begin(), filled.end(), '*', letter);
                    add(filled, letter);
                }
                return false;
            });
        }
    }
    literals_ = SuffixTrie<int>(literals);
    // Texts share few sets of entries: each set is kept once, so that the
    // sets a word meets stay in the cache.
    std::map<std::vector<std::uint64_t>, std::uint32_t> entrySets;
    std::vector<std::uint64_t> entries(words_);
    // Run for the forms and then the participles with the same entrySets and targets_, so both
    // tries share the stored sets and index one target list.
    auto trie = [&](const std::unordered_map<std::string, std::vector<Target>>& byText) {
        SuffixTrie<Ending>::Builder builder;
        for (const auto& [text, targets] : byText) {
            std::fill(entries.begin(), entries.end(), 0);
            for (const Target& t : targets)
                for (std::size_t w = 0; w < words_; ++w)
                    entries[w] |= ruleEntries[static_cast<std::size_t>(t.rule) * words_ + w];
            const auto [set, fresh] =
                entrySets.try_emplace(entries, static_cast<std::uint32_t>(endingEntries_.size() / words_));
            if (fresh) endingEntries_.insert(endingEntries_.end(), entries.begin(), entries.end());
            // firstTarget is the size of targets_ before the insert below, so the order matters:
            // at size 10, a text with 3 targets owns 10 to 12. Each text gets a single Ending, and
            // ForEachEnding reads just that one.
            builder.Values(text).push_back(
                {static_cast<std::uint32_t>(targets_.size()), static_cast<std::uint32_t>(targets.size()), set->second});
            targets_.insert(targets_.end(), targets.begin(), targets.end());
        }
        return SuffixTrie<Ending>(builder);
    };
    forms_ = trie(forms);
    participles_ = trie(participles);
}

}  // namespace flexin
