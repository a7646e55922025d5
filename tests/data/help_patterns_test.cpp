// The rule patterns the help quotes are the shipped rules': a rule changed
// in data/rules.txt fails here until the help says so too.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "shipped_engine.h"

namespace flexin {
namespace {

// A pattern quoted in a help file, <span class="rule">…</span>, and the verb
// it is named as conjugating (data-verb="…"), if any.
struct Quoted {
    std::string pattern;
    std::string verb;
};

std::vector<Quoted> QuotedPatterns(const std::string& file) {
    std::ifstream in(std::string(FLEXIN_HELP_DIR) + "/" + file);
    EXPECT_TRUE(in) << file;
    std::stringstream html;
    html << in.rdbuf();
    const std::string text = html.str();
    static const std::regex span(R"re(<span class="rule"(?: data-verb="([^"]*)")?>([^<]*)</span>)re");
    std::vector<Quoted> quoted;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), span); it != std::sregex_iterator(); ++it)
        quoted.push_back({(*it)[2].str(), (*it)[1].str()});
    return quoted;
}

class HelpPatterns : public test::ShippedEngine {};

TEST_F(HelpPatterns, AreShippedRulesAndConjugateTheVerbsNamed) {
    std::set<std::string> shipped;
    for (const Vgl& entry : lexicon_.regelliste) shipped.insert(Cp1252ToUtf8(entry.pattern));
    std::set<std::string> inGerman;
    for (const char* file : {"flexinde.hlp", "flexinfr.hlp", "flexinen.hlp", "flexinpt.hlp"}) {
        const std::vector<Quoted> quoted = QuotedPatterns(file);
        // Every language explains the patterns with the same examples.
        std::set<std::string> patterns;
        for (const Quoted& q : quoted) patterns.insert(q.pattern);
        if (inGerman.empty()) inGerman = patterns;
        EXPECT_EQ(patterns, inGerman) << file;
        for (const Quoted& q : quoted) {
            EXPECT_TRUE(shipped.count(q.pattern)) << file << ": " << q.pattern << " is no shipped rule pattern";
            if (q.verb.empty()) continue;
            Show(q.verb);
            EXPECT_EQ(Cp1252ToUtf8(engine_.statusPanel(9)), q.pattern) << file << ": the rule of " << q.verb;
        }
    }
    EXPECT_FALSE(inGerman.empty());
}

}  // namespace
}  // namespace flexin
