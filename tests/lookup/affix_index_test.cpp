// The affix index must give exactly the answers of the plain slot scan.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "lexicon/pattern.h"
#include "lookup/reverse_lookup.h"
#include "support/shipped_data.h"

namespace flexin {
namespace {

std::vector<std::string> Items(const Wortarray* list) {
    std::vector<std::string> out;
    if (list)
        for (int i = 0; i < list->count(); ++i)
            out.push_back(std::string(list->verb(i)) + "/" + std::to_string(list->wort(i).attributes));
    return out;
}

TEST(AffixIndex, AgreesWithSlotScanOnTheShippedRules) {
    Lexicon lexicon;
    ASSERT_EQ(test::LoadShipped(lexicon), 0);
    ASSERT_FALSE(lexicon.regelliste.empty());
    const LookupIndex indexed(lexicon);
    LookupIndex scanning(lexicon);
    scanning.affixes = AffixIndex();  // every rule falls back to the scan

    // Words: the forms of one verb for every fourth rule, plurals of its
    // participles, and forms with one letter changed.
    std::mt19937 rng(7);
    std::vector<std::string> words;
    std::vector<const Daten*> seen;
    for (int i = 0; i < lexicon.verbliste.count(); ++i) {
        const std::string verb(lexicon.verbliste.verb(i));
        for (const Vgl& e : lexicon.regelliste) {
            const MatchResult m = MatchPattern(verb, e.pattern);
            if (!m.matched()) continue;
            if (std::find(seen.begin(), seen.end(), e.rule.get()) != seen.end()) break;
            seen.push_back(e.rule.get());
            if (seen.size() % 4 != 1) break;
            for (std::size_t s = 0; s < e.rule->slots.size(); ++s) {
                std::string form = ExpandAffix(verb, e.rule->slots[s], m);
                form = form.substr(0, form.find('|'));
                words.push_back(form);
                if (s == 1 || s == 2) words.push_back(form + "s");
                if (s % 4 == 0 && !form.empty()) {
                    form[rng() % form.size()] = static_cast<char>('a' + rng() % 26);
                    words.push_back(form);
                }
            }
            break;
        }
    }
    ASSERT_GT(words.size(), 500u);
    for (const std::string& w : words) {
        const auto a = ReverseLookup(w, lexicon, indexed);
        const auto b = ReverseLookup(w, lexicon, scanning);
        ASSERT_EQ(Items(a ? &*a : nullptr), Items(b ? &*b : nullptr)) << w;
    }
}

}  // namespace
}  // namespace flexin
