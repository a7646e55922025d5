// The binary form: packed rule records, a suffix table and front-coded
// verb records.
#include <algorithm>

#include "lexicon/lexicon_reader.h"

namespace flexin {

namespace {

constexpr int kRuleTextLines = 10;
constexpr int kEof = std::char_traits<char>::eof();

bool IsVerbHeader(int byte) { return (byte & 0xC0) == 0xC0; }

}  // namespace

char DecodeSymbol(std::uint8_t code) {
    unsigned c = (code + 0x60u) & 0xFFu;
    if (c & 0x80u) c = (c + 0x60u) & 0xFFu;
    switch (c) {
        case '{': return '[';
        case '}': return ']';
        case '~': return '*';
        default: return static_cast<char>(c);
    }
}

int LexiconReader::ReadBinaryRule() {
    int c = input_.Get();
    if (c == kEof) return 0;
    if (c == 0) return -1;
    std::uint8_t head[6] = {static_cast<std::uint8_t>(c)};
    for (int i = 1; i < 6; ++i) {
        if ((c = input_.Get()) == kEof) return 0;
        head[i] = static_cast<std::uint8_t>(c);
    }
    const std::uint32_t flags = head[0] | (head[1] << 8) | (head[2] << 16) | (std::uint32_t{head[3]} << 24);
    const auto tableNumber = static_cast<std::int16_t>(head[4] | (head[5] << 8));

    // A text that would not fit the buffer (with its terminator) is broken.
    std::size_t used = 0;
    const auto put = [&](char ch) {
        if (used + 1 >= kBufferSize) return false;
        buffer_[used++] = ch;
        return true;
    };
    ++lineCounter_;
    for (int line = 0; line < kRuleTextLines; ++line) {
        ++lineCounter_;
        for (bool lineEnded = false; !lineEnded;) {
            if ((c = input_.Get()) == kEof) return 0;
            const auto b = static_cast<std::uint8_t>(c);
            bool ok;
            if (b < 0x50) {
                ok = put(DecodeSymbol(b));
            } else if (b == 0x50) {
                ok = put(',');
            } else if (b < 0xA0) {
                ok = put(DecodeSymbol(static_cast<std::uint8_t>(b - 0x50))) && put(',');
            } else {
                ok = (b == 0xA0 || put(DecodeSymbol(static_cast<std::uint8_t>(b - 0xA0)))) && put('\n');
                lineEnded = true;
            }
            if (!ok) return 0;
        }
    }
    // Symbol 0x40 decodes to a NUL byte, which ends the text as it would a
    // C string: the lines after it are empty and the rule may lose its
    // pattern line altogether (then it names no verbs and is dropped).
    std::string_view text(buffer_.data(), used);
    text = text.substr(0, text.find('\0'));

    std::size_t consumed = 0;
    const auto rule = MakeRule(flags, tableNumber, text, consumed);
    const std::string_view rest = text.substr(consumed);
    if (!rest.empty()) AppendPatterns(rest.substr(0, rest.find('\n')), rule);
    return 1;
}

int LexiconReader::ReadBinaryVerb() {
    const int header = input_.Get();
    if (header == kEof || !IsVerbHeader(header)) return 0;
    const int low = input_.Get();
    if (low == kEof) return 0;
    const int high = input_.Get();
    if (high == kEof) return 0;
    const auto attributes = static_cast<std::uint16_t>(low | (high << 8));

    const auto keep = static_cast<std::size_t>((header >> 2) & 15);
    if (keep > previousVerb_.size()) return 0;
    const int suffixIndex = header & 3;
    const std::string_view suffix =
        suffixIndex != 0 ? std::string_view(suffixes_[static_cast<std::size_t>(suffixIndex - 1)]) : std::string_view();

    std::string verb = previousVerb_.substr(0, keep);
    std::size_t length = keep;
    for (int c; (c = input_.Get()) != kEof;) {
        if (IsVerbHeader(c)) {
            input_.Unget();
            break;
        }
        if (++length + suffix.size() > kMaxBinaryVerb) return 0;
        verb.push_back(static_cast<char>(c & 0x80 ? c ^ 0x40 : c));
    }
    // A NUL character ends the verb as it would a C string; the suffix
    // follows what came before it.
    verb.resize(std::min(verb.size(), verb.find('\0')));
    verb += suffix;

    previousVerb_ = verb;
    if (static_cast<std::int64_t>(verb.size()) > lexicon_.maxVerbLength)
        lexicon_.maxVerbLength = static_cast<std::int32_t>(verb.size());
    lexicon_.verbliste.append(std::move(verb), Wort{attributes, std::nullopt});
    return 1;
}

}  // namespace flexin
