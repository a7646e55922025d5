// Rules of the tense windows' places that need no widgets: moving windows
// clear of a neighbour that grew, scaling the places with the windows.
#pragma once

#include <array>

#include "engine/tense_windows.h"

namespace flexin {
// After the windows grew: a window whose top-left corner lies inside an
// earlier-checked neighbour (edges inclusive) moves, with every later window
// of the same column, 10 pixels right of that neighbour. Later comparisons
// see the moved values; passes repeat until no corner is covered.
void ResolveOverlaps(std::array<TenseWindowLayout, kTenseWindowCount>& layout);

// After the windows were sized anew (another font): every place scales by
// the largest growth of a width, or of a height, so that windows clear of
// each other before stay clear.
void ScalePlaces(const std::array<TenseWindowLayout, kTenseWindowCount>& before,
                 std::array<TenseWindowLayout, kTenseWindowCount>& after);

}  // namespace flexin
