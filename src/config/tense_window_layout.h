// The tense windows' places, sizes and colours: what the user arranges
// during a run and the settings store, with the rules that keep the
// windows clear of each other. Pixels inside the conjugation area; no
// widgets.
#pragma once

#include <array>
#include <cstdint>

namespace flexin::config {

// One entry per tense window, in the order of the engine's table (the
// windows' tags); the forms check that the counts agree.
inline constexpr int kPlacedWindowCount = 22;

// Colours 0x00BBGGRR.
struct TenseWindowColours {
    std::uint32_t windowBackground = 0;  // memo
    std::uint32_t windowText = 0;        // memo font
    std::uint32_t titleBackground = 0;   // panel, shown by the title label
    std::uint32_t titleText = 0;         // panel font, used by the title label
    friend bool operator==(const TenseWindowColours&, const TenseWindowColours&) = default;
};

// What the layout, the colour dialog and the stored settings change during
// a run. height and width come from the sizing by the font, unless the
// user sized the window («Größe ändern»); widthChars is the width in
// character cells beyond the longest verb.
struct TenseWindowLayout {
    std::int16_t left = 0;
    std::int16_t top = 0;
    std::int16_t widthChars = 0;
    TenseWindowColours colours;
    std::int16_t height = 0;
    std::int16_t width = 0;
    bool sizedByUser = false;
    friend bool operator==(const TenseWindowLayout&, const TenseWindowLayout&) = default;
};

using TenseWindowPlaces = std::array<TenseWindowLayout, kPlacedWindowCount>;

// The design's places, widths and colours of every window (sizes 0).
TenseWindowPlaces DefaultTenseWindowLayout();

// After the windows grew: a window whose top-left corner lies inside an
// earlier-checked neighbour (edges inclusive) moves, with every later window
// of the same column, 10 pixels right of that neighbour. Later comparisons
// see the moved values; passes repeat until no corner is covered.
void ResolveOverlaps(TenseWindowPlaces& layout);

// After the windows were sized anew (another font): every place scales by
// the largest growth of a width, or of a height, of the windows sized by
// the font, so that windows clear of each other before stay clear; a window
// the user sized keeps its size in that scale. `before` is the arrangement
// the windows were last placed in by the user or the settings, never one
// scaled since: another font and back gives the same places.
void ScalePlaces(const TenseWindowPlaces& before, TenseWindowPlaces& after);

// The IPA view gives every line a second one under it, so no window grows
// to more than twice its height: the tops double with it, which keeps
// windows clear of each other, and halve back exactly, which gives the
// arrangement back as it was.
void DoubleTops(TenseWindowPlaces& layout);
void HalveTops(TenseWindowPlaces& layout);

}  // namespace flexin::config
