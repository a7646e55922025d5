/*
 * Converts between Windows-1252 bytes and UTF-8, and compares Windows-1252 text without regard to
 * case. Towards UTF-8 each byte has a code point, so that direction cannot fail. Back from UTF-8
 * the text is decoded strictly, a combining mark is merged into the letter already written, and
 * the first character without a byte ends the conversion with nothing. The path conversion builds
 * on this: it tries the whole name, then falls back to one character at a time.
 */
#include "cp1252.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace flexin {
namespace {

// Code points of bytes 0x80..0x9F; the undefined ones map to themselves.
// clang-format off
constexpr std::array<std::uint16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};
// clang-format on

void AppendUtf8(std::string& out, std::uint32_t cp) {
    // Three bytes are the longest form needed, since the callers' code points come from kHigh or
    // are below 0x100. 0x20AC takes the last branch and becomes E2 82 AC.
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

// Decomposed letters (base, combining mark) that Windows-1252 holds
// precomposed, so text pasted in decomposed form still converts.
struct LetterMark {
    char base;
    std::uint16_t mark;
    std::uint8_t byte;
};
// clang-format off
constexpr LetterMark kCompositions[] = {
    {'A', 0x300, 0xC0}, {'E', 0x300, 0xC8}, {'I', 0x300, 0xCC}, {'O', 0x300, 0xD2}, {'U', 0x300, 0xD9},
    {'a', 0x300, 0xE0}, {'e', 0x300, 0xE8}, {'i', 0x300, 0xEC}, {'o', 0x300, 0xF2}, {'u', 0x300, 0xF9},
    {'A', 0x301, 0xC1}, {'E', 0x301, 0xC9}, {'I', 0x301, 0xCD}, {'O', 0x301, 0xD3}, {'U', 0x301, 0xDA},
    {'Y', 0x301, 0xDD}, {'a', 0x301, 0xE1}, {'e', 0x301, 0xE9}, {'i', 0x301, 0xED}, {'o', 0x301, 0xF3},
    {'u', 0x301, 0xFA}, {'y', 0x301, 0xFD},
    {'A', 0x302, 0xC2}, {'E', 0x302, 0xCA}, {'I', 0x302, 0xCE}, {'O', 0x302, 0xD4}, {'U', 0x302, 0xDB},
    {'a', 0x302, 0xE2}, {'e', 0x302, 0xEA}, {'i', 0x302, 0xEE}, {'o', 0x302, 0xF4}, {'u', 0x302, 0xFB},
    {'A', 0x303, 0xC3}, {'N', 0x303, 0xD1}, {'O', 0x303, 0xD5}, {'a', 0x303, 0xE3}, {'n', 0x303, 0xF1},
    {'o', 0x303, 0xF5},
    {'A', 0x308, 0xC4}, {'E', 0x308, 0xCB}, {'I', 0x308, 0xCF}, {'O', 0x308, 0xD6}, {'U', 0x308, 0xDC},
    {'Y', 0x308, 0x9F}, {'a', 0x308, 0xE4}, {'e', 0x308, 0xEB}, {'i', 0x308, 0xEF}, {'o', 0x308, 0xF6},
    {'u', 0x308, 0xFC}, {'y', 0x308, 0xFF},
    {'A', 0x30A, 0xC5}, {'a', 0x30A, 0xE5},
    {'S', 0x30C, 0x8A}, {'Z', 0x30C, 0x8E}, {'s', 0x30C, 0x9A}, {'z', 0x30C, 0x9E},
    {'C', 0x327, 0xC7}, {'c', 0x327, 0xE7},
};
// clang-format on

std::optional<char> Compose(char base, std::uint32_t mark) {
    for (const LetterMark& c : kCompositions)
        if (c.base == base && c.mark == mark) return static_cast<char>(c.byte);
    return std::nullopt;
}

std::optional<char> ToByte(std::uint32_t cp) {
    // 0x80 to 0x9F must not pass straight through, because those bytes stand for other characters.
    // They go to the table, which returns 0x81 for U+0081 but has no entry for U+0080.
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
    for (std::size_t i = 0; i < kHigh.size(); ++i)
        if (kHigh[i] == cp) return static_cast<char>(0x80 + i);
    return std::nullopt;
}

}  // namespace

std::string Cp1252ToUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 4);
    AppendCp1252AsUtf8(out, text);
    return out;
}

void AppendCp1252AsUtf8(std::string& out, std::string_view text) {
    std::size_t run = 0;  // start of the pending run of ASCII bytes
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto b = static_cast<std::uint8_t>(text[i]);
        if (b < 0x80) continue;
        // The ASCII bytes before this one go out first, in one append, to keep the order; between
        // two adjacent non-ASCII bytes the run is empty.
        out.append(text.substr(run, i - run));
        // From 0xA0 on, a byte's value is its code point, so no table is needed.
        AppendUtf8(out, b < 0xA0 ? kHigh[b - 0x80] : b);
        run = i + 1;
    }
    // What follows the last non-ASCII byte, or the whole text when it is pure ASCII.
    out.append(text.substr(run));
}

std::optional<std::string> Utf8ToCp1252(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    bool afterBase = false;  // the last byte out is a letter a mark may join
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<std::uint8_t>(text[i]);
        if (b < 0x80) {
            // ASCII stands for itself: a run of it is copied at once.
            std::size_t end = i + 1;
            while (end < text.size() && static_cast<std::uint8_t>(text[end]) < 0x80) ++end;
            out.append(text.substr(i, end - i));
            i = end;
            // Only ASCII sets this, as every base in kCompositions is ASCII; a letter that has
            // taken one mark cannot take a second.
            afterBase = true;
            continue;
        }
        std::uint32_t cp = 0;
        std::size_t len = 0;
        if ((b & 0xE0) == 0xC0) {
            cp = b & 0x1F;
            len = 2;
        } else if ((b & 0xF0) == 0xE0) {
            cp = b & 0x0F;
            len = 3;
        } else if ((b & 0xF8) == 0xF0) {
            cp = b & 0x07;
            len = 4;
        } else
            return std::nullopt;
        // Checked before the loop below reads the continuation bytes, so a sequence cut off by the
        // end of the text is never read past it.
        if (i + len > text.size()) return std::nullopt;
        for (std::size_t k = 1; k < len; ++k) {
            const auto c = static_cast<std::uint8_t>(text[i + k]);
            if ((c & 0xC0) != 0x80) return std::nullopt;
            cp = (cp << 6) | (c & 0x3F);
        }
        // Overlong forms are not valid UTF-8.
        static constexpr std::uint32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
        // The index is the sequence length: E0 80 AF decodes to 0x2F, below the 0x800 that three
        // bytes must reach, and is refused instead of becoming a slash.
        if (cp < kMin[len]) return std::nullopt;
        i += len;
        if (cp >= 0x300 && cp <= 0x36F) {
            // For "e" followed by CC 81, cp is 0x301 and the 'e' already in out is overwritten
            // with 0xE9. Testing afterBase first also keeps back() off an empty string when the
            // text starts with a mark.
            const auto composed = afterBase ? Compose(out.back(), cp) : std::nullopt;
            if (!composed) return std::nullopt;
            out.back() = *composed;
            afterBase = false;
            continue;
        }
        // Surrogates and values beyond Unicode's range need no test of their own, since ToByte
        // finds no byte for them.
        const auto byte = ToByte(cp);
        if (!byte) return std::nullopt;
        out.push_back(*byte);
        afterBase = false;
    }
    return out;
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    // Lower case is again one byte per character, so texts of different length cannot match.
    if (a.size() != b.size()) return false;
    // Most bytes compared are equal as they are: the reverse lookup's
    // explanation compares a word with the forms of its own verb.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i] &&
            Cp1252Lower(static_cast<unsigned char>(a[i])) != Cp1252Lower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

bool IsLowerCase(std::string_view text) {
    // Eight ASCII bytes at a time: in each, bit 7 of byte + 0x3F is set from
    // 'A' on and bit 7 of byte + 0x25 from '[' on, without carries.
    constexpr std::uint64_t kHigh = 0x8080808080808080ull;
    std::size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        std::uint64_t v;
        std::memcpy(&v, text.data() + i, 8);
        // Accented letters need the table: the byte loop takes over at the start of this block,
        // not after it.
        if (v & kHigh) break;
        // 'Z' (0x5A) gives 0x99 and 0x7F, so only the first sum has bit 7 and the text is refused;
        // 'a' (0x61) gives 0xA0 and 0x86, which cancel out.
        if ((v + 0x3F3F3F3F3F3F3F3Full) & ~(v + 0x2525252525252525ull) & kHigh) return false;
    }
    for (; i < text.size(); ++i) {
        const auto b = static_cast<unsigned char>(text[i]);
        if (Cp1252Lower(b) != b) return false;
    }
    return true;
}

std::string PathToCp1252(const std::filesystem::path& path) {
    const std::u8string name = path.u8string();
    const std::string_view text(reinterpret_cast<const char*>(name.data()), name.size());
    // Converting the whole name first lets a decomposed accent join its letter; in the loop below
    // each piece stands alone, so such an accent turns into '?'.
    if (auto whole = Utf8ToCp1252(text)) return *whole;
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<std::uint8_t>(text[i]);
        // The lead byte gives the length, clipped to what is left. A stray continuation byte
        // counts as one, so the loop moves on and writes one '?' for it.
        const std::size_t len = std::min<std::size_t>(b >= 0xF0   ? 4
                                                      : b >= 0xE0 ? 3
                                                      : b >= 0xC0 ? 2
                                                                  : 1,
                                                      text.size() - i);
        const auto one = Utf8ToCp1252(text.substr(i, len));
        out += one ? *one : "?";
        i += len;
    }
    return out;
}

}  // namespace flexin
