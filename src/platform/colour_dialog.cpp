/*
 * Shows Qt's colour dialog with custom colours restored from text lines, and turns the user's
 * choice back into a colour and a fresh set of lines. Lines that do not parse are skipped on the
 * way in.
 */
#include "platform/colour_dialog.h"

#include <QColorDialog>
#include <cstdio>
#include <cstdlib>

namespace flexin::platform {

namespace {
constexpr int kCustomCount = 16;
}

std::string CustomColourLine(int index, TColour colour) {
    char line[16];
    std::snprintf(line, sizeof line, "Color%c=%06x", static_cast<char>('A' + index), colour);
    return line;
}

std::optional<CustomColour> ParseCustomColourLine(const std::string& line) {
    const auto eq = line.find('=');
    // A missing "=" gives npos and fails here too; past this test the letter at position 5 exists.
    if (eq != 6 || line.compare(0, 5, "Color") != 0) return std::nullopt;
    // "ColorC=" gives 2; letters beyond P fall outside the range.
    const int i = line[5] - 'A';
    if (i < 0 || i >= kCustomCount) return std::nullopt;
    return CustomColour{i, static_cast<TColour>(std::strtoul(line.c_str() + eq + 1, nullptr, 16))};
}

bool ColourDialog::Execute(QWidget* parent) {
    for (const std::string& line : customColours)
        if (const auto custom = ParseCustomColourLine(line))
            QColorDialog::setCustomColor(custom->index, ToQColor(custom->colour));
    QColorDialog dialog(ToQColor(colour), parent);
    if (dialog.exec() != QDialog::Accepted) return false;
    colour = FromQColor(dialog.selectedColor());
    // Cleared only after acceptance, so the list ends up with exactly one line for each of the 16
    // slots.
    customColours.clear();
    for (int i = 0; i < kCustomCount; ++i)
        customColours.push_back(CustomColourLine(i, FromQColor(QColorDialog::customColor(i))));
    return true;
}

}  // namespace flexin::platform
