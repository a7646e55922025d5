// Collation order of verb lists: accents folded, ASCII case kept, hyphens
// skipped with a tie-breaker.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace flexin {

// The sort key of bytes 0x80..0xFF (index byte - 0x80), an ASCII byte: the
// order every saved verb list is in, so it stays as it is. Accented letters
// sort with their base letter; signs and the letters it leaves out (Œ, Š,
// Ž, Ÿ) sort as a space, before every letter. tools/make-lexicon reads the
// set() lines below to write the shipped list in this order. Typed input
// folds from it with its own exceptions (lookup/typed_verb.cpp).
inline constexpr std::array<std::uint8_t, 128> kSortFold = [] {
    std::array<std::uint8_t, 128> t{};
    for (auto& c : t) c = ' ';
    auto set = [&t](int from, int to, char c) {
        for (int b = from; b <= to; ++b) t[static_cast<std::size_t>(b - 0x80)] = static_cast<std::uint8_t>(c);
    };
    // clang-format off
    set(0xC0, 0xC6, 'a'); set(0xE0, 0xE6, 'a');
    set(0xC7, 0xC7, 'c'); set(0xE7, 0xE7, 'c');
    set(0xC8, 0xCB, 'e'); set(0xE8, 0xEB, 'e');
    set(0xCC, 0xCF, 'i'); set(0xEC, 0xEF, 'i');
    set(0xD0, 0xD0, 'd'); set(0xDE, 0xDE, 'd'); set(0xF0, 0xF0, 'd'); set(0xFE, 0xFE, 'd');
    set(0xD1, 0xD1, 'n'); set(0xF1, 0xF1, 'n');
    set(0xD2, 0xD6, 'o'); set(0xD8, 0xD8, 'o'); set(0xF2, 0xF6, 'o'); set(0xF8, 0xF8, 'o');
    set(0xD9, 0xDC, 'u'); set(0xF9, 0xFC, 'u');
    set(0xDD, 0xDD, 'y'); set(0xFD, 0xFD, 'y'); set(0xFF, 0xFF, 'y');
    set(0xDF, 0xDF, 's');
    // clang-format on
    return t;
}();

inline constexpr std::uint8_t Fold(std::uint8_t c) { return c < 0x80 ? c : kSortFold[c - 0x80]; }

// Negative when a sorts before b, 0 when equal, positive after.
int CompareVerbs(std::string_view a, std::string_view b);

}  // namespace flexin
