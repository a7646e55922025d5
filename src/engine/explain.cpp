#include "engine/explain.h"

#include <array>

#include "lexicon/cp1252.h"
#include "lexicon/pattern.h"
#include "lexicon/resource_strings.h"

namespace flexin {
namespace {

constexpr std::array<Person, 6> kSixPersons = {Person::FirstSingular, Person::SecondSingular,
                                               Person::ThirdSingular, Person::FirstPlural,
                                               Person::SecondPlural,  Person::ThirdPlural};
constexpr std::array<Person, 3> kImperativePersons = {Person::SecondSingular, Person::FirstPlural,
                                                      Person::SecondPlural};
constexpr std::array<Person, 3> kParticiplePersons = {Person::Masculine, Person::Feminine, Person::None};

// Line `line` of `window` as composed: the text between its CR LFs.
std::string_view ComposedLine(std::string_view text, int line) {
    for (; line > 0; --line) {
        const std::size_t end = text.find("\r\n");
        if (end == std::string_view::npos) return {};
        text.remove_prefix(end + 2);
    }
    return text.substr(0, text.find("\r\n"));
}

// The verb's own form that line `line` of `w` shows, when it shows one.
std::optional<std::string_view> VerbForm(const Engine& engine, const TenseWindowDef& w, int line) {
    const Daten& verb = engine.verbTable();
    auto slot = [&verb](int s) -> std::optional<std::string_view> {
        const auto& t = verb.slots[static_cast<std::size_t>(s)];
        return t ? std::optional<std::string_view>(*t) : std::nullopt;
    };
    // The passive shows the verb only in its participles.
    if (engine.currentMode() == Mode::Passive)
        return w.passive == Composition::PassiveParticiples && line < 2 ? slot(1 + line) : std::nullopt;
    if (w.first.kind == FormSource::Kind::VerbInfinitive && verb.verb)
        return std::string_view(*verb.verb);
    if (w.first.kind != FormSource::Kind::Slots || w.first.table != VerbTableId::Verb) return std::nullopt;
    // Its third line is the compound participle, with the auxiliary's form.
    if (w.active == Composition::Participles && line >= 2) return std::nullopt;
    return slot(w.first.firstSlot + line);
}

}  // namespace

Person PersonOf(int window, int line) {
    const TenseWindowDef& w = kTenseWindows[static_cast<std::size_t>(window)];
    const auto i = static_cast<std::size_t>(line);
    if (w.lines == 6) return kSixPersons[i];
    if (w.lines == 3) return w.active == Composition::Participles ? kParticiplePersons[i] : kImperativePersons[i];
    return Person::None;
}

std::vector<FormLine> LinesShowingForm(const Engine& engine, std::string_view word) {
    std::vector<FormLine> out;
    if (word.empty()) return out;
    for (int tag = 0; tag < kTenseWindowCount; ++tag) {
        const TenseWindowDef& w = kTenseWindows[static_cast<std::size_t>(tag)];
        for (int line = 0; line < w.lines; ++line) {
            if (ComposedLine(engine.window(tag).text, line).empty()) continue;
            const auto form = VerbForm(engine, w, line);
            if (form && AnyAlternative(*form, [word](std::string_view a) { return EqualIgnoringCase(a, word); }))
                out.push_back({tag, line});
        }
    }
    return out;
}

std::uint16_t PersonStringId(Person person) {
    // Indexed by Person.
    static constexpr std::array<std::uint16_t, 9> kPersonStrings = {0,
                                                                    kPerson1SString,
                                                                    kPerson2SString,
                                                                    kPerson3SString,
                                                                    kPerson1PString,
                                                                    kPerson2PString,
                                                                    kPerson3PString,
                                                                    kMasculineString,
                                                                    kFeminineString};
    return kPersonStrings[static_cast<std::size_t>(person)];
}

}  // namespace flexin
