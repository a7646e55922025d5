/*
 * Holds the constant table that tells the engine, for each window and conjugation, where a line's
 * form comes from and how the line is composed. Simple tenses read the verb's own slots; compound
 * ones read the auxiliary at the slots of the simple tense they are built on, so the
 * plus-que-parfait uses 9 like the imparfait. In the passive, être takes the verb's place and
 * avoir the auxiliary's. An entry's position is its tag, which sheet.cpp uses in its lists, so
 * entries must not be moved.
 */
#include "engine/tense_windows.h"

namespace flexin {

namespace {

using C = Composition;
using K = FormSource::Kind;
using T = VerbTableId;

// Line i reads slot first + i, so a tense of six persons starting at 3 covers 3 to 8 and the next
// starts at 9. The cast is needed because braces reject narrowing an int parameter to int8_t.
constexpr FormSource Slots(T table, int first) { return {K::Slots, table, static_cast<std::int8_t>(first)}; }
// The infinitive has a source kind of its own instead of a slot number.
constexpr FormSource kVerbInfinitive{K::VerbInfinitive, T::Verb, 0};
// Serves the passive infinitif présent and, in every conjugation, the infinitif passé.
constexpr FormSource kAuxInfinitive{K::AuxiliaryInfinitive, T::Auxiliary, 0};
// The defaults give Kind::None. It fills the passive source of the impératif passé, whose
// reflexive and passive compositions are None as well, so that window stays empty there.
constexpr FormSource kUnused{};

}  // namespace

// clang-format off
const std::array<TenseWindowDef, kTenseWindowCount> kTenseWindows = {{
    {"FIpre", "INDICATIF Pr\xE9sent", 6, Slots(T::Verb, 3), Slots(T::Etre, 3),
     C::Personal, C::ReflexivePersonal, C::PassivePersonal},
    {"FIimp", "INDICATIF Imparfait", 6, Slots(T::Verb, 9), Slots(T::Etre, 9),
     C::Personal, C::ReflexivePersonal, C::PassivePersonal},
    {"FIplus", "INDICATIF Plus-que-parfait", 6, Slots(T::Auxiliary, 9), Slots(T::Avoir, 9),
     C::Compound, C::ReflexiveCompound, C::PassiveCompound},
    {"FIpas", "INDICATIF Pass\xE9 simple", 6, Slots(T::Verb, 15), Slots(T::Etre, 15),
     C::Personal, C::ReflexivePersonal, C::PassivePersonal},
    {"FIpasa", "INDICATIF Pass\xE9 ant\xE9rieur", 6, Slots(T::Auxiliary, 15),
     Slots(T::Avoir, 15), C::Compound, C::ReflexiveCompound, C::PassiveCompound},
    {"FIpasc", "INDICATIF Pass\xE9 compos\xE9", 6, Slots(T::Auxiliary, 3), Slots(T::Avoir, 3),
     C::Compound, C::ReflexiveCompound, C::PassiveCompound},
    {"FIfut", "INDICATIF Futur simple", 6, Slots(T::Verb, 21), Slots(T::Etre, 21),
     C::Personal, C::ReflexivePersonal, C::PassivePersonal},
    {"FIfuta", "INDICATIF Futur ant\xE9rieur", 6, Slots(T::Auxiliary, 21),
     Slots(T::Avoir, 21), C::Compound, C::ReflexiveCompound, C::PassiveCompound},
    {"FIfutc", "INDICATIF Futur compos\xE9", 6, Slots(T::Aller, 3), Slots(T::Aller, 3),
     C::FuturCompose, C::ReflexiveFuturCompose, C::PassiveFuturCompose},
    {"FSpre", "SUBJONCTIF Pr\xE9sent", 6, Slots(T::Verb, 27), Slots(T::Etre, 27),
     C::Subjunctive, C::ReflexiveSubjunctive, C::PassiveSubjunctive},
    {"FSimp", "SUBJONCTIF Imparfait", 6, Slots(T::Verb, 33), Slots(T::Etre, 33),
     C::Subjunctive, C::ReflexiveSubjunctive, C::PassiveSubjunctive},
    {"FPpre", "PARTICIPE Pr\xE9sent", 1, Slots(T::Verb, 0), Slots(T::Etre, 0),
     C::FormOnly, C::ReflexiveForm, C::PassiveForm},
    {"FPpas", "PARTICIPE Pass\xE9", 3, Slots(T::Verb, 1), Slots(T::Etre, 0),
     C::Participles, C::ReflexiveParticiples, C::PassiveParticiples},
    {"FIMpre", "IMP\xC9RATIF Pr\xE9sent", 3, Slots(T::Verb, 39), Slots(T::Etre, 39),
     C::FormOnly, C::ReflexiveImperative, C::PassiveImperative},
    {"FIMpas", "IMP\xC9RATIF Pass\xE9", 3, Slots(T::Auxiliary, 39), kUnused,
     C::ImperativeCompound, C::None, C::None},
    {"FSpas", "SUBJONCTIF Pass\xE9", 6, Slots(T::Auxiliary, 27), Slots(T::Avoir, 27),
     C::SubjunctiveCompound, C::ReflexiveSubjunctiveCompound, C::PassiveSubjunctiveCompound},
    {"FSplus", "SUBJONCTIF Plus-que-parfait", 6, Slots(T::Auxiliary, 33),
     Slots(T::Avoir, 33), C::SubjunctiveCompound, C::ReflexiveSubjunctiveCompound,
     C::PassiveSubjunctiveCompound},
    {"FCpre", "CONDITIONNEL Pr\xE9sent", 6, Slots(T::Verb, 42), Slots(T::Etre, 42),
     C::Personal, C::ReflexivePersonal, C::PassivePersonal},
    {"FCpas1", "CONDITIONNEL Pass\xE9 1re forme", 6, Slots(T::Auxiliary, 42),
     Slots(T::Avoir, 42), C::Compound, C::ReflexiveCompound, C::PassiveCompound},
    {"FCpas2", "CONDITIONNEL Pass\xE9 2e forme", 6, Slots(T::Auxiliary, 33),
     Slots(T::Avoir, 33), C::Compound, C::ReflexiveCompound, C::PassiveCompound},
    {"FINpre", "INFINITIF Pr\xE9sent", 1, kVerbInfinitive, kAuxInfinitive,
     C::FormOnly, C::ReflexiveForm, C::PassiveForm},
    {"FINpas", "INFINITIF Pass\xE9", 1, kAuxInfinitive, kAuxInfinitive,
     C::AuxiliaryParticiple, C::ReflexiveInfinitivePasse, C::PassiveInfinitivePasse},
}};
// clang-format on

}  // namespace flexin
