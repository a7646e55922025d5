/*
 * Splits a rule pattern at its first "=" into a literal and an ending, cuts the ending around its
 * first bracketed class, and decides whether patterns and words are plain enough for the indexed
 * lookup. IsSimple needs the shape from ReadPattern together with the same pattern, and the
 * shape's views point into that pattern, which must outlive it.
 */
#include "lookup/pattern_shape.h"

#include <algorithm>

namespace flexin {
namespace {

// One pass over the text: find_first_of would search the six characters
// once for every byte, and every looked-up word is asked this.
bool Plain(std::string_view s) {
    return std::none_of(s.begin(), s.end(),
                        [](char c) { return c == '=' || c == '*' || c == '|' || c == '[' || c == ']' || c == '\0'; });
}

}  // namespace

PatternShape ReadPattern(std::string_view p) {
    PatternShape s;
    std::size_t eq;
    if (!p.empty() && p[0] == '*') {
        eq = p.find('=', 1);
        if (eq == std::string_view::npos) return s;
        s.kind = PatternShape::kSuffix;
        s.literal = p.substr(1, eq - 1);
        if (s.literal.size() > kMaxLiteral) return PatternShape{};
    } else {
        eq = p.find('=');
        if (eq == std::string_view::npos) {
            s.kind = PatternShape::kFixed;
            return s;
        }
        s.kind = PatternShape::kWhole;
        s.literal = p.substr(0, eq);
    }
    const std::string_view e = p.substr(eq + 1);
    s.beforeClass = e;
    // "*er=a[lt]e" gives the literal "er", then "a", "lt" and "e". A second "=" stays in this
    // text, and IsSimple refuses it later.
    const std::size_t open = e.find('[');
    if (open == std::string_view::npos) return s;
    const std::size_t close = e.find(']', open + 1);
    if (close == std::string_view::npos && s.kind == PatternShape::kSuffix) return s;
    s.beforeClass = e.substr(0, open);
    if (close == std::string_view::npos) {
        s.classChars = e.substr(open + 1);
    } else {
        s.classChars = e.substr(open + 1, close - open - 1);
        s.afterClass = e.substr(close + 1);
    }
    // Has to be dropped here, because empty classChars otherwise means an ending without a class.
    if (s.classChars.empty()) return PatternShape{};
    return s;
}

bool IsSimple(std::string_view pattern, const PatternShape& s) {
    switch (s.kind) {
        case PatternShape::kSkip: return false;
        // A fixed pattern leaves the shape's parts empty, so the pattern itself is tested.
        case PatternShape::kFixed: return Plain(pattern);
        case PatternShape::kWhole:
        case PatternShape::kSuffix:
            return Plain(s.literal) && Plain(s.beforeClass) && Plain(s.classChars) && Plain(s.afterClass);
    }
    return false;
}

// Just these two whole words are refused: "a-b" is plain, and so is an empty word.
bool IsPlainWord(std::string_view word) { return Plain(word) && word != "-" && word != "-s"; }

}  // namespace flexin
