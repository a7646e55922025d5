// The help file's sections and the search over them, without widgets.
#include "config/help_sections.h"

#include <gtest/gtest.h>

namespace flexin::config {
namespace {

// Headings as the help files write them, one without an anchor, entities
// and markup inside.
constexpr const char* kHelp = R"(<html><head><title>Flexin &ndash; Hilfe</title></head><body>
<h1><a name="contents" id="contents"></a>Inhalt</h1>
<p>Start</p>
<h3>Themen</h3>
<ul><li><a href="#modes">Die Arten</a></li></ul>
<h2><a name="modes" id="modes"></a>Die vier <b>Konjugations</b>arten</h2>
<p>mit avoir, mit &ecirc;tre &amp; reflexiv:
   j&#8217;ai chanté</p>
<h2><a id="context-1040"></a>Übersetzung</h2>
<p>Strg+S speichert die Verbliste. Sœur&nbsp;et&#x202F;frère.</p>
</body></html>)";

TEST(HelpSections, AreTheAnchoredHeadingsWithTheirText) {
    const std::vector<HelpSection> sections = HelpSections(kHelp);
    ASSERT_EQ(sections.size(), 3u);
    EXPECT_EQ(sections[0].anchor, "contents");
    EXPECT_EQ(sections[0].level, 1);
    // A heading without an anchor is part of the section before it.
    EXPECT_EQ(sections[0].text, "Start Themen Die Arten");
    EXPECT_EQ(sections[1].title, "Die vier Konjugationsarten");
    EXPECT_EQ(sections[1].level, 2);
    // Unknown entities stay as written, white space is run together.
    EXPECT_EQ(sections[1].text, "mit avoir, mit &ecirc;tre & reflexiv: j\u2019ai chant\u00e9");
    EXPECT_EQ(sections[2].anchor, "context-1040");
    EXPECT_EQ(sections[2].text, "Strg+S speichert die Verbliste. S\u0153ur\u00a0et\u202ffr\u00e8re.");
    EXPECT_EQ(SectionIndex(sections, "context-1040"), 2u);
    EXPECT_EQ(SectionIndex(sections, "context-1"), std::nullopt);
}

TEST(HelpSections, SearchFindsEveryWordIgnoringCaseAndAccents) {
    const std::vector<HelpSection> sections = HelpSections(kHelp);
    struct Case {
        const char* query;
        std::vector<std::size_t> found;
    };
    const Case cases[] = {
        {"", {0, 1, 2}},          {"  ", {0, 1, 2}}, {"ubersetzung", {2}},  // in the title, without its accent
        {"STRG+s", {2}},                                                    // letter case
        {"chante avoir", {1}},                                              // every word, in any order
        {"chante verbliste", {}},                                           // the words in different sections
        {"soeur", {2}},                                                     // œ as oe
        {"et fr\u00e8re", {2}},                                             // no-break spaces as spaces
        {"Arten", {0, 1}},                                                  // in a link of the contents too
    };
    for (const Case& c : cases) EXPECT_EQ(SearchSections(sections, c.query), c.found) << c.query;
}

}  // namespace
}  // namespace flexin::config
