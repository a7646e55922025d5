#include "lexicon/pattern.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "lexicon/vgl.h"

namespace flexin {
namespace {

struct MatchCase {
    std::string subject, pattern;
    bool matches;
    int rootLength;
    int classPosition;
};

TEST(MatchPattern, Cases) {
    const MatchCase cases[] = {
        {"appeler", "*e[lt]=er", true, 5, 4},
        {"jeter", "*e[lt]=er", true, 3, 2},
        {"peser", "*e[lt]=er", false, 0, -1},
        {"payer", "*=yer", true, 2, -1},
        {"anything", "*", true, 0, -1},
        {"", "*", true, 0, -1},
        {"", "", true, 0, -1},
        {"a", "", false, 0, -1},
        {"aimer", "aimer=", false, 0, -1},  // whole pattern ending in "=" never matches
        {"avoir", "=avoir", true, 0, -1},
        {"aller", "all=er", true, 3, -1},
        {"*aller", "aller", false, 0, -1},  // starred subject never matches a whole pattern
        {"*parler", "*=er", true, 4, -1},   // ... and its star is ignored by a suffix pattern
        {"er", "*=er", true, 0, -1},
        {"manger", "*g=er", true, 4, -1},
        {"parler", "*[cg]=er", false, 0, -1},  // a failed class right after "*" fails
        {"placer", "*[cg]=er", true, 4, 3},
        {"azb", "a[xy]b", false, 0, -1},
        {"abb", "a[xy]b", false, 0, -1},  // failed class must not fall through to a match
        {"ayb", "a[xy]b", true, 0, 1},
        {"parler", "aller", false, 0, -1},
        {"r", "*=er", false, 0, -1},
        // A "=" in the subject is passed over before the pattern's own is seen.
        {"aim=er", "*=er", true, 3, -1},
        {"all=er", "all=er", true, 4, -1},
    };
    for (const auto& c : cases) {
        const MatchResult m = MatchPattern(c.subject, c.pattern);
        EXPECT_EQ(m.matched(), c.matches) << c.subject << " / " << c.pattern;
        if (c.matches) {
            EXPECT_EQ(m.rootLength, c.rootLength) << c.subject << " / " << c.pattern;
            EXPECT_EQ(m.classPosition, c.classPosition) << c.subject << " / " << c.pattern;
        }
    }
}

TEST(MatchPattern, SeveralClassesKeepTheLastScanned) {
    // Suffix patterns scan from the right: the leftmost class is recorded last.
    EXPECT_EQ(MatchPattern("abc", "*[a]b[c]").classPosition, 0);
    // Whole patterns scan from the left: the rightmost class is recorded last.
    EXPECT_EQ(MatchPattern("abc", "[a]b[c]").classPosition, 2);
}

TEST(ExpandAffix, Cases) {
    const MatchResult appeler = MatchPattern("appeler", "*e[lt]=er");
    EXPECT_EQ(ExpandAffix("appeler", std::optional<std::string>("*e"), appeler), "appelle");
    EXPECT_EQ(ExpandAffix("appeler", std::optional<std::string>("ons"), appeler), "appelons");
    const MatchResult payer = MatchPattern("payer", "*=yer");
    EXPECT_EQ(ExpandAffix("payer", std::optional<std::string>("ie|ye"), payer), "paie|paye");
    EXPECT_EQ(ExpandAffix("payer", std::optional<std::string>(), payer), "-");
    EXPECT_EQ(ExpandAffix("payer", std::optional<std::string>(""), payer), "-");
    // Without a class the star stays.
    EXPECT_EQ(ExpandAffix("payer", std::optional<std::string>("a*"), payer), "paa*");
    // Out-of-range match results from a foreign match are clamped, not read past.
    MatchResult wild;
    wild.rootLength = 99;
    wild.classPosition = 42;
    EXPECT_EQ(ExpandAffix("ab", std::optional<std::string>("x*|y"), wild), "abx*|aby");
    // A "|" of the root or of the class letter gets the root after it too.
    const MatchResult bar = MatchPattern("x|yer", "*=er");
    EXPECT_EQ(ExpandAffix("x|yer", std::optional<std::string>("ons|a"), bar), "x|x|yyons|x|ya");
    const MatchResult barClass = MatchPattern("a|er", "*[|]=er");
    EXPECT_EQ(ExpandAffix("a|er", std::optional<std::string>("*x"), barClass), "a|a||a|x");
}

struct OrderCase {
    std::string a, b;
    int expected;
};

TEST(ComparePatterns, Cases) {
    // clang-format off
    const OrderCase cases[] = {
        {"*[cg]=er", "*=er", -1},
        {"*=er", "*[cg]=er", 1},
        {"*=er", "*=ir", 0},
        {"aller", "*=er", 'a' - 0x102},
        {"all=er", "aller", 0},  // "=" is ignored
        {"[ab]", "a", '[' - 'a'},
        {"*", "*", 0},
        {"*a", "*=a", 0},
        {"a==b", "a=b", '=' - 'b'},  // only one "=" is skipped per step
        {"", "*", -0x102},
        {"*", "", 0x101},
    };
    // clang-format on
    for (const auto& c : cases) EXPECT_EQ(ComparePatterns(c.a, c.b), c.expected) << c.a << " vs " << c.b;
}

TEST(PatternLength, CountsCoveredCharacters) {
    EXPECT_EQ(PatternLength("e[lt]=er"), 4);
    EXPECT_EQ(PatternLength("=er"), 2);
    EXPECT_EQ(PatternLength("[ab"), 1);  // unclosed class runs to the end
    EXPECT_EQ(PatternLength(""), 0);
}

// The rule editor opens on this entry, and the linter reports a verb whose
// entry carries no rule: an entry without a rule still counts.
TEST(FirstMatchingEntry, FirstPatternThatMatchesWithOrWithoutRule) {
    const Vglliste list = {{"aller", nullptr},
                           {"*=ir", std::make_shared<Daten>()},
                           {"*=er", std::make_shared<Daten>()},
                           {"*", std::make_shared<Daten>()}};
    EXPECT_EQ(FirstMatchingEntry(list, "aller"), 0u);
    EXPECT_EQ(FirstMatchingEntry(list, "finir"), 1u);
    EXPECT_EQ(FirstMatchingEntry(list, "parler"), 2u);
    EXPECT_EQ(FirstMatchingEntry(list, "boire"), 3u);
    EXPECT_EQ(FirstMatchingEntry(Vglliste(list.begin(), list.begin() + 3), "boire"), std::nullopt);
}

}  // namespace
}  // namespace flexin
