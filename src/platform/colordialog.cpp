/*
 * Runs Qt's colour dialog and carries its custom colours in and out as text lines. Stored lines
 * are parsed into Qt's custom colour table before the dialog opens, and on acceptance the whole
 * table is written back as lines.
 */
#include "platform/colordialog.h"

#include <QColorDialog>
#include <cstdio>
#include <cstdlib>

namespace flexin::platform {

namespace {
constexpr int kCustomCount = 16;
}

std::string CustomColorLine(int index, TColor colour) {
    char line[16];
    // Index 1 with colour 0xFF gives "ColorB=0000ff". Even eight hexadecimal digits fit: 7 + 8 +
    // the terminator is 16.
    std::snprintf(line, sizeof line, "Color%c=%06x", static_cast<char>('A' + index), colour);
    return line;
}

std::optional<CustomColor> ParseCustomColorLine(const std::string& line) {
    const auto eq = line.find('=');
    // This also rejects a line without "=", and ensures that line[5] exists.
    if (eq != 6 || line.compare(0, 5, "Color") != 0) return std::nullopt;
    const int i = line[5] - 'A';
    if (i < 0 || i >= kCustomCount) return std::nullopt;
    return CustomColor{i, static_cast<TColor>(std::strtoul(line.c_str() + eq + 1, nullptr, 16))};
}

bool ColorDialog::Execute(QWidget* parent) {
    for (const std::string& line : customColors)
        if (const auto custom = ParseCustomColorLine(line))
            QColorDialog::setCustomColor(custom->index, ToQColor(custom->colour));
    QColorDialog dialog(ToQColor(color), parent);
    if (dialog.exec() != QDialog::Accepted) return false;
    color = FromQColor(dialog.selectedColor());
    customColors.clear();
    for (int i = 0; i < kCustomCount; ++i)
        customColors.push_back(CustomColorLine(i, FromQColor(QColorDialog::customColor(i))));
    return true;
}

}  // namespace flexin::platform
