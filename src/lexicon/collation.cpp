/*
 * Orders two verbs by walking both at once over their folded bytes; the first folded difference
 * decides before accents or hyphens count.
 */
#include "collation.h"

namespace flexin {
namespace {

// Byte at i, or 0 past the end (the texts behave as terminated strings).
std::uint8_t At(std::string_view s, std::size_t i) { return i < s.size() ? static_cast<std::uint8_t>(s[i]) : 0; }

}  // namespace

int CompareVerbs(std::string_view a, std::string_view b) {
    int tie = 0;
    std::size_t ia = 0, ib = 0;
    std::uint8_t fa = 0, fb = 0;
    for (;;) {
        std::uint8_t ca = At(a, ia);
        if (ca == '-') {
            if (tie == 0) tie = -1;
            ca = At(a, ++ia);
        }
        std::uint8_t cb = At(b, ib);
        if (cb == '-') {
            if (tie == 0) tie = 1;
            cb = At(b, ++ib);
        }
        fa = Fold(ca);
        fb = Fold(cb);
        if (fa == 0 || fa != fb) break;
        ++ia;
        ++ib;
    }
    if (fa != fb) return static_cast<int>(fa) - static_cast<int>(fb);
    if (tie != 0) return tie;
    // Reached when folding hides every difference, so the raw bytes decide: "ete" against "été"
    // gives 0x65 - 0xE9 = -132, and the unaccented verb sorts first.
    for (std::size_t i = 0;; ++i) {
        const std::uint8_t x = At(a, i), y = At(b, i);
        if (x != y) return static_cast<int>(x) - static_cast<int>(y);
        if (x == 0) return 0;
    }
}

}  // namespace flexin
