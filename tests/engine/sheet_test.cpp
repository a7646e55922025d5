// Worksheets: the windows in the grammars' order, the heading, the blanks,
// the writers, and where the printer's blocks go on the pages.
#include <gtest/gtest.h>

#include "engine/sheet.h"
#include "engine_fixture.h"

namespace flexin::test {
namespace {

// Flattens the sheet to "mood window" in its own order, so that one comparison covers both the
// selection and the sequence. The mood stays in Windows-1252.
std::vector<std::string> Names(const VerbSheet& sheet) {
    std::vector<std::string> out;
    for (const SheetGroup& group : sheet.moods)
        for (const SheetWindow& window : group.windows)
            out.push_back(std::string(group.mood) + " " + kTenseWindows[static_cast<std::size_t>(window.tag)].name);
    return out;
}

// The pointer leads into the sheet passed in and is good only as long as that sheet lives. Null
// means that the window was left out.
const SheetWindow* Window(const VerbSheet& sheet, std::string_view name) {
    for (const SheetGroup& group : sheet.moods)
        for (const SheetWindow& window : group.windows)
            if (name == kTenseWindows[static_cast<std::size_t>(window.tag)].name) return &window;
    return nullptr;
}

class SheetTest : public EngineTest {
protected:
    // The German labels expected below, such as "Hilfsverb", come from a string table without
    // overrides and the language "de".
    SheetLabels labels_{StringTable{}, "de"};
};

TEST_F(SheetTest, WindowsInTheGrammarsOrder) {
    using V = std::vector<std::string>;
    // \xC9 is É in Windows-1252, since Names does not convert. An empty choice, as in the first
    // case, stands for the full set of windows.
    const V all = {"INDICATIF FIpre",     "INDICATIF FIimp",     "INDICATIF FIpas",     "INDICATIF FIfut",
                   "INDICATIF FIpasc",    "INDICATIF FIplus",    "INDICATIF FIpasa",    "INDICATIF FIfuta",
                   "INDICATIF FIfutc",    "SUBJONCTIF FSpre",    "SUBJONCTIF FSimp",    "SUBJONCTIF FSpas",
                   "SUBJONCTIF FSplus",   "CONDITIONNEL FCpre",  "CONDITIONNEL FCpas1", "CONDITIONNEL FCpas2",
                   "IMP\xC9RATIF FIMpre", "IMP\xC9RATIF FIMpas", "INFINITIF FINpre",    "INFINITIF FINpas",
                   "PARTICIPE FPpre",     "PARTICIPE FPpas"};
    const struct {
        const char* verb;
        std::vector<int> chosen;
        V shown;
    } cases[] = {
        {"parler", {}, all},
        // Chosen in any order, shown in the sheet's.
        {"parler",
         {Tag("FIpasc"), Tag("FINpre"), Tag("FIpre")},
         {"INDICATIF FIpre", "INDICATIF FIpasc", "INFINITIF FINpre"}},
        // No imperative for an impersonal verb: the mood goes.
        {"pleuvoir", {Tag("FIMpre"), Tag("FIMpas"), Tag("FSimp")}, {"SUBJONCTIF FSimp"}},
        // No rule: nothing but the heading.
        {"xyz", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.verb);
        // xyz is not in the list, so it has to be shown as typed; looking up its entry would fail
        // the test.
        Show(c.verb, std::string_view(c.verb) != "xyz");
        const VerbSheet sheet = LayOutVerb(engine_, c.chosen);
        EXPECT_EQ(Names(sheet), c.shown);
    }
    // Every window once.
    std::vector<int> tags;
    for (const SheetMood& mood : kSheetMoods) tags.insert(tags.end(), mood.windows.begin(), mood.windows.end());
    std::ranges::sort(tags);
    // After sorting, position i must hold tag i. A missing tag moves the later ones down a place,
    // and at() throws if the list is too short.
    for (int tag = 0; tag < kTenseWindowCount; ++tag) EXPECT_EQ(tags.at(static_cast<std::size_t>(tag)), tag);
}

// Pronoun and form together make up the whole line, so the pronoun keeps its space or apostrophe:
// "que j'" and "aime", "qu'il " and "aime". Imperatives, participles and infinitives have no
// subject, and their whole line is the form.
TEST_F(SheetTest, BlanksKeepTheSubjectPronoun) {
    // Literals with é followed by e are split in two, because e is a hex digit and would be read
    // as part of the escape.
    const struct {
        const char* verb;
        Mode mode;
        const char* window;
        std::size_t line;
        const char* pronoun;
        const char* form;
    } cases[] = {
        {"aimer", Mode::Avoir, "FIpre", 0, "j'", "aime"},
        {"aimer", Mode::Avoir, "FIpre", 3, "nous ", "aimons"},
        {"aimer", Mode::Avoir, "FSpre", 0, "que j'", "aime"},
        {"aimer", Mode::Avoir, "FSpre", 2, "qu'il ", "aime"},
        {"aimer", Mode::Avoir, "FIfutc", 5, "ils ", "vont aimer"},
        {"aimer", Mode::Avoir, "FIMpre", 0, "", "aime"},
        {"aimer", Mode::Avoir, "FPpas", 1, "",
         "aim\xC3\xA9"
         "e"},
        {"aimer", Mode::Avoir, "FINpas", 0, "", "avoir aim\xC3\xA9"},
        // The reflexive pronoun belongs to the answer: its elision does.
        {"laver", Mode::Reflexive, "FIpre", 0, "je ", "me lave"},
        {"laver", Mode::Reflexive, "FSpas", 4, "que vous ", "vous soyez lav\xC3\xA9s"},
        {"aimer", Mode::Passive, "FIpasc", 0, "j'", "ai \xC3\xA9t\xC3\xA9 aim\xC3\xA9"},
        // Hidden lines are left out: the impersonal verb's one person.
        {"pleuvoir", Mode::Avoir, "FIpre", 0, "il ", "pleut"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.verb) + " " + c.window + " " + std::to_string(c.line));
        Show(c.verb);
        // Set in each row, because showing a verb keeps the mode of the row before where it can:
        // aimer after laver must not depend on what was left.
        engine_.SetMode(c.mode);
        const VerbSheet sheet = LayOutVerb(engine_);
        const SheetWindow* window = Window(sheet, c.window);
        // Fatal, as is the next check: the lines after them use the pointer and the index.
        ASSERT_TRUE(window);
        ASSERT_LT(c.line, window->lines.size());
        EXPECT_EQ(Utf8(window->lines[c.line].pronoun), c.pronoun);
        EXPECT_EQ(Utf8(window->lines[c.line].form), c.form);
    }
    Show("pleuvoir");
    // The temporary sheet lives to the end of the full expression, which is long enough for the
    // pointer into it. A pointer stored in a variable here would dangle.
    EXPECT_EQ(Window(LayOutVerb(engine_), "FIpre")->lines.size(), 1u);
}

// Table numbers come from the rule headers: 6a gives "Tabelle 6", 3e gives "Tabelle 3", and
// aller's plain e leaves that part out. In the reflexive rows the auxiliary is être even for
// laver, whose entry names avoir.
TEST_F(SheetTest, Heading) {
    const struct {
        const char* verb;
        std::optional<Mode> mode;
        const char* shown;
        const char* about;
        // Empty when the list entry has no "=" part, as for asseoir.
        std::optional<std::string> translation;
        const char* aboutWithModel;
    } cases[] = {
        {"parler",
         {},
         "parler",
         "Hilfsverb: avoir \xC2\xB7 Konjugation mit avoir \xC2\xB7 Tabelle 6",
         "sprechen",
         "Hilfsverb: avoir \xC2\xB7 Konjugation mit avoir \xC2\xB7 konjugiert wie aimer \xC2\xB7 Tabelle 6"},
        {"aller",
         {},
         "aller",
         "Hilfsverb: \xC3\xAAtre \xC2\xB7 Konjugation mit \xC3\xAAtre",
         "gehen",
         "Hilfsverb: \xC3\xAAtre \xC2\xB7 Konjugation mit \xC3\xAAtre"},
        {"laver", Mode::Reflexive, "se laver",
         "Hilfsverb: \xC3\xAAtre \xC2\xB7 Reflexive Konjugation \xC2\xB7 Tabelle 6", "waschen",
         "Hilfsverb: \xC3\xAAtre \xC2\xB7 Reflexive Konjugation \xC2\xB7 konjugiert wie aimer \xC2\xB7 Tabelle 6"},
        {"asseoir",
         {},
         "s'asseoir",
         "Hilfsverb: \xC3\xAAtre \xC2\xB7 Reflexive Konjugation \xC2\xB7 Tabelle 3",
         std::nullopt,
         "Hilfsverb: \xC3\xAAtre \xC2\xB7 Reflexive Konjugation \xC2\xB7 Tabelle 3"},
    };
    // Built once for the whole lexicon and passed by pointer. Without it the heading has no model
    // part, and with it aller and asseoir, whose rules fit no other listed verb, still have none.
    const ConjugationModels models(lexicon_);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.verb);
        Show(c.verb);
        // Rows without a mode take what showing the verb settles on, and that depends on the row
        // before: parler placed after laver would stay reflexive and get another heading.
        if (c.mode) engine_.SetMode(*c.mode);
        const SheetHeading heading = LayOutVerb(engine_).heading;
        EXPECT_EQ(Utf8(heading.verb), c.shown);
        EXPECT_EQ(Utf8(AboutLine(heading, labels_)), c.about);
        EXPECT_EQ(heading.translation, c.translation);
        // With the lexicon's models the heading names the model too.
        const SheetHeading named = LayOutVerb(engine_, {}, &models).heading;
        EXPECT_EQ(Utf8(AboutLine(named, labels_)), c.aboutWithModel);
    }
}

TEST_F(SheetTest, TextWithBlanksAndAnswers) {
    Worksheet sheet;
    Show("pleuvoir");
    // The sheet must hold its own copy of the lines: by the time the text is written the engine
    // has moved on to aller, and pleuvoir is still expected in full.
    sheet.verbs.push_back(LayOutVerb(engine_, std::vector{Tag("FIpre"), Tag("FINpre")}));
    Show("aller");
    sheet.verbs.push_back(LayOutVerb(engine_, std::vector{Tag("FIpre")}));
    // The headings are the same in the exercise and in the answers, so both expectations are put
    // together from these two pieces. The one for aller also includes its window title.
    const std::string pleuvoir = "pleuvoir \xE2\x80\x93 regnen\nHilfsverb: avoir \xC2\xB7 Konjugation mit avoir\n\n";
    const std::string aller =
        "aller \xE2\x80\x93 gehen\nHilfsverb: \xC3\xAAtre \xC2\xB7 Konjugation mit \xC3\xAAtre\n\n"
        "INDICATIF Pr\xC3\xA9sent\n";
    EXPECT_EQ(Utf8(SheetAsText(sheet, labels_)),
              pleuvoir + "INDICATIF Pr\xC3\xA9sent\nil pleut\n\nINFINITIF Pr\xC3\xA9sent\npleuvoir\n\n" + aller +
                  "je vais\ntu vas\nil va\nnous allons\nvous allez\nils vont\n");
    sheet.answers = true;  // no answers without blanks
    EXPECT_EQ(Utf8(SheetAsText(sheet, labels_)).find("L\xC3\xB6sungen"), std::string::npos);

    // With both flags on, the text has the exercise first, then the solutions under their own
    // title.
    sheet.blanks = true;
    const std::string text = Utf8(SheetAsText(sheet, labels_));
    const std::size_t answers = text.find("\n\nL\xC3\xB6sungen\n\n");
    ASSERT_NE(answers, std::string::npos) << text;
    // The exercise ends here without its last line feed, because the separator searched for begins
    // with that one.
    EXPECT_EQ(text.substr(0, answers),
              pleuvoir + "INDICATIF Pr\xC3\xA9sent\nil ________\n\nINFINITIF Pr\xC3\xA9sent\n________\n\n" + aller +
                  "je ________\ntu ________\nil ________\nnous ________\nvous ________\nils ________");
    // 13 is the separator's length in bytes: two line feeds, nine for "Lösungen", whose ö takes
    // two in UTF-8, and two more line feeds.
    EXPECT_EQ(text.substr(answers + 13), pleuvoir +
                                             "INDICATIF Pr\xC3\xA9sent\nil pleut\n\nINFINITIF Pr\xC3\xA9sent\n"
                                             "pleuvoir\n\n" +
                                             aller + "je vais\ntu vas\nil va\nnous allons\nvous allez\nils vont\n");
}

TEST_F(SheetTest, HtmlMarksItsLanguagesAndEscapes) {
    Worksheet sheet{{}, true, true};
    Show("parler");
    sheet.verbs.push_back(LayOutVerb(engine_, std::vector{Tag("FSimp")}));
    // The heading is changed after the layout to bring in characters that HTML reserves. They have
    // to come out escaped in both the title and the h1, so escaping is the writer's job, not the
    // layout's.
    sheet.verbs.back().heading.verb = U("<parler> & co");
    const std::string html = SheetAsHtml(sheet, labels_);  // UTF-8 already
    // The fragments are searched for one by one, so markup between them may change. The blank
    // replaces the form alone and leaves "que je " in front of it, while the answers show the line
    // whole.
    for (const char* part : {
             "<html lang=\"de\"><head><meta charset=\"utf-8\">",
             "<title>&lt;parler&gt; &amp; co</title>",
             "sans-serif",
             "page-break-inside:avoid",
             "<h1><span lang=\"fr\">&lt;parler&gt; &amp; co</span> \xE2\x80\x93 <span lang=\"de\">sprechen</span></h1>",
             "<h2 lang=\"fr\">SUBJONCTIF</h2>\n<div class=\"mood\" lang=\"fr\">\n<div "
             "class=\"window\"><h3>Imparfait</h3>"
             "<p>que je <span class=\"blank\"></span></p>",
             "<h1 class=\"answers\">L\xC3\xB6sungen</h1>",
             "<p>qu'il parl\xC3\xA2t</p>",
         })
        EXPECT_NE(html.find(part), std::string::npos) << part << "\n" << html;
    // The blanks before the answers, not after.
    EXPECT_LT(html.find("class=\"blank\""), html.find("class=\"answers\""));
    // The search starts at the answers heading, whose presence the loop above has checked.
    EXPECT_EQ(html.find("class=\"blank\"", html.find("class=\"answers\"")), std::string::npos);
}

// The letters a form departs from its regular pattern by reach the sheet,
// bold in the HTML as in the windows; a regular form has none.
TEST_F(SheetTest, MarkedLettersReachTheSheet) {
    Show("aller");
    Worksheet sheet{{LayOutVerb(engine_, std::vector{Tag("FIpre")})}, false, false};
    const SheetWindow* present = Window(sheet.verbs[0], "FIpre");
    ASSERT_NE(present, nullptr);
    ASSERT_EQ(present->lines.size(), 6u);
    EXPECT_EQ(present->lines[0].form, "vais");
    // Ranges count from the start of the form, not of the line: the mark on "vais" starts at 0,
    // although "je " stands before it in the window.
    EXPECT_EQ(present->lines[0].marks, (std::vector<ByteRange>{{0, 4}}));
    EXPECT_TRUE(present->lines[3].marks.empty()) << present->lines[3].form;
    const std::string html = SheetAsHtml(sheet, labels_);
    EXPECT_NE(html.find("<p>je <b class=\"mark\">vais</b></p>"), std::string::npos) << html;
    EXPECT_NE(html.find("<p>nous allons</p>"), std::string::npos) << html;
}

TEST(SheetFlow, WindowsAreNeverSplitAndVerbsKeptTogether) {
    using Places = std::vector<std::tuple<int, int, double>>;  // page, column, top
    // Collects the places of one verb's blocks and checks columnTop on the way. The test for the
    // first block must stay at the front of the condition, since the others read the element
    // before p.
    const auto places = [](const SheetFlow& flow, std::size_t verb) {
        Places out;
        for (const FlowPlace& p : flow.blocks[verb]) {
            out.emplace_back(p.page, p.column, p.top);
            // The printer repeats the mood where a column begins.
            const bool first = &p == &flow.blocks[verb].front();
            EXPECT_EQ(p.columnTop, first || p.column != (&p)[-1].column || p.page != (&p)[-1].page);
        }
        return out;
    };
    // Three columns of even length: 10+10 | 10+10 | 10, after a heading of 5.
    {
        // A verb is its heading's height, its blocks' heights and whether it must begin a page;
        // FlowSheet then takes the page height, the number of columns and the gap.
        const SheetFlowVerb verbs[] = {{5, {10, 10, 10, 10, 10}, false}};
        const SheetFlow flow = FlowSheet(verbs, 100, 3, 1);
        // With a gap of 1 the second block starts at 5 + 10 + 1 = 16. All five would fit in one
        // column, ending at 59 of 100, but they are spread over the three to keep the verb low.
        EXPECT_EQ(places(flow, 0), (Places{{0, 0, 5}, {0, 0, 16}, {0, 1, 5}, {0, 1, 16}, {0, 2, 5}}));
        EXPECT_EQ(flow.pages, 1);
    }
    // The second verb does not fit below the first: a page of its own; the
    // answer sheet begins a page even where it would fit.
    {
        // The first verb ends at 5 + 40 = 45. With the gap of 2 the second would start at 47 and
        // need 55, reaching 102 on a page of 100, so it moves to the next.
        const SheetFlowVerb verbs[] = {{5, {40, 40, 40}, false}, {5, {50}, false}, {5, {10}, true}, {5, {10}, false}};
        const SheetFlow flow = FlowSheet(verbs, 100, 3, 2);
        EXPECT_EQ(flow.headings[1].page, 1);
        EXPECT_EQ(flow.headings[1].top, 0);
        EXPECT_EQ(places(flow, 1), (Places{{1, 0, 5}}));
        // The third verb would fit below the second, from 57 to 72; its flag alone sends it to a
        // new page.
        EXPECT_EQ(flow.headings[2].page, 2);
        EXPECT_EQ(flow.headings[3].page, 2);
        // The same gap separates verbs: heading 5, block 10 and gap 2 put the next heading at 17.
        EXPECT_EQ(flow.headings[3].top, 5 + 10 + 2);
        EXPECT_EQ(flow.pages, 3);
    }
    // Longer than a page: its columns go to the page's end, then on.
    {
        const SheetFlowVerb verbs[] = {{10, {30, 30, 30, 30, 30, 30, 30}, false}};
        const SheetFlow flow = FlowSheet(verbs, 75, 2, 0);
        // Below the heading of 10 a column of 75 holds two blocks of 30, ending at 70; a third
        // would reach 100. Four blocks go on the first page, and the other three start at 0 on the
        // next, where the heading is not repeated.
        EXPECT_EQ(places(flow, 0),
                  (Places{{0, 0, 10}, {0, 0, 40}, {0, 1, 10}, {0, 1, 40}, {1, 0, 0}, {1, 0, 30}, {1, 1, 0}}));
        // Pages are numbered from 0 in the places, so the count is one more than the last page
        // used.
        EXPECT_EQ(flow.pages, 2);
    }
}

}  // namespace
}  // namespace flexin::test
