// Compiled rules must give the bytes of the plain expansion, in both
// encodings.
#include "engine/compiled_rules.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>

#include "lexicon/cp1252.h"
#include "lexicon/loader.h"
#include "support/load_feedback.h"
#include "support/random_text.h"

namespace flexin {
namespace {

// The reference: each slot expanded on its own, then encoded.
std::string PlainForms(std::string_view verb, const Daten& rule, const MatchResult& m, bool utf8) {
    std::string out;
    for (const auto& slot : rule.slots) {
        out.push_back('\t');
        const std::string form = ExpandAffix(verb, slot ? std::string_view(*slot) : std::string_view(), m);
        out += utf8 ? Cp1252ToUtf8(form) : form;
    }
    return out;
}

void ExpectSameForms(const Vglliste& list, std::string_view verb, const CompiledRules& cp, const CompiledRules& u8) {
    for (const Vgl& e : list) {
        const MatchResult m = MatchPattern(verb, e.pattern);
        if (!m.matched() || !e.rule) continue;
        std::string a = "x", b = "x";
        cp.AppendForms(a, verb, *e.rule, m, '\t');
        u8.AppendForms(b, verb, *e.rule, m, '\t');
        ASSERT_EQ(a, "x" + PlainForms(verb, *e.rule, m, false)) << verb << " / " << e.pattern;
        ASSERT_EQ(b, "x" + PlainForms(verb, *e.rule, m, true)) << verb << " / " << e.pattern;
        return;
    }
}

TEST(CompiledRules, SameFormsForEveryShippedVerb) {
    Lexicon lexicon;
    test::QuietFeedback quiet;
    ASSERT_EQ(LoadLexicon(lexicon, FLEXIN_DATA_DIR, quiet, StringTable()), 0);
    const CompiledRules cp(lexicon.regelliste, CompiledRules::Encoding::kCp1252);
    const CompiledRules u8(lexicon.regelliste, CompiledRules::Encoding::kUtf8);
    for (int i = 0; i < lexicon.verbliste.count(); ++i)
        ExpectSameForms(lexicon.regelliste, lexicon.verbliste.verb(i), cp, u8);
}

// Templates with "*", "|", empty alternatives and accented text; verbs
// with "|" or "*" in the root or as the class letter, accented letters,
// patterns with and without a class.
TEST(CompiledRules, SameFormsForOddTemplatesAndVerbs) {
    std::mt19937 rng(5);
    auto pick = [&](std::string_view chars, std::size_t maxLen) { return test::RandomText(rng, chars, maxLen); };
    const std::string letters("ae\xE9*|=", 6);
    for (int round = 0; round < 300; ++round) {
        auto rule = std::make_shared<Daten>();
        for (auto& slot : rule->slots)
            if (rng() % 5) slot = pick(std::string("ae\xE8*|", 5), 5);
        Vglliste list = {{"*=[" + pick(letters, 3) + "]e", rule}, {"*=e", rule}, {"*a", rule}, {pick(letters, 3), rule}};
        const CompiledRules cp(list, CompiledRules::Encoding::kCp1252);
        const CompiledRules u8(list, CompiledRules::Encoding::kUtf8);
        for (int v = 0; v < 10; ++v) ExpectSameForms(list, pick(letters, 6) + "e", cp, u8);
    }
}

}  // namespace
}  // namespace flexin
