// «Konjugiert wie …»: the model a verb follows and the listed verbs that
// share it. Models are the rules' table numbers; rules without one are
// models of their own, those with the same affixes one model whatever
// their auxiliary (data/README.md says why). Windows-1252.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/compiled_rules.h"
#include "lexicon/vgl.h"

namespace flexin {

struct ConjugationModel {
    std::int16_t tableNumber = 0;  // 0: the rule has none
    // The model verbs, «appeler / jeter».
    std::string name;
    // The listed verbs conjugated alike, in list order.
    std::vector<std::string> verbs;
};

// The models of a lexicon, worked out once: which model each rule entry
// and each listed verb follows, each model's name and verbs. A keystroke
// then matches one verb, not the whole list. It reads the lexicon as it
// was built: build it anew after any change of verbs or rules.
class ConjugationModels {
public:
    explicit ConjugationModels(const Lexicon& lexicon);

    // The model of `verb`; nothing when no rule conjugates it.
    std::optional<ConjugationModel> Of(std::string_view verb) const;
    // The same without the verbs, only how many: what the status line shows.
    struct Summary {
        std::int16_t tableNumber = 0;
        std::string_view name;
        std::size_t verbs = 0;
    };
    std::optional<Summary> SummaryOf(std::string_view verb) const;

private:
    struct Model {
        const Daten* rule = nullptr;  // one rule of it, to compare others with
        std::string name;
        std::vector<int> verbs;  // items of the verb list
    };
    // The model index of `verb`'s rule entry, -1 when none matches.
    int ModelIndex(std::string_view verb) const;

    const Lexicon& lexicon_;
    CompiledRules compiled_;
    std::vector<int> entryModel_;  // per rule-table entry
    std::vector<Model> models_;
};

// The model of `verb` as the rules conjugate it now; nothing when no rule does.
std::optional<ConjugationModel> ModelOf(const Lexicon& lexicon, std::string_view verb);

}  // namespace flexin
