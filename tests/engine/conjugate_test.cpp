/*
 * Checks Conjugate, which takes the first rule in list order that matches an infinitive and fills
 * one Daten with the verb, the rule's data and the finished forms. The slots follow the affix
 * lines of a rule block: 0 to 2 are the participles, 3 to 8 the present, 15 to 20 the passé
 * simple, 21 to 26 the future. Some tests reuse one table for several verbs, so a call has to
 * replace everything the previous one left.
 */
#include "engine/conjugate.h"

#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "lexicon/attributes.h"

namespace flexin::test {
namespace {

TEST(Conjugate, BuildsFormsFromRootClassAndAlternatives) {
    Lexicon lexicon = LoadFixtureLexicon();
    Daten table;

    Conjugate(table, "aimer", lexicon.regelliste);
    ASSERT_TRUE(table.verb);
    EXPECT_EQ(*table.verb, "aimer");
    EXPECT_EQ(table.pattern, "*=er");
    EXPECT_EQ(table.tableNumber, 6);
    EXPECT_EQ(table.flags, kRuleAvoir);
    EXPECT_EQ(table.slots[6], "aimons");
    EXPECT_EQ(Utf8(*table.slots[1]), "aimé");

    Conjugate(table, "appeler", lexicon.regelliste);
    EXPECT_EQ(table.pattern, "*e[lt]=er");
    EXPECT_EQ(table.tableNumber, 16);
    // The root is appel, and * in an affix stands for the letter the bracket matched: *e gives
    // appel + l + e, while plain ons gives appelons.
    EXPECT_EQ(table.slots[3], "appelle");
    EXPECT_EQ(table.slots[6], "appelons");
    EXPECT_EQ(table.slots[21], "appellerai");

    Conjugate(table, "payer", lexicon.regelliste);
    EXPECT_EQ(table.slots[3], "paie|paye");

    // Slots without a template exist as "-", never absent.
    Conjugate(table, U("gésir"), lexicon.regelliste);
    for (const auto& slot : table.slots) ASSERT_TRUE(slot);
    EXPECT_EQ(table.slots[1], "-");
    EXPECT_EQ(table.slots[15], "-");
    EXPECT_EQ(table.slots[5], U("gît"));
}

TEST(Conjugate, NoMatchClearsTheWholeTable) {
    Lexicon lexicon = LoadFixtureLexicon();
    Daten table;
    Conjugate(table, "appeler", lexicon.regelliste);
    Conjugate(table, "xyz", lexicon.regelliste);
    EXPECT_FALSE(table.verb);
    EXPECT_FALSE(table.pattern);
    EXPECT_EQ(table.tableNumber, 0);
    EXPECT_EQ(table.flags, 0u);
    for (const auto& slot : table.slots) EXPECT_FALSE(slot);
}

TEST(Conjugate, PatternStaysValidWhenTheRuleTableChanges) {
    Lexicon lexicon = LoadFixtureLexicon();
    Daten table;
    Conjugate(table, "appeler", lexicon.regelliste);
    // What is read after this must be held by the table itself, not borrowed from the list.
    lexicon.regelliste.clear();
    EXPECT_EQ(table.pattern, "*e[lt]=er");
    EXPECT_EQ(table.slots[3], "appelle");
}

std::shared_ptr<Daten> RuleWithPresent1(const char* form) {
    auto r = std::make_shared<Daten>();
    // The participle line is empty, the form stands alone on the second line, which starts at slot
    // 3, and seven empty lines complete the nine.
    FillFromAffixText(*r, std::string("\n") + form + "\n\n\n\n\n\n\n\n");
    return r;
}

// Whole patterns beat suffix patterns; suffix patterns of equal length keep
// the order in which they were added.
TEST(Conjugate, FirstMatchInRuleTableOrderWins) {
    struct Case {
        std::vector<std::string> patterns;  // in insertion order
        std::string expected;               // form of the winning rule
    };
    // The digit is the index of the winning rule and the rest is its root: *[ae]=r leaves aime, so
    // aime0, and *=er leaves aim, so aim0.
    const Case cases[] = {
        {{"*[ae]=r", "*=er"}, "aime0"},
        {{"*=er", "*[ae]=r"}, "aim0"},
        {{"*=er", "*[ae]=r", "aim=er"}, "aim2"},
        {{"*=r", "*=er"}, "aim1"},
    };
    for (const Case& c : cases) {
        Vglliste list;
        for (std::size_t i = 0; i < c.patterns.size(); ++i)
            list.push_back({c.patterns[i], RuleWithPresent1(std::to_string(i).c_str())});
        SortRegelliste(list);
        Daten table;
        Conjugate(table, "aimer", list);
        EXPECT_EQ(table.slots[3], c.expected) << c.patterns.front();
    }
}

}  // namespace
}  // namespace flexin::test
