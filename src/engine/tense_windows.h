// The 22 tense windows: fixed description (titles, lines, default geometry
// and colours, where each line takes its form and how it is composed) and
// the per-run layout the UI edits.
#pragma once

#include <array>
#include <cstdint>

namespace flexin {

inline constexpr int kTenseWindowCount = 22;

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

// Colours 0x00BBGGRR.
struct TenseWindowColours {
    std::uint32_t windowBackground = 0;  // memo
    std::uint32_t windowText = 0;        // memo font
    std::uint32_t titleBackground = 0;   // panel, shown by the title label
    std::uint32_t titleText = 0;         // panel font, used by the title label
    friend bool operator==(const TenseWindowColours&, const TenseWindowColours&) = default;
};

struct TenseWindowDef {
    const char* name;   // memo name, e.g. "FIpre"; panel and label add "Panel", "Label"
    const char* title;  // Windows-1252
    std::int16_t lines;  // 6, 3 or 1
    // Defaults of the layout: pixels inside the conjugation area, and the
    // width in character cells beyond the longest verb.
    std::int16_t left;
    std::int16_t top;
    std::int16_t widthChars;
    TenseWindowColours colours;
    FormSource first;   // avoir, être and reflexive conjugation
    FormSource second;  // passive conjugation
    Composition active;
    Composition reflexive;
    Composition passive;
};

// Indexed by the window's Tag.
extern const std::array<TenseWindowDef, kTenseWindowCount> kTenseWindows;

// What the UI may change during a run (layout, colour dialog, stored
// settings); starts from the defaults of kTenseWindows. height and width
// are pixels, computed by the UI's sizing from the font.
struct TenseWindowLayout {
    std::int16_t left = 0;
    std::int16_t top = 0;
    std::int16_t widthChars = 0;
    TenseWindowColours colours;
    std::int16_t height = 0;
    std::int16_t width = 0;
    friend bool operator==(const TenseWindowLayout&, const TenseWindowLayout&) = default;
};

// The layout of every window as kTenseWindows gives it (sizes 0).
std::array<TenseWindowLayout, kTenseWindowCount> DefaultTenseWindowLayout();

}  // namespace flexin
