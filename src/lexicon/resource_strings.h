// The program's numbered resource strings (65478..65535). The built-in
// texts are German; a loaded language module may replace any of them.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace flexin {

struct ResourceStringDef {
    std::uint16_t id;
    const char* name;  // e.g. "_NIXWORT"
    const char* text;  // built-in German text, UTF-8 in the source
};

// Strings asked for from more than one part of the program.
inline constexpr std::uint16_t kTitleString = 65496;              // _TITLE
inline constexpr std::uint16_t kHelpFileString = 65497;           // _HELPFILE
inline constexpr std::uint16_t kAttributesCaptionString = 65528;  // _AttributesCaption
inline constexpr std::uint16_t kAlreadyListedString = 65529;      // _AlrThere
inline constexpr std::uint16_t kNotStorableString = 65486;        // _NotStorable

// Every built-in string, ordered by id.
const ResourceStringDef* BuiltinStrings(std::size_t& count);

// Lookup of the active texts, Windows-1252. Strings a module does not
// define fall back to the built-in ones; an unknown id gives "".
class StringTable {
public:
    std::string Get(std::uint16_t id) const;
    void Override(std::uint16_t id, std::string cp1252Text) { overrides_[id] = std::move(cp1252Text); }
    void ClearOverrides() { overrides_.clear(); }

private:
    std::map<std::uint16_t, std::string> overrides_;
};

// Formats as the Windows wvsprintfA does for the conversions the texts use
// (%s, %ld, %d, %u, %lu, %%), cut to 255 characters.
struct FormatArg {
    FormatArg(std::string_view s) : isText(true), text(s) {}
    FormatArg(const char* s) : isText(true), text(s) {}
    FormatArg(const std::string& s) : isText(true), text(s) {}
    FormatArg(long n) : isText(false), number(n) {}
    FormatArg(int n) : isText(false), number(n) {}
    bool isText;
    std::string_view text;
    long number = 0;
};
std::string FormatResource(std::string_view format, std::initializer_list<FormatArg> args);

}  // namespace flexin
