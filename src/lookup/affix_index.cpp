#include "lookup/affix_index.h"

#include <algorithm>

#include "lexicon/cp1252.h"
#include "lexicon/pattern.h"
#include "lookup/pattern_shape.h"

namespace flexin {

AffixIndex::AffixIndex(const Vglliste& regelliste) {
    // Letters the classes of each rule's patterns can match.
    std::unordered_map<const Daten*, std::string> classLetters;
    for (const Vgl& entry : regelliste) {
        const std::string_view p = entry.pattern;
        for (std::size_t open = p.find('['); open != std::string_view::npos; open = p.find('[', open + 1)) {
            const std::size_t close = p.find(']', open + 1);
            classLetters[entry.rule.get()].append(
                p.substr(open + 1, close == std::string_view::npos ? std::string_view::npos : close - open - 1));
        }
    }
    std::unordered_map<const Daten*, int> numbers;
    ruleOfEntry_.reserve(regelliste.size());
    for (const Vgl& entry : regelliste) {
        const Daten* rule = entry.rule.get();
        if (!rule) {
            ruleOfEntry_.push_back(-1);
            continue;
        }
        const auto [number, fresh] = numbers.try_emplace(rule, static_cast<int>(rules_.size()));
        ruleOfEntry_.push_back(number->second);
        if (!fresh) continue;
        RuleAffixes& a = rules_.emplace_back();
        const std::string& letters = classLetters[rule];
        for (int i = 0; i < kSlotCount; ++i) {
            const auto& slot = rule->slots[static_cast<std::size_t>(i)];
            if (!slot || slot->empty()) {
                a.hasMissingSlot = true;
                if (i == 1 || i == 2) a.participleMissing = true;
                continue;
            }
            const std::string_view t = *slot;
            const std::uint64_t bit = std::uint64_t{1} << i;
            a.lowerCase = a.lowerCase && IsLowerCase(t);
            const std::size_t alternatives = 1 + static_cast<std::size_t>(std::count(t.begin(), t.end(), '|'));
            a.maxAlternatives = std::max(a.maxAlternatives, alternatives);
            a.maxTemplate = std::max(a.maxTemplate, t.size());
            if (t.find('*') != std::string_view::npos) {
                a.starSlots.push_back(i);
                for (const char letter : letters) {
                    auto& sub = a.byLetter[letter];
                    std::string filled(t);
                    std::replace(filled.begin(), filled.end(), '*', letter);
                    AnyAlternative(filled, [&](std::string_view alt) {
                        if (i == 1 || i == 2) sub.participle.insert(PluralStem(alt));
                        sub.all[std::string(alt)] |= bit;
                        return false;
                    });
                }
                continue;
            }
            AnyAlternative(t, [&](std::string_view alt) {
                a.all[alt] |= bit;
                if (i == 1 || i == 2) a.participle.insert(PluralStem(alt));
                return false;
            });
        }
    }
}

}  // namespace flexin
