#include "engine/explain.h"

#include <algorithm>
#include <array>
#include <bit>
#include <span>

#include "lexicon/attributes.h"
#include "lexicon/cp1252.h"
#include "lexicon/pattern.h"
#include "lexicon/resource_strings.h"

namespace flexin {
namespace {

// clang-format off
constexpr std::array<Person, 6> kSixPersons = {Person::FirstSingular, Person::SecondSingular,
                                               Person::ThirdSingular, Person::FirstPlural,
                                               Person::SecondPlural,  Person::ThirdPlural};
// clang-format on
constexpr std::array<Person, 3> kImperativePersons = {Person::SecondSingular, Person::FirstPlural,
                                                      Person::SecondPlural};
constexpr std::array<Person, 3> kParticiplePersons = {Person::Masculine, Person::Feminine, Person::None};

// Line `line` of `window` as composed: the text between its CR LFs.
std::string_view ComposedLine(std::string_view text, int line) {
    for (; line > 0; --line) {
        const std::size_t end = text.find("\r\n");
        // Asking past the last line, as with the empty text of an unconjugated window, gives an
        // empty view, which the caller skips like a hidden line.
        if (end == std::string_view::npos) return {};
        text.remove_prefix(end + 2);
    }
    return text.substr(0, text.find("\r\n"));
}

// The slots of the verb's own forms that the first lines of a window
// show, line by line: the infinitive is kInfinitive.
constexpr int kInfinitive = kSlotCount;
constexpr std::uint64_t kAllSlots = (std::uint64_t{1} << kSlotCount) - 1;
struct OwnSlots {
    int first = 0;
    int lines = 0;
};

inline OwnSlots OwnSlotsOf(Mode mode, const TenseWindowDef& w) {
    // The passive shows the verb only in its participles.
    if (mode == Mode::Passive) return w.passive == Composition::PassiveParticiples ? OwnSlots{1, 2} : OwnSlots{};
    if (w.first.kind == FormSource::Kind::VerbInfinitive) return {kInfinitive, 1};
    if (w.first.kind != FormSource::Kind::Slots || w.first.table != VerbTableId::Verb) return {};
    // Its third line is the compound participle, with the auxiliary's form.
    return {w.first.firstSlot, w.active == Composition::Participles ? 2 : w.lines};
}

}  // namespace

// Neither index is checked: `window` must be a valid tag and `line` below its line count.
// Participle and imperative windows both have three lines, so the composition tells them apart.
Person PersonOf(int window, int line) {
    const TenseWindowDef& w = kTenseWindows[static_cast<std::size_t>(window)];
    const auto i = static_cast<std::size_t>(line);
    if (w.lines == 6) return kSixPersons[i];
    if (w.lines == 3) return w.active == Composition::Participles ? kParticiplePersons[i] : kImperativePersons[i];
    return Person::None;
}

namespace {

// Whether an alternative of `form` is `word`, letter case ignored; only
// alternatives of the word's length are compared.
bool HasAlternative(std::string_view form, std::string_view word) {
    if (form.size() < word.size()) return false;
    // Mostly the lookup names only slots whose form is the word as it is.
    if (form == word) return true;
    for (std::size_t start = 0;;) {
        const std::size_t bar = form.find('|', start);
        const std::size_t end = bar == std::string_view::npos ? form.size() : bar;
        if (end - start == word.size() && EqualIgnoringCase(form.substr(start, end - start), word)) return true;
        if (end == form.size()) return false;
        start = end + 1;
    }
}

// The verb's own form at `slot` (OwnSlots), when it has one.
std::optional<std::string_view> FormAt(const Daten& verb, int slot) {
    const auto& text = slot == kInfinitive ? verb.verb : verb.slots[static_cast<std::size_t>(slot)];
    return text ? std::optional<std::string_view>(*text) : std::nullopt;
}

// For each mode and slot (OwnSlots), the lines that show the verb's own
// form of it, in window then line order: made once from the windows' table,
// so that a word's few slots name their lines without a look at every window.
class LinesOfSlots {
public:
    LinesOfSlots() {
        for (std::size_t m = 0; m < kModeCount; ++m) {
            for (int slot = 0; slot <= kInfinitive; ++slot) {
                first_[m][static_cast<std::size_t>(slot)] = static_cast<std::uint16_t>(lines_.size());
                for (int tag = 0; tag < kTenseWindowCount; ++tag) {
                    const OwnSlots own = OwnSlotsOf(static_cast<Mode>(m), kTenseWindows[static_cast<std::size_t>(tag)]);
                    if (slot >= own.first && slot < own.first + own.lines) lines_.push_back({tag, slot - own.first});
                }
            }
            first_[m][kInfinitive + 1] = static_cast<std::uint16_t>(lines_.size());
        }
    }
    std::span<const FormLine> Of(Mode mode, int slot) const {
        const auto& first = first_[static_cast<std::size_t>(mode)];
        const std::size_t from = first[static_cast<std::size_t>(slot)];
        return std::span(lines_).subspan(from, first[static_cast<std::size_t>(slot) + 1] - from);
    }

private:
    static constexpr std::size_t kModeCount = 5;  // Mode::None to Mode::Passive
    std::array<std::array<std::uint16_t, kInfinitive + 2>, kModeCount> first_{};
    std::vector<FormLine> lines_;
};

const LinesOfSlots& TheLinesOfSlots() {
    static const LinesOfSlots table;
    return table;
}

// The lines of the verb's own forms equal to `word`, those `composes`
// keeps, of the slots in `slots` (the infinitive is always compared). The
// slots are compared once, then the lines read them.
template <class Composes>
void LinesOfForm(const Engine& engine, std::string_view word, std::uint64_t slots, std::vector<FormLine>& out,
                 Composes composes) {
    out.clear();
    if (word.empty()) return;
    const Daten& verb = engine.verbTable();
    std::uint64_t equal = 0;
    for (std::uint64_t left = (slots & kAllSlots) | std::uint64_t{1} << kInfinitive; left != 0; left &= left - 1) {
        const int slot = std::countr_zero(left);
        if (const auto form = FormAt(verb, slot); form && HasAlternative(*form, word))
            equal |= std::uint64_t{1} << slot;
    }
    if (equal == 0) return;
    // The lines first, then what `composes` keeps of them.
    const LinesOfSlots& lines = TheLinesOfSlots();
    const Mode mode = engine.currentMode();
    struct Found {
        FormLine line;
        int slot;
    };
    std::array<Found, kTenseWindowCount * kMaxWindowLines> found;
    std::size_t count = 0;
    for (std::uint64_t bits = equal; bits != 0; bits &= bits - 1) {
        const int slot = std::countr_zero(bits);
        for (const FormLine& l : lines.Of(mode, slot)) found[count++] = {l, slot};
    }
    // Each slot's lines are in window order; those of several slots merge.
    if (std::popcount(equal) > 1)
        std::sort(found.begin(), found.begin() + static_cast<std::ptrdiff_t>(count),
                  [](const Found& a, const Found& b) {
                      return a.line.window != b.line.window ? a.line.window < b.line.window : a.line.line < b.line.line;
                  });
    for (const Found& f : std::span(found.data(), count))
        if (composes(kTenseWindows[static_cast<std::size_t>(f.line.window)], f.line.window, f.line.line,
                     *FormAt(verb, f.slot)))
            out.push_back(f.line);
}

bool Dashed(std::string_view form) { return form.empty() || form.front() == '-'; }

bool Present(const Daten& table, int slot) { return table.slots[static_cast<std::size_t>(slot)].has_value(); }

}  // namespace

std::vector<FormLine> LinesShowingForm(const Engine& engine, std::string_view word) {
    std::vector<FormLine> out;
    LinesOfForm(engine, word, kAllSlots, out, [&engine](const TenseWindowDef&, int tag, int line, std::string_view) {
        return !ComposedLine(engine.window(tag).text, line).empty();
    });
    return out;
}

std::vector<FormLine> LinesShowingFormUncomposed(const Engine& engine, std::string_view word, std::uint64_t slots) {
    std::vector<FormLine> out;
    LinesShowingFormUncomposed(engine, word, slots, out);
    return out;
}

void LinesShowingFormUncomposed(const Engine& engine, std::string_view word, std::uint64_t slots,
                                std::vector<FormLine>& out) {
    const std::uint32_t flags = engine.windowFlags();
    if (flags == 0) {
        out.clear();
        return;
    }
    // When the composition of a line showing the verb's own form is empty
    // (engine.cpp, LineWriter::Compose): the form dashed, a hidden line, or
    // what the line adds to it missing.
    LinesOfForm(engine, word, slots, out,
                [&engine, flags](const TenseWindowDef& w, int, int line, std::string_view form) {
                    if (Dashed(form) || !engine.ShowsLine(w, line, flags)) return false;
                    if (flags & kAttrPassive)  // the participles' lines, which read être's table
                        return engine.etreTable().verb && Present(engine.etreTable(), line);
                    if ((flags & kAttrReflexive) && w.reflexive == Composition::ReflexiveParticiples)
                        return line == 0 && Present(engine.auxiliaryTable(), 0);
                    // No feminine where the participle never agrees (elle a existé).
                    if (w.active == Composition::Participles && line == 1 && !engine.ParticipleAgrees()) return false;
                    return true;
                });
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
