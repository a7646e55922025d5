#include "platform/colordialog.h"

#include <QColorDialog>
#include <cstdio>
#include <cstdlib>

namespace flexin::platform {

namespace {
constexpr int kCustomCount = 16;
}

bool ColorDialog::Execute(QWidget* parent) {
    for (const std::string& line : customColors) {
        const auto eq = line.find('=');
        if (eq != 6 || line.compare(0, 5, "Color") != 0) continue;
        const int i = line[5] - 'A';
        if (i < 0 || i >= kCustomCount) continue;
        const auto value = static_cast<TColor>(std::strtoul(line.c_str() + eq + 1, nullptr, 16));
        QColorDialog::setCustomColor(i, ToQColor(value));
    }
    QColorDialog dialog(ToQColor(color), parent);
    if (dialog.exec() != QDialog::Accepted) return false;
    color = FromQColor(dialog.selectedColor());
    customColors.clear();
    for (int i = 0; i < kCustomCount; ++i) {
        char line[16];
        std::snprintf(line, sizeof line, "Color%c=%06x", 'A' + i, FromQColor(QColorDialog::customColor(i)));
        customColors.emplace_back(line);
    }
    return true;
}

}  // namespace flexin::platform
