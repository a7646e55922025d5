// Every simple form of every shipped verb must lead the reverse lookup back
// to that verb. The lookup gives up on a rule pattern at its first guess
// that another pattern governs, so coverage depends on how the rule source
// arranges its patterns; this test catches rule edits that cut a family
// off.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "engine/conjugate.h"
#include "lexicon/pattern.h"
#include "lookup/reverse_lookup.h"
#include "support/shipped_data.h"
#include "sweep.h"

namespace flexin {
namespace {

// Verbs whose forms the lookup cannot trace back, and why. Each is a kind
// of failure, not a list of words: a verb is excused when it is named here.
struct KnownGap {
    const char* verb;  // Windows-1252
    const char* reason;
};
// clang-format off
const KnownGap kKnownGaps[] = {
    // -eter verbs of the doubling rule *=e[lt]er: the class tries l before
    // t, and "rapi\xE9celer" belongs to the modeler rule (*\xE9c=e[l]er), so
    // the pattern stops before "rapi\xE9ceter". A longer literal would take
    // "-\xE9celer" verbs from the modeler rule.
    {"rapi\xE9" "ceter", "the -eler guess of its pattern belongs to another rule"},
};
// clang-format on

const KnownGap* FindGap(const std::string& verb) {
    for (const KnownGap& g : kKnownGaps)
        if (verb == g.verb) return &g;
    return nullptr;
}

std::vector<std::string> Alternatives(const std::string& form) {
    std::vector<std::string> out;
    if (form == "-") return out;
    AnyAlternative(form, [&](std::string_view alt) {
        out.emplace_back(alt);
        return false;
    });
    return out;
}

// The words a learner meets for a form: the form, and for a participle
// (masculine or feminine) its plural as French writes it: a final û
// becomes u (dus), a final s stays alone (assis).
std::vector<std::string> WordsOf(std::size_t slot, const std::string& form) {
    std::vector<std::string> out = {form};
    if ((slot == 1 || slot == 2) && form.back() != 's')
        out.push_back(form.back() == '\xFB' ? form.substr(0, form.size() - 1) + "us" : form + "s");
    return out;
}

bool Contains(const std::optional<Wortarray>& list, const std::string& verb) {
    if (!list) return false;
    for (int i = 0; i < list->count(); ++i)
        if (list->verb(i) == verb) return true;
    return false;
}

// The plain enumeration costs about a hundred microseconds a word on the
// shipped rules, so comparing with it on all ~330,000 words takes about a
// minute: a sample of the verbs is swept (all their forms).
int Stride() { return test::SweepStride(17, 400); }

TEST(ShippedData, ReverseLookupFindsEveryVerbFromEachOfItsForms) {
    Lexicon lexicon;
    ASSERT_EQ(test::LoadShipped(lexicon), 0);
    ASSERT_GT(lexicon.verbliste.count(), 8000);
    const LookupIndex index(lexicon);

    const int stride = Stride();
    int pairs = 0, excused = 0;
    std::vector<std::string> failures;
    std::vector<bool> gapSeen(std::size(kKnownGaps), false);
    Daten table;
    for (int i = 0; i < lexicon.verbliste.count(); ++i) {
        const std::string verb(lexicon.verbliste.verb(i));
        const KnownGap* gap = FindGap(verb);
        // Known gaps are always visited, so that a fixed gap is noticed.
        if (i % stride != 0 && gap == nullptr) continue;
        Conjugate(table, verb, lexicon.regelliste);
        ASSERT_TRUE(table.verb) << verb << ": no rule";
        for (std::size_t s = 0; s < table.slots.size(); ++s) {
            for (const std::string& form : Alternatives(*table.slots[s])) {
                for (const std::string& word : WordsOf(s, form)) {
                    ++pairs;
                    if (Contains(ReverseLookup(word, lexicon, index), verb)) continue;
                    if (gap) {
                        ++excused;
                        gapSeen[static_cast<std::size_t>(gap - kKnownGaps)] = true;
                    } else if (failures.size() < 40) {
                        failures.push_back(verb + " slot " + std::to_string(s) + ": " + word);
                    } else {
                        failures.back() = "... and more";
                    }
                }
            }
        }
    }
    std::string report;
    for (const std::string& f : failures) report += "\n  " + f;
    EXPECT_TRUE(failures.empty()) << "forms the lookup does not trace back (Windows-1252):" << report;
    for (std::size_t g = 0; g < std::size(kKnownGaps); ++g)
        EXPECT_TRUE(gapSeen[g]) << kKnownGaps[g].verb << " is found from all its forms now; drop it from kKnownGaps";
    RecordProperty("pairs", pairs);
    RecordProperty("excused", excused);
}

// Plural participles, masculine and feminine, lead back to their verb; one
// in û loses the circumflex there (dus, not dûs).
TEST(ShippedData, ReverseLookupOfPluralParticiples) {
    Lexicon lexicon;
    ASSERT_EQ(test::LoadShipped(lexicon), 0);
    const LookupIndex index(lexicon);
    const struct {
        const char* word;  // Windows-1252
        const char* verb;
        bool found;
    } cases[] = {
        {"dus", "devoir", true},
        {"d\xFBs", "devoir", false},
        {"redus", "redevoir", true},
        {"red\xFBs", "redevoir", false},
        {"mus", "mouvoir", true},
        {"m\xFBs", "mouvoir", false},
        {"crus", "cro\xEEtre", true},
        {"recrus", "recro\xEEtre", true},
        {"parl\xE9s", "parler", true},
        {"assis", "asseoir", true},
        // The feminine plural.
        {"parl\351es", "parler", true},
        {"connues", "conna\xEEtre", true},
        {"vendues", "vendre", true},
        {"sorties", "sortir", true},
        {"dues", "devoir", true},
        {"organis\351es", "organiser", true},
        {"mues", "mouvoir", true},
        {"crues", "cro\xEEtre", true},
        {"assises", "asseoir", true},
        {"dissoutes", "dissoudre", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Contains(ReverseLookup(c.word, lexicon, index), c.verb), c.found) << c.word << " " << c.verb;
}

// The index of form endings only skips work: on every form of the swept
// verbs, their alternatives and plural participles (masculine and
// feminine, also with a plain s after a final û or s) it must give the
// plain enumeration's candidates in the same order with the same entries.
TEST(ShippedData, IndexedReverseLookupEqualsTheEnumeration) {
    Lexicon lexicon;
    ASSERT_EQ(test::LoadShipped(lexicon), 0);
    const LookupIndex index(lexicon);
    auto items = [](const std::optional<Wortarray>& r) {
        std::vector<Wortarray::Item> out;
        if (r)
            for (const auto& item : r->items()) out.push_back(item);
        return out;
    };

    const int stride = Stride();
    Daten table;
    int words = 0;
    for (int i = 0; i < lexicon.verbliste.count(); i += stride) {
        Conjugate(table, lexicon.verbliste.verb(i), lexicon.regelliste);
        for (std::size_t s = 0; s < table.slots.size(); ++s) {
            for (const std::string& form : Alternatives(*table.slots[s])) {
                std::vector<std::string> traced = WordsOf(s, form);
                if ((s == 1 || s == 2) && traced.back() != form + "s") traced.push_back(form + "s");
                for (const std::string& w : traced) {
                    ++words;
                    ASSERT_EQ(items(ReverseLookup(w, lexicon, index)),
                              items(ReverseLookupByEnumeration(w, lexicon, index)))
                        << lexicon.verbliste.verb(i) << " slot " << s << ": " << w;
                }
            }
        }
    }
    RecordProperty("words", words);
}

}  // namespace
}  // namespace flexin
