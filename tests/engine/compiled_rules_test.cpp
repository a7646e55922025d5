// Compiled rules must give the bytes of the plain expansion, in both
// encodings, and choose the entry the plain scan chooses.
#include "engine/compiled_rules.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>

#include "engine/conjugate.h"
#include "engine/engine.h"
#include "lexicon/cp1252.h"
#include "support/random_text.h"
#include "support/shipped_data.h"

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

// Also as the slots of `table`, which keeps the memory of earlier verbs'.
void ExpectSameForms(const Vglliste& list, std::string_view verb, const CompiledRules& cp, const CompiledRules& u8,
                     Daten& table) {
    for (const Vgl& e : list) {
        const MatchResult m = MatchPattern(verb, e.pattern);
        if (!m.matched() || !e.rule) continue;
        std::string a = "x", b = "x";
        cp.AppendForms(a, verb, *e.rule, m, '\t');
        u8.AppendForms(b, verb, *e.rule, m, '\t');
        ASSERT_EQ(a, "x" + PlainForms(verb, *e.rule, m, false)) << verb << " / " << e.pattern;
        ASSERT_EQ(b, "x" + PlainForms(verb, *e.rule, m, true)) << verb << " / " << e.pattern;
        cp.AssignForms(table, verb, *e.rule, m);
        for (std::size_t i = 0; i < kSlotCount; ++i)
            ASSERT_EQ(table.slots[i], ExpandAffix(verb, e.rule->slots[i], m)) << verb << " / " << e.pattern << " " << i;
        return;
    }
}

// `table` (filled by the compiled rules, its slots' memory from earlier
// verbs) holds what the plain scan gives.
void ExpectSameTable(const Vglliste& list, std::string_view verb, const Daten& table) {
    Daten plain;
    Conjugate(plain, verb, list);
    ASSERT_EQ(table.verb, plain.verb) << verb;
    ASSERT_EQ(table.pattern, plain.pattern) << verb;
    ASSERT_EQ(table.tableNumber, plain.tableNumber) << verb;
    ASSERT_EQ(table.flags, plain.flags) << verb;
    ASSERT_EQ(table.slots, plain.slots) << verb;
}

Lexicon ShippedLexicon() {
    Lexicon lexicon;
    EXPECT_EQ(test::LoadShipped(lexicon), 0);
    return lexicon;
}

TEST(CompiledRules, SameFormsForEveryShippedVerb) {
    const Lexicon lexicon = ShippedLexicon();
    const CompiledRules cp(lexicon.regelliste, CompiledRules::Encoding::kCp1252);
    const CompiledRules u8(lexicon.regelliste, CompiledRules::Encoding::kUtf8);
    Daten table;
    for (int i = 0; i < lexicon.verbliste.count(); ++i)
        ExpectSameForms(lexicon.regelliste, lexicon.verbliste.verb(i), cp, u8, table);
}

// Every shipped verb as the engine shows it, selected and typed: its verb
// table is all the engine's windows read of the verb, besides the
// auxiliaries'.
TEST(CompiledRules, EngineTablesAreThoseOfThePlainScanForEveryShippedVerb) {
    const Lexicon lexicon = ShippedLexicon();
    Engine engine(lexicon, StringTable());
    engine.PrepareAuxiliaries();
    for (const std::string_view auxiliary : {"avoir", "\xEAtre", "aller"}) {
        engine.ShowVerb(auxiliary, nullptr);
        ExpectSameTable(lexicon.regelliste, auxiliary, engine.verbTable());
    }
    for (const auto& item : lexicon.verbliste.items()) {
        engine.ShowVerb(item.verb, &item);
        ExpectSameTable(lexicon.regelliste, item.verb, engine.verbTable());
        // What typing it leaves on the way: its beginnings and endings.
        const std::string_view verb = item.verb;
        for (const std::string_view part : {verb.substr(0, verb.size() / 2), verb.substr(verb.size() / 2)}) {
            engine.ShowVerb(part, nullptr);
            ExpectSameTable(lexicon.regelliste, part, engine.verbTable());
        }
    }
}

// Templates with "*", "|", empty alternatives and accented text (one
// letter of two bytes in UTF-8, one of three); verbs with "|" or "*" in the
// root or as the class letter, accented letters, patterns with and without
// a class. Every other round has pieces longer than the block pieces are
// copied in, and roots of up to four blocks.
TEST(CompiledRules, SameFormsForOddTemplatesAndVerbs) {
    std::mt19937 rng(5);
    auto pick = [&](std::string_view chars, std::size_t maxLen) { return test::RandomText(rng, chars, maxLen); };
    const std::string letters("ae\xE9\x80*|=", 7);
    Daten table;
    for (int round = 0; round < 300; ++round) {
        const bool longPieces = round % 2 == 0;
        const std::size_t longest = longPieces ? 2 * CompiledRules::kBlock : 5;
        const std::size_t longestVerb = longPieces ? 4 * CompiledRules::kBlock : 6;
        // Long pieces need long runs without "*" and "|", and long roots a
        // verb without "|".
        const std::string templateChars =
            longPieces ? std::string("aaee\xE8\xE8\xE8*\x80", 9) : std::string("ae\xE8\x80*|", 6);
        const std::string verbChars = longPieces ? std::string("ae\xE9\xE9\x80=", 6) : letters;
        auto rule = std::make_shared<Daten>();
        for (auto& slot : rule->slots)
            if (rng() % 5) slot = pick(templateChars, longest);
        Vglliste list = {
            {"*=[" + pick(letters, 3) + "]e", rule}, {"*=e", rule}, {"*a", rule}, {pick(letters, 3), rule}};
        const CompiledRules cp(list, CompiledRules::Encoding::kCp1252);
        const CompiledRules u8(list, CompiledRules::Encoding::kUtf8);
        for (int v = 0; v < 10; ++v) ExpectSameForms(list, pick(verbChars, longestVerb) + "e", cp, u8, table);
    }
}

// Patterns and verbs with what the matcher reads in its own way: "=" on
// either side, classes (empty, unclosed, stray brackets), "*" inside, NUL,
// entries without a rule; equal lengths and prefixes of one another, so
// that entries compete. One table is refilled, as the engine refills its
// verb table.
TEST(CompiledRules, ChooseTheEntryOfThePlainScan) {
    std::mt19937 rng(11);
    const std::string chars("ae=[]*\0", 7);
    auto pick = [&](std::size_t maxLen) { return test::RandomText(rng, chars, maxLen); };
    Daten table;
    for (int round = 0; round < 400; ++round) {
        Vglliste list;
        for (int e = 0; e < 12; ++e) {
            auto rule = std::make_shared<Daten>();
            rule->tableNumber = static_cast<std::int16_t>(e);
            rule->slots[3] = "e" + std::to_string(e);
            rule->slots[4] = "*|" + std::to_string(e);
            list.push_back({(rng() % 2 ? "*" : "") + pick(6), rng() % 6 ? rule : nullptr});
        }
        SortRegelliste(list);
        const CompiledRules compiled(list, CompiledRules::Encoding::kCp1252);
        for (int v = 0; v < 20; ++v) {
            std::string verb = (rng() % 8 ? "" : "*") + pick(7);
            // The ending of an entry's pattern, so that its rule is found.
            if (rng() % 2) {
                const std::string& p = list[rng() % list.size()].pattern;
                verb += p.substr(p.find('=') == std::string::npos ? 0 : p.find('=') + 1);
            }
            Conjugate(table, verb, list, compiled);
            ExpectSameTable(list, verb, table);
        }
    }
}

}  // namespace
}  // namespace flexin
