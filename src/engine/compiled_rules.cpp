#include "engine/compiled_rules.h"

#include <algorithm>
#include <cstring>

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

}  // namespace

void CompiledRules::AppendEncoded(std::string& out, std::string_view cp1252) const {
    if (encoding_ == Encoding::kUtf8)
        AppendCp1252AsUtf8(out, cp1252);
    else
        out.append(cp1252);
}

CompiledRules::CompiledRules(const Vglliste& regelliste, Encoding encoding) : encoding_(encoding) {
    std::string pending;
    auto flush = [&] {
        if (pending.empty()) return;
        const auto offset = static_cast<std::uint32_t>(text_.size());
        AppendEncoded(text_, pending);
        pieces_.push_back({Piece::kText, offset, static_cast<std::uint32_t>(text_.size() - offset)});
        pending.clear();
    };
    keys_.reserve(regelliste.size());
    for (const Vgl& entry : regelliste) {
        EntryKey& key = keys_.emplace_back();
        const std::string_view p = entry.pattern;
        key.whole = p.empty() || p.front() != '*';
        const KeyBytes bytes = key.whole ? WholeKey(p) : SuffixKey(p);
        key.bytes = bytes.bytes;
        key.mask = bytes.mask;
        key.length = static_cast<std::uint8_t>(bytes.length);
        key.hasRule = entry.rule != nullptr;
        if (key.hasRule) {
            auto& buckets = key.whole ? byFirstByte_ : byLastByte_;
            const auto e = static_cast<std::uint32_t>(keys_.size() - 1);
            // Without a first byte of its own (none, or a class) the key
            // admits every byte there.
            if ((key.mask & 0xFF) == 0)
                for (auto& bucket : buckets) bucket.push_back(e);
            else
                buckets[key.bytes & 0xFF].push_back(e);
        }

        if (!entry.rule || rules_.count(entry.rule.get())) continue;
        Rule& compiled = rules_[entry.rule.get()];
        auto& slots = compiled.slots;
        compiled.first = static_cast<std::uint32_t>(pieces_.size());
        for (std::size_t i = 0; i < kSlotCount; ++i) {
            const auto& t = entry.rule->slots[i];
            pieces_.push_back({Piece::kSeparator});
            slots[i].first = static_cast<std::uint32_t>(pieces_.size());
            if (!t || t->empty()) {
                pending.push_back('-');
            } else {
                // The root, then the template with each "|" followed by the
                // root again and each "*" by the class letter.
                pieces_.push_back({Piece::kRoot});
                for (const char c : *t) {
                    if (c == '*') {
                        flush();
                        pieces_.push_back({Piece::kLetter});
                        continue;
                    }
                    pending.push_back(c);
                    if (c == '|') {
                        flush();
                        pieces_.push_back({Piece::kRoot});
                    }
                }
            }
            flush();
            slots[i].count = static_cast<std::uint32_t>(pieces_.size()) - slots[i].first;
            for (Size* size : {&slots[i].size, &compiled.size}) {
                for (std::size_t p = slots[i].first; p < pieces_.size(); ++p) {
                    size->textBytes += pieces_[p].length;
                    size->roots += pieces_[p].kind == Piece::kRoot;
                    size->letters += pieces_[p].kind == Piece::kLetter;
                }
            }
        }
        compiled.end = static_cast<std::uint32_t>(pieces_.size());
    }
    text_.append(kBlock, '\0');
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
        const auto& ends = byLastByte_[static_cast<unsigned char>(verb.back())];
        const auto& starts = byFirstByte_[static_cast<unsigned char>(verb.front())];
        for (std::size_t i = 0, j = 0; i < ends.size() || j < starts.size();) {
            const std::uint32_t e =
                j == starts.size() || (i < ends.size() && ends[i] < starts[j]) ? ends[i++] : starts[j++];
            if (matches(e)) return &regelliste[e];
        }
    }
    match = MatchResult{};
    return nullptr;
}

void CompiledRules::CopyPieces(char*& to, std::uint32_t first, std::uint32_t end, const Cut& cut,
                               char separator) const {
    const char separatorBlock[kBlock] = {separator};
    // Where each kind of piece is read from, and what its length adds.
    const std::array<const char*, 4> from = {text_.data(), cut.bytes.data(), cut.bytes.data() + cut.rootSize + kBlock,
                                             separatorBlock};
    const std::array<std::size_t, 4> extra = {0, cut.rootSize, cut.letterSize, 1};
    // Locals, which the copies cannot alias.
    char* at = to;
    const Piece* const pieces = pieces_.data();
    for (std::uint32_t p = first; p < end; ++p) {
        const Piece& piece = pieces[p];
        CopyPiece(at, from[piece.kind] + piece.offset, piece.length + extra[piece.kind]);
    }
    to = at;
}

CompiledRules::Cut CompiledRules::CutIn(std::string_view verb, const MatchResult& match) const {
    Cut cut{CutOf(verb, match), {}, 0, 0};
    // A byte takes up to three in UTF-8.
    cut.bytes.reserve(3 * (cut.plain.root.size() + 1) + 2 * kBlock);
    AppendEncoded(cut.bytes, cut.plain.root);
    cut.rootSize = cut.bytes.size();
    cut.bytes.append(kBlock, '\0');
    // Without a class the template's "*" stays as it is.
    AppendEncoded(cut.bytes, std::string_view(&cut.plain.letter, 1));
    cut.letterSize = cut.bytes.size() - cut.rootSize - kBlock;
    cut.bytes.append(kBlock, '\0');
    return cut;
}

void CompiledRules::AppendForms(std::string& out, std::string_view verb, const Daten& rule, const MatchResult& match,
                                char separator) const {
    const auto it = rules_.find(&rule);
    const Cut cut = CutIn(verb, match);
    if (it == rules_.end() || cut.plain.verbHasBar()) {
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
    const Rule& compiled = it->second;
    // The exact size is known: grow once, then copy.
    const std::size_t at = out.size();
    const std::size_t size = kSlotCount + compiled.size.Of(cut.rootSize, cut.letterSize);
    out.resize(at + size + kBlock);
    char* to = out.data() + at;
    CopyPieces(to, compiled.first, compiled.end, cut, separator);
    out.resize(at + size);
}

void CompiledRules::AssignForms(Daten& table, std::string_view verb, const Daten& rule,
                                const MatchResult& match) const {
    const auto it = rules_.find(&rule);
    const Cut cut = CutIn(verb, match);
    const bool plain = it == rules_.end() || cut.plain.verbHasBar();
    std::string expanded;
    for (std::size_t i = 0; i < kSlotCount; ++i) {
        auto& slot = table.slots[i];
        std::string& form = slot ? *slot : slot.emplace();
        if (!plain) {
            const Slot& compiled = it->second.slots[i];
            const std::size_t size = compiled.size.Of(cut.rootSize, cut.letterSize);
            form.resize(size + kBlock);
            char* to = form.data();
            CopyPieces(to, compiled.first, compiled.first + compiled.count, cut, '\0');
            form.resize(size);
            continue;
        }
        // Separators from the verb itself re-cut the form: the plain way.
        form.clear();
        expanded.clear();
        const auto& t = rule.slots[i];
        AppendExpandedAffix(expanded, verb, t ? std::string_view(*t) : std::string_view(), match);
        AppendEncoded(form, expanded);
    }
}

}  // namespace flexin
