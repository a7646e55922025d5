#include "lookup/mask.h"

#include <array>

#include "lexicon/collation.h"
#include "lexicon/cp1252.h"

namespace flexin {
namespace {

// Letter case never counts: a learner typing «P*» means «p*». The tests of
// a mask byte against a word byte, as tables: they run for every byte of
// every entry at each keystroke.
struct CaseTables {
    std::array<unsigned char, 256> lower{};      // Cp1252Lower
    std::array<unsigned char, 256> lowerFold{};  // Cp1252Lower of Fold
};

const CaseTables& Tables() {
    static const CaseTables t = [] {
        CaseTables out;
        for (int c = 0; c < 256; ++c) {
            const auto u = static_cast<unsigned char>(c);
            out.lower[u] = Cp1252Lower(u);
            out.lowerFold[u] = Cp1252Lower(Fold(u));
        }
        return out;
    }();
    return t;
}

// A mask byte below 0x80 accepts every word byte that folds to it; one of
// 0x80 or above only itself, in either case.
bool Accepts(const CaseTables& t, unsigned char m, unsigned char w) {
    if (m == '?' || m == w) return true;
    return t.lower[m] == (m < 0x80 ? t.lowerFold[w] : t.lower[w]);
}

// Whether every byte of `part` accepts the word's bytes from `at` on.
bool AcceptsAll(const CaseTables& t, std::string_view part, std::string_view word, std::size_t at) {
    for (std::size_t i = 0; i < part.size(); ++i)
        if (!Accepts(t, static_cast<unsigned char>(part[i]), static_cast<unsigned char>(word[at + i]))) return false;
    return true;
}

}  // namespace

bool MaskMatch(std::string_view word, std::string_view mask) { return MaskMatcher(mask)(word); }

MaskMatcher::MaskMatcher(std::string_view mask)
    : mask_(mask),
      star_(mask.find('*')),
      oneStar_(star_ == std::string_view::npos || mask.find('*', star_ + 1) == std::string_view::npos) {}

bool MaskMatcher::operator()(std::string_view word) const {
    // The masks typed most ("*er", "par*", "parler") hold at most one star:
    // a fixed head and tail then decide, with no scan for the star's extent.
    const CaseTables& tables = Tables();
    if (star_ == std::string_view::npos) return word.size() == mask_.size() && AcceptsAll(tables, mask_, word, 0);
    if (oneStar_) {
        const std::string_view head = mask_.substr(0, star_), tail = mask_.substr(star_ + 1);
        return word.size() >= head.size() + tail.size() && AcceptsAll(tables, head, word, 0) &&
               AcceptsAll(tables, tail, word, word.size() - tail.size());
    }
    const std::string_view mask = mask_;
    // Glob matching with one backtrack point, O(word x mask) instead of the
    // exponential recursion over every star. A mask position is a star
    // unless it comes right after one: the byte after a "*" is always a
    // character test, even when it is a "*" itself.
    std::size_t w = 0, m = 0;
    bool forcedTest = false;  // mask[m] follows a star
    std::size_t starM = std::string_view::npos, starW = 0;
    while (w < word.size()) {
        if (m < mask.size() && mask[m] == '*' && !forcedTest) {
            if (m + 1 == mask.size()) return true;
            starM = m;
            starW = w;
            ++m;
            forcedTest = true;
        } else if (m < mask.size() &&
                   Accepts(tables, static_cast<unsigned char>(mask[m]), static_cast<unsigned char>(word[w]))) {
            ++m;
            ++w;
            forcedTest = false;
        } else if (starM != std::string_view::npos) {
            m = starM + 1;
            w = ++starW;
            forcedTest = true;
        } else {
            return false;
        }
    }
    if (m == mask.size()) return true;
    return mask[m] == '*' && !forcedTest && m + 1 == mask.size();
}

int FindNearest(WortarrayView list, std::string_view text) {
    const int total = list.count();
    int lo = 0, n = total, mid = 0, c = 0;
    while (n > 0) {
        const int half = n / 2;
        mid = lo + half;
        c = CompareVerbs(text, list.verb(mid));
        if (c == 0) return mid;
        if (c < 0) {
            n = half;
        } else {
            lo = mid + 1;
            n = n - half - 1;
        }
    }
    if (c <= 0) return mid;
    return mid < total - 1 ? mid + 1 : 0;
}

bool PassesAttributeTest(std::uint16_t a, const SelectionMasks& masks) {
    return (masks.selOrMask == 0 || (a & masks.selOrMask) != 0) && (a & masks.selAndMask) == masks.selAndMask &&
           (a & masks.selAndNotMask) == 0;
}

}  // namespace flexin
