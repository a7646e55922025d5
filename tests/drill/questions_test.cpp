// The drill's questions and their grading on the shipped verb list, which
// the engine conjugates as the program shows it.
#include "drill/questions.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "drill/drill_conjugation.h"
#include "lexicon/cp1252.h"
#include "lexicon/loader.h"
#include "support/shipped_data.h"

namespace flexin {
namespace {

// The conversion result is dereferenced unchecked, so pass only text that cp1252 can hold.
// Literals here are UTF-8, while verbs and answers reach the engine as cp1252.
std::string Cp(const char* utf8) { return *Utf8ToCp1252(utf8); }

FormLine Line(const char* window, int line) { return {WindowTag(window), line}; }

// An item as a test names it; no mode: the verb's first.
struct Asked {
    const char* verb;
    std::optional<Mode> mode;
    const char* window;
    int line;
};

// GoogleTest builds a new fixture object for each test, so each one loads its own lexicon and may
// change it without affecting the others.
class DrillQuestions : public ::testing::Test {
protected:
    // EXPECT rather than ASSERT: a fatal assertion returns from its function, which a constructor
    // does not allow.
    DrillQuestions() { EXPECT_EQ(test::LoadShipped(lexicon_), 0); }

    // Show picks the mode when none is asked for, and the item takes conjugation.mode() rather
    // than asked.mode. The item thus names a definite mode, as GradeDrillAnswer and MakeQuestion
    // get no optional one.
    DrillItem Item(const Asked& asked) const {
        DrillConjugation conjugation(lexicon_);
        EXPECT_TRUE(conjugation.Show(Cp(asked.verb), asked.mode)) << asked.verb;
        return {Cp(asked.verb), conjugation.mode(), WindowTag(asked.window), asked.line};
    }

    Lexicon lexicon_;
};

// Lines are 0-based: 0 je … 5 ils; the imperative's 0 tu, 1 nous, 2 vous.
TEST_F(DrillQuestions, GradesAnswersAsTheEngineConjugates) {
    using enum Verdict;
    const struct {
        Asked asked;
        const char* typed;
        bool strict;
        Verdict verdict;
        bool counts;
        const char* expected;
        std::vector<FormLine> foundAs;
    } cases[] = {
        {{"appeler", {}, "FIpre", 3}, "nous appelons", false, Right, true, "appelons", {}},
        {{"appeler", {}, "FIpre", 3}, "appelons", false, Right, true, "appelons", {}},
        {{"appeler", {}, "FIpre", 5}, "ils appellent", false, Right, true, "appellent", {}},
        {{"appeler", {}, "FIpre", 3}, "appellons", false, Wrong, false, "appelons", {}},
        {{"être", {}, "FIpre", 4}, "etes", false, Accent, true, "êtes", {}},
        {{"être", {}, "FIpre", 4}, "etes", true, Accent, false, "êtes", {}},
        {{"venir", {}, "FIpas", 2}, "venait", false, Wrong, false, "vint", {Line("FIimp", 2)}},
        {{"venir", {}, "FIpas", 2}, "il vient", false, Wrong, false, "vint", {Line("FIpre", 2)}},
        // Without a pronoun a form may be several persons': all are named.
        {{"venir", {}, "FIpas", 0}, "venais", false, Wrong, false, "vins", {Line("FIimp", 0), Line("FIimp", 1)}},
        {{"venir", {}, "FIpasc", 3}, "nous sommes venus", false, Right, true, "sommes venus", {}},
        {{"venir", {}, "FIpasc", 0}, "ai venu", false, Wrong, false, "suis venu", {}},
        {{"parler", {}, "FIpasc", 0}, "j'ai parlé", false, Right, true, "ai parlé", {}},
        {{"parler", {}, "FIpasc", 0}, "ai parle", false, Accent, true, "ai parlé", {}},
        {{"parler", {}, "FIMpre", 1}, "parlons", false, Right, true, "parlons", {}},
        {{"payer", {}, "FIpre", 0}, "je paye", false, Right, true, "paye", {}},
        {{"payer", {}, "FIpre", 0}, "paie", false, Right, true, "paie", {}},
        {{"falloir", {}, "FIpre", 2}, "il faut", false, Right, true, "faut", {}},
        {{"laver", Mode::Reflexive, "FIpre", 0}, "je me lave", false, Right, true, "me lave", {}},
        {{"laver", Mode::Reflexive, "FIpre", 0}, "lave", false, Wrong, false, "me lave", {}},
        {{"aimer", Mode::Passive, "FIpre", 3}, "sommes aimés", false, Right, true, "sommes aimés", {}},
    };
    for (const auto& c : cases) {
        const auto grade = GradeDrillAnswer(lexicon_, Item(c.asked), Cp(c.typed), c.strict);
        // Fatal, because the lines below dereference the grade.
        ASSERT_TRUE(grade) << c.asked.verb << " / " << c.typed;
        EXPECT_EQ(grade->verdict, c.verdict) << c.asked.verb << " / " << c.typed;
        EXPECT_EQ(grade->countsAsRight, c.counts) << c.asked.verb << " / " << c.typed;
        EXPECT_EQ(grade->expected, Cp(c.expected)) << c.asked.verb << " / " << c.typed;
        EXPECT_EQ(grade->foundAs, c.foundAs) << c.asked.verb << " / " << c.typed;
    }
}

// Checks that a scope expands only into person lines that the verb's conjugation fills, in the
// order the scope gives them.
TEST_F(DrillQuestions, AskOnlyFormsTheVerbHas) {
    // Expands a scope of one verb and keeps just window and line, in the order ScopeItems returns
    // them. No mode is set, so the verb's default applies.
    const auto lines = [this](const char* verb, std::vector<int> windows) {
        DrillScope scope;
        scope.verbs = {Cp(verb)};
        scope.windows = std::move(windows);
        std::vector<FormLine> out;
        for (const DrillItem& item : ScopeItems(lexicon_, scope)) out.push_back({item.window, item.line});
        return out;
    };
    // Impersonal: «il» alone.
    EXPECT_EQ(lines("falloir", DefaultDrillWindows()),
              (std::vector<FormLine>{Line("FIpre", 2), Line("FIpasc", 2), Line("FIimp", 2), Line("FIfut", 2)}));
    // frire has no plural présent, no imparfait; its futur is whole.
    EXPECT_EQ(lines("frire", {WindowTag("FIpre"), WindowTag("FIimp")}),
              (std::vector<FormLine>{Line("FIpre", 0), Line("FIpre", 1), Line("FIpre", 2)}));
    // The gaps belong to a tense, not to the verb: the same verb fills all six lines here.
    EXPECT_EQ(lines("frire", {WindowTag("FIfut")}).size(), 6u);
    // A verb of no rule, and a mode the verb does not take, ask nothing.
    EXPECT_TRUE(lines("zzq", DefaultDrillWindows()).empty());
    // An unsuitable mode gives an empty list; it does not fall back to a mode that the verb has.
    EXPECT_TRUE(ScopeItems(lexicon_, {.verbs = {Cp("venir")}, .mode = Mode::Avoir}).empty());

    const std::vector<DrillItem> items = ScopeItems(lexicon_, {.verbs = {Cp("appeler"), Cp("falloir")},
                                                               .windows = {WindowTag("FIpre"), WindowTag("FIMpre")},
                                                               .persons = {Person::FirstPlural}});
    // Fatal, because the next lines index the vector.
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0], (DrillItem{Cp("appeler"), Mode::Avoir, WindowTag("FIpre"), 3}));
    EXPECT_EQ(items[1], (DrillItem{Cp("appeler"), Mode::Avoir, WindowTag("FIMpre"), 1}));
}

// Builds the prompt for a produced form and compares its whole text, separators and German gloss
// included.
TEST_F(DrillQuestions, PromptsNameWhatIsAsked) {
    const struct {
        Asked asked;
        const char* text;
    } cases[] = {
        {{"appeler", {}, "FIpre", 3}, "nous · appeler (rufen) · INDICATIF Présent"},
        {{"falloir", {}, "FIimp", 2}, "il · falloir (nötig sein) · INDICATIF Imparfait"},
        // Both auxiliaries: the compound tenses say which.
        {{"passer", Mode::Etre, "FIpasc", 0}, "je · passer (vorbeigehen) · INDICATIF Passé composé · mit être"},
        {{"passer", Mode::Avoir, "FIpasc", 0}, "je · passer (vorbeigehen) · INDICATIF Passé composé · mit avoir"},
        {{"passer", Mode::Etre, "FIpre", 0}, "je · passer (vorbeigehen) · INDICATIF Présent"},
        {{"venir", {}, "FIpasc", 0}, "je · venir (kommen) · INDICATIF Passé composé"},
        {{"laver", Mode::Reflexive, "FIpre", 1}, "tu · se laver (sich waschen) · INDICATIF Présent"},
        {{"aimer", Mode::Passive, "FIfut", 5}, "ils · être aimé (lieben) · INDICATIF Futur simple"},
        {{"parler", {}, "FIMpre", 2}, "vous · parler (sprechen) · IMPÉRATIF Présent"},
        {{"venir", {}, "FPpas", 1}, "weiblich · venir (kommen) · PARTICIPE Passé"},
        {{"passer", Mode::Etre, "FPpas", 2}, "passer (vorbeigehen) · PARTICIPE Passé · mit être"},
    };
    for (const auto& c : cases) {
        const auto question = MakeQuestion(lexicon_, Item(c.asked), QuestionKind::Produce);
        ASSERT_TRUE(question) << c.asked.verb;
        // The prompt is held in cp1252, so it is converted back before it meets the UTF-8 literal.
        EXPECT_EQ(Cp1252ToUtf8(question->prompt.Text()), c.text);
    }
}

// Here the form is shown and its place is asked, so any line of the verb that spells the same form
// is a right reading.
TEST_F(DrillQuestions, RecognitionTakesAnyReading) {
    const auto vint = MakeQuestion(lexicon_, Item({"venir", {}, "FIpas", 2}), QuestionKind::Recognise);
    ASSERT_TRUE(vint);
    EXPECT_EQ(Cp1252ToUtf8(vint->prompt.Text()), "vint · venir (kommen)");
    EXPECT_EQ(GradeReading(*vint, Line("FIpas", 2)), Verdict::Right);
    EXPECT_EQ(GradeReading(*vint, Line("FIimp", 2)), Verdict::Wrong);
    EXPECT_EQ(GradeReading(*vint, Line("FIpas", 0)), Verdict::Wrong);

    // «parle»: je and il of the présent and the subjonctif, tu of the imperative.
    const auto parle = MakeQuestion(lexicon_, Item({"parler", {}, "FIpre", 0}), QuestionKind::Recognise);
    ASSERT_TRUE(parle);
    for (const FormLine reading :
         {Line("FIpre", 0), Line("FIpre", 2), Line("FSpre", 0), Line("FSpre", 2), Line("FIMpre", 0)})
        EXPECT_EQ(GradeReading(*parle, reading), Verdict::Right) << reading.window << " " << reading.line;
    // The present tu form is "parles", so this reading differs by its final letter.
    EXPECT_EQ(GradeReading(*parle, Line("FIpre", 1)), Verdict::Wrong);

    // Composed forms are produced, not recognised.
    EXPECT_FALSE(MakeQuestion(lexicon_, Item({"parler", {}, "FIpasc", 0}), QuestionKind::Recognise));
    // The scope names no windows. The set folds the persons of a tense into one entry, which
    // leaves just the tenses that were offered.
    std::set<int> windows;
    for (const DrillItem& item : ScopeItems(lexicon_, {.verbs = {Cp("parler")}, .kind = QuestionKind::Recognise}))
        windows.insert(item.window);
    // The passé composé, which the default windows gave for falloir above, is missing because its
    // forms are composed.
    EXPECT_EQ(windows, (std::set<int>{WindowTag("FIpre"), WindowTag("FIimp"), WindowTag("FIfut")}));
}

TEST_F(DrillQuestions, AChangedListChangesTheQuestions) {
    // The answer key is read when asked: a verb gone asks nothing.
    const DrillItem item = Item({"appeler", {}, "FIpre", 3});
    // The item was made while the verb could still be conjugated, so it now points to a verb that
    // the list lacks.
    auto& items = lexicon_.verbliste;
    for (int i = 0; i < items.count(); ++i)
        if (items.verb(i) == item.verb) items.remove(i);
    // Rules match infinitives by pattern, so one could still conjugate appeler without its list
    // entry. Both sources have to go.
    lexicon_.regelliste.clear();
    // Both calls answer with an empty result, which callers must check before they dereference it.
    EXPECT_FALSE(MakeQuestion(lexicon_, item, QuestionKind::Produce));
    EXPECT_FALSE(GradeDrillAnswer(lexicon_, item, Cp("appelons"), false));
}

}  // namespace
}  // namespace flexin
