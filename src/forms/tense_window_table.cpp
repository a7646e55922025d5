#include "forms/tense_window_table.h"

#include "platform/colors.h"

namespace flexin {

void TenseWindowTable::ApplyColours(int i) const {
    const auto index = static_cast<std::size_t>(i);
    const TenseWindowControls& c = controls[index];
    const TenseWindowColours& colours = layout[index].colours;
    if (c.panel) {
        platform::SetColor(c.panel, colours.titleBackground);
        platform::SetFontColor(c.panel, colours.titleText);
    }
    if (c.memo) {
        platform::SetColor(c.memo, colours.windowBackground);
        platform::SetFontColor(c.memo, colours.windowText);
    }
}

}  // namespace flexin
