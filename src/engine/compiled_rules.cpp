#include "engine/compiled_rules.h"

#include <algorithm>
#include <cstring>
#include <span>
#include <utility>

#include "lexicon/cp1252.h"

namespace flexin {
namespace {

constexpr std::size_t kKeyBytes = 8;

// The first `n` bytes of `s` (n at most 8), the first in the low byte.
std::uint64_t PackStart(std::string_view s, std::size_t n) {
    std::uint64_t v = 0;
    for (std::size_t i = 0; i < n; ++i) v |= std::uint64_t{static_cast<unsigned char>(s[i])} << (8 * i);
    return v;
}

// The last `n` bytes of `s` (n at most 8), the last in the low byte.
std::uint64_t PackEnd(std::string_view s, std::size_t n) {
    std::uint64_t v = 0;
    for (std::size_t i = 0; i < n; ++i) v |= std::uint64_t{static_cast<unsigned char>(s[s.size() - 1 - i])} << (8 * i);
    return v;
}

// The verb bytes a match of `pattern` must have, read as the matcher
// reads the pattern: from the end for a suffix pattern, from the start for
// a whole one. Each class stands for one byte of any value (mask 0); "="
// stands for none; a whole match stops at a NUL as at the end of the text.
struct KeyBytes {
    std::uint64_t bytes = 0, mask = 0;
    std::size_t length = 0;
    void Add(char c, bool any) {
        if (!any) bytes |= std::uint64_t{static_cast<unsigned char>(c)} << (8 * length);
        if (!any) mask |= std::uint64_t{0xFF} << (8 * length);
        ++length;
    }
};

KeyBytes SuffixKey(std::string_view p) {
    KeyBytes key;
    for (std::size_t q = p.size() - 1; q > 0 && key.length < kKeyBytes; --q) {
        if (p[q] == '=') continue;
        if (p[q] != ']') {
            key.Add(p[q], false);
            continue;
        }
        key.Add(0, true);
        while (q > 0 && p[q] != '[') --q;
        if (q == 0) break;
    }
    return key;
}

KeyBytes WholeKey(std::string_view p) {
    KeyBytes key;
    for (std::size_t q = 0; q < p.size() && p[q] != '\0' && key.length < kKeyBytes; ++q) {
        if (p[q] == '=') continue;
        if (p[q] != '[') {
            key.Add(p[q], false);
            continue;
        }
        key.Add(0, true);
        while (q < p.size() && p[q] != ']') ++q;
    }
    return key;
}

// Pieces are a few bytes long: one that fits is copied as a whole block,
// which is cheaper than a copy of its exact length; the block may read and
// write past the piece, so every source and target has a block of room past
// its end.
void CopyPiece(char*& to, const char* from, std::size_t n) {
    constexpr std::size_t kBlock = CompiledRules::kBlock;
    if (n <= kBlock)
        std::memcpy(to, from, kBlock);
    else
        std::memcpy(to, from, n);
    to += n;
}

// Rules are found by address: a multiplicative hash of it.
std::size_t PlaceOf(const Daten* rule, std::size_t mask) {
    const auto address = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(rule));
    return static_cast<std::size_t>((address * 0x9E3779B97F4A7C15u) >> 32) & mask;
}

}  // namespace

char* CompiledRules::Encode(char* to, std::string_view cp1252) const {
    for (const char c : cp1252) {
        const EncodedByte& e = encoded_[static_cast<unsigned char>(c)];
        std::memcpy(to, e.bytes.data(), e.bytes.size());
        to += e.length;
    }
    return to;
}

void CompiledRules::AppendEncoded(std::string& out, std::string_view cp1252) const {
    const std::size_t at = out.size();
    out.resize(at + 4 * cp1252.size());
    out.resize(static_cast<std::size_t>(Encode(out.data() + at, cp1252) - out.data()));
}

CompiledRules::CompiledRules(const Vglliste& regelliste, Encoding encoding) {
    for (std::size_t b = 0; b < encoded_.size(); ++b) encoded_[b] = {{static_cast<char>(b)}, 1, b == '*' || b == '|'};
    if (encoding == Encoding::kUtf8) {
        // The upper half in one conversion, cut by the lengths its lead
        // bytes give.
        std::string upper;
        for (std::size_t b = 0x80; b < encoded_.size(); ++b) upper.push_back(static_cast<char>(b));
        const std::string utf8 = Cp1252ToUtf8(upper);
        for (std::size_t b = 0x80, i = 0; b < encoded_.size(); ++b) {
            const auto lead = static_cast<unsigned char>(utf8[i]);
            const std::size_t n = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
            std::copy_n(utf8.begin() + static_cast<std::ptrdiff_t>(i), n, encoded_[b].bytes.begin());
            encoded_[b].length = static_cast<std::uint8_t>(n);
            i += n;
        }
    }

    // Keys, the buckets' sizes and the rules, each once however many
    // entries share it.
    std::size_t places = 4;
    while (places < 2 * regelliste.size()) places *= 2;
    ruleTable_.assign(places, 0);
    rules_.reserve(regelliste.size());
    keys_.reserve(regelliste.size());
    auto forEachBucket = [](const EntryKey& key, auto&& f) {
        // Without a first byte of its own (none, or a class) the key
        // admits every byte there.
        if ((key.mask & 0xFF) != 0)
            f(key.bytes & 0xFF);
        else
            for (std::size_t b = 0; b < 256; ++b) f(b);
    };
    for (const Vgl& entry : regelliste) {
        EntryKey& key = keys_.emplace_back();
        const std::string_view p = entry.pattern;
        key.whole = p.empty() || p.front() != '*';
        const KeyBytes bytes = key.whole ? WholeKey(p) : SuffixKey(p);
        key.bytes = bytes.bytes;
        key.mask = bytes.mask;
        key.length = static_cast<std::uint8_t>(bytes.length);
        key.hasRule = entry.rule != nullptr;
        if (!key.hasRule) continue;
        Buckets& buckets = key.whole ? byFirstByte_ : byLastByte_;
        forEachBucket(key, [&](std::size_t b) { ++buckets.start[b + 1]; });
        const Daten* address = entry.rule.get();
        std::size_t at = PlaceOf(address, places - 1);
        while (ruleTable_[at] != 0 && rules_[ruleTable_[at] - 1].address != address) at = (at + 1) & (places - 1);
        if (ruleTable_[at] != 0) continue;
        rules_.push_back({address});
        ruleTable_[at] = static_cast<std::uint32_t>(rules_.size());
    }
    std::array<std::uint32_t, 256> nextLast{}, nextFirst{};
    for (auto [buckets, next] : {std::pair{&byLastByte_, &nextLast}, std::pair{&byFirstByte_, &nextFirst}}) {
        for (std::size_t b = 0; b < 256; ++b) buckets->start[b + 1] += buckets->start[b];
        buckets->entries.resize(buckets->start[256]);
        std::copy_n(buckets->start.begin(), 256, next->begin());
    }
    for (std::uint32_t e = 0; e < keys_.size(); ++e) {
        const EntryKey& key = keys_[e];
        if (!key.hasRule) continue;
        Buckets& buckets = key.whole ? byFirstByte_ : byLastByte_;
        auto& next = key.whole ? nextFirst : nextLast;
        forEachBucket(key, [&](std::size_t b) { buckets.entries[next[b]++] = e; });
    }

    pieces_.reserve(rules_.size() * (kSlotCount + 8));
    for (Rule& rule : rules_) Compile(rule);
    text_.append(kBlock, '\0');
}

void CompiledRules::Compile(Rule& rule) {
    // Room for the longest encoding of every byte and a "-" a slot; cut to
    // what was written.
    std::size_t bytes = 0;
    for (const auto& t : rule.address->slots) bytes += t ? t->size() : 0;
    const std::size_t at = text_.size();
    text_.resize(at + 4 * bytes + kSlotCount);
    char* const base = text_.data();
    char* to = base + at;
    std::uint32_t empty = 0, letters = 0;
    std::size_t longest = 0;
    auto add = [&](Piece::Lead lead, const char* start, const char* end) {
        const auto length = static_cast<std::size_t>(end - start);
        pieces_.push_back({lead, static_cast<std::uint32_t>(start - base), static_cast<std::uint32_t>(length)});
        longest = std::max(longest, length);
    };
    rule.first = static_cast<std::uint32_t>(pieces_.size());
    for (const auto& t : rule.address->slots) {
        if (!t || t->empty()) {
            *to = '-';
            add(Piece::kSeparator, to, to + 1);
            ++to;
            ++empty;
            continue;
        }
        // The root, then the template with each "|" followed by the root
        // again and each "*" by the class letter.
        const char* from = t->data();
        const char* const end = from + t->size();
        Piece::Lead lead = Piece::kSeparatorAndRoot;
        for (;;) {
            const char* const start = to;
            for (; from != end; ++from) {
                const EncodedByte& e = encoded_[static_cast<unsigned char>(*from)];
                if (e.cutsTemplate) break;
                std::memcpy(to, e.bytes.data(), e.bytes.size());
                to += e.length;
            }
            const bool bar = from != end && *from == '|';
            if (bar) *to++ = '|';
            add(lead, start, to);
            if (from == end) break;
            lead = bar ? Piece::kRoot : Piece::kLetter;
            letters += !bar;
            ++from;
        }
    }
    rule.end = static_cast<std::uint32_t>(pieces_.size());
    rule.textsFitBlocks = longest <= kBlock;
    rule.textBytes = static_cast<std::uint32_t>(to - base - at);
    // Every other piece begins with the root.
    rule.roots = rule.end - rule.first - empty - letters;
    rule.letters = letters;
    text_.resize(static_cast<std::size_t>(to - base));
}

const CompiledRules::Rule* CompiledRules::Find(const Daten& rule) const {
    if (ruleTable_.empty()) return nullptr;
    const std::size_t mask = ruleTable_.size() - 1;
    for (std::size_t at = PlaceOf(&rule, mask);; at = (at + 1) & mask) {
        const std::uint32_t i = ruleTable_[at];
        if (i == 0) return nullptr;
        if (rules_[i - 1].address == &rule) return &rules_[i - 1];
    }
}

const Vgl* CompiledRules::ChooseEntry(const Vglliste& regelliste, std::string_view verb, MatchResult& match) const {
    // The matcher skips a verb's "=" and takes its brackets for the
    // pattern's own where they meet: such a verb is tried against every
    // pattern. (A leading "*", which it drops, only makes a verb look longer.)
    const bool keysHold = verb.find_first_of("=[]") == std::string_view::npos;
    const std::size_t n = std::min(verb.size(), kKeyBytes);
    const std::uint64_t start = PackStart(verb, n), end = PackEnd(verb, n);
    auto matches = [&](std::size_t e) {
        const EntryKey& key = keys_[e];
        if (keysHold && (verb.size() < key.length || ((key.whole ? start : end) & key.mask) != key.bytes)) return false;
        match = MatchPattern(verb, regelliste[e].pattern);
        return match.matched();
    };
    if (!keysHold || verb.empty()) {
        for (std::size_t e = 0; e < keys_.size(); ++e)
            if (keys_[e].hasRule && matches(e)) return &regelliste[e];
    } else {
        // Both lists ascend, so merged they keep the table's order.
        auto bucket = [](const Buckets& buckets, char c) {
            const auto b = static_cast<unsigned char>(c);
            return std::span(buckets.entries).subspan(buckets.start[b], buckets.start[b + 1] - buckets.start[b]);
        };
        const auto ends = bucket(byLastByte_, verb.back());
        const auto starts = bucket(byFirstByte_, verb.front());
        for (std::size_t i = 0, j = 0; i < ends.size() || j < starts.size();) {
            const std::uint32_t e =
                j == starts.size() || (i < ends.size() && ends[i] < starts[j]) ? ends[i++] : starts[j++];
            if (matches(e)) return &regelliste[e];
        }
    }
    match = MatchResult{};
    return nullptr;
}

template <bool kWholeBlocks>
void CompiledRules::CopyPieces(char*& to, std::uint32_t first, std::uint32_t end, const Leads& leads) const {
    // Locals, which the copies cannot alias.
    char* at = to;
    const Piece* const pieces = pieces_.data();
    const char* const text = text_.data();
    const Leads local = leads;
    for (std::uint32_t p = first; p < end; ++p) {
        const Piece& piece = pieces[p];
        if constexpr (kWholeBlocks) {
            std::memcpy(at, local.from[piece.lead], kBlock);
            at += local.size[piece.lead];
            std::memcpy(at, text + piece.offset, kBlock);
            at += piece.length;
        } else {
            CopyPiece(at, local.from[piece.lead], local.size[piece.lead]);
            CopyPiece(at, text + piece.offset, piece.length);
        }
    }
    to = at;
}

bool CompiledRules::WholeBlocks(const Rule& rule, const Leads& leads) {
    return rule.textsFitBlocks && leads.FitBlocks();
}

CompiledRules::Cut::Cut(const CompiledRules& rules, const MatchCut& plain, char separator) {
    if (plain.root.size() > kLocalRoot) heap_.resize(1 + 4 * (plain.root.size() + 1) + 2 * kBlock);
    char* const bytes = heap_.empty() ? local_.data() : heap_.data();
    bytes[0] = separator;
    rootSize = static_cast<std::size_t>(rules.Encode(bytes + 1, plain.root) - (bytes + 1));
    // Without a class the template's "*" stays as it is.
    char* const letter = bytes + 1 + rootSize + kBlock;
    letterSize = static_cast<std::size_t>(rules.Encode(letter, std::string_view(&plain.letter, 1)) - letter);
}

CompiledRules::Leads CompiledRules::Cut::LeadsOfPieces(bool separators) const {
    const char* const bytes = Bytes();
    const std::size_t separator = separators ? 1 : 0;
    return {{bytes, bytes + 1 - separator, bytes + 1, bytes + 1 + rootSize + kBlock},
            {separator, separator + rootSize, rootSize, letterSize}};
}

void CompiledRules::AppendForms(std::string& out, std::string_view verb, const Daten& rule, const MatchResult& match,
                                char separator) const {
    const Rule* const compiled = Find(rule);
    const MatchCut plain = CutOf(verb, match);
    if (!compiled || plain.verbHasBar()) {
        // Separators from the verb itself re-cut the form: the plain way.
        std::string form;
        for (const auto& slot : rule.slots) {
            out.push_back(separator);
            form.clear();
            AppendExpandedAffix(form, verb, slot ? std::string_view(*slot) : std::string_view(), match);
            AppendEncoded(out, form);
        }
        return;
    }
    const Cut cut(*this, plain, separator);
    // The exact size is known: grow once, then copy.
    const std::size_t at = out.size();
    const std::size_t size =
        kSlotCount + compiled->textBytes + compiled->roots * cut.rootSize + compiled->letters * cut.letterSize;
    out.resize(at + size + kBlock);
    char* to = out.data() + at;
    const Leads leads = cut.LeadsOfPieces(true);
    if (WholeBlocks(*compiled, leads))
        CopyPieces<true>(to, compiled->first, compiled->end, leads);
    else
        CopyPieces<false>(to, compiled->first, compiled->end, leads);
    out.resize(at + size);
}

void CompiledRules::AssignForms(Daten& table, std::string_view verb, const Daten& rule,
                                const MatchResult& match) const {
    const Rule* const compiled = Find(rule);
    const MatchCut plain = CutOf(verb, match);
    if (!compiled || plain.verbHasBar()) {
        // Separators from the verb itself re-cut the form: the plain way.
        std::string expanded;
        for (std::size_t i = 0; i < kSlotCount; ++i) {
            auto& slot = table.slots[i];
            std::string& form = slot ? *slot : slot.emplace();
            form.clear();
            expanded.clear();
            const auto& t = rule.slots[i];
            AppendExpandedAffix(expanded, verb, t ? std::string_view(*t) : std::string_view(), match);
            AppendEncoded(form, expanded);
        }
        return;
    }
    const Cut cut(*this, plain, '\0');
    const Leads leads = cut.LeadsOfPieces(false);
    const bool wholeBlocks = WholeBlocks(*compiled, leads);
    std::uint32_t first = compiled->first;
    for (auto& slot : table.slots) {
        std::uint32_t end = first + 1;
        while (end < compiled->end && !pieces_[end].StartsSlot()) ++end;
        std::size_t size = 0;
        for (std::uint32_t p = first; p < end; ++p) size += pieces_[p].length + leads.size[pieces_[p].lead];
        std::string& form = slot ? *slot : slot.emplace();
        form.resize(size + kBlock);
        char* to = form.data();
        if (wholeBlocks)
            CopyPieces<true>(to, first, end, leads);
        else
            CopyPieces<false>(to, first, end, leads);
        form.resize(size);
        first = end;
    }
}

}  // namespace flexin
