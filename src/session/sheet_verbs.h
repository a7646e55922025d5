// Worksheets of verbs named by the user: each conjugated by an engine of
// its own, so that the verb the program shows stays; the lists a teacher
// types, of verbs and of tense windows, read.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/sheet.h"
#include "lexicon/resource_strings.h"
#include "lexicon/vgl.h"

namespace flexin {

// Verbs split at commas and line ends, spaces around them dropped, empty
// ones left out.
std::vector<std::string> SplitSheetList(std::string_view text);

// Tense windows named by their titles ("INDICATIF Présent") or names
// ("FIpre"), letter case ignored. `unknown` holds the first name that is
// neither, and then `tags` is empty.
struct SheetWindows {
    std::vector<int> tags;
    std::string unknown;
};
SheetWindows ParseSheetWindows(std::string_view text);

struct SheetRequest {
    std::vector<std::string> verbs;  // as typed: «etre», «se laver»
    std::vector<int> windows;        // empty: all 22
    bool blanks = false;
    bool answers = false;
};

struct SheetOfVerbs {
    Worksheet sheet;
    // Verbs no rule conjugates: they have no page.
    std::vector<std::string> unconjugated;
};

// Each verb resolved as the verb field resolves it against the whole list,
// in its first possible mode (reflexively when typed pronominal).
SheetOfVerbs MakeSheet(const Lexicon& lexicon, const StringTable& strings, const SheetRequest& request);

}  // namespace flexin
