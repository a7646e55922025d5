/*
 * Checks how a stored translation is worded for a verb shown plainly or reflexively, calling
 * ShownTranslation both ways on each text of one table.
 */
#include "lexicon/translation.h"

#include <gtest/gtest.h>

namespace flexin {
namespace {

// Only the full mark splits: German texts hold «reflexiv» and «; » of
// their own.
TEST(Translation, PronominalSensesComeFirstWhenShownReflexively) {
    // The plain form returns each text unchanged. "a; b;reflexiv: c" lacks the space before the
    // mark and "a; reflexiv: " has no sense after it, so neither is reordered.
    const struct {
        const char* text;
        const char* plain;
        const char* reflexive;
    } cases[] = {
        {"zweifeln; reflexiv: ahnen, vermuten", "zweifeln; reflexiv: ahnen, vermuten",
         "ahnen, vermuten; nicht reflexiv: zweifeln"},
        {"reflexiv: sich irren", "reflexiv: sich irren", "sich irren"},
        {"lieben", "lieben", "lieben"},
        {"", "", ""},
        {"reflexiv machen; biegen", "reflexiv machen; biegen", "reflexiv machen; biegen"},
        {"a; b;reflexiv: c", "a; b;reflexiv: c", "a; b;reflexiv: c"},
        {"a; reflexiv: ", "a; reflexiv: ", "a; reflexiv: "},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ShownTranslation(c.text, false), c.plain) << c.text;
        EXPECT_EQ(ShownTranslation(c.text, true), c.reflexive) << c.text;
    }
}

}  // namespace
}  // namespace flexin
