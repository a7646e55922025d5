/*
 * Checks the wildcard matcher, the search for the nearest list entry and the attribute filter. The
 * matcher is tested against a table of worked cases and then, on random short texts, against a
 * small recursive reference built from Accepts and ReferenceMatch. The same table is run through
 * the reference too, so the random comparison rests on a definition that has itself been checked.
 * The other two functions are tested by tables alone.
 */
#include "lookup/mask.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "lexicon/collation.h"
#include "lexicon/cp1252.h"
#include "support/random_text.h"

namespace flexin {
namespace {

// The matcher's definition, recursion over every star, as the reference
// for the linear-time matcher.
bool Accepts(unsigned char m, unsigned char w) {
    if (m == '?' || m == w) return true;
    // Only an ASCII mask letter ignores accents, because only then is the word's byte folded: mask
    // "e" takes \xC9, but mask \xE9 refuses a plain "e" and still takes \xC9 through lowercasing.
    return Cp1252Lower(m) == Cp1252Lower(m < 0x80 ? Fold(w) : w);
}

bool ReferenceMatch(std::string_view w, std::string_view m) {
    if (m.empty()) return w.empty();
    if (m[0] != '*') {
        if (w.empty()) return false;
        return Accepts(static_cast<unsigned char>(m[0]), static_cast<unsigned char>(w[0])) &&
               ReferenceMatch(w.substr(1), m.substr(1));
    }
    if (m.size() == 1) return true;
    // The byte after a star is consumed with it and goes to Accepts as it stands, so a second star
    // is a literal: "a**" takes "ab*" but not "abc".
    const auto c = static_cast<unsigned char>(m[1]);
    // Here i is the number of bytes the star covers, starting at none. An empty word never enters
    // the loop, so "*?" refuses it.
    for (std::size_t i = 0; i < w.size(); ++i)
        if (Accepts(c, static_cast<unsigned char>(w[i])) && ReferenceMatch(w.substr(i + 1), m.substr(2))) return true;
    return false;
}

struct MaskCase {
    const char* word;
    const char* mask;
    bool match;
};

TEST(MaskMatch, Cases) {
    // clang-format off
    const MaskCase cases[] = {
        {"parler", "*", true},
        {"", "*", true},
        {"a", "?", true},
        {"ai", "?", false},
        {"", "?", false},
        {"", "", true},
        {"a", "", false},
        {"\xE9" "crire", "e*", true},   // écrire
        {"entrer", "e*", true},
        {"\xE9" "crire", "\xE9*", true},
        {"entrer", "\xE9*", false},
        {"\xE9" "crire", "E*", true},   // case is ignored
        {"entrer", "E*", true},
        {"\xC9" "crire", "\xE9*", true},  // É is é
        {"entrer", "\xC9*", false},
        {"\xC9" "crire", "e*", true},   // É folds to e
        {"\xC0" "la", "a*", true},      // À folds to a
        {"Ala", "a*", true},
        {"parler", "PAR*", true},
        {"\xE8" "re", "\xE9?e", false}, // è is not é
        {"ab*", "a**", true},
        {"abc", "a**", false},
        {"a*", "a**", true},
        {"a", "*?", true},
        {"", "*?", false},
        {"aimer", "ai*", true},
        {"parler", "*er", true},
        {"parlera", "*er", false},
        {"boire", "*oi*", true},
        {"bore", "*oi*", false},
        {"aaab", "*a*b", true},
        {"abab", "*ab", true},
        {"ab", "*ab?", false},
        {"s'asseoir", "*?*r", true},
    };
    // clang-format on
    for (const auto& c : cases) {
        EXPECT_EQ(MaskMatch(c.word, c.mask), c.match) << c.word << " / " << c.mask;
        EXPECT_EQ(ReferenceMatch(c.word, c.mask), c.match) << "reference: " << c.word << " / " << c.mask;
    }
}

TEST(MaskMatch, AgreesWithRecursiveDefinition) {
    std::mt19937 rng(7);
    // Words are drawn from this alphabet too, so they can hold "*" and "?" as ordinary characters.
    const std::string alphabet = "aAe*?\xE9\xC9";
    auto text = [&](std::size_t maxLen) { return test::RandomText(rng, alphabet, maxLen); };
    for (int i = 0; i < 20000; ++i) {
        const std::string w = text(8), m = text(6);
        ASSERT_EQ(MaskMatch(w, m), ReferenceMatch(w, m)) << w << " / " << m;
    }
}

TEST(MaskMatch, ManyStarsStayFast) {
    const std::string word(2000, 'a');
    std::string mask;
    for (int i = 0; i < 200; ++i) mask += "*a";
    // The word has no "b", so the match must fail, and trying every placement of the 200 stars
    // would practically never end. No time limit is asserted.
    mask += "b";
    EXPECT_FALSE(MaskMatch(word, mask));
}

TEST(FindNearest, Positions) {
    Wortarray list;
    for (const char* v : {"aller", "avoir", "\xEAtre", "parler"}) list.append(v, {});
    // An absent text gives the first entry that sorts after it, as "b" gives \xEAtre at 2; past
    // the last entry, "zzz" gives 0.
    const struct {
        const char* text;
        int index;
    } cases[] = {
        {"aller", 0}, {"avoir", 1}, {"\xEAtre", 2}, {"parler", 3}, {"a", 0},
        {"b", 2},     {"etre", 2},  {"f", 3},       {"zzz", 0},    {"", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(FindNearest(list, c.text), c.index) << c.text;
    EXPECT_EQ(FindNearest(Wortarray{}, "aller"), 0);
}

TEST(AttributeTest, Masks) {
    const struct {
        std::uint16_t a;
        SelectionMasks masks;
        bool passes;
    } cases[] = {
        {0x0000, {}, true},
        {0x0100, {0x0100, 0, 0}, true},
        {0x0001, {0x0100, 0, 0}, false},
        {0x0002, {0x0003, 0, 0}, true},
        {0x0001, {0, 0x0003, 0}, false},
        {0x0003, {0, 0x0003, 0}, true},
        {0x0003, {0, 0x0001, 0x0001}, false},
        {0x0009, {0x0001, 0x0008, 0x0100}, true},
        {0x0109, {0x0001, 0x0008, 0x0100}, false},
        {0x0000, {0x0001, 0, 0}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PassesAttributeTest(c.a, c.masks), c.passes)
            << std::hex << c.a << " or " << c.masks.selOrMask << " and " << c.masks.selAndMask << " not "
            << c.masks.selAndNotMask;
}

}  // namespace
}  // namespace flexin
