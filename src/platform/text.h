// Windows-1252 texts of the core <-> QString, at the edge of the UI only.
#pragma once

#include <QString>
#include <optional>
#include <string>
#include <string_view>

namespace flexin::platform {

QString ToQt(std::string_view cp1252);
// Characters Windows-1252 cannot hold become '?'.
std::string FromQt(const QString& text);
// For texts that are stored: nothing when a character has no Windows-1252
// byte (decomposed accents are composed first).
std::optional<std::string> FromQtExact(const QString& text);
// Those characters, each once, in the order they come.
QString UnstorableCharacters(const QString& text);
// `format` with its "%s" replaced by those characters; empty when there
// are none.
QString UnstorableMessage(const QString& format, const QString& text);
// `text` with a word joiner after each path separator and hyphen: a
// message box then widens for a path rather than wrapping inside it.
QString Unbreakable(const QString& text);

}  // namespace flexin::platform
