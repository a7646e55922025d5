#include "lexicon/wort.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace flexin {
namespace {

TEST(Wortarray, EqualityComparesEntries) {
    Wortarray a, b;
    a.append("aimer", {1, "lieben"});
    b.append("aimer", {1, "lieben"});
    EXPECT_EQ(a, b);
    b.setWort(0, Wort{1, std::nullopt});
    EXPECT_NE(a, b);
    b.setWort(0, Wort{1, "lieben"});
    b.append("finir", {});
    EXPECT_NE(a, b);
}

// The list against a plain vector of owned entries through every way a
// text gets in: in place in the shared bytes, copied, taken from another
// entry of the same list (whose store grows meanwhile), too long for the
// lengths an entry holds.
TEST(Wortarray, KeepsEveryTextAsGiven) {
    const auto shared = std::make_shared<const std::string>("AT aimer=lieben\r\nAI finir\r\nAT laver=\r\n");
    const std::string_view bytes = *shared;
    const std::string longVerb(70000, 'v'), longTranslation(66000, 't');
    Wortarray list;
    list.ShareText(shared);
    std::vector<std::pair<std::string, Wort>> plain;
    const auto append = [&](std::string_view verb, const Wort& wort) {
        list.append(verb, wort);
        plain.emplace_back(verb, wort);
    };
    list.append(bytes.substr(3, 5), 1, bytes.substr(9, 6));
    plain.emplace_back("aimer", Wort{1, "lieben"});
    list.append(bytes.substr(20, 5), 2, std::nullopt);
    plain.emplace_back("finir", Wort{2, std::nullopt});
    list.append(bytes.substr(30, 5), 3, bytes.substr(36, 0));
    plain.emplace_back("laver", Wort{3, ""});
    append("parler", Wort{4, "sprechen"});
    append(longVerb, Wort{5, "lang"});
    append("kurz", Wort{6, longTranslation});
    append(longVerb, Wort{7, longTranslation});
    // Either side of the longest texts an entry holds the lengths of.
    append(std::string(254, 'a'), Wort{9, std::string(255, 'b')});
    append(std::string(255, 'c'), Wort{10, std::string(254, 'd')});
    for (int i = 0; i < 40; ++i) {
        // Copies of entries of the list itself, into a store that grows.
        const Wortarray::Item item = list.item(i % list.count());
        plain.emplace_back(item.verb, item.wort.ToWort());
        list.append(item.verb, item.wort);
    }
    list.setVerb(0, "adorer");
    plain[0].first = "adorer";
    list.setWort(1, Wort{8, "beenden"});
    plain[1].second = Wort{8, "beenden"};
    list.setVerb(4, list.verb(3));
    plain[4].first = plain[3].first;
    list.setWort(5, list.wort(6));
    plain[5].second = plain[6].second;
    list.insert(2, list.verb(6), list.wort(6));
    plain.insert(plain.begin() + 2, plain[6]);
    EXPECT_EQ(list.remove(0), plain[0].second);
    plain.erase(plain.begin());

    const Wortarray copy = list;
    const Wortarray* const lists[] = {&list, &copy};
    for (const Wortarray* l : lists) {
        ASSERT_EQ(l->count(), static_cast<int>(plain.size()));
        for (int i = 0; i < l->count(); ++i) {
            EXPECT_EQ(l->verb(i), plain[static_cast<std::size_t>(i)].first) << i;
            EXPECT_EQ(l->wort(i), plain[static_cast<std::size_t>(i)].second) << i;
        }
    }
    EXPECT_EQ(copy, list);
}

}  // namespace
}  // namespace flexin
