#include "lookup/rule_index.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <span>
#include <string>

#include "lexicon/pattern.h"

namespace flexin {
namespace {

std::string WithoutEquals(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (char c : s)
        if (c != '=') out.push_back(c);
    return out;
}

// The texts a suffix pattern (after its "*") can cover: each class stands
// for one of its characters. Nothing for brackets that do not pair up the
// way the matcher reads them, or when there would be too many.
std::vector<std::string> SuffixSpellings(std::string_view rest) {
    constexpr std::size_t kMaxSpellings = 64;
    std::vector<std::string> out{std::string()};
    for (std::size_t i = 0; i < rest.size(); ++i) {
        const char c = rest[i];
        if (c == '=') continue;
        if (c == ']') return {};
        if (c != '[') {
            for (std::string& o : out) o.push_back(c);
            continue;
        }
        const std::size_t close = rest.find(']', i + 1);
        if (close == std::string_view::npos) return {};
        std::string chars;
        for (const char k : rest.substr(i + 1, close - i - 1)) {
            if (k == '[') return {};
            // A verb's "=" is skipped before any comparison, so "=" in a
            // class never matches.
            if (k != '=' && chars.find(k) == std::string::npos) chars.push_back(k);
        }
        if (chars.empty() || out.size() * chars.size() > kMaxSpellings) return {};
        std::vector<std::string> next;
        for (const std::string& o : out)
            for (const char k : chars) next.push_back(o + k);
        out = std::move(next);
        i = close;
    }
    return out;
}

// What the keys make of a verb's bytes. A NUL ends a whole match early,
// and a "]" in the verb can meet a class's closing bracket as a plain
// character: both defeat the keys. A "=" is skipped by the matcher.
constexpr unsigned kDefeatsKeys = 1, kEquals = 2;
constexpr std::array<std::uint8_t, 256> kVerbByteKinds = [] {
    std::array<std::uint8_t, 256> kinds{};
    kinds['\0'] = kDefeatsKeys;
    kinds[']'] = kDefeatsKeys;
    kinds['='] = kEquals;
    return kinds;
}();

}  // namespace

RuleIndex::RuleIndex(const Vglliste& regelliste) {
    SuffixTrie<Key>::Builder trie;
    for (std::size_t i = 0; i < regelliste.size(); ++i) {
        const std::string_view p = regelliste[i].pattern;
        const int entry = static_cast<int>(i);
        if (p.find('\0') != std::string_view::npos) {
            // A whole match stops at a NUL byte as at the end of the text.
            unindexed_.push_back(entry);
        } else if (!p.empty() && p[0] == '*') {
            // Every verb the pattern matches ends in one of its spellings
            // (classes written out, "=" dropped). Where that set is odd or
            // large, the part after the last class still has to end it.
            std::vector<std::string> keys = SuffixSpellings(p.substr(1));
            if (keys.empty()) {
                const std::size_t close = p.rfind(']');
                keys.push_back(WithoutEquals(close == std::string_view::npos ? p.substr(1) : p.substr(close + 1)));
            }
            for (const std::string& key : keys) {
                std::vector<Key>& bucket = trie.Values(key);
                if (bucket.empty() || bucket.back().entry != entry) bucket.push_back({entry, false});
            }
        } else if (p.find('[') != std::string_view::npos) {
            unindexed_.push_back(entry);
        } else {
            // A whole pattern without class matches only verbs that equal
            // it once "=" is dropped on both sides.
            trie.Values(WithoutEquals(p)).push_back({entry, true});
        }
    }
    keys_ = SuffixTrie<Key>(trie);
}

int RuleIndex::Find(const Vglliste& regelliste, std::string_view verb, int limit, MatchResult& match) const {
    // Only a match is kept, and a later one is always of an earlier entry.
    match = MatchResult{};
    auto matches = [&](int e) {
        const MatchResult m = MatchPattern(verb, regelliste[static_cast<std::size_t>(e)].pattern);
        if (m.matched()) match = m;
        return m.matched();
    };
    unsigned kinds = 0;
    for (const char c : verb) kinds |= kVerbByteKinds[static_cast<unsigned char>(c)];
    if (kinds & kDefeatsKeys) {
        for (int e = 0; e < limit; ++e)
            if (matches(e)) return e;
        return -1;
    }
    std::string stripped;
    std::string_view v = verb;
    if (kinds & kEquals) {
        stripped = WithoutEquals(verb);
        v = stripped;
    }
    // Longer keys mostly belong to earlier entries (the table orders suffix
    // patterns longest first), so the first match found is mostly the
    // answer and the shorter keys' entries are passed over unmatched.
    int best = limit;
    keys_.ForEachEndingLongestFirst(v, [&](std::size_t n, const Key* keys, std::size_t count) {
        for (const Key& k : std::span(keys, count)) {
            if (k.entry >= best) return;
            if ((!k.whole || n == v.size()) && matches(k.entry)) {
                best = k.entry;
                return;
            }
        }
    });
    for (int e : unindexed_) {
        if (e >= best) break;
        if (matches(e)) {
            best = e;
            break;
        }
    }
    return best < limit ? best : -1;
}

int RuleIndex::FirstMatch(const Vglliste& regelliste, std::string_view verb, int limit) const {
    MatchResult match;
    return Find(regelliste, verb, limit, match);
}

bool RuleIndex::MayMatchEnding(std::string_view tail, int limit) const {
    if (tail.find_first_of(std::string_view("=]\0", 3)) != std::string_view::npos) return true;
    if (!unindexed_.empty() && unindexed_.front() < limit) return true;
    // A key ending the verb either ends the tail or ends with it; buckets
    // list their entries in ascending order.
    bool may = false;
    keys_.ForEachRelated(tail, [&](const Key* keys, std::size_t) { may = may || keys[0].entry < limit; });
    return may;
}

int RuleIndex::FirstMatch(const Vglliste& regelliste, std::string_view verb) const {
    MatchResult match;
    return FirstMatch(regelliste, verb, match);
}

int RuleIndex::FirstMatch(const Vglliste& regelliste, std::string_view verb, MatchResult& match) const {
    return Find(regelliste, verb, static_cast<int>(std::min<std::size_t>(regelliste.size(), INT_MAX)), match);
}

}  // namespace flexin
