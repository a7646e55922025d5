#include "session/session.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "lexicon/attributes.h"
#include "lexicon/saver.h"
#include "lexicon/vgl.h"
#include "lookup/verb_editing.h"
#include "support/french_rules.h"
#include "support/load_feedback.h"
#include "support/temp_dir.h"
#include "support/verb_list_fixture.h"

namespace flexin {
namespace {

using V = std::vector<std::string>;
using test::Verbs;

// How a reverse lookup (or the list it filtered) has `verb`: as a list
// entry, as a candidate the list does not hold, or not at all.
std::string Found(WortarrayView found, std::string_view verb) {
    const int i = IndexOfVerb(found, verb);
    if (i < 0) return "absent";
    return found.wort(i).attributes & notInListBit ? "unlisted" : "listed";
}

std::string Found(const std::optional<Wortarray>& found, std::string_view verb) {
    return found ? Found(WortarrayView(*found), verb) : "absent";
}

// A session loaded from a saved file, with every cache built before the
// test edits: a missing invalidation then shows as a stale answer.
class SessionTest : public ::testing::Test {
protected:
    SessionTest() {
        Lexicon lexicon;
        lexicon.regelliste = test::FrenchRules();
        lexicon.verbliste.append("aimer", {kAttrAvoir | kAttrTransitive, "lieben"});
        lexicon.verbliste.append("finir", {kAttrAvoir | kAttrTransitive, "beenden"});
        lexicon.verbliste.append("suivre", {kAttrAvoir | kAttrTransitive, "folgen"});
        EXPECT_TRUE(SaveLexicon(lexicon, dir / "").ok());
        const LoadResult loaded = session.Load(dir / "", feedback, strings);
        EXPECT_EQ(loaded.status, 0);
        EXPECT_TRUE(loaded.warnings.empty());
        Prime();
    }

    void Prime() {
        session.Reverse("aime");
        ShowTyped("Aimer");  // found folded
        ShowTyped("aimer");
        session.Filter({"*er", "", {}, ""});
        session.Filter({"", "", {}, ""});
    }

    void ShowTyped(std::string_view typed) {
        const TypedVerb verb = session.Resolve(typed);
        session.Show(verb, verb.entry);
    }

    // The simple form of `slot` the engine built for the verb shown.
    std::string Form(std::size_t slot) const { return session.engine().verbTable().slots[slot].value_or(""); }

    std::size_t RuleOf(std::string_view verb) const {
        return FirstMatchingEntry(session.lexicon().regelliste, verb).value();
    }

    test::TempDir dir;
    test::QuietFeedback feedback;
    StringTable strings;
    Session session{strings};
};

TEST_F(SessionTest, VerbEditsAreSeenByFilterLookupAndConjugation) {
    // parler: not in the list yet, but the rules make it.
    EXPECT_EQ(Found(session.Reverse("parle"), "parler"), "unlisted");

    session.InsertVerb(InsertionIndex(session.visibleList(), "parler"), "parler", {kAttrAvoir, "sprechen"});
    EXPECT_EQ(Found(session.Reverse("parle"), "parler"), "listed");
    session.Filter({"p*", "", {}, ""});
    EXPECT_EQ(Verbs(session.visibleList()), V{"parler"});
    ShowTyped("parler");
    EXPECT_EQ(session.engine().translation(), "sprechen");

    // Renamed while the filter is shown: the old name is no entry any more.
    EXPECT_EQ(session.RenameVerb(0, "porter"), 0);
    EXPECT_EQ(Found(session.Reverse("parle"), "parler"), "unlisted");
    EXPECT_EQ(Found(session.Reverse("porte"), "porter"), "listed");
    EXPECT_TRUE(session.Listed("porter"));
    EXPECT_FALSE(session.Listed("parler"));
    session.Filter({"", "porte", {}, ""});
    EXPECT_EQ(Found(session.visibleList(), "porter"), "listed");
    EXPECT_EQ(session.visibleList().wort(IndexOfVerb(session.visibleList(), "porter")).translation, "sprechen");

    session.Filter({"", "", {}, ""});
    session.StoreWort(IndexOfVerb(session.visibleList(), "porter"), {kAttrAvoir, "tragen"});
    ShowTyped("porter");
    EXPECT_EQ(session.engine().translation(), "tragen");

    // The entry after it is selected then.
    EXPECT_EQ(session.DeleteVerb(IndexOfVerb(session.visibleList(), "porter")), 2);
    EXPECT_EQ(Found(session.Reverse("porte"), "porter"), "unlisted");
    EXPECT_EQ(Verbs(session.visibleList()), (V{"aimer", "finir", "suivre"}));
    EXPECT_EQ(session.Resolve("porter").entry, -1);
}

// A text typed otherwise than its entry (the folded index) and an exact one
// (Listed) find what the list holds after each edit, in the full list and
// in a filtered one.
TEST_F(SessionTest, TypedVerbsFollowVerbEdits) {
    const auto entryOf = [this](std::string_view typed) {
        const TypedVerb verb = session.Resolve(typed);
        return verb.entry >= 0 ? session.visibleList().verb(verb.entry) : "-";
    };
    EXPECT_EQ(entryOf("FINIR"), "finir");
    const std::string pecheAcute =
                          "p\xE9"
                          "cher",
                      pecheCircumflex =
                          "p\xEA"
                          "cher";
    session.InsertVerb(InsertionIndex(session.visibleList(), pecheAcute), pecheAcute,
                       {kAttrAvoir,
                        "s\xFC"
                        "ndigen"});
    EXPECT_EQ(entryOf("FINIR"), "finir");
    EXPECT_EQ(entryOf("pecher"), pecheAcute);
    EXPECT_TRUE(session.Listed(pecheAcute));
    // A second verb of that folding: «pecher» names neither.
    session.InsertVerb(InsertionIndex(session.visibleList(), pecheCircumflex), pecheCircumflex,
                       {kAttrAvoir, "fischen"});
    EXPECT_EQ(entryOf("pecher"), "-");
    EXPECT_EQ(entryOf("PECHER"), "-");
    // Shown alone by a mask, the one shown is meant.
    session.Filter({"p\xEA*", "", {}, ""});
    EXPECT_EQ(entryOf("pecher"), pecheCircumflex);
    session.Filter({"", "", {}, ""});

    session.RenameVerb(IndexOfVerb(session.visibleList(), pecheAcute), "suer");
    EXPECT_EQ(entryOf("pecher"), pecheCircumflex);
    EXPECT_EQ(entryOf("SUER"), "suer");
    EXPECT_FALSE(session.Listed(pecheAcute));
    EXPECT_TRUE(session.Listed("suer"));
    session.DeleteVerb(IndexOfVerb(session.visibleList(), pecheCircumflex));
    EXPECT_EQ(entryOf("pecher"), "-");
    EXPECT_EQ(session.Resolve("pecher").verb, "pecher");
    EXPECT_FALSE(session.Listed(pecheCircumflex));
    EXPECT_EQ(entryOf("Suivre"), "suivre");
}

// What the drill's progress follows: each rename and deletion by the names
// the user saw, told once the list holds the change; the other edits tell
// nothing.
TEST_F(SessionTest, VerbEditObserverIsToldRenamesAndDeletions) {
    struct Recorder : VerbEditObserver {
        const Session* session = nullptr;
        V told;
        void VerbRenamed(std::string_view from, std::string_view to) override {
            told.push_back(std::string(from) + ">" + std::string(to) + (session->Listed(to) ? "" : " early"));
        }
        void VerbDeleted(std::string_view verb) override {
            told.push_back("-" + std::string(verb) + (session->Listed(verb) ? " early" : ""));
        }
    } recorder;
    recorder.session = &session;
    session.SetVerbEditObserver(&recorder);

    session.InsertVerb(InsertionIndex(session.visibleList(), "parler"), "parler", {kAttrAvoir, "sprechen"});
    // Under a filter, the shown entry's index is not the full list's.
    session.Filter({"s*", "", {}, ""});
    session.StoreWort(0, {kAttrAvoir, "folgen"});
    session.RenameVerb(0, "sauver");
    session.Filter({"", "", {}, ""});
    session.DeleteVerb(IndexOfVerb(session.visibleList(), "finir"));
    EXPECT_EQ(recorder.told, (V{"suivre>sauver", "-finir"}));

    session.SetVerbEditObserver(nullptr);
    session.DeleteVerb(0);
    EXPECT_EQ(recorder.told, (V{"suivre>sauver", "-finir"}));
}

// The passé simple's first plural: no other slot of the rule ends so.
constexpr std::size_t kFirstPluralPast = 18;

TEST_F(SessionTest, RuleEditsAreSeenByConjugationAndLookup) {
    // A changed form: the verb shown before conjugates anew, and the lookup
    // traces the new form, not the old one.
    Daten er = *session.lexicon().regelliste[RuleOf("aimer")].rule;
    er.slots[kFirstPluralPast] = "imes";
    session.StoreRule(RuleOf("aimer"), er, "*=er");
    ShowTyped("aimer");
    EXPECT_EQ(Form(kFirstPluralPast), "aimimes");
    EXPECT_EQ(Found(session.Reverse("aimimes"), "aimer"), "listed");
    EXPECT_EQ(Found(session.Reverse("aim\xE2mes"), "aimer"), "absent");

    // A rule of the whole word sorts before the suffix rule: it takes over.
    Daten aimer = er;
    aimer.slots[kFirstPluralPast] = "ames";
    const std::size_t added = session.AddRule("aim=er", aimer);
    EXPECT_EQ(session.lexicon().regelliste[added].pattern, "aim=er");
    ShowTyped("aimer");
    EXPECT_EQ(Form(kFirstPluralPast), "aimames");
    EXPECT_EQ(session.engine().statusPanel(9), "aim=er");
    session.Filter({"", "aimames", {}, ""});
    EXPECT_EQ(Found(session.visibleList(), "aimer"), "listed");
    session.Filter({"", "", {}, ""});

    // Deleted again, the suffix rule conjugates it once more.
    session.DeleteRule(added);
    ShowTyped("aimer");
    EXPECT_EQ(Form(kFirstPluralPast), "aimimes");
    EXPECT_EQ(Found(session.Reverse("aimames"), "aimer"), "absent");
}

// «Konjugiert wie»: the verbs alike follow every edit of verbs and rules.
TEST_F(SessionTest, ModelFollowsVerbAndRuleEdits) {
    EXPECT_EQ(session.Model("aimer")->verbs, V{"aimer"});
    session.InsertVerb(InsertionIndex(session.visibleList(), "parler"), "parler", {kAttrAvoir, "sprechen"});
    EXPECT_EQ(session.Model("aimer")->verbs, (V{"aimer", "parler"}));
    // A rule of its own, with other affixes and another table: parler leaves the model.
    Daten parler = *session.lexicon().regelliste[RuleOf("aimer")].rule;
    parler.tableNumber = static_cast<std::int16_t>(parler.tableNumber + 1);
    parler.slots[kFirstPluralPast] = "ames";
    const std::size_t added = session.AddRule("parl=er", parler);
    EXPECT_EQ(session.Model("aimer")->verbs, V{"aimer"});
    EXPECT_EQ(session.Model("parler")->verbs, V{"parler"});
    session.DeleteRule(added);
    session.DeleteVerb(IndexOfVerb(session.visibleList(), "parler"));
    EXPECT_EQ(session.Model("aimer")->verbs, V{"aimer"});
}

TEST_F(SessionTest, AlikeFilterShowsTheModelsVerbsAndFollowsEdits) {
    session.InsertVerb(InsertionIndex(session.visibleList(), "parler"), "parler", {kAttrAvoir, "sprechen"});
    const auto alike = [this](std::string_view mask, std::string_view of) {
        EXPECT_TRUE(session.Filter({mask, "", {}, of, of}).changed);
        return Verbs(session.visibleList());
    };
    EXPECT_EQ(alike("", "aimer"), session.Model("aimer")->verbs);
    EXPECT_EQ(alike("", "aimer"), (V{"aimer", "parler"}));
    EXPECT_EQ(alike("", "finir"), V{"finir"});
    // With the other filters, not instead of them.
    EXPECT_EQ(alike("p*", "aimer"), V{"parler"});
    // A verb no rule conjugates is like none.
    EXPECT_EQ(alike("", "xyz"), V{});
    // The next rebuild sees a verb added, and a rule that takes one away.
    session.InsertVerb(InsertionIndex(session.visibleList(), "chanter"), "chanter", {kAttrAvoir, "singen"});
    EXPECT_EQ(alike("", "aimer"), (V{"aimer", "chanter", "parler"}));
    Daten parler = *session.lexicon().regelliste[RuleOf("aimer")].rule;
    parler.tableNumber = static_cast<std::int16_t>(parler.tableNumber + 1);
    parler.slots[kFirstPluralPast] = "ames";
    session.AddRule("parl=er", parler);
    EXPECT_EQ(alike("", "aimer"), (V{"aimer", "chanter"}));
    EXPECT_EQ(alike("", "parler"), V{"parler"});
    // Without it, the full list again.
    session.Filter({"", "", {}, "parler"});
    EXPECT_TRUE(session.view().showsFullList());
}

TEST_F(SessionTest, RuleDeletedLeavesVerbsWithoutRule) {
    session.DeleteRule(RuleOf("finir"));
    ShowTyped("finir");
    EXPECT_EQ(session.engine().statusPanel(9), "");
    EXPECT_EQ(Form(3), "");
    EXPECT_EQ(Found(session.Reverse("finis"), "finir"), "absent");
}

TEST_F(SessionTest, SavedEditsLoadBack) {
    session.InsertVerb(InsertionIndex(session.visibleList(), "parler"), "parler", {kAttrAvoir, "sprechen"});
    Daten er = *session.lexicon().regelliste[RuleOf("aimer")].rule;
    er.slots[kFirstPluralPast] = "imes";
    session.StoreRule(RuleOf("aimer"), er, "*=er");
    test::TempDir out;
    ASSERT_TRUE(session.Save(out / "", {}).ok());

    Session reloaded{strings};
    ASSERT_EQ(reloaded.Load(out / "", feedback, strings).status, 0);
    EXPECT_EQ(Verbs(reloaded.visibleList()), (V{"aimer", "finir", "parler", "suivre"}));
    EXPECT_EQ(Found(reloaded.Reverse("parlimes"), "parler"), "listed");
}

TEST_F(SessionTest, LoadReplacesWhatWasShownAndIndexed) {
    session.Filter({"s*", "", {}, ""});
    ASSERT_EQ(Verbs(session.visibleList()), V{"suivre"});

    Lexicon other;
    other.regelliste = test::FrenchRules();
    other.verbliste.append("parler", {kAttrAvoir, "sprechen"});
    test::TempDir otherDir;
    ASSERT_TRUE(SaveLexicon(other, otherDir / "").ok());
    ASSERT_EQ(session.Load(otherDir / "", feedback, strings).status, 0);

    EXPECT_TRUE(session.view().showsFullList());
    EXPECT_EQ(Verbs(session.visibleList()), V{"parler"});
    EXPECT_EQ(Found(session.Reverse("aime"), "aimer"), "unlisted");
    EXPECT_EQ(Found(session.Reverse("parle"), "parler"), "listed");
}

TEST_F(SessionTest, LoadWarningsAreReportedAndPassedOn) {
    test::TempDir empty;
    test::RecordingFeedback recording;
    const LoadResult missing = session.Load(empty / "", recording, strings);
    EXPECT_NE(missing.status, 0);
    EXPECT_EQ(missing.warnings, recording.warnings);
    EXPECT_EQ(missing.warnings.size(), 1u);
    EXPECT_TRUE(session.visibleList().empty());
}

TEST_F(SessionTest, ExplainNamesTheWindowsOfTheForm) {
    const std::optional<Wortarray> found = session.Reverse("finissons");
    ASSERT_EQ(Found(found, "finir"), "listed");
    const std::vector<FormLine> lines = session.Explain(found->item(IndexOfVerb(*found, "finir")), "finissons");
    ASSERT_FALSE(lines.empty());
    for (const FormLine& line : lines) EXPECT_EQ(PersonOf(line.window, line.line), Person::FirstPlural);
    EXPECT_EQ(session.engine().translation(), "beenden");
}

// A typed entry the filter hides keeps its own attributes and translation,
// whatever entry the filter leaves selected.
// The entry shown takes its new translation and attributes at once, in the
// mode it was shown in; an edit of another entry leaves the verb shown alone.
TEST_F(SessionTest, EditOfTheShownEntryIsShownAtOnce) {
    ShowTyped("aimer");
    session.SetMode(Mode::Passive);
    const int aimer = IndexOfVerb(session.visibleList(), "aimer");
    session.StoreWort(aimer, {kAttrAvoir | kAttrTransitive | kAttrPassive, "lieben, mögen"});
    EXPECT_EQ(session.engine().translation(), "lieben, mögen");
    EXPECT_EQ(session.engine().currentMode(), Mode::Passive);

    session.StoreWort(IndexOfVerb(session.visibleList(), "finir"), {kAttrAvoir, "aufhören"});
    EXPECT_EQ(session.engine().translation(), "lieben, mögen");

    // After a filter the index names another entry: nothing is shown anew.
    session.Filter({"f*", "", {}, "finir"});
    session.StoreWort(0, {kAttrAvoir, "enden"});
    EXPECT_EQ(session.engine().translation(), "lieben, mögen");
}

TEST_F(SessionTest, HiddenEntryKeepsItsAttributes) {
    session.StoreWort(IndexOfVerb(session.visibleList(), "finir"), {kAttrEtre | kAttrIntransitive, "enden"});
    const RebuildResult shown = session.Filter({"*er", "", {}, "finir"});
    ASSERT_EQ(Verbs(session.visibleList()), V{"aimer"});
    for (const char* typed : {"finir", "Finir", " finir "}) {
        const TypedVerb verb = session.Resolve(typed);
        EXPECT_EQ(verb.verb, "finir") << typed;
        EXPECT_EQ(verb.entry, -1) << typed;
        session.Show(verb, shown.selected);
        EXPECT_EQ(session.engine().currentMode(), Mode::Etre) << typed;
        EXPECT_FALSE(session.engine().commandEnabled(Mode::Avoir)) << typed;
        EXPECT_EQ(session.engine().translation(), "enden") << typed;
    }
    // A verb no entry names takes no attributes from the one selected.
    session.Show(session.Resolve("parler"), shown.selected);
    EXPECT_EQ(session.engine().translation(), "");
    EXPECT_EQ(session.engine().currentMode(), Mode::Avoir);
}

}  // namespace
}  // namespace flexin
