#include "lexicon/wort.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace flexin
