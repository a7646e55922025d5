// Lines of the shipped verbs as the program shows them, where a slip of the
// composition would show a learner a form French does not have.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lexicon/attributes.h"
#include "shipped_engine.h"

namespace flexin {
namespace {

using Strings = std::vector<std::string>;
using ShownForms = test::ShippedEngine;

// An impersonal verb gives no orders; without an impératif présent of a
// person there is no passé of it either.
TEST_F(ShownForms, ImperativeOnlyWhereTheVerbHasOne) {
    const Strings none = {"", "", ""};
    const struct {
        const char* verb;
        Strings present;
        Strings passe;
    } cases[] = {
        {"aimer", {"aime", "aimons", "aimez"}, {"aie aimé", "ayons aimé", "ayez aimé"}},
        {"neiger", none, none},
        {"grêler", none, none},
        {"falloir", none, none},
        {"pleuvoir", none, none},
        {"pouvoir", none, none},
        {"braire", none, none},
        {"choir", none, none},
        {"échoir", none, none},
        {"faillir", none, none},
        {"frire", {"fris", "", ""}, {"aie frit", "", ""}},
        {"clore", {"clos", "", ""}, {"aie clos", "", ""}},
    };
    for (const auto& c : cases) {
        Show(c.verb);
        EXPECT_EQ(Lines("FIMpre"), c.present) << c.verb;
        EXPECT_EQ(Lines("FIMpas"), c.passe) << c.verb;
    }
}

TEST_F(ShownForms, NoImperativePasseWithoutItsPresentInAnyShippedVerb) {
    for (const auto& item : lexicon_.verbliste.items()) {
        engine_.ShowVerb(item.verb, &item);
        const Strings present = Lines("FIMpre"), passe = Lines("FIMpas");
        const std::string verb = Cp1252ToUtf8(item.verb);
        for (std::size_t i = 0; i < passe.size(); ++i)
            EXPECT_TRUE(passe[i].empty() || !present[i].empty()) << verb << ": " << passe[i];
        if (item.wort.attributes & kAttrImpersonal) {
            EXPECT_EQ(present, (Strings{"", "", ""})) << verb;
        }
    }
}

// A participle agrees in each of its alternatives; one in û loses the
// circumflex in the feminine and the plural (dû, due, dus).
TEST_F(ShownForms, ParticiplesInTheFeminineAndThePlural) {
    const test::ShownLine cases[] = {
        {"devoir", Mode::Avoir, "FPpas", 1, "due"},
        {"devoir", Mode::Passive, "FIpre", 3, "nous sommes dus"},
        {"devoir", Mode::Reflexive, "FIpasc", 5, "ils se sont dus"},
        {"redevoir", Mode::Passive, "FIpre", 4, "vous êtes redus"},
        {"mouvoir", Mode::Avoir, "FPpas", 1, "mue"},
        {"mouvoir", Mode::Reflexive, "FIpasc", 0, "je me suis mû|mu"},
        {"mouvoir", Mode::Reflexive, "FIpasc", 3, "nous nous sommes mus"},
        {"mouvoir", Mode::Passive, "FSpre", 5, "qu'ils soient mus"},
        {"croître", Mode::Avoir, "FPpas", 1, "crue"},
        {"recroître", Mode::Avoir, "FPpas", 1, "recrue"},
        {"absoudre", Mode::Reflexive, "FIpasc", 3, "nous nous sommes absous|absouts"},
        {"asseoir", Mode::Reflexive, "FIpasc", 4, "vous vous êtes assis"},
    };
    Check(cases);
}

// Where a verb has several forms, the dated one comes last.
TEST_F(ShownForms, DatedAlternativesLast) {
    const test::ShownLine cases[] = {
        {"asseoir", Mode::Avoir, "FIfut", 0, "j'assiérai|assoirai|asseyerai"},
        {"asseoir", Mode::Avoir, "FIfut", 5, "ils assiéront|assoiront|asseyeront"},
        {"asseoir", Mode::Avoir, "FCpre", 3, "nous assiérions|assoirions|asseyerions"},
        {"rasseoir", Mode::Avoir, "FCpre", 0, "je rassiérais|rassoirais|rasseyerais"},
        {"assoir", Mode::Reflexive, "FIfut", 1, "tu t'assiéras|assoiras|asseyeras"},
    };
    Check(cases);
}

// The imperative's hyphenated pronoun goes with each alternative.
TEST_F(ShownForms, ReflexiveImperativeOfEveryAlternative) {
    const struct {
        const char* verb;
        Strings lines;
    } cases[] = {
        {"payer", {"paie-toi|paye-toi", "payons-nous", "payez-vous"}},
        {"asseoir", {"assieds-toi|assois-toi", "asseyons-nous|assoyons-nous", "asseyez-vous|assoyez-vous"}},
        {"renouveler", {"renouvelle-toi|renouvèle-toi", "renouvelons-nous", "renouvelez-vous"}},
        {"laver", {"lave-toi", "lavons-nous", "lavez-vous"}},
    };
    for (const auto& c : cases) {
        Show(c.verb);
        engine_.SetMode(Mode::Reflexive);
        EXPECT_EQ(Lines("FIMpre"), c.lines) << c.verb;
    }
}

}  // namespace
}  // namespace flexin
