// Window lines as a learner must say them, checked against French
// phonetics: silent endings, liaison, h aspiré, the respellings, and that
// nothing read by another language's voice gets through.
#include "pronunciation/pronouncer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "lexicon/cp1252.h"
#include "shared_phonemizer.h"

namespace flexin {
namespace {

class Pronouncing : public ::testing::Test {
protected:
    LinePronunciation Say(const std::string& utf8Line) { return pronouncer_.Pronounce(*Utf8ToCp1252(utf8Line)); }

    Pronouncer pronouncer_{test::SharedPhonemizer(), Respellings::Shipped()};
};

TEST_F(Pronouncing, LinesSoundAsFrenchSaysThem) {
    const struct {
        const char* line;
        const char* ipa;
    } cases[] = {
        {"ils parlent", "il paʁl"},  // the -ent of the plural is silent
        {"ils parlaient", "il paʁlɛ"},
        {"ils ont", "ilz‿ɔ̃"},  // liaison, tied
        {"ils sont", "il sɔ̃"},
        {"ils eurent", "ilz‿yʁ"},
        {"ils hachent", "il aʃ"},  // h aspiré: no liaison
        {"vous êtes allés", "vuz‿ɛtz‿ale"},
        {"parle-t-il", "paʁlt‿il"},
        {"j'ai parlé", "ʒe paʁle"},
        // Futur /e/ against conditionnel /ɛ/: the standard norm; many speakers say /ɛ/ in both.
        {"je parlerai", "ʒə paʁləʁe"},
        {"je parlerais", "ʒə paʁləʁɛ"},
        {"avoir dû", "avwaʁ dy"},  // no length marks
        // Read right only through the respellings.
        {"ils démarrent", "il demaʁ"},
        {"qu'ils nomment", "kil nɔm"},
        {"ils imposent", "ilz‿ɛ̃poz"},
        {"ils envient", "ilz‿ɑ̃vi"},
        {"ils convient", "il kɔ̃vi"},  // convier
        {"il convient", "il kɔ̃vjɛ̃"},  // convenir
        {"il se repent", "il sə ʁəpɑ̃"},
        {"il sied", "il sje"},
        {"il coud", "il ku"},
        {"nous versons", "nu vɛʁsɔ̃"},
        {"il vécut", "il veky"},
        {"authentifier", "otɑ̃tifje"},
    };
    for (const auto& c : cases) {
        const LinePronunciation said = Say(c.line);
        EXPECT_EQ(said.ipa, c.ipa) << c.line;
        EXPECT_FALSE(said.foreignVoice) << c.line;
    }
}

TEST_F(Pronouncing, AlternativesAreSaidInTurn) {
    const struct {
        const char* line;
        const char* speech;
        const char* ipa;
    } cases[] = {
        {"je paie|paye", "je paie, je paye", "ʒə pɛ | ʒə pɛj"},
        {"j'asseyais|assoyais", "j'asseyais, j'assoyais", "ʒasɛjɛ | ʒaswajɛ"},
        {"asseyons|assoyons", "asseyons, assoyons", "asɛjɔ̃ | aswajɔ̃"},
    };
    for (const auto& c : cases) {
        const LinePronunciation said = Say(c.line);
        EXPECT_EQ(Cp1252ToUtf8(said.speech), c.speech) << c.line;
        EXPECT_EQ(said.ipa, c.ipa) << c.line;
    }
}

TEST_F(Pronouncing, SpeechIsTheRespelledLine) {
    EXPECT_EQ(Cp1252ToUtf8(Say("ils démarrent").speech), "ils démarre");
    EXPECT_EQ(Cp1252ToUtf8(Say("ils parlent").speech), "ils parlent");
}

TEST_F(Pronouncing, MissingFormsAndUnknownWordsSayNothing) {
    for (const char* line : {"", "-", "je -", "??????", "parlasser\t??????"}) {
        const LinePronunciation said = pronouncer_.Pronounce(line);
        EXPECT_EQ(said.speech, "") << line;
        EXPECT_EQ(said.ipa, "") << line;
    }
}

// espeak-ng reads «versons» with its English voice; without the table
// nothing of that reading may come out.
TEST(Pronouncer, NothingFromAnotherVoice) {
    Pronouncer bare(test::SharedPhonemizer(), Respellings());
    const LinePronunciation said = bare.Pronounce("nous versons");
    EXPECT_TRUE(said.foreignVoice);
    EXPECT_EQ(said.speech, "");
    EXPECT_EQ(said.ipa, "");
}

// A second start would hang espeak-ng when it ends.
TEST(FrenchPhonemizer, StartsOncePerProcess) {
    FrenchPhonemizer& first = test::SharedPhonemizer();
    EXPECT_THROW(FrenchPhonemizer second, std::runtime_error);
    EXPECT_EQ(first.Read("ils ont").ipa, "ilz‿ɔ̃");
}

// espeak-ng is loaded by the first start: a library that cannot be had is
// said and leaves the one start of the process to a later try.
TEST(FrenchPhonemizer, LibraryThatCannotBeLoadedIsSaid) {
    const struct {
        const char* library;
        const char* said;
    } cases[] = {
        {"/nonexistent/libespeak-ng.so.1", "/nonexistent/libespeak-ng.so.1"},
        {"libm.so.6", "lacks espeak_Initialize"},
    };
    for (const auto& c : cases) {
        setenv("FLEXIN_ESPEAK_NG", c.library, 1);
        try {
            FrenchPhonemizer missing;
            ADD_FAILURE() << c.library << " started";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.said), std::string::npos) << e.what();
        }
    }
    unsetenv("FLEXIN_ESPEAK_NG");
    EXPECT_EQ(test::SharedPhonemizer().Read("ils ont").ipa, "ilz‿ɔ̃");
}

// The program speaks through the same espeak-ng: between readings, and
// with sound whose length follows the text.
TEST(FrenchPhonemizer, SpeaksBetweenReadings) {
    FrenchPhonemizer& phonemizer = test::SharedPhonemizer();
    const Utterance line = phonemizer.Synthesize("je parle");
    const Utterance window =
        phonemizer.Synthesize("je parle.\ntu parles.\nil parle.\nnous parlons.\nvous parlez.\nils parlent");
    ASSERT_GT(line.sampleRate, 0);
    const double seconds = double(line.samples.size()) / line.sampleRate;
    EXPECT_GT(seconds, 0.3);
    EXPECT_LT(seconds, 3.0);
    EXPECT_GT(window.samples.size(), 4 * line.samples.size());
    const auto loudest = std::max_element(line.samples.begin(), line.samples.end(),
                                          [](std::int16_t a, std::int16_t b) { return std::abs(a) < std::abs(b); });
    EXPECT_GT(std::abs(*loudest), 1000);  // sound, not silence
    EXPECT_EQ(phonemizer.Read("ils ont").ipa, "ilz‿ɔ̃");
}

}  // namespace
}  // namespace flexin
