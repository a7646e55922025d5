// The pronouns the tense windows put before and after the verb, and the
// letters that elide the pronoun before them. Windows-1252.
#pragma once

#include <array>
#include <string_view>

namespace flexin {

// Views, not C strings: the lines append them by the hundred per verb.
inline constexpr std::array<std::string_view, 6> kSubject = {"je ", "tu ", "il ", "nous ", "vous ", "ils "};
inline constexpr std::array<std::string_view, 6> kSubjectElided = {"j'", "tu ", "il ", "nous ", "vous ", "ils "};
inline constexpr std::array<std::string_view, 6> kReflexive = {"me ", "te ", "se ", "nous ", "vous ", "se "};
inline constexpr std::array<std::string_view, 6> kReflexiveElided = {"m'", "t'", "s'", "nous ", "vous ", "s'"};
inline constexpr std::array<std::string_view, 3> kImperativeReflexive = {"toi", "nous", "vous"};

// Letters before which je, me, te, se, que and ne lose their vowel; "h" is
// decided per verb.
inline constexpr std::array<bool, 256> kElisionLetters = [] {
    std::array<bool, 256> t{};
    for (unsigned char c : std::string_view("AEHIOUaeiou\x8C\x9C")) t[c] = true;
    for (unsigned c = 0xC0; c <= 0xFC; ++c) t[c] = true;
    for (unsigned c : {0xC7u, 0xD0u, 0xD1u, 0xD7u, 0xDDu, 0xDEu, 0xDFu, 0xE7u, 0xF0u, 0xF1u, 0xF7u}) t[c] = false;
    return t;
}();

}  // namespace flexin
