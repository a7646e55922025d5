// How the reverse lookup reads a rule pattern, and its storage limits.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace flexin {

// Storage limits of the lookup. Anything beyond them is skipped, never
// truncated, so results within them are unaffected.
inline constexpr std::size_t kMaxCandidate = 46;
inline constexpr std::size_t kMaxLiteral = 29;
inline constexpr std::size_t kMaxSingular = 31;
inline constexpr std::size_t kMaxForm = 499;

// A participle's final û is written u before the plural s (dû, dus, mû,
// mus): what the word less its s must equal, for one alternative of a
// participle template with its "*" filled in.
inline constexpr char kCircumflexU = '\xFB';
inline std::string PluralStem(std::string_view alternative) {
    std::string stem(alternative);
    if (!stem.empty() && stem.back() == kCircumflexU) stem.back() = 'u';
    return stem;
}

// How the lookup reads a pattern.
//
// Patterns the rule editor lets through although they break the lookup's
// reading are handled so that every candidate is one the pattern itself
// could govern:
// - "*" without "=" gives no candidates: its forms ignore the verb, so the
//   word says nothing about which infinitive it came from.
// - A pattern beginning with "=" is a whole pattern with an empty L: its
//   one candidate is the text after "=".
// - An unclosed "[" in E is read as MatchPattern reads it: a class running
//   to the end of a whole pattern, an ordinary character in a suffix
//   pattern. An empty class "[]" matches no verb, so it gives no candidates.
// - Only the first class of E is expanded; later brackets stay as text.
struct PatternShape {
    enum Kind { kSkip, kFixed, kWhole, kSuffix } kind = kSkip;
    std::string_view literal;      // L
    std::string_view beforeClass;  // E up to its class, or all of E
    std::string_view classChars;   // empty: E has no class
    std::string_view afterClass;
};

PatternShape ReadPattern(std::string_view pattern);

// Whether the entry's candidates are cut by their pattern alone: L, E and
// the class hold none of "=", "*", "|", "[", "]", NUL, so a candidate's
// root is the word up to the cut and its class letter is the class
// character tried.
bool IsSimple(std::string_view pattern, const PatternShape& shape);

// Whether a word can be traced by the index of form endings: one holding
// those characters, or the dash of a missing form, takes the enumeration.
bool IsPlainWord(std::string_view word);

}  // namespace flexin
