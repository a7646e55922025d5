#include "engine/conjugate.h"

#include <bit>

namespace flexin {
namespace {

void Assign(std::optional<std::string>& text, std::string_view value) {
    if (text)
        text->assign(value);
    else
        text.emplace(value);
}

// Everything but the slots, from the entry that matched; false without one.
bool ConjugateHead(Daten& table, std::string_view verb, const Vgl* entry) {
    if (!entry || !entry->rule) {
        table.tableNumber = 0;
        table.flags = 0;
        table.verb.reset();
        table.pattern.reset();
        for (auto& slot : table.slots) slot.reset();
        return false;
    }
    table.tableNumber = entry->rule->tableNumber;
    table.flags = entry->rule->flags;
    // Assigned rather than made anew: a table conjugated again keeps its buffers.
    Assign(table.verb, verb);
    Assign(table.pattern, entry->pattern);
    return true;
}

}  // namespace

void Conjugate(Daten& table, std::string_view verb, const Vglliste& regelliste) {
    for (const Vgl& entry : regelliste) {
        // The match's root and class position feed the expansions; nothing
        // else may match in between.
        const MatchResult match = MatchPattern(verb, entry.pattern);
        // An entry without a rule cannot conjugate; the next one may.
        if (!match.matched() || !entry.rule) continue;
        Conjugate(table, verb, &entry, match);
        return;
    }
    Conjugate(table, verb, nullptr, MatchResult{});
}

void Conjugate(Daten& table, std::string_view verb, const Vgl* entry, const MatchResult& match) {
    if (!ConjugateHead(table, verb, entry)) return;
    const Daten& rule = *entry->rule;
    for (int i = 0; i < kSlotCount; ++i)
        table.slots[static_cast<std::size_t>(i)] = ExpandAffix(verb, rule.slots[static_cast<std::size_t>(i)], match);
}

void ConjugateSlots(Daten& table, std::string_view verb, const Vgl& entry, const MatchResult& match,
                    std::uint64_t slots) {
    if (!ConjugateHead(table, verb, &entry)) return;
    const Daten& rule = *entry.rule;
    for (std::uint64_t left = slots & ((std::uint64_t{1} << kSlotCount) - 1); left != 0; left &= left - 1) {
        const auto i = static_cast<std::size_t>(std::countr_zero(left));
        auto& slot = table.slots[i];
        if (!slot) slot.emplace();
        slot->clear();
        const auto& affix = rule.slots[i];
        AppendExpandedAffix(*slot, verb, affix ? std::string_view(*affix) : std::string_view(), match);
    }
}

void Conjugate(Daten& table, std::string_view verb, const Vglliste& regelliste, const CompiledRules& compiled) {
    MatchResult match;
    const Vgl* entry = compiled.ChooseEntry(regelliste, verb, match);
    if (ConjugateHead(table, verb, entry)) compiled.AssignForms(table, verb, *entry->rule, match);
}

}  // namespace flexin
