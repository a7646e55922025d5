// A small rule table of real French conjugations, shared by the tests.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "lexicon/cp1252.h"
#include "lexicon/vgl.h"

namespace flexin::test {

// Slots in order; "" leaves a slot absent.
inline std::shared_ptr<Daten> MakeRule(std::initializer_list<const char*> slots) {
    // Slots past the end of the list stay as Daten creates them, so a rule may give only its
    // leading forms, as VreRule does with nine.
    auto rule = std::make_shared<Daten>();
    std::size_t i = 0;
    for (const char* s : slots) {
        if (*s != '\0') rule->slots[i] = s;
        // Advances for "" too, so later forms keep their place: in EtreRule slot 2 is skipped and
        // "suis" still lands in slot 3.
        ++i;
    }
    return rule;
}

// The -er endings as the data file writes them, in UTF-8: the 48 slots in
// order, a line a tense (the first: the participles). The engine tests load
// them within a data file.
inline constexpr std::string_view kErEndings =
    "ant,é,ée\n"
    "e,es,e,ons,ez,ent\n"
    "ais,ais,ait,ions,iez,aient\n"
    "ai,as,a,âmes,âtes,èrent\n"
    "erai,eras,era,erons,erez,eront\n"
    "e,es,e,ions,iez,ent\n"
    "asse,asses,ât,assions,assiez,assent\n"
    "e,ons,ez\n"
    "erais,erais,erait,erions,eriez,eraient\n";

inline std::shared_ptr<Daten> ErRule() {
    const std::string endings = Utf8ToCp1252(kErEndings).value();
    auto rule = std::make_shared<Daten>();
    std::size_t slot = 0;
    for (std::size_t start = 0, end; (end = endings.find_first_of(",\n", start)) != std::string::npos; start = end + 1)
        rule->slots[slot++] = endings.substr(start, end - start);
    return rule;
}

// Also yields "suis" from "su" + "is", which is how a reverse lookup of that word proposes suir
// beside être and suivre.
inline std::shared_ptr<Daten> IrRule() {
    // clang-format off
    return MakeRule({"issant", "i", "ie",
                     "is", "is", "it", "issons", "issez", "issent",
                     "issais", "issais", "issait", "issions", "issiez", "issaient",
                     "is", "is", "it", "\xEEmes", "\xEEtes", "irent",
                     "irai", "iras", "ira", "irons", "irez", "iront",
                     "isse", "isses", "isse", "issions", "issiez", "issent",
                     "isse", "isses", "\xEEt", "issions", "issiez", "issent",
                     "is", "issons", "issez",
                     "irais", "irais", "irait", "irions", "iriez", "iraient"});
    // clang-format on
}

// suivre, poursuivre: the root keeps "sui".
inline std::shared_ptr<Daten> VreRule() {
    // clang-format off
    return MakeRule({"vant", "vi", "vie",
                     "s", "s", "t", "vons", "vez", "vent"});
    // clang-format on
}

// craindre, peindre: the class letter comes back in every form.
inline std::shared_ptr<Daten> IndreRule() {
    // clang-format off
    return MakeRule({"*ignant", "*int", "*inte",
                     "*ins", "*ins", "*int", "*ignons", "*ignez", "*ignent"});
    // clang-format on
}

// A bar separates two accepted forms: payer has both paie and paye.
inline std::shared_ptr<Daten> YerRule() {
    // clang-format off
    return MakeRule({"yant", "y\xE9", "y\xE9" "e",
                     "ie|ye", "ies|yes", "ie|ye", "yons", "yez", "ient|yent"});
    // clang-format on
}

// Whole forms; the feminine participle is absent.
inline std::shared_ptr<Daten> EtreRule() {
    // clang-format off
    return MakeRule({"\xE9tant", "\xE9t\xE9", "",
                     "suis", "es", "est", "sommes", "\xEAtes", "sont"});
    // clang-format on
}

// Whole forms again, since vais and allons share no root.
inline std::shared_ptr<Daten> AllerRule() {
    // clang-format off
    return MakeRule({"allant", "all\xE9", "all\xE9" "e",
                     "vais", "vas", "va", "allons", "allez", "vont"});
    // clang-format on
}

// Builds new rules on each call, so a test may erase or change entries without touching another's.
inline Vglliste FrenchRules() {
    // clang-format off
    Vglliste list = {
        {"*=er", ErRule()},          {"*=ir", IrRule()},  {"*ui=vre", VreRule()},
        {"*=[ae]indre", IndreRule()}, {"*=yer", YerRule()}, {"\xEAtre", EtreRule()},
        {"aller", AllerRule()},
    };
    // clang-format on
    SortRegelliste(list);
    return list;
}

}  // namespace flexin::test
