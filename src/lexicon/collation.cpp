#include "collation.h"

namespace flexin {
namespace {

// The sort key of bytes 0x80..0xFF: the order every saved verb list is in,
// so it stays as it is. Accented letters sort with their base letter; signs
// and the letters it leaves out (Œ, Š, Ž, Ÿ) sort as a space, before every
// letter. tools/make-lexicon writes the shipped list with a copy of it,
// which `flexin-cli check` (ShippedData.PassesCheck) holds to this order.
// Typed input folds by its own table (lookup/typed_verb.cpp).
constexpr std::array<std::uint8_t, 128> MakeFoldTable() {
    std::array<std::uint8_t, 128> t{};
    for (auto& c : t) c = ' ';
    auto set = [&t](int from, int to, char c) {
        for (int b = from; b <= to; ++b) t[static_cast<std::size_t>(b - 0x80)] = static_cast<std::uint8_t>(c);
    };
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
    return t;
}

// Byte at i, or 0 past the end (the texts behave as terminated strings).
std::uint8_t At(std::string_view s, std::size_t i) {
    return i < s.size() ? static_cast<std::uint8_t>(s[i]) : 0;
}

}  // namespace

const std::array<std::uint8_t, 128> foldTable = MakeFoldTable();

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
    for (std::size_t i = 0;; ++i) {
        const std::uint8_t x = At(a, i), y = At(b, i);
        if (x != y) return static_cast<int>(x) - static_cast<int>(y);
        if (x == 0) return 0;
    }
}

}  // namespace flexin
