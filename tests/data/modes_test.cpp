// Each mode a learner opens on the shipped verbs shows only forms French
// has: agreement, persons, windows and the modes offered.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lexicon/attributes.h"
#include "shipped_engine.h"

namespace flexin {
namespace {

using Strings = std::vector<std::string>;
using LearnerModes = test::ShippedEngine;

// «se» as the indirect object: nothing the participle could agree with.
TEST_F(LearnerModes, IndirectReflexiveParticiplesDoNotAgree) {
    const test::ShownLine cases[] = {
        {"se parler", Mode::Reflexive, "FIpasc", 3, "nous nous sommes parlé"},
        {"se parler", Mode::Reflexive, "FIpasc", 5, "ils se sont parlé"},
        {"se parler", Mode::Reflexive, "FPpas", 0, "s'étant parlé"},
        {"se nuire", Mode::Reflexive, "FSpas", 5, "qu'ils se soient nui"},
        {"se succéder", Mode::Reflexive, "FIplus", 5, "ils s'étaient succédé"},
        {"se plaire", Mode::Reflexive, "FCpas1", 4, "vous vous seriez plu"},
        {"s'en faire", Mode::Reflexive, "FIpasc", 3, "nous nous en sommes fait"},
        {"s'en vouloir", Mode::Reflexive, "FIpasc", 5, "ils s'en sont voulu"},
        // «se» the direct object, or a direct object possible: agreement.
        {"se laver", Mode::Reflexive, "FIpasc", 5, "ils se sont lavés"},
        {"se lever", Mode::Reflexive, "FIpasc", 3, "nous nous sommes levés"},
        {"s'écrire", Mode::Reflexive, "FIpasc", 5, "ils se sont écrits"},
        {"se faire", Mode::Reflexive, "FIpasc", 5, "ils se sont faits"},
        {"s'en aller", Mode::Reflexive, "FIpasc", 5, "ils s'en sont allés"},
        // The other modes of the same verbs still agree.
        {"parler", Mode::Passive, "FIpre", 5, "ils sont parlés"},
        {"convenir", Mode::Etre, "FIpasc", 5, "ils sont convenus"},
    };
    Check(cases);
}

TEST_F(LearnerModes, EveryListedIndirectReflexiveVerbIsInvariable) {
    const std::vector<std::string> verbs = test::DataList("indirect-reflexive-verbs.txt");
    ASSERT_FALSE(verbs.empty());
    for (const std::string& verb : verbs) {
        const Wortarray::Item* entry = Entry(*Utf8ToCp1252(verb));
        ASSERT_NE(entry, nullptr) << verb;
        EXPECT_TRUE(entry->wort.attributes & kAttrIndirectReflexive) << verb;
        Show(verb);
        engine_.SetMode(Mode::Reflexive);
        ASSERT_EQ(engine_.currentMode(), Mode::Reflexive) << verb;
        const Strings singular = Lines("FIpasc");
        const std::string participle = singular[0].substr(singular[0].rfind(' ') + 1);
        for (const std::string& line : singular)
            EXPECT_EQ(line.substr(line.rfind(' ') + 1), participle) << verb << ": " << line;
    }
}

}  // namespace
}  // namespace flexin
