#include "lexicon/rule_editing.h"

#include <gtest/gtest.h>

#include "lexicon/loader.h"
#include "lexicon/saver.h"
#include "support/load_feedback.h"
#include "support/temp_dir.h"

namespace flexin {
namespace {

Daten Rule(const char* presentFirst, std::int16_t number = 0, std::uint32_t flags = 0) {
    Daten d;
    d.tableNumber = number;
    d.flags = flags;
    d.slots[3] = presentFirst;
    return d;
}

std::vector<std::string> Patterns(const Vglliste& list) {
    std::vector<std::string> out;
    for (const Vgl& v : list) out.push_back(v.pattern);
    return out;
}

class RuleEditingTest : public ::testing::Test {
protected:
    RuleEditingTest() {
        list.push_back({"aller", std::make_shared<Daten>(Rule("vais", 12))});
        list.push_back({"*[cg]=er", std::make_shared<Daten>(Rule("e", 7))});
        list.push_back({"*=er", std::make_shared<Daten>(Rule("e", 6))});
    }
    Vglliste list;
};

TEST_F(RuleEditingTest, EqualRulesAreSharedAndAChangeUnshares) {
    const std::shared_ptr<Daten> er = list[2].rule;
    // The edited entry takes the existing rule, not a copy of it.
    EXPECT_EQ(StoreIntoEntry(list, 1, Rule("e", 6), "*[cg]=er"), 1u);
    EXPECT_EQ(list[1].rule, er);
    EXPECT_EQ(er.use_count(), 3);  // two entries and this test

    // A different rule gives the edited entry one of its own; the other
    // entry's rule stays as it was.
    StoreIntoEntry(list, 1, Rule("e", 8), "*[cg]=er");
    EXPECT_NE(list[1].rule, er);
    EXPECT_EQ(list[1].rule->tableNumber, 8);
    EXPECT_EQ(list[2].rule, er);
    EXPECT_EQ(er->tableNumber, 6);
    EXPECT_EQ(er.use_count(), 2);

    // Storing an entry's own rule unchanged keeps it.
    const std::shared_ptr<Daten> own = list[1].rule;
    StoreIntoEntry(list, 1, Rule("e", 8), "*[cg]=er");
    EXPECT_EQ(list[1].rule, own);
}

TEST_F(RuleEditingTest, EqualityNeedsFlagsNumberAndEverySlot) {
    Daten emptySlot = Rule("e", 6);
    emptySlot.slots[47] = "";  // present but empty is not absent
    Daten flagged = Rule("e", 6, 0x00010000);
    for (Daten* d : {&emptySlot, &flagged}) {
        StoreIntoEntry(list, 1, *d, "*[cg]=er");
        EXPECT_NE(list[1].rule, list[2].rule);
    }
}

TEST_F(RuleEditingTest, RenamingResortsAndFollowsTheEntry) {
    const std::shared_ptr<Daten> rule = list[0].rule;
    // A suffix pattern goes after the whole ones, longest first.
    const std::size_t at = StoreIntoEntry(list, 0, *rule, "*e[lt]=er");
    EXPECT_EQ(Patterns(list), (std::vector<std::string>{"*e[lt]=er", "*[cg]=er", "*=er"}));
    EXPECT_EQ(at, 0u);
    // Equal lengths compare equal: the renamed entry keeps its rank among them.
    EXPECT_EQ(StoreIntoEntry(list, 0, *rule, "*=ir"), 1u);
    EXPECT_EQ(Patterns(list), (std::vector<std::string>{"*[cg]=er", "*=ir", "*=er"}));
    EXPECT_EQ(list[1].rule, rule);
}

TEST_F(RuleEditingTest, AddingSharesSortsAndAllowsADuplicatePattern) {
    EXPECT_EQ(AddEntry(list, "avoir", Rule("vais", 12)), 1u);
    EXPECT_EQ(Patterns(list), (std::vector<std::string>{"aller", "avoir", "*[cg]=er", "*=er"}));
    EXPECT_EQ(list[1].rule, list[0].rule);
    // Equal suffix lengths keep their order: the new one comes last.
    EXPECT_EQ(AddEntry(list, "*=er", Rule("x")), 4u);
    EXPECT_EQ(list[4].rule->slots[3], "x");
    EXPECT_NE(list[4].rule, list[3].rule);
}

TEST_F(RuleEditingTest, SharedRuleIsSavedOnceAndReadBackShared) {
    StoreIntoEntry(list, 1, Rule("e", 6), "*[cg]=er");
    Lexicon lexicon;
    lexicon.regelliste = list;
    lexicon.verbliste.append("manger", {});
    const test::TempDir dir;
    ASSERT_TRUE(SaveLexicon(lexicon, dir.str()).ok());

    test::RecordingFeedback feedback;
    Lexicon back;
    LoadLexicon(back, dir.str(), feedback, StringTable{});
    EXPECT_TRUE(feedback.warnings.empty());
    ASSERT_EQ(Patterns(back.regelliste), Patterns(list));
    EXPECT_EQ(back.regelliste[1].rule, back.regelliste[2].rule);
    EXPECT_EQ(back.regelliste[1].rule->tableNumber, 6);
}

// A rule block shares the reader's 1,023 bytes with every pattern of the
// rule: storing or adding a pattern can push an equal rule past it.
TEST_F(RuleEditingTest, RuleStaysSavable) {
    // "*=er"'s block without slot 3: 2 + 5 + 9 = 16 bytes, CRs counted.
    const std::string fits(kMaxRuleBlockBytes - 16 - std::string("e").size(), 'x');
    Daten big = Rule("e", 6);
    big.slots[4] = fits;  // same line as slot 3: "e," + fits
    big.slots[4]->pop_back();
    EXPECT_TRUE(RuleStaysSavable(list, 2, big, "*=er"));
    Daten tooBig = big;
    tooBig.slots[4]->push_back('x');
    EXPECT_FALSE(RuleStaysSavable(list, 2, tooBig, "*=er"));
    // A longer pattern lengthens the pattern line of the same block.
    EXPECT_FALSE(RuleStaysSavable(list, 2, big, "*=err"));
    list[2].rule = std::make_shared<Daten>(big);
    // Sharing the big rule adds this pattern to its block; another rule does not.
    EXPECT_FALSE(RuleStaysSavable(list, 1, big, "*[cg]=er"));
    EXPECT_FALSE(RuleStaysSavable(list, std::nullopt, big, "*=ir"));
    EXPECT_TRUE(RuleStaysSavable(list, 1, Rule("e", 7), "*[cg]=er"));
    EXPECT_TRUE(RuleStaysSavable(list, std::nullopt, Rule("ir"), "*=ir"));
    EXPECT_FALSE(RuleStaysSavable(list, std::nullopt, Rule("a\nb"), "*=ir"));
    // Only the trial changed: the table is as it was.
    EXPECT_EQ(Patterns(list), (std::vector<std::string>{"aller", "*[cg]=er", "*=er"}));
}

TEST(RuleTexts, RootText) {
    EXPECT_EQ(RootText("*e[lt]=er"), "*e[lt]");
    EXPECT_EQ(RootText("all=er"), "all");
    EXPECT_EQ(RootText("*=er"), "*");
    EXPECT_EQ(RootText("aller"), "");
}

TEST(RuleTexts, TableNumber) {
    const struct {
        const char* text;
        std::optional<std::int16_t> number;
    } cases[] = {
        {"", 0},
        {"12", 12},
        {" 7 ", 7},
        {"-3", -3},
        {"12a", 0},
        {"x", 0},
        {"-", 0},
        {"32767", 32767},
        {"-32768", -32768},
        {"32768", std::nullopt},
        {"-32769", std::nullopt},
        {"99999999999999999999", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseTableNumber(c.text), c.number) << c.text;
}

TEST(RuleTexts, PatternLanguage) {
    for (const char* good : {"aller", "*=er", "*e[lt]=er", "*=[ai]r", "x=y", "*[cg]=er", "*="})
        EXPECT_TRUE(FollowsPatternLanguage(good)) << good;
    for (const char* bad : {"", "=avoir", "*er", "*=e[lr", "*=[a[b]]", "*=er,ir"})
        EXPECT_FALSE(FollowsPatternLanguage(bad)) << bad;
}

}  // namespace
}  // namespace flexin
