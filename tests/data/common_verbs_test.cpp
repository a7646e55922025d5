// The verbs a learner looks up first, conjugated from the shipped data as
// the program shows them: an attribute or rule slip on one of them (a
// personal verb marked impersonal, a defective paradigm) hides persons.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "shipped_engine.h"

namespace flexin {
namespace {

// Common verbs that rightly lack persons in the indicatif présent.
const char* const kFewerPersons[] = {
    "falloir",   // impersonal
    "pleuvoir",  // weather
    "neiger",    // weather
    "frire",     // defective: je fris, tu fris, il frit
};

using CommonVerbs = test::ShippedEngine;

TEST_F(CommonVerbs, ShowAllSixPersonsOfThePresent) {
    const std::vector<std::string> verbs = test::DataList("common-verbs.txt");
    ASSERT_FALSE(verbs.empty());
    for (const std::string& verb : verbs) {
        if (std::find(std::begin(kFewerPersons), std::end(kFewerPersons), verb) != std::end(kFewerPersons)) continue;
        Show(verb);
        const std::vector<std::string> lines = Lines("FIpre");
        int shown = 0;
        for (const std::string& l : lines) shown += !l.empty();
        EXPECT_EQ(shown, 6) << verb;
    }
}

TEST_F(CommonVerbs, CompositionsWithTheShippedAuxiliaries) {
    const test::ShownLine cases[] = {
        {"aimer", Mode::Passive, "FPpas", 2, "ayant été aimé"}, {"finir", Mode::Passive, "FPpas", 2, "ayant été fini"},
        {"aller", Mode::Etre, "FIMpas", 1, "soyons allés"},     {"venir", Mode::Etre, "FIMpas", 2, "soyez venus"},
        {"finir", Mode::Avoir, "FIMpas", 1, "ayons fini"},      {"rester", Mode::Etre, "FIpre", 0, "je reste"},
    };
    Check(cases);
}

}  // namespace
}  // namespace flexin
