/*
 * Carries the stored colours of one window to its controls: the title pair to the panel, the
 * window pair to the memo, skipping null pointers.
 */
#include "forms/tense_window_table.h"

#include "platform/colours.h"

namespace flexin {

void TenseWindowTable::ApplyColours(int i) const {
    const auto index = static_cast<std::size_t>(i);
    const TenseWindowControls& c = controls[index];
    const config::TenseWindowColours& colours = layout[index].colours;
    if (c.panel) platform::SetColours(c.panel, colours.titleBackground, colours.titleText);
    if (c.memo) platform::SetColours(c.memo, colours.windowBackground, colours.windowText);
}

}  // namespace flexin
