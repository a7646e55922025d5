#include "lookup/reverse_lookup.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "lexicon/attributes.h"
#include "lexicon/cp1252.h"
#include "lexicon/pattern.h"
#include "support/french_rules.h"
#include "support/random_text.h"

namespace flexin {
namespace {

using test::FrenchRules;

std::vector<std::string> Verbs(const std::optional<Wortarray>& r) {
    std::vector<std::string> out;
    if (r)
        for (const auto& item : r->items()) out.emplace_back(item.verb);
    return out;
}

using V = std::vector<std::string>;

class ReverseLookupTest : public ::testing::Test {
protected:
    void SetUp() override {
        lex.regelliste = FrenchRules();
        // CompareVerbs order: ASCII capitals first, accents folded.
        lex.verbliste.append("PARLER", {kAttrAvoir, "SPRECHEN"});
        lex.verbliste.append("craindre", {kAttrAvoir | kAttrTransitive, "f\xFCrchten"});
        lex.verbliste.append("\xCAtre", {kAttrEtre | kAttrIntransitive, "sein"});  // Être
        lex.verbliste.append("parler", {kAttrAvoir | kAttrIntransitive, "sprechen"});
        lex.verbliste.append("suivre", {kAttrAvoir | kAttrTransitive, std::nullopt});
    }
    std::optional<Wortarray> Lookup(std::string_view word) { return ReverseLookup(word, lex); }

    Lexicon lex;
};

TEST_F(ReverseLookupTest, CandidatesInRuleOrder) {
    const struct {
        const char* word;
        V verbs;
    } cases[] = {
        // être (whole pattern) before suivre (*ui=vre covers 5) before suir (*=ir).
        {"suis", {"\xEAtre", "suivre", "suir"}},
        {"parlons", {"parler"}},
        {"parl\xE9s", {"parler"}},  // through the plural participle
        {"craignons", {"craindre", "craigner"}},
        {"peignez", {"peindre", "peigner"}},  // the second class letter
        {"paie", {"payer", "paier", "pair"}},
        {"paye", {"payer"}},
        {"pai", {"per", "pair"}},            // not payer: only a prefix of an alternative
        {"paie|paye", {}},                   // the whole form is no alternative
        {"vais", {"aller", "ver", "vair"}},  // fixed infinitive, unlike the word
        {"xyz", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(Verbs(Lookup(c.word)), c.verbs) << c.word;
    EXPECT_FALSE(Lookup("xyz").has_value());
}

// Real verbs come before hypothetical candidates; each group keeps its order.
TEST(ListedFirst, ListEntriesBeforeHypotheticalOnes) {
    constexpr std::uint16_t kNot = notInListBit | 0x1F;
    const struct {
        std::vector<std::uint16_t> attributes;
        std::vector<int> order;
    } cases[] = {
        {{}, {}},
        {{kAttrAvoir}, {0}},
        {{kNot}, {0}},
        {{kNot, kAttrAvoir}, {1, 0}},                         // finîmer ??????, finir
        {{kAttrEtre, kNot, kNot, kAttrAvoir}, {0, 3, 1, 2}},  // within each group: as found
        {{kNot, kNot, kAttrAvoir, kAttrEtre}, {2, 3, 0, 1}},
        {{kAttrAvoir, kAttrEtre}, {0, 1}},
    };
    for (const auto& c : cases) {
        Wortarray candidates;
        for (std::size_t i = 0; i < c.attributes.size(); ++i)
            candidates.append("v" + std::to_string(i), Wort{c.attributes[i], std::nullopt});
        EXPECT_EQ(ListedFirst(candidates), c.order) << c.attributes.size();
    }
}

TEST(ReverseLookupSlots, AbsentSlotMatchesOnlyTheDash) {
    Lexicon lex;
    auto falloir = test::MakeRule({"", "fallu", "", "", "", "faut"});
    lex.regelliste = {{"falloir", falloir}, {"*=er", test::ErRule()}};
    EXPECT_EQ(Verbs(ReverseLookup("-", lex)), V{"falloir"});
    EXPECT_EQ(Verbs(ReverseLookup("faut", lex)), V{"falloir"});
    EXPECT_EQ(Verbs(ReverseLookup("", lex)), V{});
}

// A participle in û loses its circumflex in the plural (dû, dus): "dûs" is
// no form of devoir, through any route of the lookup.
TEST(ReverseLookupSlots, PluralOfAParticipleInCircumflexU) {
    Lexicon lex;
    lex.regelliste = {{"m=ouvoir", test::MakeRule({"ouvant", "\xFB|u", "ue"})},
                      {"*d=evoir", test::MakeRule({"evant", "\xFB", "ue"})},
                      {"*=er", test::ErRule()}};
    const struct {
        const char* word;
        V verbs;
    } cases[] = {
        {"dus", {"devoir"}},  {"d\xFBs", {}}, {"redus", {"redevoir"}}, {"d\xFB", {"devoir"}},
        {"mus", {"mouvoir"}}, {"m\xFBs", {}}, {"mu", {"mouvoir"}},     {"dues", {"devoir", "duer"}},
    };
    const LookupIndex index(lex);
    LookupIndex plain(lex);
    plain.affixes = AffixIndex();
    plain.endings = EndingIndex();
    for (const auto& c : cases) {
        EXPECT_EQ(Verbs(ReverseLookup(c.word, lex, index)), c.verbs) << c.word;
        EXPECT_EQ(Verbs(ReverseLookupByEnumeration(c.word, lex, plain)), c.verbs) << c.word;
    }
}

// The feminine plural leads back to the verb as the masculine plural does,
// from a template with the class letter too (peintes).
TEST_F(ReverseLookupTest, FemininePluralParticiple) {
    const struct {
        const char* word;
        V verbs;
    } cases[] = {
        {"parl\351es", {"parler"}},  // *=er stops at the first candidate it accepts
        {"finies", {"finyer", "finier", "finir"}},
        {"suivies", {"suivre", "suivyer", "suivier", "suivir"}},
        {"peintes", {"peindre", "peinter"}},
        {"craintes", {"craindre", "crainter"}},
        {"parl\351e", {"parler"}},
    };
    for (const auto& c : cases) EXPECT_EQ(Verbs(Lookup(c.word)), c.verbs) << c.word;
}

TEST_F(ReverseLookupTest, WordsOfTheListCarryTheirEntry) {
    const auto r = Lookup("suis");
    ASSERT_TRUE(r);
    // être found through "Être": case pairs beyond ASCII.
    EXPECT_EQ(r->wort(0), (Wort{kAttrEtre | kAttrIntransitive, "sein"}));
    EXPECT_EQ(r->wort(1), (Wort{kAttrAvoir | kAttrTransitive, std::nullopt}));
    EXPECT_EQ(r->wort(2), (Wort{0x009F, std::nullopt}));
    EXPECT_NE(r->wort(2).attributes & notInListBit, 0);
}

TEST_F(ReverseLookupTest, WordIsTakenExactly) {
    // The root comes from the word, so suffix rules give capitalised
    // candidates; the whole forms of être never match.
    EXPECT_EQ(Verbs(Lookup("Suis")), (V{"Suivre", "Suir"}));
    // Of two case variants in the list the first gives the entry.
    const auto r = Lookup("Parlons");
    ASSERT_TRUE(r);
    EXPECT_EQ(Verbs(r), V{"Parler"});
    EXPECT_EQ(r->wort(0), (Wort{kAttrAvoir, "SPRECHEN"}));
}

TEST_F(ReverseLookupTest, GovernedByAnotherRuleEndsThePattern) {
    // "parer" is governed by *r=er, so *=er never reaches "parler".
    lex.regelliste.push_back({"*r=er", test::MakeRule({"ant"})});
    SortRegelliste(lex.regelliste);
    EXPECT_EQ(Verbs(Lookup("parlons")), V{});
    EXPECT_EQ(Verbs(Lookup("parant")), V{"parer"});
}

TEST(ReverseLookupResult, EachCandidateOnceIgnoringCase) {
    Lexicon lex;
    const auto rule = test::MakeRule({"", "", "", "paye"});
    lex.regelliste = {{"PAYER", rule}, {"payer", rule}};
    EXPECT_EQ(Verbs(ReverseLookup("paye", lex)), V{"PAYER"});
}

TEST(ReverseLookupLimits, BeyondTheLimitsIsSkipped) {
    Lexicon lex;
    lex.regelliste = FrenchRules();
    const std::string a40(40, 'a');
    EXPECT_EQ(Verbs(ReverseLookup(a40 + "ons", lex)), V{a40 + "er"});  // 42-byte candidate
    const std::string a45(45, 'a');
    EXPECT_EQ(Verbs(ReverseLookup(a45 + "ons", lex)), V{});  // would need 47 bytes
    EXPECT_EQ(Verbs(ReverseLookup(std::string(2000, 's'), lex)), V{});

    // Literal of a suffix pattern: 29 bytes apply, 30 do not.
    const std::string l29(29, 'l'), l30(30, 'l');
    lex.regelliste = {{"*" + l29 + "=er", test::ErRule()}, {"*" + l30 + "=ir", test::IrRule()}};
    EXPECT_EQ(Verbs(ReverseLookup(l29 + "ons", lex)), V{l29 + "er"});
    EXPECT_EQ(Verbs(ReverseLookup(l30 + "issons", lex)), V{});
}

TEST(ReverseLookupPatterns, PatternsOutsideTheLookupsReading) {
    const struct {
        const char* pattern;
        const char* word;
        V verbs;
    } cases[] = {
        {"=avoir", "ai", {"avoir"}},  // empty L: the one candidate is E
        {"*er", "ai", {}},            // "*" without "=": no candidates
        {"*", "ai", {}},
        {"*=[ai", "pai", {"p[ai"}},     // unclosed in a suffix pattern: literal
        {"p=[ai", "pai", {"pa"}},       // unclosed in a whole pattern: class to the end
        {"*=[]er", "ai", {}},           // empty class
        {"*e[lt]=er", "appelons", {}},  // class in L is literal
        {"*e[lt]=er", "e[lt]ai", {"e[lt]er"}},
        {"", "ai", {""}},  // empty fixed infinitive
        {"*=", "xai", {"x"}},
        {"[", "ai", {"["}},
    };
    for (const auto& c : cases) {
        Lexicon lex;
        lex.regelliste = {{c.pattern, test::MakeRule({"", "", "", "ai"})}};
        EXPECT_EQ(Verbs(ReverseLookup(c.word, lex)), c.verbs) << c.pattern << " / " << c.word;
    }
}

// The cut moves from one occurrence of L to the next that starts at or
// after the cut: occurrences never overlap, and a class gives its letters
// in order at each cut.
TEST(ReverseLookupCuts, OccurrencesOfTheLiteralDoNotOverlap) {
    const struct {
        const char* pattern;
        const char* word;
        V verbs;
    } cases[] = {
        {"*aa=er", "aaaons", {}},  // only the cut after "aa"; "aaaer" would need an overlap
        {"*aa=er", "aaaaons", {"aaaaer"}}, {"*aa=er", "xaayaaons", {"xaayaaer"}},
        {"*=[ou]er", "bons", {"boer"}},  // "b" + "oer" is tried before "b" + "uer"
        {"*=[uo]er", "bons", {"buer"}},
    };
    for (const auto& c : cases) {
        Lexicon lex;
        lex.regelliste = {{c.pattern, test::MakeRule({"", "", "", "ons"})}};
        EXPECT_EQ(Verbs(ReverseLookup(c.word, lex)), c.verbs) << c.pattern << " / " << c.word;
    }
}

// The index must give exactly the first matching entry of the plain scan.
int PlainFirstMatch(const Vglliste& list, std::string_view verb, int limit) {
    for (int i = 0; i < limit; ++i)
        if (MatchPattern(verb, list[static_cast<std::size_t>(i)].pattern).matched()) return i;
    return -1;
}

TEST(RuleIndex, AgreesWithPlainScan) {
    std::mt19937 rng(11);
    const std::string alphabet("aer=*[]\0", 8);  // NUL ends a whole match early
    auto text = [&](std::size_t maxLen) { return test::RandomText(rng, alphabet, maxLen); };
    for (int round = 0; round < 200; ++round) {
        Vglliste list = FrenchRules();
        for (int i = 0; i < 30; ++i) {
            std::string p = text(6);
            if (rng() % 2) p.insert(0, "*");
            list.push_back({p, nullptr});
        }
        if (round % 2) SortRegelliste(list);
        const RuleIndex index(list);
        const int n = static_cast<int>(list.size());
        for (int i = 0; i < 50; ++i) {
            const std::string v = text(7);
            const int limit = static_cast<int>(rng() % (list.size() + 1));
            ASSERT_EQ(index.FirstMatch(list, v, limit), PlainFirstMatch(list, v, limit)) << v;
            // Over the whole table, with that entry's match.
            MatchResult match;
            const int first = index.FirstMatch(list, v, match);
            ASSERT_EQ(first, PlainFirstMatch(list, v, n)) << v;
            const MatchResult plain =
                first < 0 ? MatchResult{} : MatchPattern(v, list[static_cast<std::size_t>(first)].pattern);
            ASSERT_EQ(std::tie(match.result, match.rootLength, match.classPosition),
                      std::tie(plain.result, plain.rootLength, plain.classPosition))
                << v;
        }
    }
}

// "No entry before the limit matches a verb ending so" must hold for every
// head put before the ending; and it is said where it holds.
TEST(RuleIndex, NoMatchForAnEndingHoldsForEveryHead) {
    std::mt19937 rng(17);
    const std::string alphabet("aer=*[]\0", 8);
    auto text = [&](std::string_view chars, std::size_t maxLen) { return test::RandomText(rng, chars, maxLen); };
    for (int round = 0; round < 200; ++round) {
        Vglliste list = FrenchRules();
        for (int i = 0; i < 30; ++i) {
            std::string p = text(alphabet, 6);
            if (rng() % 2) p.insert(0, "*");
            list.push_back({p, nullptr});
        }
        if (round % 2) SortRegelliste(list);
        const RuleIndex index(list);
        for (int i = 0; i < 50; ++i) {
            const std::string tail = text("aeirs", 4);
            const int limit = static_cast<int>(rng() % (list.size() + 1));
            if (index.MayMatchEnding(tail, limit)) continue;
            for (int h = 0; h < 10; ++h) {
                const std::string verb = text("aeirs", 5) + tail;
                ASSERT_EQ(PlainFirstMatch(list, verb, limit), -1) << verb << " before entry " << limit;
            }
        }
    }
    Vglliste list;
    for (const char* p : {"*=cer", "*[lt]=er", "aller", "*=er"}) list.push_back({p, nullptr});
    const RuleIndex index(list);
    const struct {
        const char* tail;
        int limit;
        bool may;
    } cases[] = {
        {"er", 1, true},                                                          // "cer" ends with it
        {"ger", 1, false}, {"ler", 2, true},                                      // a written-out class
        {"ger", 2, false}, {"r", 1, true},   {"ir", 4, false}, {"ler", 3, true},  // the whole verb "aller"
        {"er", 0, false},  {"e=r", 0, true},  // "=" in the verb: the index cannot tell
    };
    for (const auto& c : cases) EXPECT_EQ(index.MayMatchEnding(c.tail, c.limit), c.may) << c.tail << " " << c.limit;
}

TEST(RuleIndex, ClassesAgainstBracketsInTheVerb) {
    // Written-out classes key the suffix patterns; a verb holding the
    // brackets themselves can still match them character for character.
    Vglliste list;
    for (const char* p : {"*=[ae]i=[ae]ind", "*[lt]=er", "*=er"}) list.push_back({p, nullptr});
    const RuleIndex index(list);
    for (const char* v : {"crai=[ae]ind", "craieind", "appeler", "a[lt]er", "parler", "z]er"})
        EXPECT_EQ(index.FirstMatch(list, v), PlainFirstMatch(list, v, 3)) << v;
}

TEST(VerbIndex, FirstCaseInsensitiveEntry) {
    Wortarray list;
    for (const char* v : {"ABC", "abc",
                          "\xC9"
                          "t\xC9",
                          "\x8C"
                          "uvre"})
        list.append(v, {});
    const VerbIndex index(list);
    EXPECT_EQ(index.Find(list, "aBc"), 0);
    EXPECT_EQ(index.Find(list, "\xE9t\xE9"), 2);  // été
    EXPECT_EQ(index.Find(list,
                         "\x9C"
                         "UVRE"),
              3);  // œuvre
    EXPECT_EQ(index.Find(list, "ab"), -1);
}

int PlainFind(const Wortarray& list, std::string_view verb) {
    for (int i = 0; i < list.count(); ++i)
        if (EqualIgnoringCase(list.verb(i), verb)) return i;
    return -1;
}

// Each byte in verbs of every length the hash reads differently (a few
// bytes, a half word, whole words with an overlapping last one): its case
// partner finds the first of the two, and no other byte finds it.
TEST(VerbIndex, EveryCasePairAndNoOtherByte) {
    for (const std::size_t length : {1, 2, 3, 5, 7, 8, 12, 16, 21}) {
        Wortarray list;
        auto verb = [&](int c) {
            std::string v(length, 'e');
            v[(static_cast<std::size_t>(c) * 5) % length] = static_cast<char>(c);
            return v;
        };
        for (int c = 1; c < 256; ++c) list.append(verb(c), {});
        const VerbIndex index(list);
        for (int c = 0; c < 256; ++c) {
            const std::string v = verb(c);
            ASSERT_EQ(index.Find(list, v), PlainFind(list, v)) << "length " << length << ", byte " << c;
        }
    }
}

// A list full of verbs equal but for case, long probe runs in the table.
TEST(VerbIndex, AgreesWithThePlainScan) {
    std::mt19937 rng(7);
    const std::string_view letters = "aAeE\xE9\xC9\x9C\x8C-";
    Wortarray list;
    for (int i = 0; i < 3000; ++i) list.append(test::RandomText(rng, letters, 9), {});
    const VerbIndex index(list);
    for (int i = 0; i < 3000; ++i) {
        const std::string v = test::RandomText(rng, letters, 10);
        ASSERT_EQ(index.Find(list, v), PlainFind(list, v)) << v;
    }
    EXPECT_EQ(VerbIndex(Wortarray()).Find(Wortarray(), "a"), -1);
}

}  // namespace
}  // namespace flexin
