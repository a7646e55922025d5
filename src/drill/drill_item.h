// What the conjugation drill asks about and keeps progress for.
#pragma once

#include <compare>
#include <string>

#include "engine/engine.h"

namespace flexin {

// One line of a tense window of a verb conjugated in a mode: a verb form
// for a person.
struct DrillItem {
    std::string verb;  // the infinitive, Windows-1252
    Mode mode = Mode::Avoir;
    int window = 0;  // tense window tag
    int line = 0;    // line of that window: the person
    friend auto operator<=>(const DrillItem&, const DrillItem&) = default;
};

}  // namespace flexin
