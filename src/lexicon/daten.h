// Conjugation rule (affix templates) or verb table (48 expanded forms).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace flexin {

inline constexpr int kSlotCount = 48;

// Slot groups in file and editor order: participe, six six-person groups,
// impératif, conditionnel.
struct SlotGroup {
    int first;
    int count;
};
inline constexpr SlotGroup kSlotGroups[9] = {
    {0, 3}, {3, 6}, {9, 6}, {15, 6}, {21, 6}, {27, 6}, {33, 6}, {39, 3}, {42, 6},
};

struct Daten {
    std::int16_t tableNumber = 0;
    std::uint32_t flags = 0;
    std::optional<std::string> verb;     // verb table only
    std::optional<std::string> pattern;  // verb table only: pattern that chose the rule
    std::array<std::optional<std::string>, kSlotCount> slots;

    // Flags, table number and slots; verb and pattern do not take part.
    friend bool operator==(const Daten& a, const Daten& b) {
        return a.flags == b.flags && a.tableNumber == b.tableNumber && a.slots == b.slots;
    }
};

// Fills the 48 slots from nine LF-ended affix lines of comma-separated items.
// Returns the number of bytes of `text` consumed. A group stops after its
// count of items even when its line goes on, so surplus items run into the
// next group; an empty item leaves its slot absent.
std::size_t FillFromAffixText(Daten& rule, std::string_view text);

}  // namespace flexin
