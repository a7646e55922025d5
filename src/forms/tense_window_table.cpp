#include "forms/tense_window_table.h"

#include "platform/colours.h"

namespace flexin {

void TenseWindowTable::ApplyColours(int i) const {
    const auto index = static_cast<std::size_t>(i);
    const TenseWindowControls& c = controls[index];
    const TenseWindowColours& colours = layout[index].colours;
    if (c.panel) {
        platform::SetColour(c.panel, colours.titleBackground);
        platform::SetFontColour(c.panel, colours.titleText);
    }
    if (c.memo) {
        platform::SetColour(c.memo, colours.windowBackground);
        platform::SetFontColour(c.memo, colours.windowText);
    }
}

}  // namespace flexin
