// A lexicon with the French test rules and a view of its verb list, for the
// tests of filtering and of editing the shown list.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "lexicon/vgl.h"
#include "lookup/verb_list_view.h"
#include "support/french_rules.h"

namespace flexin::test {

inline std::vector<std::string> Verbs(WortarrayView list) {
    std::vector<std::string> out;
    for (int i = 0; i < list.count(); ++i) out.emplace_back(list.verb(i));
    return out;
}

class VerbListFixture : public ::testing::Test {
protected:
    // `verbs` in collation order, as the verb list keeps them.
    explicit VerbListFixture(std::initializer_list<std::pair<const char*, Wort>> verbs) {
        lex.regelliste = test::FrenchRules();
        for (const auto& [verb, wort] : verbs) lex.verbliste.append(verb, wort);
    }

    Lexicon lex;
    VerbListView view{lex};
};

}  // namespace flexin::test
