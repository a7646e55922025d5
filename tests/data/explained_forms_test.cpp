// Forms that explain themselves, on the shipped data: the marked letters,
// the negative and question forms, the feminine and plural subjects, and
// the model a verb is conjugated like. French checked against the grammar,
// not against the program.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/alike.h"
#include "engine/conjugation_export.h"
#include "engine/marks.h"
#include "engine/sentence_forms.h"
#include "lexicon/pronominal.h"
#include "shipped_engine.h"

namespace flexin::test {
namespace {

using F = SentenceForm;

// One row of a test table. Check shows the verb, exports one tense window with the options given,
// and compares a single line of it. For a verb typed with its pronoun the mode is an expected
// result; for the others it is also the mode asked for.
struct Case {
    const char* verb;  // «se lever» shows the verb reflexively
    Mode mode;
    ExportOptions options;
    const char* window;
    int line;
    // UTF-8, as this source is written. Where a verb has two accepted forms they share one line
    // with '|' between them, the pronoun standing before the first: "je pa[i]e|paye".
    const char* expected;  // marked letters in brackets when options.marks
};

// The outer flag asks for the marks; the inner braces leave form and subject at their defaults, so
// a row with kMarks expects the plain affirmative line plus brackets.
constexpr ExportOptions kMarks{{}, true};
// The inner values go by position: form, feminine, plural, and last the flag that spells out every
// third-person pronoun ("il/elle/on parle"). Three adjacent bools convert silently, so a change of
// their order in the options has to be followed here and in the rows that write the braces out.
constexpr ExportOptions Form(F form) { return {{form, false, false, false}, false}; }
constexpr ExportOptions Subject(bool feminine, bool plural, F form = F::Affirmative) {
    return {{form, feminine, plural, false}, false};
}

// Adds to the shipped engine and lexicon a table-driven check through the exporter, and a lookup
// by infinitive for reflexive verbs, which are listed without their pronoun. One engine serves all
// the rows of a test, so Check shows the verb afresh for each row.
class ExplainedForms : public ShippedEngine {
protected:
    // A wrong mode or text is recorded and the next row still runs. A window with too few lines
    // ends Check at once, because ASSERT_GT returns from the function it stands in, and the
    // remaining rows are then not tried.
    void Check(std::span<const Case> cases) {
        for (const Case& c : cases) {
            // «se lever», «s'en aller»: as typed into the verb field.
            const std::string typed = *Utf8ToCp1252(c.verb);
            // Holds a value just for input with a reflexive pronoun. "s'en aller" is parted into
            // the infinitive "aller", which can be looked up in the list, and the particle, which
            // ShowPronominal needs to build "je ne m'en vais pas".
            const std::optional<PronominalInfinitive> pronominal = ParsePronominal(typed);
            if (pronominal) {
                // If the infinitive is not listed, IndexOf has already recorded the failure and
                // gives 0, so the row goes on with the first verb of the list instead of an
                // invalid index.
                const Wortarray::Item& entry = lexicon_.verbliste.item(IndexOf(std::string(pronominal->infinitive)));
                engine_.ShowPronominal(entry.verb, &entry, pronominal->particle);
            } else {
                // Show is given the UTF-8 text of the row, unlike the lookup above, which works on
                // the converted Windows-1252 bytes.
                Show(c.verb);
                // Has to follow Show, since the mode is set for the verb now on display. The
                // reflexive branch sets none: there ShowPronominal itself must arrive at the row's
                // mode.
                engine_.SetMode(c.mode);
            }
            // Checked before the text, so that a mode that did not take effect is reported as such
            // and not just as a puzzling difference in the conjugated line.
            EXPECT_EQ(engine_.currentMode(), c.mode) << c.verb;
            // Turns the window's name into its index in kTenseWindows, the number the exporter
            // takes. Wrapping the name in std::string makes the loop compare the text and not two
            // pointers.
            int tag = 0;
            while (std::string(kTenseWindows[static_cast<std::size_t>(tag)].name) != c.window) ++tag;
            const std::vector<std::string> lines = ExportedLines(engine_, tag, c.options);
            // Guards the index used on the next line. The cast avoids comparing a signed with an
            // unsigned number.
            ASSERT_GT(lines.size(), static_cast<std::size_t>(c.line));
            // The exported lines are Windows-1252 while the expected text is UTF-8. Without the
            // conversion every accented form, such as "j'ach[è]te", would differ.
            EXPECT_EQ(Cp1252ToUtf8(lines[static_cast<std::size_t>(c.line)]), c.expected)
                << c.verb << " " << c.window << " " << c.line;
        }
    }
    // A linear search that compares bytes, so the verb must come in the list's own encoding; Check
    // converts it beforehand.
    int IndexOf(const std::string& verb) const {
        for (int i = 0; i < lexicon_.verbliste.count(); ++i)
            if (lexicon_.verbliste.verb(i) == verb) return i;
        // ADD_FAILURE rather than a fatal assertion: the fatal ones return without a value and so
        // do not compile in a function that returns int.
        ADD_FAILURE() << verb << " is not listed";
        return 0;
    }
};

// Each kind of verb against its group's model: the departing run marked,
// regular forms and pronouns and auxiliaries never.
TEST_F(ExplainedForms, MarkedLetters) {
    constexpr Mode A = Mode::Avoir;
    constexpr Mode E = Mode::Etre;
    // The brackets follow from comparing the form with the one its group's model would give. For
    // pouvoir the model gives "pouvrai": against "pourrai" the beginning "pou" and the end "rai"
    // agree, which leaves one r to mark. For mourir, "mourue" against "morte" leaves "rt". Where
    // the two agree, as in "nous appelons", there is nothing to mark.
    const Case cases[] = {
        {"appeler", A, kMarks, "FIpre", 0, "j'appel[l]e"},
        {"appeler", A, kMarks, "FIpre", 1, "tu appel[l]es"},
        {"appeler", A, kMarks, "FIpre", 2, "il appel[l]e"},
        {"appeler", A, kMarks, "FIpre", 3, "nous appelons"},
        {"appeler", A, kMarks, "FIpre", 4, "vous appelez"},
        {"appeler", A, kMarks, "FIpre", 5, "ils appel[l]ent"},
        {"appeler", A, kMarks, "FIfut", 0, "j'appel[l]erai"},
        {"jeter", A, kMarks, "FIpre", 0, "je jet[t]e"},
        {"acheter", A, kMarks, "FIpre", 0, "j'ach[è]te"},
        {"céder", A, kMarks, "FIpre", 0, "je c[è]de"},
        {"céder", A, kMarks, "FIfut", 0, "je céderai|c[è]derai"},
        {"manger", A, kMarks, "FIpre", 3, "nous mang[e]ons"},
        {"manger", A, kMarks, "FIpre", 0, "je mange"},
        {"placer", A, kMarks, "FIpas", 0, "je pla[ç]ai"},
        {"payer", A, kMarks, "FIpre", 0, "je pa[i]e|paye"},
        {"nettoyer", A, kMarks, "FIpre", 5, "ils netto[i]ent"},
        {"parler", A, kMarks, "FIpre", 0, "je parle"},
        {"parler", A, kMarks, "FIpasc", 2, "il a parlé"},
        {"parler", A, kMarks, "FSimp", 2, "qu'il parlât"},
        {"finir", A, kMarks, "FIpre", 3, "nous finissons"},
        {"finir", A, kMarks, "FPpas", 1, "finie"},
        {"haïr", A, kMarks, "FIpre", 3, "nous ha[ï]ssons"},
        {"vendre", A, kMarks, "FIpre", 2, "il vend"},
        {"vendre", A, kMarks, "FIpasc", 0, "j'ai vendu"},
        // Irregular verbs: a form without the stem's first letter is marked whole.
        {"aller", E, kMarks, "FIpre", 0, "je [vais]"},
        {"aller", E, kMarks, "FIpre", 3, "nous allons"},
        {"aller", E, kMarks, "FIpre", 5, "ils [vont]"},
        {"aller", E, kMarks, "FIfut", 0, "j'[irai]"},
        {"aller", E, kMarks, "FSpre", 0, "que j'a[i]lle"},
        {"aller", E, kMarks, "FIpasc", 5, "ils sont allés"},
        {"être", A, kMarks, "FIpas", 0, "je [fus]"},
        {"être", A, kMarks, "FIpre", 0, "je [suis]"},
        {"être", A, kMarks, "FIpasc", 0, "j'ai [été]"},
        {"avoir", A, kMarks, "FIpre", 5, "ils [ont]"},
        {"avoir", A, kMarks, "FIpre", 3, "nous avons"},
        {"avoir", A, kMarks, "FIimp", 0, "j'avais"},
        {"faire", A, kMarks, "FIpre", 3, "nous fai[s]ons"},
        {"faire", A, kMarks, "FPpas", 0, "fai[t]"},
        {"venir", E, kMarks, "FIpre", 0, "je v[i]ens"},
        {"venir", E, kMarks, "FIpre", 3, "nous venons"},
        {"pouvoir", A, kMarks, "FIpre", 5, "ils p[e]uvent"},
        {"pouvoir", A, kMarks, "FIfut", 0, "je pou[r]rai"},
        // Only letters left out: the letter after the gap.
        {"dormir", A, kMarks, "FIpre", 0, "je dor[s]"},
        {"avoir", A, kMarks, "FIpre", 2, "il [a]"},
        // Where the form moves, the marks move with it.
        {"aller", E, {{F::NegativeQuestion, false, false, false}, true}, "FIpre", 0, "ne [vais]-je pas ?"},
        {"aller", E, {{F::Question, false, false, false}, true}, "FIpre", 2, "[va]-t-il ?"},
        {"appeler", A, {{F::Negative, true, false, false}, true}, "FIpasc", 5, "elles n'ont pas appelé"},
        {"aller", E, {{F::Affirmative, true, false, false}, true}, "FIpasc", 5, "elles sont allées"},
        {"mourir", E, {{F::Affirmative, true, false, false}, true}, "FIpasc", 2, "elle est mo[rt]e"},
        {"payer", Mode::Reflexive, {{F::Affirmative, false, false, false}, true}, "FIMpre", 0, "pa[i]e-toi|paye-toi"},
    };
    Check(cases);
}

// Starts from the engine's affirmative line and expects the words rearranged around the conjugated
// verb: in compound tenses ne and pas enclose the auxiliary, a reflexive pronoun stays inside the
// pair, and an infinitive takes both words in front. In the affirmative imperative the pronoun
// follows the verb; negated, it moves ahead of it ("ne te lève pas").
TEST_F(ExplainedForms, NegativeAndQuestionForms) {
    constexpr Mode A = Mode::Avoir;
    constexpr Mode E = Mode::Etre;
    constexpr Mode R = Mode::Reflexive;
    // The h rows belong together: habiter elides (n'habite), while hacher and haïr, with an
    // aspirated h, do not, so the first letter alone cannot decide. The je questions likewise need
    // both kinds: "je parle" falls back on est-ce que, but ai, suis, vais and puis are inverted.
    const Case cases[] = {
        {"parler", A, Form(F::Negative), "FIpre", 0, "je ne parle pas"},
        {"aimer", A, Form(F::Negative), "FIpre", 0, "je n'aime pas"},
        {"habiter", A, Form(F::Negative), "FIpre", 0, "je n'habite pas"},
        {"hacher", A, Form(F::Negative), "FIpre", 0, "je ne hache pas"},
        {"haïr", A, Form(F::Negative), "FIpre", 0, "je ne hais pas"},
        {"se lever", R, Form(F::Negative), "FIpasc", 0, "je ne me suis pas levé"},
        {"se lever", R, Form(F::Negative), "FIfutc", 3, "nous n'allons pas nous lever"},
        {"s'habiller", R, Form(F::Negative), "FIpre", 0, "je ne m'habille pas"},
        {"s'en aller", R, Form(F::Negative), "FIpre", 0, "je ne m'en vais pas"},
        {"parler", A, Form(F::Negative), "FIpasc", 2, "il n'a pas parlé"},
        {"aller", E, Form(F::Negative), "FIpasc", 0, "je ne suis pas allé"},
        {"aimer", Mode::Passive, Form(F::Negative), "FIpasc", 5, "ils n'ont pas été aimés"},
        // Infinitives, participles, imperative, subjunctive.
        {"parler", A, Form(F::Negative), "FINpre", 0, "ne pas parler"},
        {"parler", A, Form(F::Negative), "FINpas", 0, "ne pas avoir parlé"},
        {"se lever", R, Form(F::Negative), "FINpre", 0, "ne pas se lever"},
        {"se lever", R, Form(F::Negative), "FINpas", 0, "ne pas s'être levé"},
        {"parler", A, Form(F::Negative), "FPpre", 0, "ne parlant pas"},
        {"aimer", A, Form(F::Negative), "FPpre", 0, "n'aimant pas"},
        {"parler", A, Form(F::Negative), "FPpas", 2, "n'ayant pas parlé"},
        {"parler", A, Form(F::Negative), "FPpas", 0, "parlé"},
        {"se lever", R, Form(F::Negative), "FPpas", 0, "ne s'étant pas levé"},
        {"parler", A, Form(F::Negative), "FIMpre", 0, "ne parle pas"},
        {"parler", A, Form(F::Negative), "FIMpas", 1, "n'ayons pas parlé"},
        {"se lever", R, Form(F::Negative), "FIMpre", 0, "ne te lève pas"},
        {"se lever", R, Form(F::Negative), "FIMpre", 2, "ne vous levez pas"},
        {"s'habiller", R, Form(F::Negative), "FIMpre", 0, "ne t'habille pas"},
        {"s'en aller", R, Form(F::Negative), "FIMpre", 0, "ne t'en va pas"},
        {"parler", A, Form(F::Negative), "FSpre", 0, "que je ne parle pas"},
        {"parler", A, Form(F::Negative), "FSpas", 2, "qu'il n'ait pas parlé"},
        // Questions: inversion, -t- after a written e or a only, est-ce que for je.
        {"parler", A, Form(F::Question), "FIpre", 0, "est-ce que je parle ?"},
        {"aimer", A, Form(F::Question), "FIpre", 0, "est-ce que j'aime ?"},
        {"parler", A, Form(F::Question), "FIpre", 1, "parles-tu ?"},
        {"parler", A, Form(F::Question), "FIpre", 2, "parle-t-il ?"},
        {"parler", A, Form(F::Question), "FIpre", 5, "parlent-ils ?"},
        {"parler", A, Form(F::Question), "FIfut", 2, "parlera-t-il ?"},
        {"parler", A, Form(F::Question), "FIpasc", 2, "a-t-il parlé ?"},
        {"parler", A, Form(F::Question), "FIpasc", 0, "ai-je parlé ?"},
        {"finir", A, Form(F::Question), "FIpre", 2, "finit-il ?"},
        {"aller", E, Form(F::Question), "FIpre", 2, "va-t-il ?"},
        {"vaincre", A, Form(F::Question), "FIpre", 2, "vainc-il ?"},
        {"pouvoir", A, Form(F::Question), "FIpre", 0, "puis-je ?"},
        {"parler", A, Form(F::Question), "FIfutc", 0, "vais-je parler ?"},
        {"aller", E, Form(F::Question), "FIpasc", 0, "suis-je allé ?"},
        {"se lever", R, Form(F::Question), "FIpre", 2, "se lève-t-il ?"},
        {"aimer", Mode::Passive, Form(F::Question), "FIpre", 2, "est-il aimé ?"},
        // No question of the subjunctive and the imperative: they keep their form.
        {"parler", A, Form(F::Question), "FSpre", 0, "que je parle"},
        {"parler", A, Form(F::Question), "FIMpre", 0, "parle"},
        {"parler", A, Form(F::NegativeQuestion), "FSpre", 0, "que je ne parle pas"},
        // Both.
        {"se lever", R, Form(F::NegativeQuestion), "FIpasc", 2, "ne s'est-il pas levé ?"},
        {"parler", A, Form(F::NegativeQuestion), "FIpasc", 0, "n'ai-je pas parlé ?"},
        {"parler", A, Form(F::NegativeQuestion), "FIpre", 0, "est-ce que je ne parle pas ?"},
        {"parler", A, Form(F::NegativeQuestion), "FIpre", 2, "ne parle-t-il pas ?"},
        {"falloir", A, Form(F::NegativeQuestion), "FIpre", 2, "ne faut-il pas ?"},
        {"aimer", A, Form(F::NegativeQuestion), "FIpre", 3, "n'aimons-nous pas ?"},
    };
    Check(cases);
}

// Agreement depends on the auxiliary: with être, reflexively and in the passive the participle
// follows the subject, with avoir it stays as it is. The pronoun changes in the third person
// alone, so je and nous show the feminine just in the participle ("je suis allée").
TEST_F(ExplainedForms, FeminineAndPluralSubjects) {
    constexpr Mode A = Mode::Avoir;
    constexpr Mode E = Mode::Etre;
    constexpr Mode R = Mode::Reflexive;
    constexpr Mode P = Mode::Passive;
    // Plural is left off even for rows about nous, vous and elles, because those lines carry their
    // own number. The flag matters for lines without a person: "être allée" becomes "être allées"
    // once it is set.
    const ExportOptions feminine = Subject(true, false);
    // Two rows test more than an added ending: devoir loses the circumflex of its masculine
    // singular participle (dû, dues), and s'asseoir adds its e to a participle in -s (assis,
    // assise).
    const Case cases[] = {
        {"aller", E, feminine, "FIpasc", 0, "je suis allée"},
        {"aller", E, feminine, "FIpasc", 2, "elle est allée"},
        {"aller", E, feminine, "FIpasc", 5, "elles sont allées"},
        {"aller", E, feminine, "FIpre", 5, "elles vont"},
        {"aller", E, feminine, "FSpas", 2, "qu'elle soit allée"},
        {"aller", E, feminine, "FIMpas", 2, "soyez allées"},
        {"aller", E, feminine, "FINpas", 0, "être allée"},
        {"aller", E, Subject(true, true), "FINpas", 0, "être allées"},
        {"aller", E, Subject(false, true), "FPpas", 2, "étant allés"},
        {"se lever", R, feminine, "FIpasc", 2, "elle s'est levée"},
        {"se lever", R, feminine, "FIpasc", 3, "nous nous sommes levées"},
        {"s'asseoir", R, feminine, "FIpasc", 2, "elle s'est assise"},
        {"aimer", P, feminine, "FIpasc", 5, "elles ont été aimées"},
        {"aimer", P, feminine, "FIpre", 0, "je suis aimée"},
        {"aimer", P, Subject(true, true), "FPpas", 2, "ayant été aimées"},
        {"devoir", P, feminine, "FIpre", 5, "elles sont dues"},
        // avoir keeps its participle invariable.
        {"parler", A, feminine, "FIpasc", 2, "elle a parlé"},
        {"parler", A, Subject(true, true), "FINpas", 0, "avoir parlé"},
        // Bare participles take the plural as adjectives do.
        {"parler", A, Subject(false, true), "FPpas", 0, "parlés"},
        {"parler", A, Subject(false, true), "FPpas", 1, "parlées"},
        // The impersonal il is no person: it stays.
        {"falloir", A, feminine, "FIpre", 2, "il faut"},
        {"se lever", R, Subject(true, false, F::NegativeQuestion), "FIpasc", 2, "ne s'est-elle pas levée ?"},
        {"parler", A, Subject(true, false, F::Question), "FIpre", 2, "parle-t-elle ?"},
        {"parler", A, {{F::Affirmative, false, false, true}, false}, "FIpre", 2, "il/elle/on parle"},
        {"parler", A, {{F::Affirmative, false, false, true}, false}, "FSpre", 5, "qu'ils/elles parlent"},
    };
    Check(cases);
}

// The recomposition with nothing asked gives the engine's lines byte for
// byte; asked for a form, every line takes it (no line the parse misses
// keeps the engine's text), in every window and mode of a sample of the verbs.
TEST_F(ExplainedForms, EveryLineTakesTheFormAsked) {
    // Feminine and plural are switched on as well, so the negation and the question are tried
    // together with changed pronouns and agreement, not on the plain lines alone.
    const ShownOptions negative{F::Negative, true, true, false};
    const ShownOptions question{F::Question, true, true, false};
    // Every 37th entry, starting with the first: enough to reach verbs from all along the list
    // without running each verb through every mode and window.
    for (int i = 0; i < lexicon_.verbliste.count(); i += 37) {
        const Wortarray::Item& item = lexicon_.verbliste.item(i);
        engine_.ShowVerb(item.verb, &item);
        for (Mode mode : kModes) {
            // Which modes are open is asked after ShowVerb, for the verb on display; a mode that
            // is not enabled has no windows worth comparing.
            if (!engine_.commandEnabled(mode)) continue;
            engine_.SetMode(mode);
            for (int tag = 0; tag < kTenseWindowCount; ++tag) {
                const TenseWindowDef& w = kTenseWindows[static_cast<std::size_t>(tag)];
                // Default options must change nothing. This is fatal, unlike the checks below: if
                // the plain line cannot be rebuilt, what the forms make of it says little, and the
                // test stops at the first such window.
                ASSERT_EQ(JoinLines(RecomposeWindow(engine_, tag, {})), engine_.window(tag).text)
                    << item.verb << w.name;
                const bool bareParticiples = std::string_view(w.name) == "FPpas" && mode != Mode::Reflexive;
                const bool indicative = w.lines == 6 && w.name[1] != 'S';
                const std::vector<RecomposedLine> negated = RecomposeWindow(engine_, tag, negative);
                const std::vector<RecomposedLine> asked = RecomposeWindow(engine_, tag, question);
                // One index walks both results, which rests on the two recompositions of a window
                // having the same number of lines.
                for (std::size_t line = 0; line < negated.size(); ++line) {
                    const std::string& n = negated[line].text;
                    const std::string& q = asked[line].text;
                    // An empty line is a person the verb lacks, such as je for falloir, and must
                    // not be expected to gain a negation.
                    if (!n.empty() && !(bareParticiples && line < 2)) {
                        EXPECT_NE(n.find(" pas"), std::string::npos) << item.verb << " " << w.name << " " << n;
                    }
                    if (!q.empty() && indicative) {
                        EXPECT_TRUE(q.ends_with(" ?")) << item.verb << " " << w.name << " " << q;
                    }
                }
            }
        }
    }
}

// Ranges are half-open and count bytes, which equal letters in Windows-1252. For "appelle" against
// "appele" the common beginning is "appel", 5 bytes, and the common end "e"; the end may not reach
// back into letters already matched, so {5, 6} remains.
TEST(DepartingLetters, TheRunBetweenCommonBeginningAndEnd) {
    struct Row {
        const char* shown;
        const char* regular;
        std::vector<ByteRange> marks;
    };
    // Two rows leave no departing letter of their own. "dors" lacks the m of "dorms", so the
    // letter after the gap is marked, {3, 4}. "a" lacks the v of "av" at its very end, where no
    // letter follows, so the mark falls on the last one, {0, 1}.
    const Row rows[] = {
        {"appelle", "appele", {{5, 6}}}, {"mangeons", "mangons", {{4, 5}}}, {"parle", "parle", {}},
        {"vais", "alle", {{0, 4}}},      {"dors", "dorms", {{3, 4}}},       {"a", "av", {{0, 1}}},
        {"fait", "fai", {{3, 4}}},
    };
    for (const Row& r : rows) EXPECT_EQ(DepartingLetters(r.shown, r.regular), r.marks) << r.shown;
}

// The last argument selects the form: in these rows 3, 5 and 6 yield the je, il and nous forms of
// the present, and 21 the je form of the future.
TEST(RegularForm, TheGroupsModelOnTheStem) {
    EXPECT_EQ(RegularForm("appeler", "appelant", 3), "appele");
    // The present participle is what tells the -ir verbs apart: "finissant" brings in -iss-, while
    // "venant" below does not.
    EXPECT_EQ(RegularForm("finir", "finissant", 6), "finissons");
    // An -ir verb without -issant takes vendre's endings, as -oir and -re verbs do.
    EXPECT_EQ(RegularForm("venir", "venant", 3), "vens");
    // The result is deliberately no real French word. It is the yardstick that the true "pourrai"
    // is compared with to find the marked r.
    EXPECT_EQ(RegularForm("pouvoir", "pouvant", 21), "pouvrai");
    // The il form adds no ending to the stem, so "il vend" counts as regular and gets no mark.
    EXPECT_EQ(RegularForm("vendre", "vendant", 5), "vend");
}

// A model carries a table number, a name and the verbs that share it, the verb asked about
// included. Strings here are Windows-1252, hence the hex escapes; such an escape runs on through
// any hex digits, so it works unsplit only because a t follows it.
TEST_F(ExplainedForms, ConjugatedLike) {
    const auto appeler = ModelOf(lexicon_, "appeler");
    ASSERT_TRUE(appeler);
    EXPECT_EQ(appeler->tableNumber, 11);
    EXPECT_EQ(appeler->name, "appeler / jeter");
    for (const char* alike : {"appeler", "jeter", "rappeler", "\xE9tiqueter", "renouveler"})
        EXPECT_NE(std::ranges::find(appeler->verbs, alike), appeler->verbs.end()) << alike;
    // acheter and modeler also change their stem before a silent e, but with è instead of a
    // doubled consonant, so a similar infinitive must not be enough to join appeler's model.
    for (const char* other : {"acheter", "modeler", "parler"})
        EXPECT_EQ(std::ranges::find(appeler->verbs, other), appeler->verbs.end()) << other;
    // Without a table number: the same affixes, whatever the auxiliary.
    const auto venir = ModelOf(lexicon_, "venir");
    const auto convenir = ModelOf(lexicon_, "convenir");
    ASSERT_TRUE(venir && convenir);
    EXPECT_EQ(venir->tableNumber, 0);
    // Vector equality covers the order too: whichever of the two verbs is asked about, the same
    // list must come back in the same sequence.
    EXPECT_EQ(venir->verbs, convenir->verbs);
    EXPECT_NE(std::ranges::find(venir->verbs, "devenir"), venir->verbs.end());
    EXPECT_EQ(ModelOf(lexicon_, "dormir")->name, "dormir");
    const auto etre = ModelOf(lexicon_, "\xEAtre");
    ASSERT_TRUE(etre);
    EXPECT_EQ(etre->name, "\xEAtre");
    EXPECT_EQ(etre->tableNumber, 1);
    // A verb that no other is conjugated like still has a model, whose list holds the verb itself.
    EXPECT_EQ(etre->verbs, std::vector<std::string>{"\xEAtre"});
    // A word that is not in the lexicon gives an empty result, not a model guessed from its
    // ending.
    EXPECT_FALSE(ModelOf(lexicon_, "xyzzy"));
}

}  // namespace
}  // namespace flexin::test
