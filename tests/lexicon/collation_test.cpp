#include "lexicon/collation.h"

#include <gtest/gtest.h>

#include <string>

namespace flexin {
namespace {

int Sign(int x) { return (x > 0) - (x < 0); }

struct CompareCase {
    std::string a, b;
    int sign;
};

TEST(CompareVerbs, OrderOfCases) {
    // clang-format off
    const CompareCase cases[] = {
        {"entre-aimer", "entreaimer", -1},  // the hyphenated side sorts first
        {"entreaimer", "entre-aimer", 1},
        {"\xE9t\xE9", "ete", 1},   // été vs ete: folded equal, raw bytes decide
        {"s-\xE9", "s-f", -1},     // letter after a hyphen is folded
        {"s-e", "s-e", -1},        // both skip in one step: a's hyphen wins
        {"se", "se", 0},
        {"Abaisser", "abaisser", -1},  // ASCII case is kept
        {"\xC9tre", "etre", 1},        // É folds to e, then raw bytes
        {"\xC9tre", "f", -1},
        {"abc", "abcd", -1},
        {"", "", 0},
        {"", "a", -1},
        {"a-", "a", -1},  // trailing hyphen: tie-breaker decides
        {"\x9C", "!", -1},   // œ folds to a space
        {"\xDF", "s", 1},    // ß folds to s, then raw bytes
    };
    // clang-format on
    for (const auto& c : cases) EXPECT_EQ(Sign(CompareVerbs(c.a, c.b)), c.sign) << c.a << " vs " << c.b;
}

TEST(CompareVerbs, FoldTableCoversWindows1252Letters) {
    EXPECT_EQ(Fold(0xE0), 'a');
    EXPECT_EQ(Fold(0xC7), 'c');
    EXPECT_EQ(Fold(0xFE), 'd');
    EXPECT_EQ(Fold(0xF1), 'n');
    EXPECT_EQ(Fold(0xD8), 'o');
    EXPECT_EQ(Fold(0xFC), 'u');
    EXPECT_EQ(Fold(0xFF), 'y');
    EXPECT_EQ(Fold(0xD7), ' ');
    EXPECT_EQ(Fold(0xF7), ' ');
    EXPECT_EQ(Fold(0x8A), ' ');
    EXPECT_EQ(Fold('Q'), 'Q');
}

}  // namespace
}  // namespace flexin
