/*
 * Splits affix text into a rule's slots, one line per slot group, and tells the caller how far it
 * read.
 */
#include "daten.h"

namespace flexin {

std::size_t FillFromAffixText(Daten& rule, std::string_view text) {
    std::size_t pos = 0;
    for (const SlotGroup& g : kSlotGroups) {
        for (int k = 0; k < g.count; ++k) {
            if (pos >= text.size()) return pos;
            std::size_t end = pos;
            while (end < text.size() && text[end] != ',' && text[end] != '\n') ++end;
            if (end > pos) rule.slots[static_cast<std::size_t>(g.first + k)].emplace(text.substr(pos, end - pos));
            const bool lineEnded = end >= text.size() || text[end] == '\n';
            pos = end < text.size() ? end + 1 : end;
            // A short line ends its group: "a,b" and an LF in a group of six leave four slots
            // untouched.
            if (lineEnded) break;
        }
    }
    return pos;
}

}  // namespace flexin
