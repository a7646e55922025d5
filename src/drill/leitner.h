// Leitner boxes: how long a drill item rests after an answer.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace flexin {

// Days an item rests in boxes 1 to 5 before it is due again.
inline constexpr std::array<int, 5> kBoxRestDays = {1, 3, 7, 14, 30};

struct ItemProgress {
    int box = 1;
    std::int64_t due = 0;  // day number (LocalDay)
    friend bool operator==(const ItemProgress&, const ItemProgress&) = default;
};

enum class Outcome : std::uint8_t {
    Promote,  // right: one box up
    Hold,     // right only at a second try or a re-ask: the box kept
    Demote,   // wrong: back to box 1
};

// The item's progress after an answer on day `today`; an item never
// answered before is taken as in box 1.
ItemProgress NextProgress(const std::optional<ItemProgress>& before, Outcome outcome, std::int64_t today);

// Today in the local calendar, as days since 1970-01-01: the drill's
// clock outside the tests.
std::int64_t LocalDay();

}  // namespace flexin
