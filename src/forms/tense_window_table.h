// The tense-window table as the forms see it: the places and colours of
// each window (what the user may change during a run) together with the
// window's three controls.
#pragma once

#include <array>

#include "config/tense_window_layout.h"
#include "engine/tense_windows.h"
#include "platform/controls.h"

namespace flexin {

static_assert(config::kPlacedWindowCount == kTenseWindowCount);

struct TenseWindowControls {
    platform::Panel* panel = nullptr;
    platform::Memo* memo = nullptr;
    platform::Label* label = nullptr;
};

struct TenseWindowTable {
    config::TenseWindowPlaces layout = config::DefaultTenseWindowLayout();
    std::array<TenseWindowControls, kTenseWindowCount> controls{};

    // Puts the four colours of window i on its panel and memo.
    void ApplyColours(int i) const;
};

}  // namespace flexin
