#include "lookup/verb_editing.h"

#include <gtest/gtest.h>

#include "lexicon/attributes.h"
#include "lexicon/saver.h"
#include "lookup/mask.h"
#include "support/verb_list_fixture.h"

namespace flexin {
namespace {

using V = std::vector<std::string>;
using test::Verbs;

class VerbEditingTest : public test::VerbListFixture {
protected:
    VerbEditingTest()
        : VerbListFixture({{"aimer", {kAttrAvoir, "lieben"}},
                           {"arriver", {kAttrEtre, "ankommen"}},
                           {"chanter", {kAttrAvoir, "singen"}},
                           {"danser", {kAttrAvoir, std::nullopt}},
                           {"parler", {kAttrAvoir, "sprechen"}}}) {}
    // Shows the verbs that match `mask`.
    void Filter(const char* mask) { view.MaskEditChange({mask, "", {}, ""}); }
};

TEST_F(VerbEditingTest, WithoutFilterTheVerbListIsEditedOnce) {
    InsertVerb(view, lex, InsertionIndex(lex.verbliste, "boire"), "boire", {});
    EXPECT_EQ(Verbs(lex.verbliste), (V{"aimer", "arriver", "boire", "chanter", "danser", "parler"}));
    InsertVerb(view, lex, InsertionIndex(lex.verbliste, "zoner"), "zoner", {});
    EXPECT_EQ(lex.verbliste.verb(6), "zoner");
    EXPECT_EQ(DeleteVerb(view, lex, 2), 2);
    EXPECT_EQ(Verbs(lex.verbliste), (V{"aimer", "arriver", "chanter", "danser", "parler", "zoner"}));
}

TEST_F(VerbEditingTest, WhileFilteredChangesReachTheVerbList) {
    Filter("a*");
    ASSERT_EQ(Verbs(view.visibleList()), (V{"aimer", "arriver"}));

    // Added: at the end of the shown list, at its sorted place in the full one.
    InsertVerb(view, lex, 2, "baisser", {kAttrAvoir, "senken"});
    EXPECT_EQ(Verbs(view.visibleList()), (V{"aimer", "arriver", "baisser"}));
    EXPECT_EQ(Verbs(lex.verbliste), (V{"aimer", "arriver", "baisser", "chanter", "danser", "parler"}));

    // Attributes and translation, on the namesake in the full list.
    StoreWort(view, lex, 1, {kAttrEtre | kAttrIntransitive, std::nullopt});
    EXPECT_EQ(lex.verbliste.wort(1), (Wort{kAttrEtre | kAttrIntransitive, std::nullopt}));
    EXPECT_EQ(view.visibleList().wort(1), lex.verbliste.wort(1));

    // Renamed: moved to its sorted place in both lists, so that the binary
    // searches still find every verb.
    EXPECT_EQ(RenameVerb(view, lex, 0, "zapper"), 2);
    EXPECT_EQ(Verbs(view.visibleList()), (V{"arriver", "baisser", "zapper"}));
    EXPECT_EQ(Verbs(lex.verbliste), (V{"arriver", "baisser", "chanter", "danser", "parler", "zapper"}));
    EXPECT_EQ(lex.verbliste.wort(5).translation, "lieben");
    EXPECT_EQ(RenameVerb(view, lex, 2, "abaisser"), 0);
    EXPECT_EQ(Verbs(lex.verbliste), (V{"abaisser", "arriver", "baisser", "chanter", "danser", "parler"}));
    for (const char* verb : {"abaisser", "arriver", "parler"})
        EXPECT_EQ(lex.verbliste.verb(FindNearest(lex.verbliste, verb)), verb);

    // Deleted from both.
    EXPECT_EQ(DeleteVerb(view, lex, 0), 0);
    EXPECT_EQ(Verbs(lex.verbliste), (V{"arriver", "baisser", "chanter", "danser", "parler"}));
    EXPECT_EQ(DeleteVerb(view, lex, 1), 0);  // past the end: the one before
    EXPECT_EQ(DeleteVerb(view, lex, 0), -1);
    EXPECT_EQ(Verbs(lex.verbliste), (V{"chanter", "danser", "parler"}));

    // Clearing the filter shows the edited verb list.
    Filter("");
    EXPECT_EQ(Verbs(view.visibleList()), (V{"chanter", "danser", "parler"}));
}

// The shown list shares its entries with the full one: an edit through the
// editors reaches both, any other change of either list only that list.
TEST_F(VerbEditingTest, SharedEntriesStaySeparateLists) {
    Filter("*er");
    EXPECT_EQ(RenameVerb(view, lex, 0, "zapper"), 4);
    StoreWort(view, lex, 4, {kAttrEtre, "zappen"});
    EXPECT_EQ(lex.verbliste.item(4), view.visibleList().item(4));
    EXPECT_EQ(lex.verbliste.wort(4).translation, "zappen");
    EXPECT_EQ(DeleteVerb(view, lex, 1), 1);  // chanter
    EXPECT_EQ(Verbs(view.visibleList()), Verbs(lex.verbliste));

    lex.verbliste.wort(0).translation = "x";
    lex.verbliste.setVerb(1, "dandiner");
    view.visibleList().wort(2).attributes = 0;
    EXPECT_EQ(view.visibleList().wort(0).translation, "ankommen");
    EXPECT_EQ(view.visibleList().verb(1), "danser");
    EXPECT_EQ(lex.verbliste.wort(2).attributes, kAttrAvoir);
}

TEST_F(VerbEditingTest, AHiddenVerbIsNotAddedTwice) {
    Filter("a*");
    EXPECT_TRUE(VerbListed(view, lex, "parler"));
    EXPECT_FALSE(VerbListed(view, lex, "parle"));
    InsertVerb(view, lex, 0, "parler", {});
    EXPECT_EQ(lex.verbliste.count(), 5);
}

TEST_F(VerbEditingTest, ReverseLookupCandidateOutsideTheVerbList) {
    // A candidate the full list lacks is changed where it is shown only.
    view.filteredList() = Wortarray();
    view.filteredList()->append("chanteler", {0x009F, std::nullopt});
    StoreWort(view, lex, 0, MakeWort(kAttrAvoir, "x"));
    RenameVerb(view, lex, 0, "chantonner");
    EXPECT_EQ(lex.verbliste.count(), 5);
    EXPECT_EQ(DeleteVerb(view, lex, 0), -1);
    EXPECT_EQ(lex.verbliste.count(), 5);
}

TEST(VerbTexts, InsertionIndex) {
    Wortarray list;
    EXPECT_EQ(InsertionIndex(list, "aimer"), 0);
    list.append("b\xE2iller", {});  // bâiller
    list.append("danser", {});
    EXPECT_EQ(InsertionIndex(list, "aimer"), 0);
    EXPECT_EQ(InsertionIndex(list, "baisser"), 1);
    EXPECT_EQ(InsertionIndex(list, "danser"), 1);
    EXPECT_EQ(InsertionIndex(list, "zoner"), 2);
}

TEST(VerbTexts, StorableVerbAndWort) {
    for (const char* ok : {"aimer", "s'en aller", "Abaisser"}) EXPECT_TRUE(StorableVerb(ok)) << ok;
    // A pasted line break would come back from the saved file as two verbs.
    for (const char* bad : {"", " aimer", "aimer=lieben", "boire\nmanger", "boire\r"})
        EXPECT_FALSE(StorableVerb(bad)) << bad;
    EXPECT_EQ(MakeWort(0x8001, ""), (Wort{0x8001, std::nullopt}));
    EXPECT_EQ(MakeWort(0, "a\r\nb\nc"), (Wort{0, "a  b c"}));
}

TEST(VerbTexts, VerbStaysSavable) {
    // Letters, a space, the verb, "=" and the translation: at most 1,022 bytes.
    const std::string verb(kMaxVerbLineBytes - 3, 'v');
    EXPECT_TRUE(VerbStaysSavable(verb, kAttrAvoir, ""));
    EXPECT_TRUE(VerbStaysSavable(verb, kAttrAvoir | kAttrEtre, ""));
    EXPECT_FALSE(VerbStaysSavable(verb, kAttrAvoir | kAttrEtre | kAttrTransitive, ""));
    EXPECT_TRUE(VerbStaysSavable("v", kAttrAvoir, std::string(kMaxVerbLineBytes - 4, 't')));
    EXPECT_FALSE(VerbStaysSavable("v", kAttrAvoir, std::string(kMaxVerbLineBytes - 3, 't')));
    // Line breaks in the field become spaces and count as such.
    EXPECT_TRUE(VerbStaysSavable("v", 0, "gern\nhaben"));
}

TEST(VerbTexts, UnsavedChanges) {
    const Wortarray::Item entry{"aimer", {kAttrAvoir, std::nullopt}};
    EXPECT_FALSE(HasUnsavedChanges(entry, "aimer", kAttrAvoir, ""));
    EXPECT_TRUE(HasUnsavedChanges(entry, "aimerr", kAttrAvoir, ""));
    EXPECT_TRUE(HasUnsavedChanges(entry, "aimer", kAttrAvoir | kAttrEtre, ""));
    EXPECT_TRUE(HasUnsavedChanges(entry, "aimer", kAttrAvoir, "lieben"));
    const Wortarray::Item stored{"aimer", {kAttrAvoir, "gern haben"}};
    EXPECT_FALSE(HasUnsavedChanges(stored, "aimer", kAttrAvoir, "gern\nhaben"));
    EXPECT_TRUE(HasUnsavedChanges(stored, "aimer", kAttrAvoir, ""));
    const Wortarray::Item presentEmpty{"aimer", {kAttrAvoir, ""}};
    EXPECT_FALSE(HasUnsavedChanges(presentEmpty, "aimer", kAttrAvoir, ""));
    const Wortarray::Item candidate{"aimer", {0x009F, std::nullopt}};
    EXPECT_TRUE(HasUnsavedChanges(candidate, "aimer", 0x009F & kEditableAttributes, ""));
}

}  // namespace
}  // namespace flexin
