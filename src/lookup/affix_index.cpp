/*
 * Flattens the slot templates of every rule into one hash table of affix texts, so that a lookup
 * costs one hash and a short probe. The constructor numbers the rules in order of first
 * appearance, collects their texts with repeats, then merges equal ones by or-ing their slot bits.
 * A lookup has to rebuild the very key that was stored, from rule number, kind, letter and text,
 * so the RuleAffixes handed to it must come from the same index.
 */
#include "lookup/affix_index.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <unordered_map>

#include "lexicon/cp1252.h"
#include "lexicon/pattern.h"
#include "lookup/pattern_shape.h"

namespace flexin {

AffixIndex::AffixIndex(const Vglliste& regelliste) {
    // Letters the classes of each rule's patterns can match.
    std::unordered_map<const Daten*, std::string> classLetters;
    for (const Vgl& entry : regelliste) {
        const std::string_view p = entry.pattern;
        // The search resumes just after each "[", so every bracket group counts, and an unclosed
        // one runs to the end of the pattern. Repeated letters are kept; the texts they give twice
        // merge later.
        for (std::size_t open = p.find('['); open != std::string_view::npos; open = p.find('[', open + 1)) {
            const std::size_t close = p.find(']', open + 1);
            classLetters[entry.rule.get()].append(
                p.substr(open + 1, close == std::string_view::npos ? std::string_view::npos : close - open - 1));
        }
    }
    // Every text as it comes, repeats included; merged into the table below.
    std::vector<Text> texts;
    auto add = [&](std::uint32_t rule, Kind kind, char letter, std::string_view text, std::uint64_t slots) {
        // The offset is the length of texts_ before the append, so the push has to come first.
        texts.push_back({slots, Hash(rule, kind, letter, text), rule, static_cast<std::uint32_t>(texts_.size()),
                         static_cast<std::uint32_t>(text.size()), kind, letter});
        texts_.append(text);
    };
    std::unordered_map<const Daten*, int> numbers;
    ruleOfEntry_.reserve(regelliste.size());
    for (const Vgl& entry : regelliste) {
        const Daten* rule = entry.rule.get();
        if (!rule) {
            ruleOfEntry_.push_back(-1);
            continue;
        }
        // Entries sharing a rule object share one number and one RuleAffixes, filled at the first
        // such entry.
        const auto [number, fresh] = numbers.try_emplace(rule, static_cast<int>(rules_.size()));
        ruleOfEntry_.push_back(number->second);
        if (!fresh) continue;
        RuleAffixes& a = rules_.emplace_back();
        a.number = static_cast<std::uint32_t>(number->second);
        const std::string& letters = classLetters[rule];
        for (int i = 0; i < kSlotCount; ++i) {
            const auto& slot = rule->slots[static_cast<std::size_t>(i)];
            if (!slot || slot->empty()) {
                a.hasMissingSlot = true;
                if (i == 1 || i == 2) a.participleMissing = true;
                continue;
            }
            const std::string_view t = *slot;
            const std::uint64_t bit = std::uint64_t{1} << i;
            a.lowerCase = a.lowerCase && IsLowerCase(t);
            const std::size_t alternatives = 1 + static_cast<std::size_t>(std::count(t.begin(), t.end(), '|'));
            a.maxAlternatives = std::max(a.maxAlternatives, alternatives);
            a.maxTemplate = std::max(a.maxTemplate, t.size());
            // One "*" moves the whole template to the lettered kinds, star-free alternatives too.
            // With the letters "lt", "*e|s" is held as "le" and "s" under l, and as "te" and "s"
            // under t. Without letters no text of the slot is held, but starSlots still names it.
            if (t.find('*') != std::string_view::npos) {
                a.starSlots.push_back(i);
                a.letters = letters;
                for (const char letter : letters) {
                    std::string filled(t);
                    std::replace(filled.begin(), filled.end(), '*', letter);
                    AnyAlternative(filled, [&](std::string_view alt) {
                        if (i == 1 || i == 2) add(a.number, kLetteredParticiple, letter, PluralStem(alt), 1);
                        add(a.number, kLetteredForm, letter, alt, bit);
                        return false;
                    });
                }
                continue;
            }
            AnyAlternative(t, [&](std::string_view alt) {
                add(a.number, kForm, 0, alt, bit);
                if (i == 1 || i == 2) add(a.number, kParticiple, 0, PluralStem(alt), 1);
                return false;
            });
        }
    }
    // The table stays empty here, which Value tests before it derives a mask from the size.
    if (texts.empty()) return;
    // Sized from the count with repeats, so merging can only leave more room: 5 texts give
    // bit_ceil(10) = 16 cells. The free cells are what ends both probe loops.
    table_.assign(std::bit_ceil(2 * texts.size()), 0);
    const std::size_t mask = table_.size() - 1;
    auto same = [&](const Text& x, const Text& y) {
        return x.hash == y.hash && x.rule == y.rule && x.kind == y.kind && x.letter == y.letter &&
               std::string_view(texts_).substr(x.at, x.length) == std::string_view(texts_).substr(y.at, y.length);
    };
    for (const Text& t : texts) {
        for (std::size_t at = t.hash & mask;; at = (at + 1) & mask) {
            std::uint32_t& slot = table_[at];
            if (slot == 0) {
                entries_.push_back(t);
                slot = static_cast<std::uint32_t>(entries_.size());
                break;
            }
            if (Text& held = entries_[slot - 1]; same(held, t)) {
                // The same text in slots 3 and 5 of a rule ends as one entry with the bits 8 | 32
                // = 40.
                held.slots |= t.slots;
                break;
            }
        }
    }
}

std::uint32_t AffixIndex::Hash(std::uint32_t rule, Kind kind, char letter, std::string_view text) {
    // Eight or four bytes at a time, in the machine's order (the same on
    // every platform the program is built for), then a final mix.
    constexpr std::uint64_t kMultiplier = 0xFF51AFD7ED558CCDull;
    // The length goes into the seed because the branch for short texts reads the same bytes for
    // "a" and "aa". A length above 255 spills into the letter's bits, which costs at most a
    // collision, since the full key is compared afterwards.
    std::uint64_t h = (std::uint64_t{rule} << 24 | std::uint64_t{kind} << 16 |
                       std::uint64_t{static_cast<unsigned char>(letter)} << 8 | text.size()) *
                      0x9E3779B97F4A7C15ull;
    auto mix = [&h](std::uint64_t v) {
        h = (h ^ v) * kMultiplier;
        h ^= h >> 32;
    };
    auto load = [&text](std::size_t at, std::size_t bytes) {
        std::uint64_t v = 0;
        std::memcpy(&v, text.data() + at, bytes);
        return v;
    };
    const std::size_t n = text.size();
    if (n >= 8) {
        // Strictly less, so the last eight bytes are left to the load below: n = 16 runs once
        // here, at 0, and then loads at 8.
        for (std::size_t i = 0; i + 8 < n; i += 8) mix(load(i, 8));
        mix(load(n - 8, 8));  // overlaps the one before unless n is a multiple of 8
    } else if (n >= 4) {
        mix(load(0, 4) | load(n - 4, 4) << 32);
    } else if (n > 0) {
        mix(std::uint64_t{static_cast<unsigned char>(text[0])} |
            std::uint64_t{static_cast<unsigned char>(text[n / 2])} << 8 |
            std::uint64_t{static_cast<unsigned char>(text[n - 1])} << 16);
    }
    h *= kMultiplier;
    h ^= h >> 29;
    return static_cast<std::uint32_t>(h);
}

std::uint64_t AffixIndex::Value(const RuleAffixes& a, Kind kind, char letter, std::string_view text) const {
    if (table_.empty()) return 0;
    const std::size_t mask = table_.size() - 1;
    const std::uint32_t hash = Hash(a.number, kind, letter, text);
    for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
        const std::uint32_t slot = table_[at];
        // A free cell proves absence: insertion took the first free cell on this same path, and
        // nothing is ever removed.
        if (slot == 0) return 0;
        const Text& t = entries_[slot - 1];
        if (t.hash == hash && t.rule == a.number && t.kind == kind && t.letter == letter &&
            std::string_view(texts_).substr(t.at, t.length) == text)
            return t.slots;
    }
}

}  // namespace flexin
