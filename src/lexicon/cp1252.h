// Windows-1252 <-> UTF-8 at the edges of the core (CLI, UI).
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace flexin {

std::string Cp1252ToUtf8(std::string_view text);
void AppendCp1252AsUtf8(std::string& out, std::string_view text);

// Nothing when the text is not valid UTF-8 or holds a character that
// Windows-1252 cannot represent. A letter followed by a combining accent
// (decomposed text, as some programs paste it) becomes the composed letter
// when Windows-1252 holds it. The five bytes Windows-1252 leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 controls of the
// same number, both ways, so every byte string survives a round trip.
std::optional<std::string> Utf8ToCp1252(std::string_view text);

// Lower case of each Windows-1252 byte (A-Z, À-Þ except ×, Š, Œ, Ž, Ÿ): a
// table, since the lookup and its explanation fold every byte they compare.
inline constexpr std::array<unsigned char, 256> kCp1252Lower = [] {
    std::array<unsigned char, 256> lower{};
    for (int c = 0; c < 256; ++c) {
        const bool upper = (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7);
        lower[static_cast<std::size_t>(c)] = static_cast<unsigned char>(upper ? c + 0x20 : c);
    }
    lower[0x8A] = 0x9A;  // Š
    lower[0x8C] = 0x9C;  // Œ
    lower[0x8E] = 0x9E;  // Ž
    lower[0x9F] = 0xFF;  // Ÿ
    return lower;
}();
inline unsigned char Cp1252Lower(unsigned char c) { return kCp1252Lower[c]; }
// Equal byte for byte after Cp1252Lower.
bool EqualIgnoringCase(std::string_view a, std::string_view b);
// Whether Cp1252Lower leaves every byte as it is: between two such texts
// EqualIgnoringCase is plain equality.
bool IsLowerCase(std::string_view text);

// A path for a message: its UTF-8 name converted, '?' for what
// Windows-1252 cannot hold.
std::string PathToCp1252(const std::filesystem::path& path);

}  // namespace flexin
