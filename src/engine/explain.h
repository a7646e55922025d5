// Which tense-window lines show a word as the verb's own form: what the
// reverse lookup found, told window by window and person by person.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/engine.h"

namespace flexin {

// Who a line is for: a person of a six-line or imperative window, the
// masculine or feminine participle, or nobody (infinitive, participe
// présent).
enum class Person : std::uint8_t {
    None,
    FirstSingular,
    SecondSingular,
    ThirdSingular,
    FirstPlural,
    SecondPlural,
    ThirdPlural,
    Masculine,
    Feminine,
};

Person PersonOf(int window, int line);
// The resource string that names the person to the user («1. Person
// Singular», «männlich»); 0 for a line of no person.
std::uint16_t PersonStringId(Person person);

struct FormLine {
    int window;  // tag
    int line;
    friend bool operator==(const FormLine&, const FormLine&) = default;
};

// The lines of the windows as the engine last composed them whose form of
// the current verb (one of its simple forms, or the infinitive) is `word`,
// any "|" alternative, letter case ignored; in window then line order.
// Lines hidden or empty in the current mode are not among them.
std::vector<FormLine> LinesShowingForm(const Engine& engine, std::string_view word);
// The same lines found without reading the windows, from the tables and
// the flags of the last refresh: right after ChooseVerb, which leaves them
// empty, as after a refresh that composed them. Only the slots of `slots`
// (bit i for slot i) and the infinitive are compared: those that may hold
// the word, when the caller knows them.
std::vector<FormLine> LinesShowingFormUncomposed(const Engine& engine, std::string_view word,
                                                 std::uint64_t slots = ~std::uint64_t{0});
// The same lines put in `out`, whose memory serves the next word.
void LinesShowingFormUncomposed(const Engine& engine, std::string_view word, std::uint64_t slots,
                                std::vector<FormLine>& out);

}  // namespace flexin
