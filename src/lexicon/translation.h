// Translations with the senses of the pronominal use: «zweifeln; reflexiv:
// ahnen, vermuten» for douter, whose «se douter» means the opposite of
// «douter». A reader that does not know the mark shows the text as it is,
// which still reads right. Windows-1252.
#pragma once

#include <string>
#include <string_view>

namespace flexin {

// What introduces the pronominal senses, after the plain ones.
inline constexpr std::string_view kPronominalSenses = "reflexiv: ";
// What introduces the plain senses when the pronominal ones come first.
inline constexpr std::string_view kPlainSenses = "nicht reflexiv: ";

struct TranslationSenses {
    std::string_view plain;
    std::string_view pronominal;  // empty when the text has none
};

// The plain senses, then those after "; reflexiv: " (or a text that
// begins with "reflexiv: ").
TranslationSenses SplitTranslation(std::string_view text);

// The text as a learner reads it: as stored, or for a verb shown
// reflexively with its pronominal senses first («ahnen, vermuten; nicht
// reflexiv: zweifeln»).
std::string ShownTranslation(std::string_view text, bool reflexive);

}  // namespace flexin
