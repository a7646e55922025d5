// The text form: rule blocks of eleven CR LF lines, the end line "0", then
// one verb per line.
#include <array>

#include "lexicon/attributes.h"
#include "lexicon/lexicon_reader.h"

namespace flexin {

namespace {

constexpr int kRuleLines = 11;

// What each byte is to a verb line's attribute prefix: whether it belongs to
// it (capitals and digits do) and the bits it stands for, from the letter
// table. One look-up a byte, on every line of the list.
constexpr std::uint32_t kInPrefix = 0x10000;
constexpr std::array<std::uint32_t, 256> kPrefixByte = [] {
    std::array<std::uint32_t, 256> entries{};
    for (char c = 'A'; c <= 'Z'; ++c) entries[static_cast<unsigned char>(c)] = kInPrefix;
    for (char c = '0'; c <= '9'; ++c) entries[static_cast<unsigned char>(c)] = kInPrefix;
    for (const LetterBit& lb : kVerbLetters) entries[static_cast<unsigned char>(lb.letter)] |= lb.bit;
    return entries;
}();
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

struct VerbLine {
    std::uint16_t attributes;
    std::string_view verb;
    std::optional<std::string_view> translation;
    // A CR before the line's last byte: the rest of the line is lost.
    bool strayCr;
};

// Whether a CR found at `cr` stands inside the line rather than at its end.
bool StrayCr(std::string_view line, std::size_t cr) { return cr != std::string_view::npos && cr + 1 != line.size(); }

// Attribute letters, white space, the verb, "=" and the translation; a CR
// ends the line's text.
VerbLine ParseVerbLine(std::string_view line) {
    const std::size_t cr = line.find('\r');
    const bool strayCr = StrayCr(line, cr);
    line = line.substr(0, cr);
    std::uint32_t prefix = 0;
    std::size_t p = 0;
    for (; p < line.size(); ++p) {
        const std::uint32_t entry = kPrefixByte[static_cast<unsigned char>(line[p])];
        if (!(entry & kInPrefix)) break;
        prefix |= entry;
    }
    while (p < line.size() && IsSpace(line[p])) ++p;
    line.remove_prefix(p);

    const std::size_t eq = line.find('=');
    std::optional<std::string_view> translation;
    if (eq != std::string_view::npos) translation = line.substr(eq + 1);
    return {static_cast<std::uint16_t>(prefix), line.substr(0, eq), translation, strayCr};
}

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
        const auto read = input_.ReadLine(kBufferSize - used);
        if (!read) {
            // The rest of the file is lost: a damaged load. The saver ends
            // the rules with the line "0", so the file ending before it was
            // cut short.
            Warn(input_.LineTooLong() ? kLineEndString : kRulesCutString,
                 input_.LineTooLong() ? lineCounter_ - i : lineCounter_);
            return 0;
        }
        const std::string_view line = *read;
        const std::size_t cr = line.find('\r');
        const bool nul = input_.LineHadNul();
        if (nul || StrayCr(line, cr)) {
            NoteStrayControl(lineCounter_);
        } else if (cr == std::string_view::npos && !input_.Unterminated()) {
            // An LF without its CR: this line and the next would run together.
            Warn(kLineEndString, lineCounter_ - i);
            return 0;
        }
        if (i == 0 && !line.empty() && line[0] == '0') {
            // The saver writes the end line as "0" alone; more on it is a
            // header damaged into an end line, and rules would be taken for verbs.
            if (!nul && line.substr(0, cr) != "0") Warn(kBadRuleString, lineCounter_);
            return -1;
        }
        used += line.substr(0, cr).copy(buffer_.data() + used, kBufferSize - used);
        // A line a NUL cut short still ends where its LF is.
        if (cr != std::string_view::npos || nul) buffer_[used++] = '\n';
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

void LexiconReader::ReadTextVerbs() {
    // A line a verb: a list grown by doubling would hold its old items and
    // up to twice their room at once.
    lexicon_.verbliste.reserve(input_.LinesLeft());
    // The entries refer to their texts where the file's lines hold them.
    lexicon_.verbliste.ShareText(input_.Shared());
    while (const auto line = input_.ReadLine(kBufferSize)) {
        ++lineCounter_;
        const VerbLine verbLine = ParseVerbLine(*line);
        if (verbLine.strayCr || input_.LineHadNul()) [[unlikely]]
            NoteStrayControl(lineCounter_);
        if (static_cast<std::int64_t>(verbLine.verb.size()) > lexicon_.maxVerbLength)
            lexicon_.maxVerbLength = static_cast<std::int32_t>(verbLine.verb.size());
        lexicon_.verbliste.append(verbLine.verb, verbLine.attributes, verbLine.translation);
        ProgressCheck();
    }
    if (input_.LineTooLong())
        Warn(kLineEndString, lineCounter_ + 1);
    else if (input_.Unterminated())
        Warn(kLineCutString, lineCounter_);
}

}  // namespace flexin
