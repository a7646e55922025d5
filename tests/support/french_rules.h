// A small rule table of real French conjugations, shared by the tests.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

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

// Endings that follow the root: parler gives "parl" + "ons". The literal "\xE9" "e" is split
// because a hex escape would otherwise take the e as another digit.
inline std::shared_ptr<Daten> ErRule() {
    return MakeRule({"ant", "\xE9", "\xE9" "e",
                     "e", "es", "e", "ons", "ez", "ent",
                     "ais", "ais", "ait", "ions", "iez", "aient",
                     "ai", "as", "a", "\xE2mes", "\xE2tes", "\xE8rent",
                     "erai", "eras", "era", "erons", "erez", "eront",
                     "e", "es", "e", "ions", "iez", "ent",
                     "asse", "asses", "\xE2t", "assions", "assiez", "assent",
                     "e", "ons", "ez",
                     "erais", "erais", "erait", "erions", "eriez", "eraient"});
}

// Also yields "suis" from "su" + "is", which is how a reverse lookup of that word proposes suir
// beside être and suivre.
inline std::shared_ptr<Daten> IrRule() {
    return MakeRule({"issant", "i", "ie",
                     "is", "is", "it", "issons", "issez", "issent",
                     "issais", "issais", "issait", "issions", "issiez", "issaient",
                     "is", "is", "it", "\xEEmes", "\xEEtes", "irent",
                     "irai", "iras", "ira", "irons", "irez", "iront",
                     "isse", "isses", "isse", "issions", "issiez", "issent",
                     "isse", "isses", "\xEEt", "issions", "issiez", "issent",
                     "is", "issons", "issez",
                     "irais", "irais", "irait", "irions", "iriez", "iraient"});
}

// suivre, poursuivre: the root keeps "sui".
inline std::shared_ptr<Daten> VreRule() {
    return MakeRule({"vant", "vi", "vie",
                     "s", "s", "t", "vons", "vez", "vent"});
}

// craindre, peindre: the class letter comes back in every form.
inline std::shared_ptr<Daten> IndreRule() {
    // The class letter stands after the "=" in the pattern, so the root lacks it: craindre is "cr"
    // + "*ins" with a for the star, crains.
    return MakeRule({"*ignant", "*int", "*inte",
                     "*ins", "*ins", "*int", "*ignons", "*ignez", "*ignent"});
}

// A bar separates two accepted forms: payer has both paie and paye.
inline std::shared_ptr<Daten> YerRule() {
    return MakeRule({"yant", "y\xE9", "y\xE9" "e",
                     "ie|ye", "ies|yes", "ie|ye", "yons", "yez", "ient|yent"});
}

// Whole forms; the feminine participle is absent.
inline std::shared_ptr<Daten> EtreRule() {
    return MakeRule({"\xE9tant", "\xE9t\xE9", "",
                     "suis", "es", "est", "sommes", "\xEAtes", "sont"});
}

// Whole forms again, since vais and allons share no root.
inline std::shared_ptr<Daten> AllerRule() {
    return MakeRule({"allant", "all\xE9", "all\xE9" "e",
                     "vais", "vas", "va", "allons", "allez", "vont"});
}

// Builds new rules on each call, so a test may erase or change entries without touching another's.
inline Vglliste FrenchRules() {
    Vglliste list = {
        {"*=er", ErRule()},          {"*=ir", IrRule()},  {"*ui=vre", VreRule()},
        {"*=[ae]indre", IndreRule()}, {"*=yer", YerRule()}, {"\xEAtre", EtreRule()},
        {"aller", AllerRule()},
    };
    // Tests that erase from the front rely on this order: aller and être come first here, though
    // written last above.
    SortRegelliste(list);
    return list;
}

}  // namespace flexin::test
