// The pattern language of rules: matching a verb (which also cuts it into
// root and ending), the rule-table order, and expanding affix templates.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace flexin {

struct MatchResult {
    int result = 1;          // 0 when the subject matches
    int rootLength = 0;      // verb characters left of the root boundary
    int classPosition = -1;  // index of the verb character a class matched, or -1
    bool matched() const { return result == 0; }
};

MatchResult MatchPattern(std::string_view subject, std::string_view pattern);

// Whole patterns first (byte order, "=" ignored), then suffix patterns by
// covered length, longest first; equal suffix lengths compare 0.
int ComparePatterns(std::string_view a, std::string_view b);

int PatternLength(std::string_view text);

// The form of `verb` for one template, using the match of `verb` against
// the pattern of the template's rule. Absent or empty templates give "-".
std::string ExpandAffix(std::string_view verb, const std::optional<std::string>& affix,
                        const MatchResult& match);
std::string ExpandAffix(std::string_view verb, std::string_view affix, const MatchResult& match);
// Appends the form to `out` instead of returning it.
void AppendExpandedAffix(std::string& out, std::string_view verb, std::string_view affix, const MatchResult& match);

}  // namespace flexin
