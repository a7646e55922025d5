// Worksheets of typed verbs and windows: the lists read as a teacher types
// them, each verb resolved as the verb field does.
#include "session/sheet_verbs.h"

#include <gtest/gtest.h>

#include "../engine/engine_fixture.h"

namespace flexin::test {
namespace {

using V = std::vector<std::string>;

TEST(SheetLists, VerbsAndWindowsAsTyped) {
    EXPECT_EQ(SplitSheetList("parler, finir,aller"), (V{"parler", "finir", "aller"}));
    // Blanks, tabs and line breaks around a name are trimmed and the empty piece between two
    // commas is dropped, while the blank inside "se laver" stays.
    EXPECT_EQ(SplitSheetList(" se laver ,,\r\n\tfinir\n"), (V{"se laver", "finir"}));
    EXPECT_EQ(SplitSheetList(""), V{});

    // Full names match whatever their case, but accents count: "Present" without its accent is
    // unknown. One unknown name leaves no tags at all, not even that of the valid FIpre before it,
    // and is handed back as typed.
    const struct {
        const char* typed;
        std::vector<int> tags;
        const char* unknown;
    } cases[] = {
        {"INDICATIF Pr\xC3\xA9sent,indicatif pass\xC3\xA9 compos\xC3\xA9, FSimp", {0, 5, 10}, ""},
        {"SUBJONCTIF PR\xC3\x89SENT", {9}, ""},
        {"FIpre,INDICATIF Present", {}, "INDICATIF Present"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const SheetWindows windows = ParseSheetWindows(U(c.typed));
        EXPECT_EQ(windows.tags, c.tags);
        EXPECT_EQ(windows.unknown, c.unknown);
    }
}

TEST(SheetOfTypedVerbs, ResolvedAsTheVerbFieldDoes) {
    const Lexicon lexicon = LoadFixtureLexicon();
    const SheetOfVerbs made = MakeSheet(lexicon, StringTable{},
                                        {{"Parler", "se laver", "laver", "xyz", "aller"}, {Tag("FIpre")}, true, true});
    // A verb that cannot be conjugated is reported here and gets no sheet, so five typed verbs
    // make four.
    EXPECT_EQ(made.unconjugated, V{"xyz"});
    ASSERT_EQ(made.sheet.verbs.size(), 4u);
    EXPECT_TRUE(made.sheet.blanks && made.sheet.answers);
    // In typed order with xyz skipped, so aller, typed fifth, is at index 3. The pronoun alone
    // sets "se laver" apart from "laver".
    const struct {
        const char* verb;
        Mode mode;
        const char* first;
    } expected[] = {
        {"parler", Mode::Avoir, "parle"},
        {"se laver", Mode::Reflexive, "me lave"},
        {"laver", Mode::Avoir, "lave"},
        {"aller", Mode::Etre, "vais"},
    };
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const VerbSheet& verb = made.sheet.verbs[i];
        EXPECT_EQ(verb.heading.verb, expected[i].verb);
        EXPECT_EQ(verb.heading.mode, expected[i].mode);
        // One window was asked for, so one mood holds it; the assertions stop the test before an
        // empty list is indexed.
        ASSERT_EQ(verb.moods.size(), 1u);
        ASSERT_EQ(verb.moods[0].windows.size(), 1u);
        EXPECT_EQ(verb.moods[0].windows[0].lines[0].form, expected[i].first);
    }
}

}  // namespace
}  // namespace flexin::test
