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

// The model's name: the reference's model verbs for a table it names, else
// the shortest of the verbs a pattern of the model spells out (the first in
// the list of equal ones), else the shortest verb: the model's own verb
// rather than a compound of it.
std::string ModelName(const Lexicon& lexicon, std::int16_t tableNumber, const Daten& rule,
                      const std::vector<int>& verbs) {
    const auto named = std::ranges::find(kTableModels, tableNumber, &TableModel::table);
    if (tableNumber != 0 && named != kTableModels.end()) return std::string(named->name);
    std::vector<std::string> spelled;
    for (const Vgl& entry : lexicon.regelliste) {
        if (!entry.rule || !SameModel(*entry.rule, rule)) continue;
        if (std::optional<std::string> word = SpelledWord(entry.pattern)) spelled.push_back(std::move(*word));
    }
    std::optional<std::string_view> best;
    for (bool anyVerb : {false, true}) {
        for (const int i : verbs) {
            const std::string_view v = lexicon.verbliste.verb(i);
            if ((anyVerb || std::ranges::find(spelled, v) != spelled.end()) && (!best || v.size() < best->size()))
                best = v;
        }
        if (best) break;
    }
    return best ? std::string(*best) : std::string();
}

}  // namespace

ConjugationModels::ConjugationModels(const Lexicon& lexicon)
    : lexicon_(lexicon), compiled_(lexicon.regelliste, CompiledRules::Encoding::kCp1252) {
    const Vglliste& rules = lexicon.regelliste;
    entryModel_.assign(rules.size(), -1);
    for (std::size_t e = 0; e < rules.size(); ++e) {
        if (!rules[e].rule) continue;
        const auto same =
            std::ranges::find_if(models_, [&](const Model& m) { return SameModel(*m.rule, *rules[e].rule); });
        entryModel_[e] = static_cast<int>(same - models_.begin());
        if (same == models_.end()) models_.push_back({rules[e].rule.get(), {}, {}});
    }
    const Wortarray& verbs = lexicon.verbliste;
    for (int i = 0; i < verbs.count(); ++i)
        if (const int m = ModelIndex(verbs.verb(i)); m >= 0) models_[static_cast<std::size_t>(m)].verbs.push_back(i);
    for (Model& m : models_) {
        m.verbs.shrink_to_fit();  // a million verbs would keep up to twice their room
        m.name = ModelName(lexicon, m.rule->tableNumber, *m.rule, m.verbs);
    }
}

int ConjugationModels::ModelIndex(std::string_view verb) const {
    MatchResult match;
    const Vgl* entry = compiled_.ChooseEntry(lexicon_.regelliste, verb, match);
    return entry ? entryModel_[static_cast<std::size_t>(entry - lexicon_.regelliste.data())] : -1;
}

std::optional<ConjugationModels::Summary> ConjugationModels::SummaryOf(std::string_view verb) const {
    const int m = ModelIndex(verb);
    if (m < 0) return std::nullopt;
    const Model& model = models_[static_cast<std::size_t>(m)];
    // A model no listed verb follows is named after the verb asked for.
    return Summary{model.rule->tableNumber, model.name.empty() ? verb : std::string_view(model.name),
                   model.verbs.size()};
}

std::optional<ConjugationModel> ConjugationModels::Of(std::string_view verb) const {
    const int m = ModelIndex(verb);
    if (m < 0) return std::nullopt;
    const Model& model = models_[static_cast<std::size_t>(m)];
    ConjugationModel out{model.rule->tableNumber, model.name.empty() ? std::string(verb) : model.name, {}};
    out.verbs.reserve(model.verbs.size());
    for (const int i : model.verbs) out.verbs.emplace_back(lexicon_.verbliste.verb(i));
    return out;
}

std::optional<ConjugationModel> ModelOf(const Lexicon& lexicon, std::string_view verb) {
    return ConjugationModels(lexicon).Of(verb);
}

}  // namespace flexin
