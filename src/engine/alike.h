// «Konjugiert wie …»: the model a verb follows and the listed verbs that
// share it. Models are the rules' table numbers; rules without one are
// models of their own, those with the same affixes one model whatever
// their auxiliary (data/README.md says why). Windows-1252.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lexicon/vgl.h"

namespace flexin {

struct ConjugationModel {
    std::int16_t tableNumber = 0;  // 0: the rule has none
    // The model verbs, «appeler / jeter».
    std::string name;
    // The listed verbs conjugated alike, in list order.
    std::vector<std::string> verbs;
};

// The model of `verb` as the rules conjugate it now; nothing when no rule does.
std::optional<ConjugationModel> ModelOf(const Lexicon& lexicon, std::string_view verb);

}  // namespace flexin
