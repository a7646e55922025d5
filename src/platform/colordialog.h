// The colour chooser with its 16 custom colours, kept as the lines
// "ColorA=bbggrr" .. "ColorP=bbggrr" (six hexadecimal digits).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/colors.h"

class QWidget;

namespace flexin::platform {

// Custom colour `index` (0..15) as its line, and a line read back; nothing
// for a line of another form.
struct CustomColor {
    int index;
    TColor colour;
};
std::string CustomColorLine(int index, TColor colour);
std::optional<CustomColor> ParseCustomColorLine(const std::string& line);

class ColorDialog {
public:
    TColor color = 0;
    std::vector<std::string> customColors;

    // True on OK: `color` and `customColors` then hold the user's choice;
    // on cancel both stay as they were.
    bool Execute(QWidget* parent);
};

}  // namespace flexin::platform
