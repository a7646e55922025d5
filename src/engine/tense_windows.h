// The 22 tense windows: fixed description (titles, lines, where each line
// takes its form and how it is composed). Their places and colours belong
// to the desktop program (config/tense_window_layout.h).
#pragma once

#include <array>
#include <cstdint>

namespace flexin {

inline constexpr int kTenseWindowCount = 22;
// The most lines a window has.
inline constexpr int kMaxWindowLines = 6;

// How one line of a window is put together from its form.
enum class Composition : std::uint8_t {
    None,  // the window stays empty in this conjugation
    // avoir and être conjugation
    Personal,
    Compound,
    FormOnly,
    AuxiliaryParticiple,
    ImperativeCompound,
    Participles,
    Subjunctive,
    SubjunctiveCompound,
    FuturCompose,
    // reflexive conjugation
    ReflexivePersonal,
    ReflexiveCompound,
    ReflexiveForm,
    ReflexiveParticiples,
    ReflexiveInfinitivePasse,
    ReflexiveImperative,
    ReflexiveSubjunctive,
    ReflexiveSubjunctiveCompound,
    ReflexiveFuturCompose,
    // passive conjugation
    PassivePersonal,
    PassiveCompound,
    PassiveForm,
    PassiveParticiples,
    PassiveInfinitivePasse,
    PassiveImperative,
    PassiveSubjunctive,
    PassiveSubjunctiveCompound,
    PassiveFuturCompose,
};

// The engine's verb tables a form source can read.
enum class VerbTableId : std::uint8_t { Verb, Auxiliary, Avoir, Etre, Aller };

// Where line i of a window finds its form.
struct FormSource {
    enum class Kind : std::uint8_t {
        None,                 // not used
        Slots,                // slot firstSlot + i of `table`
        VerbInfinitive,       // the current verb's infinitive
        AuxiliaryInfinitive,  // "avoir" or "être", whichever auxiliary the refresh uses
    };
    Kind kind = Kind::None;
    VerbTableId table = VerbTableId::Verb;
    std::int8_t firstSlot = 0;
};

struct TenseWindowDef {
    const char* name;    // memo name, e.g. "FIpre"; panel and label add "Panel", "Label"
    const char* title;   // Windows-1252
    std::int16_t lines;  // 6, 3 or 1 (kMaxWindowLines at most)
    FormSource first;    // avoir, être and reflexive conjugation
    FormSource second;   // passive conjugation
    Composition active;
    Composition reflexive;
    Composition passive;
};

// Indexed by the window's Tag.
extern const std::array<TenseWindowDef, kTenseWindowCount> kTenseWindows;

}  // namespace flexin
