// `reverse --explain` names the lines of each candidate found from its
// slots, without composing the windows (Engine::ChooseVerb,
// LinesShowingFormUncomposed). Composing them and reading the lines
// (ShowVerb, LinesShowingForm) is the reference, on the shipped forms.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/conjugate.h"
#include "engine/engine.h"
#include "engine/explain.h"
#include "lexicon/attributes.h"
#include "lexicon/pattern.h"
#include "lookup/reverse_lookup.h"
#include "support/shipped_data.h"
#include "sweep.h"

namespace flexin {
namespace {

// A sample of the verbs, and every verb whose lines the engine hides: an
// impersonal one, or one whose rule has no (futur) composé, compound tenses
// in the third persons only, or foutre's set.
bool Swept(int i, const Daten& table, WortView wort) {
    constexpr std::uint32_t kHidingFlags = kRuleNoFutur | kRuleNoTC | kRuleSp3x | kRuleXFoutre;
    return i % test::SweepStride(7, 300) == 0 || (table.flags & kHidingFlags) || (wort.attributes & kAttrImpersonal);
}

// The words of a verb's forms: each alternative, its plural for the
// participles, one in capitals, and the infinitive.
std::vector<std::string> WordsOf(const Daten& table) {
    std::vector<std::string> out = {*table.verb};
    for (std::size_t s = 0; s < table.slots.size(); ++s) {
        if (!table.slots[s]) continue;
        AnyAlternative(*table.slots[s], [&](std::string_view alt) {
            out.emplace_back(alt);
            if ((s == 1 || s == 2) && !alt.empty()) out.push_back(std::string(alt) + "s");
            return false;
        });
    }
    std::string upper = out.back();
    for (char& c : upper)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    out.push_back(upper);
    return out;
}

class UncomposedExplain : public ::testing::Test {
protected:
    UncomposedExplain() : composed_(lexicon_, StringTable()), uncomposed_(lexicon_, StringTable()) {
        EXPECT_EQ(test::LoadShipped(lexicon_), 0);
        composed_.PrepareAuxiliaries();
        uncomposed_.PrepareAuxiliaries();
    }

    Lexicon lexicon_;
    Engine composed_;
    Engine uncomposed_;
};

// As the command runs: each candidate of each word shown by both engines
// in turn, so that a mode kept from the candidate before (être, reflexive,
// passive) is kept by both.
TEST_F(UncomposedExplain, CandidatesOfEveryWordAsComposed) {
    const LookupIndex index(lexicon_);
    ReverseLookupScratch scratch;
    Daten table;
    int compared = 0;
    for (int i = 0; i < lexicon_.verbliste.count(); ++i) {
        Conjugate(table, lexicon_.verbliste.verb(i), lexicon_.regelliste);
        ASSERT_TRUE(table.verb);
        if (!Swept(i, table, lexicon_.verbliste.wort(i))) continue;
        for (const std::string& word : WordsOf(table)) {
            const std::optional<Wortarray> found = ReverseLookup(word, lexicon_, index, scratch);
            if (!found) continue;
            for (const Wortarray::Item& candidate : found->items()) {
                composed_.ShowVerb(candidate.verb, &candidate);
                uncomposed_.ChooseVerb(candidate.verb, &candidate);
                ASSERT_EQ(uncomposed_.currentMode(), composed_.currentMode()) << candidate.verb;
                ASSERT_EQ(uncomposed_.windowFlags(), composed_.windowFlags()) << candidate.verb;
                ASSERT_EQ(LinesShowingFormUncomposed(uncomposed_, word), LinesShowingForm(composed_, word))
                    << candidate.verb << " " << word;
                ++compared;
            }
        }
    }
    EXPECT_GT(compared, 1000);
}

// Each mode the verb allows, and the reflexive use with a particle: the
// lines read from the composed windows and from the slots agree.
TEST_F(UncomposedExplain, EveryModeAsComposed) {
    for (int i = 0; i < lexicon_.verbliste.count(); ++i) {
        const Wortarray::Item& item = lexicon_.verbliste.item(i);
        composed_.ShowVerb(item.verb, &item);
        if (!composed_.verbTable().verb || !Swept(i, composed_.verbTable(), item.wort)) continue;
        const std::vector<std::string> words = WordsOf(composed_.verbTable());
        auto compare = [&](std::string_view how) {
            for (const std::string& word : words)
                ASSERT_EQ(LinesShowingFormUncomposed(composed_, word), LinesShowingForm(composed_, word))
                    << item.verb << " " << how << " " << word;
        };
        for (const Mode mode : kModes) {
            composed_.SetMode(mode);
            compare("mode " + std::to_string(static_cast<int>(mode)));
        }
        composed_.ShowPronominal(item.verb, &item, &kPronominalParticles[0]);
        compare("pronominal");
    }
}

}  // namespace
}  // namespace flexin
