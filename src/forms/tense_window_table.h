// The tense-window table as the forms see it: the engine's layout and
// colours of each window (what the user may change during a run) together
// with the window's three controls.
#pragma once

#include <array>

#include "engine/tense_windows.h"
#include "platform/controls.h"

namespace flexin {

struct TenseWindowControls {
    platform::Panel* panel = nullptr;
    platform::Memo* memo = nullptr;
    platform::Label* label = nullptr;
};

struct TenseWindowTable {
    std::array<TenseWindowLayout, kTenseWindowCount>& layout;
    std::array<TenseWindowControls, kTenseWindowCount> controls{};

    // Puts the four colours of window i on its panel and memo.
    void ApplyColours(int i) const;
};

}  // namespace flexin
