/*
 * Checks that adding, changing, renaming and deleting verbs keeps a filtered view and the full
 * verb list in step. A test first sets a filter with MaskEditChange, then edits by an index into
 * the shown list; the edit has to find the matching place in lex.verbliste, which is usually a
 * different index. Rename and delete return the shown index to select next, and later steps build
 * on the lists that earlier ones left. Both lists stay sorted, because verbs are found by binary
 * search. The tests at the end take no view and check the helpers for sort position, permitted
 * text, line length and unsaved changes.
 */
#include "lookup/verb_editing.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "lexicon/attributes.h"
#include "lexicon/saver.h"
#include "lookup/mask.h"
#include "support/french_rules.h"
#include "support/verb_list_fixture.h"

namespace flexin {
namespace {

using V = std::vector<std::string>;
using test::Verbs;

class VerbEditingTest : public test::VerbListFixture {
protected:
    // The entries must be in sorted order, and tests rely on their indexes: aimer 0, arriver 1,
    // chanter 2, danser 3, parler 4. danser has no translation, so that an absent one is covered
    // too.
    VerbEditingTest()
        : VerbListFixture({{"aimer", {kAttrAvoir, "lieben"}},
                           {"arriver", {kAttrEtre, "ankommen"}},
                           {"chanter", {kAttrAvoir, "singen"}},
                           {"danser", {kAttrAvoir, std::nullopt}},
                           {"parler", {kAttrAvoir, "sprechen"}}}) {}
    // Shows the verbs that match `mask`.
    void Filter(const char* mask) { view.MaskEditChange({mask, "", {}, ""}); }
};

// With no filter, the shown list is the verb list itself. An edit that was applied to both would
// then take effect twice.
TEST_F(VerbEditingTest, WithoutFilterTheVerbListIsEditedOnce) {
    InsertVerb(view, lex, InsertionIndex(lex.verbliste, "boire"), "boire", {});
    EXPECT_EQ(Verbs(lex.verbliste), (V{"aimer", "arriver", "boire", "chanter", "danser", "parler"}));
    // Sorts after all six verbs, so the insertion index equals the count.
    InsertVerb(view, lex, InsertionIndex(lex.verbliste, "zoner"), "zoner", {});
    EXPECT_EQ(lex.verbliste.verb(6), "zoner");
    // chanter moves up into the place of the deleted boire, so the selection stays at 2.
    EXPECT_EQ(DeleteVerb(view, lex, 2), 2);
    EXPECT_EQ(Verbs(lex.verbliste), (V{"aimer", "arriver", "chanter", "danser", "parler", "zoner"}));
}

TEST_F(VerbEditingTest, WhileFilteredChangesReachTheVerbList) {
    Filter("a*");
    ASSERT_EQ(Verbs(view.visibleList()), (V{"aimer", "arriver"}));

    // Added: at the end of the shown list, at its sorted place in the full one.
    InsertVerb(view, lex, 2, "baisser", {kAttrAvoir, "senken"});
    // baisser does not match "a*" and is shown all the same: an insert does not run the filter
    // again.
    EXPECT_EQ(Verbs(view.visibleList()), (V{"aimer", "arriver", "baisser"}));
    EXPECT_EQ(Verbs(lex.verbliste), (V{"aimer", "arriver", "baisser", "chanter", "danser", "parler"}));

    // Attributes and translation, on the namesake in the full list.
    StoreWort(view, lex, 1, {kAttrEtre | kAttrIntransitive, std::nullopt});
    EXPECT_EQ(lex.verbliste.wort(1), (Wort{kAttrEtre | kAttrIntransitive, std::nullopt}));
    // The shown entry and its namesake must agree in attributes as well as translation.
    EXPECT_EQ(view.visibleList().wort(1), lex.verbliste.wort(1));

    // Renamed: moved to its sorted place in both lists, so that the binary
    // searches still find every verb.
    EXPECT_EQ(RenameVerb(view, lex, 0, "zapper"), 2);
    EXPECT_EQ(Verbs(view.visibleList()), (V{"arriver", "baisser", "zapper"}));
    EXPECT_EQ(Verbs(lex.verbliste), (V{"arriver", "baisser", "chanter", "danser", "parler", "zapper"}));
    // The translation of aimer travelled with the entry to its new name and place.
    EXPECT_EQ(lex.verbliste.wort(5).translation, "lieben");
    // The move also works towards the front: zapper goes from shown index 2 to 0.
    EXPECT_EQ(RenameVerb(view, lex, 2, "abaisser"), 0);
    EXPECT_EQ(Verbs(lex.verbliste), (V{"abaisser", "arriver", "baisser", "chanter", "danser", "parler"}));
    // Looks up verbs at the front and at the end. A binary search over a list out of order could
    // miss them.
    for (const char* verb : {"abaisser", "arriver", "parler"})
        EXPECT_EQ(lex.verbliste.verb(FindNearest(lex.verbliste, verb)), verb);

    // Deleted from both.
    EXPECT_EQ(DeleteVerb(view, lex, 0), 0);
    EXPECT_EQ(Verbs(lex.verbliste), (V{"arriver", "baisser", "chanter", "danser", "parler"}));
    EXPECT_EQ(DeleteVerb(view, lex, 1), 0);  // past the end: the one before
    // That was the last shown entry: -1 means there is nothing left to select, although the full
    // list still has three verbs.
    EXPECT_EQ(DeleteVerb(view, lex, 0), -1);
    EXPECT_EQ(Verbs(lex.verbliste), (V{"chanter", "danser", "parler"}));

    // Clearing the filter shows the edited verb list.
    Filter("");
    EXPECT_EQ(Verbs(view.visibleList()), (V{"chanter", "danser", "parler"}));
}

// An edit through the editors reaches both lists alike.
TEST_F(VerbEditingTest, EditsKeepBothListsAlike) {
    // This mask matches all five verbs, so the view is filtered and yet has the same indexes as
    // the full list. The two can then be compared entry by entry.
    Filter("*er");
    // aimer leaves the front, the other four move up, and the renamed verb lands at index 4 in
    // both lists.
    EXPECT_EQ(RenameVerb(view, lex, 0, "zapper"), 4);
    StoreWort(view, lex, 4, {kAttrEtre, "zappen"});
    EXPECT_EQ(lex.verbliste.item(4), view.visibleList().item(4));
    EXPECT_EQ(lex.verbliste.wort(4).translation, "zappen");
    EXPECT_EQ(DeleteVerb(view, lex, 1), 1);  // chanter
    EXPECT_EQ(Verbs(view.visibleList()), Verbs(lex.verbliste));
}

// The filtered list reads the verb list's entries by index: every edit that
// moves entries of the verb list must leave each shown entry reading the
// same verb, also after further edits.
TEST_F(VerbEditingTest, ShownEntriesFollowEditsOfTheVerbList) {
    using Shown = std::vector<std::pair<std::string, std::optional<std::string>>>;
    const FilterInputs byMask{"*an*", "", {}, ""};      // chanter, danser
    const FilterInputs byWord{"", "chantons", {}, ""};  // chanter as a reverse-lookup candidate
    // The edits are stored as functions because they may run only after the loop has reset the
    // list and set the filter of their case.
    const struct {
        const char* what;
        FilterInputs filter;
        std::function<void()> edits;
        Shown shown;
        V full;
    } cases[] = {
        {"insert before the shown ones",
         byMask,
         [&] {
             // Shown index 0, but full index 2: chanter moves from 2 to 3 and danser from 3 to 4
             // in the full list, and the view has to follow both.
             InsertVerb(view, lex, 0, "baisser", {kAttrAvoir, "senken"});
         },
         {{"baisser", "senken"}, {"chanter", "singen"}, {"danser", std::nullopt}},
         {"aimer", "arriver", "baisser", "chanter", "danser", "parler"}},
        {"insert between the shown ones",
         byMask,
         [&] {
             // Lands at full index 3, so only danser behind it moves; chanter stays at 2.
             InsertVerb(view, lex, 1, "cuire", {0, "kochen"});
         },
         {{"chanter", "singen"}, {"cuire", "kochen"}, {"danser", std::nullopt}},
         {"aimer", "arriver", "chanter", "cuire", "danser", "parler"}},
        {"delete before a shown one",
         byMask,
         [&] { DeleteVerb(view, lex, 0); },
         {{"danser", std::nullopt}},
         {"aimer", "arriver", "danser", "parler"}},
        {"rename past a shown one",
         byMask,
         [&] { RenameVerb(view, lex, 0, "zapper"); },
         {{"danser", std::nullopt}, {"zapper", "singen"}},
         {"aimer", "arriver", "danser", "parler", "zapper"}},
        {"rename to the front",
         byMask,
         [&] { RenameVerb(view, lex, 1, "abandonner"); },
         {{"abandonner", std::nullopt}, {"chanter", "singen"}},
         {"abandonner", "aimer", "arriver", "chanter", "parler"}},
        {"store, then rename",
         byMask,
         [&] {
             // The new translation must survive the rename that follows. bouger then sorts before
             // chanter, so the two swap places in both lists.
             StoreWort(view, lex, 1, {kAttrAvoir, "tanzen"});
             RenameVerb(view, lex, 1, "bouger");
         },
         {{"bouger", "tanzen"}, {"chanter", "singen"}},
         {"aimer", "arriver", "bouger", "chanter", "parler"}},
        {"insert, then delete before it",
         byMask,
         [&] {
             // zoner starts at full index 5. Deleting chanter moves it to 4 and makes it shown
             // index 1, which is where the store below must find it.
             InsertVerb(view, lex, 2, "zoner", {0, "zonen"});
             DeleteVerb(view, lex, 0);
             StoreWort(view, lex, 1, {kAttrAvoir, "zonieren"});
         },
         {{"danser", std::nullopt}, {"zoner", "zonieren"}},
         {"aimer", "arriver", "danser", "parler", "zoner"}},
        {"insert beside a candidate, then delete the candidate",
         byWord,
         [&] {
             // cuire is new to both lists. Once the candidate chanter is deleted, cuire is shown
             // index 0, and the rename takes it to the end of the full list.
             InsertVerb(view, lex, 1, "cuire", {0, "kochen"});
             DeleteVerb(view, lex, 0);
             RenameVerb(view, lex, 0, "zoner");
         },
         {{"zoner", "kochen"}},
         {"aimer", "arriver", "danser", "parler", "zoner"}},
    };
    // A copy of the fixture's list, from which each case starts afresh.
    const Wortarray initial = lex.verbliste;
    for (const auto& c : cases) {
        lex.verbliste = initial;
        // The list was replaced without the view's knowledge, so anything indexed from the old one
        // is dropped before the filter is applied.
        view.InvalidateIndex();
        view.MaskEditChange(c.filter);
        c.edits();
        Shown shown;
        for (int i = 0; i < view.visibleList().count(); ++i)
            shown.emplace_back(view.visibleList().verb(i), view.visibleList().wort(i).translation);
        EXPECT_EQ(shown, c.shown) << c.what;
        EXPECT_EQ(Verbs(lex.verbliste), c.full) << c.what;
        for (int i = 0; i < view.visibleList().count(); ++i) {
            // Finding the entry by name is clear here because no case holds a verb twice.
            const int full = IndexOfVerb(lex.verbliste, view.visibleList().verb(i));
            // Fatal, because a negative index means the verb is absent and must not be used below.
            ASSERT_GE(full, 0) << c.what << " " << view.visibleList().verb(i);
            EXPECT_EQ(lex.verbliste.item(full), view.visibleList().item(i)) << c.what;
        }
    }
}

// A file may hold a verb twice. Each shown entry still acts as a copy of
// its own: an edit reaches the shown entry and the namesake the search
// finds, and neither of the other two.
TEST(VerbEditingOfTwins, TheOtherTwinStaysAsItWas) {
    Lexicon lex;
    lex.regelliste = test::FrenchRules();
    // The twins differ only in translation, which is how the checks below tell them apart.
    lex.verbliste.append("aimer", {kAttrAvoir, "lieben"});
    lex.verbliste.append("aimer", {kAttrAvoir, "gern haben"});
    lex.verbliste.append("arriver", {kAttrEtre, "ankommen"});
    VerbListView view(lex);
    view.MaskEditChange({"a*", "", {}, ""});
    // Which twin the search finds is left open, and the expectations are worked out from its
    // answer. The twins are at 0 and 1, so 1 - namesake is the other one.
    const int namesake = IndexOfVerb(lex.verbliste, "aimer");
    const int other = 1 - namesake;

    // Edits the twin that the search does not find. If namesake is 0, shown entry 1 and full entry
    // 0 become "mögen", while shown entry 0 keeps "lieben" and full entry 1 keeps "gern haben".
    StoreWort(view, lex, other, {kAttrAvoir, "m\xF6gen"});
    EXPECT_EQ(view.visibleList().wort(other).translation, "m\xF6gen");
    EXPECT_EQ(view.visibleList().wort(namesake).translation, namesake == 0 ? "lieben" : "gern haben");
    EXPECT_EQ(lex.verbliste.wort(namesake).translation, "m\xF6gen");
    EXPECT_EQ(lex.verbliste.wort(other).translation, other == 0 ? "lieben" : "gern haben");

    // Deleting one twin leaves the other shown as it was.
    EXPECT_EQ(DeleteVerb(view, lex, other), other == 0 ? 0 : 1);
    EXPECT_EQ(Verbs(view.visibleList()), (V{"aimer", "arriver"}));
    EXPECT_EQ(view.visibleList().wort(0).translation, namesake == 0 ? "lieben" : "gern haben");
    EXPECT_EQ(Verbs(lex.verbliste), (V{"aimer", "arriver"}));
    // The full list lost the namesake, the one that had received "mögen", so the remaining twin
    // still has its first translation.
    EXPECT_EQ(lex.verbliste.wort(0).translation, other == 0 ? "lieben" : "gern haben");
}

TEST_F(VerbEditingTest, AHiddenVerbIsNotAddedTwice) {
    Filter("a*");
    // Listed looks past the filter: parler is hidden by "a*" but found. It compares whole verbs,
    // so "parle" is not.
    EXPECT_TRUE(view.Listed("parler"));
    EXPECT_FALSE(view.Listed("parle"));
    InsertVerb(view, lex, 0, "parler", {});
    // The count is unchanged, so inserting a verb that the full list already holds adds no second
    // entry there.
    EXPECT_EQ(lex.verbliste.count(), 5);
}

TEST_F(VerbEditingTest, ReverseLookupCandidateOutsideTheVerbList) {
    // A candidate the full list lacks is changed where it is shown only.
    view.MaskEditChange({"", "finis", {}, ""});
    // The rules derive finir from "finis", although the verb list has no such entry.
    ASSERT_EQ(Verbs(view.visibleList()), V{"finir"});
    StoreWort(view, lex, 0, MakeWort(kAttrAvoir, "x"));
    RenameVerb(view, lex, 0, "finaliser");
    EXPECT_EQ(view.visibleList().item(0), (Wortarray::Item{"finaliser", MakeWort(kAttrAvoir, "x")}));
    // Neither the store nor the rename added the candidate to the full list.
    EXPECT_EQ(lex.verbliste.count(), 5);
    EXPECT_EQ(DeleteVerb(view, lex, 0), -1);
    EXPECT_EQ(lex.verbliste.count(), 5);
}

TEST(VerbTexts, InsertionIndex) {
    Wortarray list;
    // An empty list gives 0, a valid place to insert.
    EXPECT_EQ(InsertionIndex(list, "aimer"), 0);
    list.append("b\xE2iller", {});  // bâiller
    list.append("danser", {});
    EXPECT_EQ(InsertionIndex(list, "aimer"), 0);
    // The accent is ignored in sorting: bâiller compares like "bailler" and so comes before
    // baisser. By byte value, â would sort after a and the result would be 0.
    EXPECT_EQ(InsertionIndex(list, "baisser"), 1);
    // A verb already present gives its own index, not the one after it.
    EXPECT_EQ(InsertionIndex(list, "danser"), 1);
    EXPECT_EQ(InsertionIndex(list, "zoner"), 2);
}

TEST(VerbTexts, StorableVerbAndWort) {
    // Inner spaces, apostrophes and capitals are allowed. A leading space or an "=" is not, as the
    // saved line uses both as separators.
    for (const char* ok : {"aimer", "s'en aller", "Abaisser"}) EXPECT_TRUE(StorableVerb(ok)) << ok;
    // A pasted line break would come back from the saved file as two verbs.
    for (const char* bad : {"", " aimer", "aimer=lieben", "boire\nmanger", "boire\r"})
        EXPECT_FALSE(StorableVerb(bad)) << bad;
    // An empty field is stored as no translation, not as an empty string.
    EXPECT_EQ(MakeWort(0x8001, ""), (Wort{0x8001, std::nullopt}));
    // Each line break character becomes one space, so "\r\n" leaves two.
    EXPECT_EQ(MakeWort(0, "a\r\nb\nc"), (Wort{0, "a  b c"}));
}

TEST(VerbTexts, VerbStaysSavable) {
    // Letters, a space, the verb, "=" and the translation: at most 1,022 bytes.
    const std::string verb(kMaxVerbLineBytes - 3, 'v');
    // One letter, a space and the verb take 1 + 1 + (max - 3) = max - 1 bytes; without a
    // translation no "=" is counted. A second letter fills the line exactly, and a third is one
    // byte too many.
    EXPECT_TRUE(VerbStaysSavable(verb, kAttrAvoir, ""));
    EXPECT_TRUE(VerbStaysSavable(verb, kAttrAvoir | kAttrEtre, ""));
    EXPECT_FALSE(VerbStaysSavable(verb, kAttrAvoir | kAttrEtre | kAttrTransitive, ""));
    // Letter, space, verb and "=" take 4 bytes, so max - 4 is the longest translation that fits.
    EXPECT_TRUE(VerbStaysSavable("v", kAttrAvoir, std::string(kMaxVerbLineBytes - 4, 't')));
    EXPECT_FALSE(VerbStaysSavable("v", kAttrAvoir, std::string(kMaxVerbLineBytes - 3, 't')));
    // Line breaks in the field become spaces and count as such.
    EXPECT_TRUE(VerbStaysSavable("v", 0, "gern\nhaben"));
}

TEST(VerbTexts, UnsavedChanges) {
    const Wortarray::Item entry{"aimer", {kAttrAvoir, std::nullopt}};
    // An absent translation and an empty field count as equal.
    EXPECT_FALSE(HasUnsavedChanges(entry, "aimer", kAttrAvoir, ""));
    EXPECT_TRUE(HasUnsavedChanges(entry, "aimerr", kAttrAvoir, ""));
    EXPECT_TRUE(HasUnsavedChanges(entry, "aimer", kAttrAvoir | kAttrEtre, ""));
    EXPECT_TRUE(HasUnsavedChanges(entry, "aimer", kAttrAvoir, "lieben"));
    const Wortarray::Item stored{"aimer", {kAttrAvoir, "gern haben"}};
    // The field is normalised as for storing before it is compared, so a line break equals the
    // stored space.
    EXPECT_FALSE(HasUnsavedChanges(stored, "aimer", kAttrAvoir, "gern\nhaben"));
    EXPECT_TRUE(HasUnsavedChanges(stored, "aimer", kAttrAvoir, ""));
    const Wortarray::Item presentEmpty{"aimer", {kAttrAvoir, ""}};
    EXPECT_FALSE(HasUnsavedChanges(presentEmpty, "aimer", kAttrAvoir, ""));
    // The candidate has attribute bits outside kEditableAttributes. Masking removes them, and the
    // whole value is compared, so this counts as a change even with the same verb and no
    // translation.
    const Wortarray::Item candidate{"aimer", {0x009F, std::nullopt}};
    EXPECT_TRUE(HasUnsavedChanges(candidate, "aimer", 0x009F & kEditableAttributes, ""));
}

}  // namespace
}  // namespace flexin
