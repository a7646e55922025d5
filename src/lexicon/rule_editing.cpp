/*
 * Edits a rule table whose entries share rule objects through shared pointers. Storing and adding
 * both look for an equal rule first, then re-sort when the order may have changed and report where
 * the entry ended up. The savability check runs those same two operations on a copy of the table,
 * so it judges the state a real edit would produce.
 */
#include "lexicon/rule_editing.h"

#include <algorithm>
#include <charconv>

#include "lexicon/saver.h"

namespace flexin {

std::shared_ptr<Daten> ShareEqualRule(const Vglliste& list, Daten rule) {
    for (const Vgl& entry : list) {
        // Reusing the pointer matters: the writer groups patterns by rule address, so an equal
        // copy would be written as a block of its own.
        if (*entry.rule == rule) return entry.rule;
    }
    return std::make_shared<Daten>(std::move(rule));
}

namespace {

// The index of `entry` once the table is sorted again.
std::size_t SortKeeping(Vglliste& list, const Vgl* entry) {
    // Entries move during the sort; find ours again by its rule and pattern
    // together with its rank among equal entries.
    const std::size_t old = static_cast<std::size_t>(entry - list.data());
    // With two identical entries ahead of ours the rank is 2, so the search after the sort passes
    // two matches and returns the third.
    std::size_t rank = 0;
    for (std::size_t i = 0; i < old; ++i)
        if (list[i].pattern == entry->pattern && list[i].rule == entry->rule) ++rank;
    // Copies, because after the sort the pointer may refer to a different entry.
    const std::string pattern = entry->pattern;
    const std::shared_ptr<Daten> rule = entry->rule;
    SortRegelliste(list);
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].pattern == pattern && list[i].rule == rule && rank-- == 0) return i;
    }
    return 0;
}

}  // namespace

std::size_t StoreIntoEntry(Vglliste& list, std::size_t index, Daten rule, std::string pattern) {
    Vgl& entry = list[index];
    entry.rule = ShareEqualRule(list, std::move(rule));
    if (entry.pattern == pattern) return index;
    entry.pattern = std::move(pattern);
    return SortKeeping(list, &entry);
}

std::size_t AddEntry(Vglliste& list, std::string pattern, Daten rule) {
    std::shared_ptr<Daten> shared = ShareEqualRule(list, std::move(rule));
    list.push_back({std::move(pattern), std::move(shared)});
    return SortKeeping(list, &list.back());
}

std::string_view RootText(std::string_view pattern) {
    const std::size_t eq = pattern.find('=');
    return eq == std::string_view::npos ? std::string_view() : pattern.substr(0, eq);
}

std::optional<std::int16_t> ParseTableNumber(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    long long value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Trailing characters make the text no number, so "12a" gives 0, while "40000" is read in full
    // and fails the range check below. The error code is needed too: on overflow from_chars leaves
    // the value at 0.
    if (text.empty() || end != text.data() + text.size()) return std::int16_t{0};
    if (ec == std::errc::result_out_of_range || value < INT16_MIN || value > INT16_MAX) return std::nullopt;
    return static_cast<std::int16_t>(value);
}

bool FollowsPatternLanguage(std::string_view pattern) {
    if (pattern.empty() || pattern.front() == '=' || pattern.find(',') != std::string_view::npos) return false;
    const std::size_t eq = pattern.find('=');
    if (pattern.front() == '*' && eq == std::string_view::npos) return false;
    const std::string_view ending = eq == std::string_view::npos ? pattern : pattern.substr(eq + 1);
    bool open = false;
    for (const char c : ending) {
        if (c == '[') {
            // Brackets cannot nest, so a second "[" before a "]" fails.
            if (open) return false;
            open = true;
        } else if (c == ']') {
            open = false;
        }
    }
    return !open;
}

bool RuleStaysSavable(const Vglliste& list, std::optional<std::size_t> index, const Daten& rule,
                      std::string_view pattern) {
    // Tried on a copy: the rules stay shared with the real table but are
    // not changed, only the entries.
    Vglliste trial = list;
    const std::size_t at =
        index ? StoreIntoEntry(trial, *index, rule, std::string(pattern)) : AddEntry(trial, std::string(pattern), rule);
    // Sharing can lengthen a block: a pattern joining an existing rule is added to that rule's
    // pattern line.
    return RuleBlockReadable(trial[at], trial);
}

}  // namespace flexin
