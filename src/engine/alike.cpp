#include "engine/alike.h"

#include <algorithm>
#include <array>

#include "engine/compiled_rules.h"

namespace flexin {
namespace {

// The model verbs of the reference's tables the shipped rules name; any
// other table is named as a rule without a number is.
struct TableModel {
    std::int16_t table;
    std::string_view name;
};
constexpr std::array<TableModel, 17> kTableModels = {{
    {1, "\xEAtre"},
    {2, "avoir"},
    {6, "aimer"},
    {7, "placer"},
    {8, "manger"},
    {9, "peser"},
    {10,
     "c\xE9"
     "der"},
    {11, "appeler / jeter"},
    {12, "modeler / acheter"},
    {13,
     "cr\xE9"
     "er"},
    {14, "assi\xE9ger"},
    {15,
     "appr\xE9"
     "cier"},
    {16, "payer"},
    {17, "broyer"},
    {18, "envoyer"},
    {19, "finir"},
    {20, "ha\xEFr"},
}};

// Whether two rules conjugate alike: the same table number, or without
// one the same affixes (venir with être and convenir with avoir).
bool SameModel(const Daten& a, const Daten& b) {
    if (a.tableNumber != 0 || b.tableNumber != 0) return a.tableNumber == b.tableNumber;
    return a.slots == b.slots;
}

// The word a pattern spells out whole (v=enir, *ou=[v]rir), if it does.
std::optional<std::string> SpelledWord(std::string_view pattern) {
    std::string word;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '*' || c == '=') continue;
        if (c == '[') {
            const std::size_t close = pattern.find(']', i);
            if (close != i + 2) return std::nullopt;
            word += pattern[i + 1];
            i = close;
            continue;
        }
        word += c;
    }
    return word;
}

}  // namespace

std::optional<ConjugationModel> ModelOf(const Lexicon& lexicon, std::string_view verb) {
    const CompiledRules compiled(lexicon.regelliste, CompiledRules::Encoding::kCp1252);
    MatchResult match;
    const Vgl* own = compiled.ChooseEntry(lexicon.regelliste, verb, match);
    if (!own) return std::nullopt;
    ConjugationModel model;
    model.tableNumber = own->rule->tableNumber;
    for (const auto& item : lexicon.verbliste.items()) {
        const Vgl* entry = compiled.ChooseEntry(lexicon.regelliste, item.verb, match);
        if (entry && SameModel(*entry->rule, *own->rule)) model.verbs.push_back(item.verb);
    }
    const auto named = std::ranges::find(kTableModels, model.tableNumber, &TableModel::table);
    if (model.tableNumber != 0 && named != kTableModels.end()) {
        model.name = named->name;
        return model;
    }
    // The shortest of the verbs a pattern of the model spells out (the first
    // in the list of equal ones), else the shortest verb: the model's own
    // verb rather than a compound of it.
    std::vector<std::string> spelled;
    for (const Vgl& entry : lexicon.regelliste) {
        if (!entry.rule || !SameModel(*entry.rule, *own->rule)) continue;
        if (std::optional<std::string> word = SpelledWord(entry.pattern)) spelled.push_back(std::move(*word));
    }
    const std::string* best = nullptr;
    for (bool anyVerb : {false, true}) {
        for (const std::string& v : model.verbs)
            if ((anyVerb || std::ranges::find(spelled, v) != spelled.end()) && (!best || v.size() < best->size()))
                best = &v;
        if (best) break;
    }
    if (best) model.name = *best;
    if (model.name.empty()) model.name = verb;
    return model;
}

}  // namespace flexin
