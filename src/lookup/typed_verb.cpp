#include "lookup/typed_verb.h"

#include <array>

#include "lookup/mask.h"

namespace flexin {
namespace {

// Each byte folded to at most two bytes; index 0 is the length.
using Folded = std::array<char, 3>;

// How typed text is matched against the verbs: case, accents and the
// ligatures a learner writes out (oe, ae) forgiven. It decides no order, so
// it may fold what the sort key (lexicon/collation.cpp) does not and leave
// what it does; typed_verb_test lists where the two differ.
constexpr std::array<Folded, 256> kFold = [] {
    std::array<Folded, 256> t{};
    for (int c = 0; c < 256; ++c) t[static_cast<std::size_t>(c)] = {1, static_cast<char>(c), 0};
    for (int c = 'A'; c <= 'Z'; ++c) t[static_cast<std::size_t>(c)][1] = static_cast<char>(c + 0x20);
    auto set = [&t](int from, int to, const char* s) {
        for (int c = from; c <= to; ++c)
            t[static_cast<std::size_t>(c)] = {static_cast<char>(s[1] ? 2 : 1), s[0], s[1]};
    };
    set(0x8A, 0x8A, "s"); set(0x9A, 0x9A, "s");
    set(0x8C, 0x8C, "oe"); set(0x9C, 0x9C, "oe");
    set(0x8E, 0x8E, "z"); set(0x9E, 0x9E, "z");
    set(0x9F, 0x9F, "y"); set(0xFF, 0xFF, "y");
    set(0xC0, 0xC5, "a"); set(0xE0, 0xE5, "a");
    set(0xC6, 0xC6, "ae"); set(0xE6, 0xE6, "ae");
    set(0xC7, 0xC7, "c"); set(0xE7, 0xE7, "c");
    set(0xC8, 0xCB, "e"); set(0xE8, 0xEB, "e");
    set(0xCC, 0xCF, "i"); set(0xEC, 0xEF, "i");
    set(0xD1, 0xD1, "n"); set(0xF1, 0xF1, "n");
    set(0xD2, 0xD6, "o"); set(0xD8, 0xD8, "o"); set(0xF2, 0xF6, "o"); set(0xF8, 0xF8, "o");
    set(0xD9, 0xDC, "u"); set(0xF9, 0xFC, "u");
    set(0xDD, 0xDD, "y"); set(0xFD, 0xFD, "y");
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

// Whether `verb` folds to `folded`, without building its folding. Inline:
// a keystroke calls it for every entry, from each of FindIf's two loops.
inline bool FoldsTo(std::string_view verb, std::string_view folded) {
    std::size_t k = 0;
    for (const char c : verb) {
        const Folded& f = kFold[static_cast<unsigned char>(c)];
        for (int j = 1; j <= f[0]; ++j)
            if (k >= folded.size() || folded[k++] != f[static_cast<std::size_t>(j)]) return false;
    }
    return k == folded.size();
}

int FindExact(WortarrayView list, std::string_view text) {
    if (list.empty()) return -1;
    const int i = FindNearest(list, text);
    return list.verb(i) == text ? i : -1;
}

// The entry `text` names exactly or folded; -1 for none. A list in rule
// order (a reverse-lookup result) can hide an exact entry from the binary
// search; the scan then finds it, and it is no folded find.
int FindEntry(WortarrayView list, std::string_view text, bool& folded) {
    int entry = FindExact(list, text);
    if (entry < 0) entry = FindFolded(list, text);
    folded = entry >= 0 && list.verb(entry) != text;
    return entry;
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
    const auto foldsAlike = [&folded](const Wortarray::Item& item) { return FoldsTo(item.verb, folded); };
    const int found = list.FindIf(0, foldsAlike);
    if (found < 0 || list.FindIf(found + 1, foldsAlike) >= 0) return -1;
    return found;
}

TypedVerb ResolveTypedVerb(WortarrayView list, std::string_view text) {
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
    out.entry = FindEntry(list, named, out.folded);
    if (out.entry >= 0)
        out.verb = list.verb(out.entry);
    else
        out.verb.assign(named);
    return out;
}

}  // namespace flexin
