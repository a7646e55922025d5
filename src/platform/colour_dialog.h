// The colour chooser with its 16 custom colours, kept as the lines
// "ColorA=bbggrr" .. "ColorP=bbggrr" (six hexadecimal digits).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/colours.h"

class QWidget;

namespace flexin::platform {

// Custom colour `index` (0..15) as its line, and a line read back; nothing
// for a line of another form.
struct CustomColour {
    int index;
    TColour colour;
};
std::string CustomColourLine(int index, TColour colour);
std::optional<CustomColour> ParseCustomColourLine(const std::string& line);

class ColourDialog {
public:
    TColour colour = 0;
    std::vector<std::string> customColours;

    // True on OK: `colour` and `customColours` then hold the user's choice;
    // on cancel both stay as they were.
    bool Execute(QWidget* parent);
};

}  // namespace flexin::platform
