#include "lookup/typed_verb.h"

#include <array>
#include <bit>

#include "lexicon/collation.h"
#include "lookup/mask.h"

namespace flexin {
namespace {

// Each byte folded to at most two bytes; index 0 is the length.
using Folded = std::array<char, 3>;

// How typed text is matched against the verbs: case and accents forgiven as
// the sort key (lexicon/collation.h) forgives them, and beyond it the
// letters a learner writes otherwise. It decides no order, so it may fold
// what the sort key leaves as a space and keep letters of no French word;
// typed_verb_test holds the two together but for these bytes.
struct TypedException {
    std::uint8_t byte;
    const char* folded;  // nullptr: kept as typed
};
// clang-format off
constexpr TypedException kTypedExceptions[] = {
    {0x8A, "s"},  {0x9A, "s"},      // Š š
    {0x8C, "oe"}, {0x9C, "oe"},     // Œ œ: a learner types oeuvrer for œuvrer
    {0x8E, "z"},  {0x9E, "z"},      // Ž ž
    {0x9F, "y"},                    // Ÿ
    {0xC6, "ae"}, {0xE6, "ae"},     // Æ æ: written out, not just the a
    {0xD0, nullptr}, {0xF0, nullptr}, {0xDE, nullptr}, {0xFE, nullptr},  // Ð ð Þ þ
    {0xDF, nullptr},                // ß
};
// clang-format on

constexpr std::array<Folded, 256> kFold = [] {
    std::array<Folded, 256> t{};
    for (int c = 0; c < 256; ++c) {
        // Bytes the sort key makes a space (signs, unassigned) stay as typed.
        const char key = static_cast<char>(Fold(static_cast<std::uint8_t>(c)));
        char letter = c >= 0x80 && key != ' ' ? key : static_cast<char>(c);
        if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter + 0x20);
        t[static_cast<std::size_t>(c)] = {1, letter, 0};
    }
    for (const TypedException& e : kTypedExceptions) {
        const char* s = e.folded;
        t[e.byte] = s ? Folded{static_cast<char>(s[1] ? 2 : 1), s[0], s[1]} : Folded{1, static_cast<char>(e.byte), 0};
    }
    return t;
}();

std::string_view Trim(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

void AppendFolded(std::string& out, std::string_view s) {
    for (const char c : s) {
        const Folded& f = kFold[static_cast<unsigned char>(c)];
        out.append(f.data() + 1, static_cast<std::size_t>(f[0]));
    }
}

}  // namespace

// Without building the verb's folding: a scan calls it for every entry.
bool FoldsTo(std::string_view verb, std::string_view folded) {
    std::size_t k = 0;
    for (const char c : verb) {
        const Folded& f = kFold[static_cast<unsigned char>(c)];
        for (int j = 1; j <= f[0]; ++j)
            if (k >= folded.size() || folded[k++] != f[static_cast<std::size_t>(j)]) return false;
    }
    return k == folded.size();
}

namespace {

int FindExact(WortarrayView list, std::string_view text) {
    if (list.empty()) return -1;
    const int i = FindNearest(list, text);
    return list.verb(i) == text ? i : -1;
}

// The entry `text` names exactly or folded; -1 for none. A list in rule
// order (a reverse-lookup result) can hide an exact entry from the binary
// search; the folded find then finds it, and it is no folded find.
int FindEntry(WortarrayView list, std::string_view text, const FoldedFinder& findFolded, bool& folded) {
    int entry = FindExact(list, text);
    if (entry < 0) entry = findFolded(text);
    folded = entry >= 0 && list.verb(entry) != text;
    return entry;
}

// FNV-1a over the folded bytes, the same for a verb and for its folding.
constexpr std::uint32_t kHashStart = 2166136261u;
constexpr std::uint32_t HashByte(std::uint32_t h, char c) { return (h ^ static_cast<unsigned char>(c)) * 16777619u; }

std::uint32_t FoldedHash(std::string_view verb) {
    std::uint32_t h = kHashStart;
    for (const char c : verb) {
        const Folded& f = kFold[static_cast<unsigned char>(c)];
        for (int j = 1; j <= f[0]; ++j) h = HashByte(h, f[static_cast<std::size_t>(j)]);
    }
    return h;
}

std::uint32_t HashOfFolded(std::string_view folded) {
    std::uint32_t h = kHashStart;
    for (const char c : folded) h = HashByte(h, c);
    return h;
}

}  // namespace

std::string FoldTyped(std::string_view text) {
    std::string out;
    AppendFolded(out, Trim(text));
    return out;
}

int FindFolded(WortarrayView list, std::string_view text) {
    const std::string folded = FoldTyped(text);
    if (folded.empty()) return -1;
    const auto foldsAlike = [&folded](std::string_view verb) { return FoldsTo(verb, folded); };
    const int found = list.FindIf(0, foldsAlike);
    if (found < 0 || list.FindIf(found + 1, foldsAlike) >= 0) return -1;
    return found;
}

FoldedIndex::FoldedIndex(const Wortarray& verbliste) {
    const int count = verbliste.count();
    if (count == 0) return;
    slots_.resize(std::bit_ceil(2 * static_cast<std::size_t>(count)));
    const std::size_t mask = slots_.size() - 1;
    const auto high = static_cast<std::uint32_t>(~mask);
    for (int i = 0; i < count; ++i) {
        const std::uint32_t hash = FoldedHash(verbliste.verb(i));
        std::size_t at = hash & mask;
        while (slots_[at] != 0) at = (at + 1) & mask;
        slots_[at] = (hash & high) | static_cast<std::uint32_t>(i + 1);
    }
}

std::vector<int> FoldedIndex::Find(const Wortarray& verbliste, std::string_view folded) const {
    std::vector<int> found;
    if (slots_.empty()) return found;
    const std::size_t mask = slots_.size() - 1;
    const auto high = static_cast<std::uint32_t>(~mask);
    const std::uint32_t hash = HashOfFolded(folded);
    for (std::size_t at = hash & mask; slots_[at] != 0; at = (at + 1) & mask) {
        const std::uint32_t slot = slots_[at];
        const int entry = static_cast<int>(slot & mask) - 1;
        if ((slot & high) == (hash & high) && FoldsTo(verbliste.verb(entry), folded)) found.push_back(entry);
    }
    return found;
}

int FoldedIndex::FindVerb(const Wortarray& verbliste, std::string_view verb) const {
    if (slots_.empty()) return -1;
    const std::size_t mask = slots_.size() - 1;
    const auto high = static_cast<std::uint32_t>(~mask);
    const std::uint32_t hash = FoldedHash(verb);
    for (std::size_t at = hash & mask; slots_[at] != 0; at = (at + 1) & mask) {
        const std::uint32_t slot = slots_[at];
        const int entry = static_cast<int>(slot & mask) - 1;
        if ((slot & high) == (hash & high) && verbliste.verb(entry) == verb) return entry;
    }
    return -1;
}

TypedVerb ResolveTypedVerb(WortarrayView list, std::string_view text) {
    return ResolveTypedVerb(list, text, [list](std::string_view t) { return FindFolded(list, t); });
}

TypedVerb ResolveTypedVerb(WortarrayView list, std::string_view text, const FoldedFinder& findFolded) {
    TypedVerb out;
    out.entry = FindExact(list, text);
    if (out.entry >= 0) {
        out.verb.assign(text);
        return out;
    }
    std::string_view named = text;
    if (const auto p = ParsePronominal(Trim(text))) {
        named = p->infinitive;
        out.pronominal = true;
        out.particle = p->particle;
    }
    out.entry = FindEntry(list, named, findFolded, out.folded);
    if (out.entry >= 0)
        out.verb = list.verb(out.entry);
    else
        out.verb.assign(named);
    return out;
}

}  // namespace flexin
