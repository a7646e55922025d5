/*
 * Checks that Wortarray equality looks into the entries: clearing one translation or appending
 * another verb makes two equal lists differ.
 */
#include "lexicon/wort.h"

#include <gtest/gtest.h>

namespace flexin {
namespace {

TEST(Wortarray, EqualityComparesEntries) {
    Wortarray a, b;
    a.append("aimer", {1, "lieben"});
    b.append("aimer", {1, "lieben"});
    EXPECT_EQ(a, b);
    b.wort(0).translation.reset();
    EXPECT_NE(a, b);
    b.wort(0).translation = "lieben";
    b.append("finir", {});
    EXPECT_NE(a, b);
}

}  // namespace
}  // namespace flexin
