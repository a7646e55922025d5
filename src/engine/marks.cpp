/*
 * Finds which bytes of a shown verb form depart from the form its conjugation model would give.
 * MarkedLetters takes each recomposed line, gets the expected form for its slot from RegularForm,
 * adds the line's agreement letters and has DepartingLetters compare the two for each alternative.
 * RegularForm joins the infinitive's stem to an ending that Ending cuts from one of three constant
 * tables. No state is kept between calls.
 */
#include "engine/marks.h"

#include <array>

namespace flexin {
namespace {

// The endings of the three models, as the nine affix lines of a rule:
// participes, présent, imparfait, passé simple, futur, subjonctif présent
// and imparfait, impératif, conditionnel.
using Endings = std::array<std::string_view, 9>;

// The first literal is split after \xE9 because a hex escape swallows every hex digit that
// follows, and e is one.
constexpr Endings kParler = {
    "ant,\xE9,\xE9"
    "e",
    "e,es,e,ons,ez,ent",
    "ais,ais,ait,ions,iez,aient",
    "ai,as,a,\xE2mes,\xE2tes,\xE8rent",
    "erai,eras,era,erons,erez,eront",
    "e,es,e,ions,iez,ent",
    "asse,asses,\xE2t,assions,assiez,assent",
    "e,ons,ez",
    "erais,erais,erait,erions,eriez,eraient",
};
constexpr Endings kFinir = {
    "issant,i,ie",
    "is,is,it,issons,issez,issent",
    "issais,issais,issait,issions,issiez,issaient",
    "is,is,it,\xEEmes,\xEEtes,irent",
    "irai,iras,ira,irons,irez,iront",
    "isse,isses,isse,issions,issiez,issent",
    "isse,isses,\xEEt,issions,issiez,issent",
    "is,issons,issez",
    "irais,irais,irait,irions,iriez,iraient",
};
constexpr Endings kVendre = {
    "ant,u,ue",
    "s,s,,ons,ez,ent",
    "ais,ais,ait,ions,iez,aient",
    "is,is,it,\xEEmes,\xEEtes,irent",
    "rai,ras,ra,rons,rez,ront",
    "e,es,e,ions,iez,ent",
    "isse,isses,\xEEt,issions,issiez,issent",
    "s,ons,ez",
    "rais,rais,rait,rions,riez,raient",
};

// Finds the group holding the slot, then drops one comma-ended field per earlier slot in it. The
// tables must therefore follow the order and counts of kSlotGroups, and empty fields count:
// "s,s,,ons" gives the third person no ending.
std::string_view Ending(const Endings& model, int slot) {
    std::size_t group = 0;
    while (slot >= kSlotGroups[group].first + kSlotGroups[group].count) ++group;
    std::string_view line = model[group];
    for (int i = kSlotGroups[group].first; i < slot; ++i) line.remove_prefix(line.find(',') + 1);
    return line.substr(0, line.find(','));
}

bool EndsWith(std::string_view s, std::string_view e) {
    return s.size() >= e.size() && s.substr(s.size() - e.size()) == e;
}

}  // namespace

std::optional<std::string> RegularForm(std::string_view infinitive, std::string_view participePresent, int slot) {
    const Endings* model = &kVendre;
    std::size_t ending = 0;
    if (EndsWith(infinitive, "er")) {
        model = &kParler;
        ending = 2;
    } else if ((EndsWith(infinitive, "ir") || EndsWith(infinitive, "\xEFr")) &&
               (EndsWith(participePresent, "issant") || EndsWith(participePresent, "\xEFssant"))) {
        model = &kFinir;
        ending = 2;
    } else if (EndsWith(infinitive, "oir")) {
        // Tested before plain -ir, which -oir also matches: recevoir must lose three letters to
        // leave recev.
        ending = 3;
    } else if (EndsWith(infinitive, "re") || EndsWith(infinitive, "ir")) {
        ending = 2;
    } else {
        return std::nullopt;
    }
    std::string form(infinitive.substr(0, infinitive.size() - ending));
    form += Ending(*model, slot);
    return form;
}

std::vector<ByteRange> DepartingLetters(std::string_view shown, std::string_view regular) {
    if (shown == regular || shown.empty()) return {};
    std::size_t front = 0;
    while (front < shown.size() && front < regular.size() && shown[front] == regular[front]) ++front;
    // Decided before endings are compared, so a shared last letter does not shrink the mark: eu
    // against avu marks both letters.
    if (front == 0) return {{0, shown.size()}};
    std::size_t back = 0;
    // Both bounds keep the shared ending clear of the shared beginning, so no letter counts twice
    // and end never falls below front.
    while (back < shown.size() - front && back < regular.size() - front &&
           shown[shown.size() - 1 - back] == regular[regular.size() - 1 - back])
        ++back;
    const std::size_t end = shown.size() - back;
    if (end > front) return {{front, end}};
    // Only letters left out: the letter after the gap, at the end the one before.
    if (front < shown.size()) return {{front, front + 1}};
    // Here shown is a proper beginning of regular: met against mett gives {2, 3}. The earlier
    // return ensures front is at least 1.
    return {{front - 1, front}};
}

std::vector<std::vector<ByteRange>> MarkedLetters(const Engine& engine, const std::vector<RecomposedLine>& lines) {
    std::vector<std::vector<ByteRange>> out(lines.size());
    const Daten& verb = engine.verbTable();
    if (!verb.verb) return out;
    const std::string_view participePresent = verb.slots[0] ? std::string_view(*verb.slots[0]) : "";
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const RecomposedLine& line = lines[i];
        if (line.slot < 0) continue;
        // The models know only bare slots; without the agreement added below, the plural s of
        // finis would be marked against fini.
        std::optional<std::string> regular = RegularForm(*verb.verb, participePresent, line.slot);
        if (!regular) {
            for (const ByteRange& r : line.form) out[i].push_back(r);
            continue;
        }
        *regular += line.agreement;
        for (const ByteRange& r : line.form) {
            const std::string_view shown = std::string_view(line.text).substr(r.start, r.end - r.start);
            // Marks are relative to the alternative and must be shifted into the line: in
            // j'appelle the form starts at 2, so {5, 6} becomes {7, 8}.
            for (const ByteRange& m : DepartingLetters(shown, *regular))
                out[i].push_back({r.start + m.start, r.start + m.end});
        }
    }
    return out;
}

}  // namespace flexin
