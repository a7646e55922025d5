// The text form: rule blocks of eleven CR LF lines, the end line "0", then
// one verb per line.
#include <array>

#include "lexicon/attributes.h"
#include "lexicon/lexicon_reader.h"

namespace flexin {

namespace {

constexpr int kRuleLines = 11;

bool IsUpperOrDigit(char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

// The attribute bits each byte stands for, from the letter table: one look-up
// a letter rather than a pass over the table, on every line of the list.
constexpr std::array<std::uint16_t, 256> kVerbBitsByByte = [] {
    std::array<std::uint16_t, 256> bits{};
    for (const LetterBit& lb : kVerbLetters) {
        auto& entry = bits[static_cast<unsigned char>(lb.letter)];
        entry = static_cast<std::uint16_t>(entry | lb.bit);
    }
    return bits;
}();
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// Lines are C strings: a NUL byte ends the line's text.
std::string_view UpToNul(std::string_view s) { return s.substr(0, s.find('\0')); }

// The table number as strtol would read it, keeping its low 16 bits; white
// space is skipped only within the header line.
std::int16_t ParseTableNumber(std::string_view header, std::size_t& pos) {
    std::size_t p = 0;
    while (p < header.size() && header[p] != '\n' && IsSpace(header[p])) ++p;
    bool negative = false;
    if (p < header.size() && (header[p] == '+' || header[p] == '-')) negative = header[p++] == '-';
    if (p >= header.size() || header[p] < '0' || header[p] > '9') return 0;
    std::uint16_t value = 0;
    for (; p < header.size() && header[p] >= '0' && header[p] <= '9'; ++p)
        value = static_cast<std::uint16_t>(value * 10u + static_cast<unsigned>(header[p] - '0'));
    pos = p;
    if (negative) value = static_cast<std::uint16_t>(0u - value);
    return static_cast<std::int16_t>(value);
}

}  // namespace

int LexiconReader::ReadTextRule() {
    // The block's lines are gathered in the one buffer; each line's first CR
    // becomes its separator and the next line is read in right behind it.
    std::size_t used = 0;
    for (int i = 0; i < kRuleLines; ++i) {
        ++lineCounter_;
        const auto length = ReadLine(used);
        if (!length) {
            // The rest of the file is lost: a damaged load, like a broken line end.
            if (LineTooLong()) Warn(kLineEndString, lineCounter_ - i);
            return 0;
        }
        const std::string_view line = UpToNul(std::string_view(buffer_.data() + used, *length));
        if (i == 0 && !line.empty() && line[0] == '0') return -1;
        const std::size_t cr = line.find('\r');
        if (cr != std::string_view::npos) {
            buffer_[used + cr] = '\n';
            used += cr + 1;
        } else {
            used += line.size();
        }
    }
    const std::string_view text(buffer_.data(), used);

    std::size_t pos = 0;
    const std::int16_t tableNumber = ParseTableNumber(text, pos);
    std::uint32_t flags = 0;
    for (; pos < text.size() && text[pos] != '\n'; ++pos) {
        for (const LetterBit& lb : kRuleLetters)
            if (text[pos] == lb.letter) flags |= lb.bit;
    }
    const long headerLine = lineCounter_ - (kRuleLines - 1);
    if (pos >= text.size()) {
        Warn(kLineEndString, headerLine);
        return 0;
    }
    const std::size_t patternStart = pos + 1;
    const std::size_t patternEnd = text.find('\n', patternStart);
    if (patternEnd == std::string_view::npos) {
        Warn(kLineEndString, headerLine);
        return 0;
    }
    std::size_t consumed = 0;
    const auto rule = MakeRule(flags, tableNumber, text.substr(patternEnd + 1), consumed);
    AppendPatterns(text.substr(patternStart, patternEnd - patternStart), rule);
    return 1;
}

int LexiconReader::ReadTextVerb() {
    const auto length = ReadLine(0);
    if (!length) {
        if (LineTooLong()) Warn(kLineEndString, lineCounter_ + 1);
        return 0;
    }
    ++lineCounter_;
    std::string_view line = UpToNul(std::string_view(buffer_.data(), *length));
    line = line.substr(0, line.find('\r'));
    line = line.substr(0, line.find('\n'));

    std::uint16_t attributes = 0;
    std::size_t p = 0;
    for (; p < line.size() && IsUpperOrDigit(line[p]); ++p)
        attributes = static_cast<std::uint16_t>(attributes | kVerbBitsByByte[static_cast<unsigned char>(line[p])]);
    while (p < line.size() && IsSpace(line[p])) ++p;
    line.remove_prefix(p);

    Wort wort{attributes, std::nullopt};
    const std::size_t eq = line.find('=');
    if (eq != std::string_view::npos) wort.translation = std::string(line.substr(eq + 1));
    std::string verb(line.substr(0, eq));
    if (static_cast<std::int64_t>(verb.size()) > lexicon_.maxVerbLength)
        lexicon_.maxVerbLength = static_cast<std::int32_t>(verb.size());
    lexicon_.verbliste.append(std::move(verb), std::move(wort));
    return 1;
}

}  // namespace flexin
