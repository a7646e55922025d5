// The reverse lookup through the index of form endings must give exactly
// the plain enumeration's results: the same candidates in the same order
// with the same entries.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "lexicon/pattern.h"
#include "lookup/reverse_lookup.h"
#include "support/french_rules.h"
#include "support/random_text.h"

namespace flexin {
namespace {

std::vector<std::string> Items(const std::optional<Wortarray>& list) {
    std::vector<std::string> out;
    if (list)
        for (const auto& item : list->items())
            out.push_back(std::string(item.verb) + "/" + std::to_string(item.wort.attributes) + "/" +
                          std::string(item.wort.translation.value_or("(none)")));
    return out;
}

// The reference: every entry's candidates enumerated, every slot scanned.
LookupIndex PlainIndex(const Lexicon& lexicon) {
    LookupIndex plain(lexicon);
    plain.affixes = AffixIndex();
    plain.endings = EndingIndex();
    return plain;
}

// The words to trace for one verb: every alternative of every form its
// rule gives, the plurals of the participles (also with a final û as u),
// and each with a letter changed.
void AddFormsOf(std::string_view verb, const Vglliste& list, std::mt19937& rng, std::vector<std::string>& words) {
    const auto e = FirstMatchingEntry(list, verb);
    if (!e || !list[*e].rule) return;
    const MatchResult m = MatchPattern(verb, list[*e].pattern);
    for (std::size_t s = 0; s < kSlotCount; ++s) {
        const std::string form = ExpandAffix(verb, list[*e].rule->slots[s], m);
        AnyAlternative(form, [&](std::string_view alt) {
            words.emplace_back(alt);
            if (s == 1 || s == 2) {
                words.push_back(std::string(alt) + "s");
                if (!alt.empty() && alt.back() == '\xFB')
                    words.push_back(std::string(alt.substr(0, alt.size() - 1)) + "us");
            }
            if (!alt.empty() && rng() % 3 == 0) {
                std::string changed(alt);
                changed[rng() % changed.size()] = "aes"[rng() % 3];
                words.push_back(changed);
            }
            return false;
        });
    }
}

TEST(EndingIndex, AgreesWithEnumerationOnTheFrenchRules) {
    Lexicon lex;
    lex.regelliste = test::FrenchRules();
    lex.verbliste.append("parler", {1, "sprechen"});
    std::mt19937 rng(13);
    std::vector<std::string> words;
    for (const char* verb : {"parler", "finir", "craindre", "peindre", "payer", "suivre", "aller", "\xEAtre", "appeler",
                             "jeter", "PARLER", "er"})
        AddFormsOf(verb, lex.regelliste, rng, words);
    const LookupIndex index(lex), plain = PlainIndex(lex);
    ReverseLookupScratch kept;  // as a caller looking up many words keeps it
    for (const std::string& w : words) {
        const auto expected = Items(ReverseLookupByEnumeration(w, lex, plain));
        ASSERT_EQ(Items(ReverseLookup(w, lex, index)), expected) << w;
        ASSERT_EQ(Items(ReverseLookup(w, lex, index, kept)), expected) << w;
    }
}

std::string Table(const Vglliste& list) {
    std::string out;
    for (const Vgl& e : list) {
        out += "\n  " + e.pattern + " ->";
        if (e.rule)
            for (std::size_t s = 0; s < kSlotCount; ++s)
                if (e.rule->slots[s]) out += " " + std::to_string(s) + ":" + *e.rule->slots[s];
    }
    return out;
}

// Rule tables the editor lets through: patterns with a leading "=", an
// unclosed "[", "*" alone, a second class, "|" or "=" in the literal, an
// empty class; templates with "*", "|", empty alternatives and absent
// slots; two entries sharing a rule.
TEST(EndingIndex, AgreesWithEnumerationOnOddRuleTables) {
    std::mt19937 rng(29);
    auto pick = [&](std::string_view chars, std::size_t maxLen) { return test::RandomText(rng, chars, maxLen); };
    const std::vector<std::string> oddPatterns = {"=ae", "*=[ae", "*", "*=[ae]i[rs]e", "*a|e=r", "*=", "*a=e=r",
                                                  "a[e", "*=[]e", "[", "*=[a",         "a=[es]"};
    // One scratch for every word of every table: what a word leaves in it,
    // for an index of the same or another number of rules, must not show.
    ReverseLookupScratch kept;
    for (int round = 0; round < 1000; ++round) {
        Lexicon lex;
        const int rules = 1 + static_cast<int>(rng() % 5);
        for (int r = 0; r < rules; ++r) {
            auto rule = std::make_shared<Daten>();
            for (std::size_t s = 0; s < kSlotCount; ++s)
                if (rng() % 4 == 0) rule->slots[s] = pick("aeirs*|", 4);
            const int entries = 1 + static_cast<int>(rng() % 3);
            for (int n = 0; n < entries; ++n) {
                std::string p;
                switch (rng() % 4) {
                    case 0: p = oddPatterns[rng() % oddPatterns.size()]; break;
                    case 1:
                        p = "*" + pick("aeirs", 2) + "=" + pick("aeir", 2) + "[" + pick("aeirs", 3) + "]" +
                            pick("aer", 1);
                        break;
                    case 2: p = "*" + pick("aeirs", 2) + "=" + pick("aeirs", 3); break;
                    default: p = pick("aeirs=*[]|", 6);
                }
                lex.regelliste.push_back({p, rng() % 8 ? rule : nullptr});
            }
        }
        if (round % 2) SortRegelliste(lex.regelliste);
        std::vector<std::string> words;
        for (int v = 0; v < 6; ++v) {
            const std::string verb = pick("aeirs", 7);
            if (v < 2) lex.verbliste.append(verb, {static_cast<std::uint16_t>(v + 1), std::nullopt});
            AddFormsOf(verb, lex.regelliste, rng, words);
        }
        for (int w = 0; w < 10; ++w) words.push_back(pick("aeirs", 6));
        for (const char* w : {"", "-", "-s", "a*", "a|e", "a=e", "[a]"}) words.push_back(w);
        const LookupIndex index(lex), plain = PlainIndex(lex);
        for (const std::string& w : words)
            ASSERT_EQ(Items(ReverseLookup(w, lex, index, kept)), Items(ReverseLookupByEnumeration(w, lex, plain)))
                << "round " << round << ", word " << w << Table(lex.regelliste);
    }
}

// Participles whose alternatives end in û, from the template, from the
// class letter put in for "*", or from the root before an empty alternative.
TEST(EndingIndex, AgreesWithEnumerationOnParticiplesInCircumflexU) {
    std::mt19937 rng(31);
    auto pick = [&](std::string_view chars, std::size_t maxLen) { return test::RandomText(rng, chars, maxLen); };
    const std::vector<std::string> patterns = {"*=[u\xFB]r", "*=r", "*\xFB=r", "d\xFB=", "d\xFBr", "*u=[\xFBu]"};
    for (int round = 0; round < 300; ++round) {
        Lexicon lex;
        for (int r = 0; r < 3; ++r) {
            auto rule = std::make_shared<Daten>();
            for (std::size_t s = 0; s < 4; ++s)
                if (rng() % 4) rule->slots[s] = pick("u\xFB*|s", 3);
            lex.regelliste.push_back({patterns[rng() % patterns.size()], rule});
        }
        SortRegelliste(lex.regelliste);
        std::vector<std::string> words;
        for (int v = 0; v < 4; ++v) AddFormsOf(pick("du\xFB", 4) + "r", lex.regelliste, rng, words);
        for (int w = 0; w < 6; ++w) words.push_back(pick("du\xFBs", 5));
        const LookupIndex index(lex), plain = PlainIndex(lex);
        for (const std::string& w : words)
            ASSERT_EQ(Items(ReverseLookup(w, lex, index)), Items(ReverseLookupByEnumeration(w, lex, plain)))
                << "round " << round << ", word " << w << Table(lex.regelliste);
    }
}

}  // namespace
}  // namespace flexin
