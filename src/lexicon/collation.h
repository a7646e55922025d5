// Collation order of verb lists: accents folded, ASCII case kept, hyphens
// skipped with a tie-breaker.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace flexin {

// Folds bytes 0x80..0xFF (index byte - 0x80) to an ASCII byte.
extern const std::array<std::uint8_t, 128> foldTable;

inline std::uint8_t Fold(std::uint8_t c) { return c < 0x80 ? c : foldTable[c - 0x80]; }

// Negative when a sorts before b, 0 when equal, positive after.
int CompareVerbs(std::string_view a, std::string_view b);

}  // namespace flexin
