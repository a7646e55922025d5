#include "lookup/verb_list_view.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "lexicon/attributes.h"
#include "lookup/verb_editing.h"
#include "support/verb_list_fixture.h"

namespace flexin {
namespace {

using V = std::vector<std::string>;
using test::Verbs;

class VerbListViewTest : public test::VerbListFixture {
protected:
    VerbListViewTest()
        : VerbListFixture({{"aimer", {kAttrAvoir | kAttrTransitive, "lieben"}},
                           {"\xE9"
                            "crire",
                            {kAttrAvoir | kAttrAfrica, std::nullopt}},  // écrire
                           {"entrer", {kAttrEtre, "eintreten"}},
                           {"\xEAtre", {kAttrEtre | kAttrIntransitive, "sein"}},
                           {"finir", {kAttrAvoir, "beenden"}},
                           {"suivre", {kAttrAvoir | kAttrTransitive, "folgen"}}}) {}
};

TEST_F(VerbListViewTest, FullFilteredFull) {
    EXPECT_TRUE(view.showsFullList());
    // No filter while the full list is shown: nothing to do.
    EXPECT_FALSE(view.MaskEditChange({"", "", {}, "aimer"}).changed);

    RebuildResult r = view.MaskEditChange({"*er", "", {}, "f"});
    EXPECT_TRUE(r.changed);
    EXPECT_FALSE(view.showsFullList());
    EXPECT_EQ(Verbs(view.visibleList()), (V{"aimer", "entrer"}));
    EXPECT_EQ(r.selected, 0);  // "f" sorts after both: wraps to the first

    r = view.MaskEditChange({"", "", {}, "f"});
    EXPECT_TRUE(r.changed);
    EXPECT_TRUE(view.showsFullList());
    EXPECT_EQ(view.visibleList().verb(0).data(), lex.verbliste.verb(0).data());  // read in place
    EXPECT_EQ(r.selected, 4);                                                    // finir

    EXPECT_FALSE(view.MaskEditChange({"", "", {}, "f"}).changed);
    EXPECT_TRUE(view.showsFullList());
}

TEST_F(VerbListViewTest, MasksAndSelection) {
    const struct {
        FilterInputs in;
        V verbs;
        int selected;
    } cases[] = {
        {{"e*", "", {}, "entrer"},
         {"\xE9"
          "crire",
          "entrer", "\xEAtre"},
         1},
        {{"\xE9*", "", {}, ""},
         {"\xE9"
          "crire"},
         0},
        {{"E*", "", {}, ""},
         {"\xE9"
          "crire",
          "entrer", "\xEAtre"},
         0},  // letter case is ignored
        {{"*", "", {}, "zzz"},
         {"aimer",
          "\xE9"
          "crire",
          "entrer", "\xEAtre", "finir", "suivre"},
         0},
        {{"", "", {kAttrAfrica, 0, 0}, ""},
         {"\xE9"
          "crire"},
         0},
        {{"", "", {0, kAttrAvoir | kAttrTransitive, 0}, "s"}, {"aimer", "suivre"}, 1},
        {{"*er", "", {0, 0, kAttrEtre}, ""}, {"aimer"}, 0},
        {{"", "", {0, kAttrEtre, kAttrEtre}, "aimer"}, {}, -1},
    };
    for (const auto& c : cases) {
        const RebuildResult r = view.MaskEditChange(c.in);
        EXPECT_TRUE(r.changed) << c.in.maskText;
        EXPECT_EQ(Verbs(view.visibleList()), c.verbs) << c.in.maskText;
        EXPECT_EQ(r.selected, c.selected) << c.in.maskText;
    }
}

TEST_F(VerbListViewTest, ReverseLookupResult) {
    RebuildResult r = view.MaskEditChange({"", "suis", {}, "suivre"});
    EXPECT_EQ(Verbs(view.visibleList()), (V{"\xEAtre", "suivre", "suir"}));
    EXPECT_EQ(r.selected, 1);
    EXPECT_EQ(view.visibleList().wort(2).attributes, 0x009F);
    EXPECT_EQ(view.visibleList().wort(1).translation, "folgen");

    // No exact hit: the first list entry, so that a lookup shows a verb.
    EXPECT_EQ(view.MaskEditChange({"", "suis", {}, "sun"}).selected, 0);
    // List entries lead, hypothetical candidates follow in rule order; with
    // none of the list there is no verb to show.
    r = view.MaskEditChange({"", "finissons", {}, ""});
    EXPECT_EQ(Verbs(view.visibleList()), (V{"finir", "finisser"}));
    EXPECT_EQ(r.selected, 0);
    r = view.MaskEditChange({"", "parlons", {}, ""});
    EXPECT_EQ(Verbs(view.visibleList()), V{"parler"});
    EXPECT_EQ(r.selected, -1);
    // An exact hit among the hypothetical ones still wins.
    EXPECT_EQ(view.MaskEditChange({"", "finissons", {}, "finisser"}).selected, 1);

    // Mask and selection narrow the candidates.
    r = view.MaskEditChange({"s*", "suis", {kAttrTransitive, 0, notInListBit}, "suivre"});
    EXPECT_EQ(Verbs(view.visibleList()), V{"suivre"});
    EXPECT_EQ(r.selected, 0);

    // A word without candidates counts as no word: back to the full list.
    r = view.MaskEditChange({"", "xyz", {}, "aimer"});
    EXPECT_TRUE(r.changed);
    EXPECT_TRUE(view.showsFullList());
    EXPECT_EQ(r.selected, 0);
}

// Every rebuild starts afresh from its source, also after the same filter
// or after a reverse-lookup result, whose entries the view held itself.
TEST_F(VerbListViewTest, EachRebuildReadsItsSource) {
    const struct {
        FilterInputs in;
        V verbs;
        std::optional<std::string> firstTranslation;
    } steps[] = {
        {{"*er", "", {}, ""}, {"aimer", "entrer"}, "lieben"},
        {{"*er", "", {}, ""}, {"aimer", "entrer"}, "lieben"},
        {{"", "suis", {}, ""}, {"\xEAtre", "suivre", "suir"}, "sein"},
        {{"*r*", "", {}, ""},
         {"aimer",
          "\xE9"
          "crire",
          "entrer", "\xEAtre", "finir", "suivre"},
         "lieben"},
        {{"", "suis", {}, ""}, {"\xEAtre", "suivre", "suir"}, "sein"},
        {{"", "", {kAttrAfrica, 0, 0}, ""},
         {"\xE9"
          "crire"},
         std::nullopt},
    };
    for (const auto& s : steps) {
        EXPECT_TRUE(view.MaskEditChange(s.in).changed) << s.in.maskText << s.in.conjugatedWord;
        EXPECT_EQ(Verbs(view.visibleList()), s.verbs) << s.in.maskText << s.in.conjugatedWord;
        EXPECT_EQ(view.visibleList().wort(0).translation, s.firstTranslation) << s.in.maskText;
    }
}

TEST_F(VerbListViewTest, IndexFollowsTheLexiconWhenInvalidated) {
    view.MaskEditChange({"", "suis", {}, ""});
    lex.regelliste.erase(lex.regelliste.begin());  // drops aller
    lex.regelliste.erase(lex.regelliste.begin());  // drops être
    lex.verbliste.insert(5, "suir", {kAttrAvoir, "?"});
    view.InvalidateIndex();
    view.MaskEditChange({"", "suis", {}, ""});
    EXPECT_EQ(Verbs(view.visibleList()), (V{"suivre", "suir"}));
    EXPECT_EQ(view.visibleList().wort(1).attributes, kAttrAvoir);
}

// The view's folded finds and Listed, through the index of the verb list,
// answer as scans of the shown and the full list do: on the full list, a
// mask, a reverse-lookup result (entries of its own) and after an edit.
// pécher and pêcher fold alike, a mask can show one of them.
TEST_F(VerbListViewTest, FoldedFindsAgreeWithScans) {
    for (const char* v : {"p\xE9"
                          "cher",
                          "p\xEA"
                          "cher"})
        lex.verbliste.insert(InsertionIndex(lex.verbliste, v), v, {});
    const char* const typed[] = {"ETRE",
                                 "etre",
                                 "Ecrire",
                                 "suir",
                                 "aimer",
                                 "pecher",
                                 "P\xC9"
                                 "CHER",
                                 "x",
                                 "",
                                 " finir "};
    const auto agrees = [this, &typed](const char* filter) {
        SCOPED_TRACE(filter);
        for (const char* t : typed) {
            SCOPED_TRACE(t);
            EXPECT_EQ(view.FindFoldedShown(t), FindFolded(view.visibleList(), t));
            EXPECT_EQ(view.FindFoldedListed(t), FindFolded(lex.verbliste, t));
            EXPECT_EQ(view.Listed(t), IndexOfVerb(view.visibleList(), t) >= 0 || IndexOfVerb(lex.verbliste, t) >= 0);
        }
    };
    agrees("none");
    view.MaskEditChange({"p\xE9*", "", {}, ""});
    EXPECT_EQ(view.FindFoldedShown("pecher"), 0);
    agrees("p\xE9*");
    view.MaskEditChange({"*er", "", {}, ""});
    agrees("*er");
    view.MaskEditChange({"", "suis", {}, ""});
    agrees("suis");
    // An entry added in the filtered list: the editor renews the index.
    view.MaskEditChange({"p*", "", {}, ""});
    InsertVerb(view, lex, 0,
               "P\xC9"
               "CHER",
               {});
    agrees("p* after an insert");
}

// The start screen's share of the list fill: a step every count / 58 + 1
// items and a last one for a remainder.
TEST(ListFillProgress, StepsPerVerbCount) {
    const struct {
        int verbs, steps;
    } cases[] = {
        {0, 0},
        {57, 58},  // every item and a last one
        {58, 29},  // every second item, no last one
        {5000, 58},
    };
    for (const auto& c : cases) {
        int counted = 0;
        StepListFill(c.verbs, [&](int by) { counted += by; });
        EXPECT_EQ(counted, c.steps) << c.verbs << " verbs";
    }
}

}  // namespace
}  // namespace flexin
