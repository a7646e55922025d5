// Which lines show a word, the pronominal particle, and the conjugation
// written out for export.
#include <gtest/gtest.h>

#include "engine/conjugation_export.h"
#include "engine/explain.h"
#include "engine_fixture.h"

namespace flexin::test {
namespace {

class Explain : public EngineTest {
protected:
    // "window line person" for each line showing `word`.
    std::vector<std::string> Found(std::string_view word) const {
        std::vector<std::string> out;
        const std::vector<FormLine> lines = LinesShowingForm(engine_, U(word));
        // Found from the slots, the same lines.
        EXPECT_EQ(LinesShowingFormUncomposed(engine_, U(word)), lines) << word;
        for (const FormLine& l : lines)
            out.push_back(std::string(kTenseWindows[static_cast<std::size_t>(l.window)].name) + " " +
                          std::to_string(l.line) + " " + std::to_string(static_cast<int>(PersonOf(l.window, l.line))));
        return out;
    }
};

TEST_F(Explain, LinesShowingTheWord) {
    using V = std::vector<std::string>;
    const struct {
        const char* verb;
        std::optional<Mode> mode;
        const char* word;
        V found;
    } cases[] = {
        // aime: présent je and il, subjonctif je and il, impératif tu.
        {"aimer", {}, "aime", {"FIpre 0 1", "FIpre 2 3", "FSpre 0 1", "FSpre 2 3", "FIMpre 0 2"}},
        {"aimer", {}, "aim\xC3\xA2t", {"FSimp 2 3"}},
        {"aimer", {}, "AIMONS", {"FIpre 3 4", "FIMpre 1 4"}},  // letter case ignored
        // The participle lines, not the compound tenses that repeat it.
        {"aimer", {}, "aim\xC3\xA9", {"FPpas 0 7"}},
        {"aimer",
         {},
         "aim\xC3\xA9"
         "e",
         {"FPpas 1 8"}},
        {"aimer", {}, "aimant", {"FPpre 0 0"}},
        {"aimer", {}, "aimer", {"FINpre 0 0"}},
        // Either spelling of a "|" slot.
        {"payer", {}, "paye", {"FIpre 0 1", "FIpre 2 3", "FSpre 0 1", "FSpre 2 3", "FIMpre 0 2"}},
        // The passive shows the verb's own forms only in its participles.
        {"aimer", Mode::Passive, "aime", {}},
        {"aimer",
         Mode::Passive,
         "aim\xC3\xA9"
         "e",
         {"FPpas 1 8"}},
        {"laver", Mode::Reflexive, "lave", {"FIpre 0 1", "FIpre 2 3", "FSpre 0 1", "FSpre 2 3", "FIMpre 0 2"}},
        // Hidden lines: pleuvoir is impersonal.
        {"pleuvoir", {}, "pleut", {"FIpre 2 3"}},
        {"aimer", {}, "chante", {}},
        {"aimer", {}, "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.verb) + " " + c.word);
        Show(c.verb, std::string_view(c.verb) != "payer");  // payer is typed, not listed
        if (c.mode) engine_.SetMode(*c.mode);
        EXPECT_EQ(Found(c.word), c.found);
    }
}

// Without a rule for être the passive and reflexive participle lines,
// which take its forms, stay empty: the slots alone do not name them.
TEST(ExplainWithoutEtre, LinesThatNeedItAreNotNamed) {
    std::string text(kFixture);
    const std::size_t etre = text.find("a\n=\xC3\xAAtre\n");
    ASSERT_NE(etre, std::string::npos);
    std::size_t end = etre;
    for (int line = 0; line < 11; ++line) end = text.find('\n', end) + 1;
    const Lexicon lexicon = LoadFixtureLexicon(text.erase(etre, end - etre));
    Engine engine(lexicon, StringTable{});
    engine.PrepareAuxiliaries();
    for (const Mode mode : {Mode::Passive, Mode::Reflexive}) {
        engine.ShowVerb("aimer", nullptr);
        engine.SetMode(mode);
        ASSERT_EQ(engine.currentMode(), mode);
        EXPECT_EQ(LinesShowingForm(engine, U("aim\xC3\xA9")), std::vector<FormLine>{});
        EXPECT_EQ(LinesShowingFormUncomposed(engine, U("aim\xC3\xA9")), std::vector<FormLine>{});
    }
}

TEST_F(Explain, ParticleAfterTheReflexivePronoun) {
    // The entry for aller (EI) does not offer the reflexive mode, but ShowPronominal switches to
    // it regardless and puts the given particle after the pronoun; nullptr stands for the pronoun
    // alone.
    engine_.ShowPronominal(U("aller"), Entry("aller"), &kPronominalParticles[0]);
    EXPECT_EQ(engine_.currentMode(), Mode::Reflexive);
    // Before en the pronoun loses its vowel (me becomes m'en), while nous and vous stay whole. In
    // the imperative both follow the verb: va-t'en, but allons-nous-en. Compound tenses take être,
    // and the participle agrees, as in allés for vous.
    const struct {
        const char* window;
        int line;
        const char* expected;
    } cases[] = {
        {"FIpre", 0, "je m'en vais"},
        {"FIpre", 3, "nous nous en allons"},
        {"FIpre", 5, "ils s'en vont"},
        {"FIpasc", 0, "je m'en suis all\xC3\xA9"},
        {"FIpasc", 4, "vous vous en \xC3\xAAtes all\xC3\xA9s"},
        {"FSpre", 0, "que je m'en aille"},
        {"FIfutc", 1, "tu vas t'en aller"},
        {"FIMpre", 0, "va-t'en"},
        {"FIMpre", 1, "allons-nous-en"},
        {"FPpre", 0, "s'en allant"},
        {"FPpas", 0, "s'en \xC3\xA9tant all\xC3\xA9"},
        {"FINpre", 0, "s'en aller"},
        {"FINpas", 0, "s'en \xC3\xAAtre all\xC3\xA9"},
    };
    for (const auto& c : cases) EXPECT_EQ(Line(c.window, c.line), c.expected) << c.window << " " << c.line;

    // A verb without reflexive use typed pronominally still gets it; the
    // next verb shown drops the particle.
    engine_.ShowPronominal(U("aimer"), Entry("aimer"), nullptr);
    EXPECT_EQ(Line("FIpre", 0), "je m'aime");
    // The aimer call above passed no particle, so aller is shown with en once more to give the
    // next Show something to drop.
    engine_.ShowPronominal(U("aller"), Entry("aller"), &kPronominalParticles[0]);
    Show("laver");
    engine_.SetMode(Mode::Reflexive);
    EXPECT_EQ(Line("FIpre", 0), "je me lave");
}

TEST_F(Explain, Writers) {
    Show("aimer");
    const std::string tsv = Utf8(ConjugationAsTsv(engine_));
    EXPECT_EQ(tsv.substr(0, tsv.find('\n')),
              "INDICATIF Pr\xC3\xA9sent\tj'aime\ttu aimes\til aime\tnous aimons\tvous aimez\tils aiment");
    EXPECT_EQ(std::count(tsv.begin(), tsv.end(), '\n'), kTenseWindowCount);

    const std::string json = Utf8(ConjugationAsJson(engine_, "aimer", "avoir"));
    EXPECT_EQ(json.rfind("{\"verb\": \"aimer\", \"mode\": \"avoir\", \"windows\": [\n  {\"title\": "
                         "\"INDICATIF Pr\xC3\xA9sent\", \"lines\": [\"j'aime\", ",
                         0),
              0u)
        << json;
    // Hidden lines keep their place.
    Show("pleuvoir");
    EXPECT_NE(Utf8(ConjugationAsJson(engine_, "pleuvoir", "avoir"))
                  .find("\"lines\": [\"\", \"\", \"il pleut\", \"\", \"\", \"\"]"),
              std::string::npos);
    EXPECT_NE(Utf8(ConjugationAsTsv(engine_)).find("\t\t\til pleut\t\t\t\n"), std::string::npos);

    // Nothing conjugated.
    engine_.ShowVerb("xyz", nullptr);
    const std::string none = Utf8(ConjugationAsJson(engine_, "xyz", "avoir"));
    EXPECT_EQ(none.rfind("{\"verb\": \"xyz\", \"mode\": \"avoir\", \"windows\": [\n  {\"title\": ", 0), 0u) << none;
}

TEST(JsonWriter, EscapesQuotesBackslashesAndControls) {
    // Puts a complete rule block in front of the fixture: class a, a pattern whose root holds a
    // quote and a backslash, one affix line and eight empty ones to make nine. The verb list gets
    // no entry, so the verb is shown as typed text.
    Lexicon lexicon = LoadFixtureLexicon(std::string(kFixture).insert(0, "a\nqu\"o\\te=r\nr,r,r\n\n\n\n\n\n\n\n\n"));
    Engine engine(lexicon, StringTable{});
    engine.PrepareAuxiliaries();
    engine.ShowVerb("qu\"o\\ter", nullptr);
    const std::string json = ConjugationAsJson(engine, "qu\"o\\ter", "a\tb");
    EXPECT_EQ(json.rfind("{\"verb\": \"qu\\\"o\\\\ter\", \"mode\": \"a\\u0009b\"", 0), 0u) << json;
}

}  // namespace
}  // namespace flexin::test
