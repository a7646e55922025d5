// The common verbs a drill's scope offers: the shipped list read in rank
// order, and the first of them the lexicon lists.
#include "drill/common_verbs.h"

#include <gtest/gtest.h>

#include "support/shipped_data.h"

namespace flexin {
namespace {

TEST(CommonVerbs, RankedOnceEachWithoutComments) {
    // Windows-1252 out of UTF-8; a verb listed again keeps its first rank.
    EXPECT_EQ(ParseCommonVerbs("# être is first\n\xC3\xAAtre avoir\n  faire \xC3\xAAtre\r\ndire\n"),
              (std::vector<std::string>{"\xEAtre", "avoir", "faire", "dire"}));
}

TEST(CommonVerbs, TheShippedListStartsWithTheCommonestTheLexiconLists) {
    const std::vector<std::string> ranked =
        ReadCommonVerbs(std::filesystem::path(FLEXIN_DATA_DIR) / "common-verbs.txt");
    ASSERT_GT(ranked.size(), 700u);
    Lexicon lexicon;
    ASSERT_EQ(test::LoadShipped(lexicon), 0);
    EXPECT_EQ(MostCommonVerbs(ranked, lexicon, 4), (std::vector<std::string>{"\xEAtre", "avoir", "faire", "dire"}));
    EXPECT_TRUE(ReadCommonVerbs(std::filesystem::path(FLEXIN_DATA_DIR) / "missing.txt").empty());

    // Verbs the lexicon lacks are skipped, not counted.
    Lexicon few;
    few.verbliste.append("dire", 0, std::nullopt);
    few.verbliste.append("faire", 0, std::nullopt);
    EXPECT_EQ(MostCommonVerbs(ranked, few, 5), (std::vector<std::string>{"faire", "dire"}));
}

}  // namespace
}  // namespace flexin
