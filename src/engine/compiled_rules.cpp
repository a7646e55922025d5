#include "engine/compiled_rules.h"

#include <algorithm>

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

// Pieces are a few bytes long: copied in place, not through memcpy.
void CopyPiece(char*& to, std::string_view piece) {
    for (const char c : piece) *to++ = c;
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
        for (std::size_t i = 0; i < kSlotCount; ++i) {
            const auto& t = entry.rule->slots[i];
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

template <class F>
void CompiledRules::ForEachPiece(const Slot& slot, std::string_view root, std::string_view letter, F&& f) const {
    for (std::uint32_t p = slot.first; p < slot.first + slot.count; ++p) {
        const Piece& piece = pieces_[p];
        switch (piece.kind) {
            case Piece::kText: f(std::string_view(text_.data() + piece.offset, piece.length)); break;
            case Piece::kRoot: f(root); break;
            case Piece::kLetter: f(letter); break;
        }
    }
}

CompiledRules::Cut CompiledRules::CutIn(std::string_view verb, const MatchResult& match) const {
    Cut cut{CutOf(verb, match), {}, {}};
    AppendEncoded(cut.root, cut.plain.root);
    // Without a class the template's "*" stays as it is.
    AppendEncoded(cut.letter, std::string_view(&cut.plain.letter, 1));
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
    const std::string_view root = cut.root, letter = cut.letter;
    const Rule& compiled = it->second;
    // The exact size is known: grow once, then copy.
    const std::size_t at = out.size();
    out.resize(at + kSlotCount + compiled.size.Of(root.size(), letter.size()));
    char* to = out.data() + at;
    for (const Slot& slot : compiled.slots) {
        *to++ = separator;
        ForEachPiece(slot, root, letter, [&to](std::string_view piece) { CopyPiece(to, piece); });
    }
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
            form.resize(compiled.size.Of(cut.root.size(), cut.letter.size()));
            char* to = form.data();
            ForEachPiece(compiled, cut.root, cut.letter, [&to](std::string_view piece) { CopyPiece(to, piece); });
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
