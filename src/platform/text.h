// Windows-1252 texts of the core <-> QString, at the edge of the UI only.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace flexin::platform {

QString ToQt(std::string_view cp1252);
// Characters Windows-1252 cannot hold become '?'.
std::string FromQt(const QString& text);

}  // namespace flexin::platform
