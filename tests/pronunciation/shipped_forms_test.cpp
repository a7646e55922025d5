// Every line of the common verbs through the same phoneme path as
// flexin-cli --ipa, and every respelling against the shipped forms: the
// table must still match a form and still change how espeak-ng reads it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "lexicon/cp1252.h"
#include "pronunciation/pronouncer.h"
#include "shared_phonemizer.h"
#include "support/shipped_data.h"

namespace flexin {
namespace {

std::vector<std::string> CommonVerbs() {
    std::ifstream in(std::string(FLEXIN_DATA_DIR) + "/common-verbs.txt");
    std::vector<std::string> verbs;
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line.substr(0, line.find('#')));
        for (std::string w; words >> w;) verbs.push_back(*Utf8ToCp1252(w));
    }
    return verbs;
}

// "ils …ent", "qu'ils …ent", "ils se …ent": a plural whose verb ends the line in -ent.
bool PluralEndingInEnt(const std::string& line) {
    const bool plural = line.starts_with("ils ") || line.starts_with("qu'ils ");
    return plural && line.ends_with("ent") && line.find(' ', line.size() - 3) == std::string::npos;
}

// ɑ̃, ɛ̃, ɔ̃, œ̃ all end in the combining tilde.
bool EndsInNasalVowel(const std::string& ipa) { return ipa.ends_with("\xCC\x83"); }

class ShippedForms : public ::testing::Test {
protected:
    ShippedForms() : engine_(lexicon_, StringTable()) {
        EXPECT_EQ(test::LoadShipped(lexicon_), 0);
        engine_.PrepareAuxiliaries();
    }

    // Every line of every window of `verb` in each mode it allows (avoir or
    // être, reflexive, passive), Windows-1252.
    std::vector<std::string> Lines(const Wortarray::Item& verb) {
        engine_.ShowVerb(verb.verb, &verb);
        std::vector<std::string> lines;
        for (Mode mode : kModes) {
            if (!engine_.commandEnabled(mode)) continue;
            engine_.SetMode(mode);
            for (int tag = 0; tag < kTenseWindowCount; ++tag) {
                std::istringstream text(engine_.window(tag).text);
                for (std::string line; std::getline(text, line);) {
                    if (!line.empty() && line.back() == '\r') line.pop_back();
                    if (!line.empty()) lines.push_back(line);
                }
            }
        }
        return lines;
    }

    // Items are views into the list, held by value: valid while it is unchanged.
    std::optional<Wortarray::Item> Entry(const std::string& cp1252Verb) const {
        for (const Wortarray::Item item : lexicon_.verbliste.items())
            if (item.verb == cp1252Verb) return item;
        return std::nullopt;
    }

    // No verb form of a plural in -ent ends in a nasal vowel (the -ent of the
    // third person plural is always silent), so there is no exception to list.
    // With `everyLineFrench`, no line may be read by another voice either.
    void ExpectFrench(const std::vector<Wortarray::Item>& verbs, bool everyLineFrench) {
        Pronouncer pronouncer(phonemizer_, Respellings::Shipped());
        int plurals = 0;
        for (const Wortarray::Item& verb : verbs) {
            for (const std::string& line : Lines(verb)) {
                const LinePronunciation said = pronouncer.Pronounce(line);
                if (everyLineFrench) {
                    EXPECT_FALSE(said.foreignVoice) << Cp1252ToUtf8(line) << ": read with another language's voice";
                    EXPECT_FALSE(said.ipa.empty()) << Cp1252ToUtf8(line);
                }
                if (!PluralEndingInEnt(line)) continue;
                ++plurals;
                EXPECT_FALSE(EndsInNasalVowel(said.ipa))
                    << Cp1252ToUtf8(line) << " /" << said.ipa << "/: the plural's -ent is silent";
            }
        }
        EXPECT_GT(plurals, 0);
    }

    Lexicon lexicon_;
    Engine engine_;
    FrenchPhonemizer& phonemizer_ = test::SharedPhonemizer();
};

TEST_F(ShippedForms, CommonVerbsSoundFrench) {
    std::vector<Wortarray::Item> verbs;
    for (const std::string& verb : CommonVerbs()) {
        const std::optional<Wortarray::Item> entry = Entry(verb);
        ASSERT_TRUE(entry) << Cp1252ToUtf8(verb);
        verbs.push_back(*entry);
    }
    ExpectFrench(verbs, true);
}

// Every verb takes a while; the rarer ones may still hold words espeak-ng
// reads with another voice (they get no IPA).
TEST_F(ShippedForms, EveryPluralInEntIsSilent) {
    if (const char* full = std::getenv("FLEXIN_FULL_SWEEP"); !full || *full != '1')
        GTEST_SKIP() << "FLEXIN_FULL_SWEEP=1 reads every shipped verb";
    std::vector<Wortarray::Item> verbs;
    for (const Wortarray::Item item : lexicon_.verbliste.items()) verbs.push_back(item);
    ExpectFrench(verbs, false);
}

// An entry that matches no form of the shipped verbs, or without which
// espeak-ng reads every form it matches the same, has stopped applying.
TEST_F(ShippedForms, EveryRespellingStillApplies) {
    const Respellings shipped = Respellings::Shipped();
    std::vector<std::string> lines;
    for (const auto& item : lexicon_.verbliste.items())
        for (std::string& line : Lines(item)) lines.push_back(std::move(line));

    Pronouncer withAll(phonemizer_, shipped);
    for (std::size_t e = 0; e < shipped.entries().size(); ++e) {
        const Respelling& entry = shipped.entries()[e];
        std::vector<Respelling> others(shipped.entries().begin(), shipped.entries().end());
        others.erase(others.begin() + static_cast<std::ptrdiff_t>(e));
        Pronouncer withoutIt(phonemizer_, Respellings(std::move(others)));
        int matched = 0;
        bool changes = false;
        for (const std::string& line : lines) {
            if (line.find(entry.spelling) == std::string::npos || !Respellings::MatchesIn(entry, line)) continue;
            ++matched;
            const LinePronunciation with = withAll.Pronounce(line);
            const LinePronunciation without = withoutIt.Pronounce(line);
            EXPECT_FALSE(with.foreignVoice) << Cp1252ToUtf8(line) << ": read with another language's voice";
            changes = changes || with.ipa != without.ipa || with.foreignVoice != without.foreignVoice;
        }
        const std::string name = Cp1252ToUtf8(entry.spelling);
        EXPECT_GT(matched, 0) << "respelling of «" << name << "» matches no form of the shipped verbs";
        EXPECT_TRUE(matched == 0 || changes)
            << "respelling of «" << name << "» is no longer needed: espeak-ng reads its " << matched
            << " forms the same without it";
    }
}

}  // namespace
}  // namespace flexin
