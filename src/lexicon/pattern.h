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

// What a match cuts from the verb it matched: the root (its first
// rootLength bytes, at most all of it) and the byte the class matched
// ('*' when there is none, so a template's "*" stays as it is).
struct MatchCut {
    std::string_view root;
    char letter = '*';
    bool haveClass = false;
    // Separators in the root or as the class letter come from the verb and
    // split the form like the template's own.
    bool verbHasBar() const { return letter == '|' || root.find('|') != std::string_view::npos; }
};
MatchCut CutOf(std::string_view verb, const MatchResult& match);

// Calls `f` with each "|"-separated alternative of `text` in order until
// one returns true; whether one did.
template <class F>
bool AnyAlternative(std::string_view text, F&& f) {
    for (std::size_t start = 0;;) {
        const std::size_t bar = text.find('|', start);
        if (f(text.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start))) return true;
        if (bar == std::string_view::npos) return false;
        start = bar + 1;
    }
}

// Whole patterns first (byte order, "=" ignored), then suffix patterns by
// covered length, longest first; equal suffix lengths compare 0.
int ComparePatterns(std::string_view a, std::string_view b);

int PatternLength(std::string_view text);

// The form of `verb` for one template, using the match of `verb` against
// the pattern of the template's rule. Absent or empty templates give "-".
std::string ExpandAffix(std::string_view verb, const std::optional<std::string>& affix, const MatchResult& match);
std::string ExpandAffix(std::string_view verb, std::string_view affix, const MatchResult& match);
// Appends the form to `out` instead of returning it.
void AppendExpandedAffix(std::string& out, std::string_view verb, std::string_view affix, const MatchResult& match);

}  // namespace flexin
