#include "lookup/reverse_lookup.h"

#include <algorithm>
#include <climits>

#include "lexicon/attributes.h"
#include "lexicon/pattern.h"

namespace flexin {
namespace {

// Storage limits of the lookup. Anything beyond them is skipped, never
// truncated, so results within them are unaffected.
constexpr std::size_t kMaxCandidate = 46;
constexpr std::size_t kMaxLiteral = 29;
constexpr std::size_t kMaxSingular = 31;
constexpr std::size_t kMaxForm = 499;

constexpr std::uint16_t kNotInListAttributes = 0x001F | notInListBit;

std::string WithoutEquals(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (char c : s)
        if (c != '=') out.push_back(c);
    return out;
}

void Lower(std::string_view s, std::string& out) {
    out.resize(s.size());
    for (std::size_t i = 0; i < s.size(); ++i)
        out[i] = static_cast<char>(Cp1252Lower(static_cast<unsigned char>(s[i])));
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Cp1252Lower(static_cast<unsigned char>(a[i])) != Cp1252Lower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// How the lookup reads a pattern.
//
// Patterns the rule editor lets through although they break the lookup's
// reading are handled so that every candidate is one the pattern itself
// could govern:
// - "*" without "=" gives no candidates: its forms ignore the verb, so the
//   word says nothing about which infinitive it came from.
// - A pattern beginning with "=" is a whole pattern with an empty L: its
//   one candidate is the text after "=".
// - An unclosed "[" in E is read as MatchPattern reads it: a class running
//   to the end of a whole pattern, an ordinary character in a suffix
//   pattern. An empty class "[]" matches no verb, so it gives no candidates.
// - Only the first class of E is expanded; later brackets stay as text.
struct PatternShape {
    enum Kind { kSkip, kFixed, kWhole, kSuffix } kind = kSkip;
    std::string_view literal;   // L
    std::string_view beforeClass;  // E up to its class, or all of E
    std::string_view classChars;   // empty: E has no class
    std::string_view afterClass;
};

PatternShape ReadPattern(std::string_view p) {
    PatternShape s;
    std::size_t eq;
    if (!p.empty() && p[0] == '*') {
        eq = p.find('=', 1);
        if (eq == std::string_view::npos) return s;
        s.kind = PatternShape::kSuffix;
        s.literal = p.substr(1, eq - 1);
        if (s.literal.size() > kMaxLiteral) return PatternShape{};
    } else {
        eq = p.find('=');
        if (eq == std::string_view::npos) {
            s.kind = PatternShape::kFixed;
            return s;
        }
        s.kind = PatternShape::kWhole;
        s.literal = p.substr(0, eq);
    }
    const std::string_view e = p.substr(eq + 1);
    s.beforeClass = e;
    const std::size_t open = e.find('[');
    if (open == std::string_view::npos) return s;
    const std::size_t close = e.find(']', open + 1);
    if (close == std::string_view::npos && s.kind == PatternShape::kSuffix) return s;
    s.beforeClass = e.substr(0, open);
    if (close == std::string_view::npos) {
        s.classChars = e.substr(open + 1);
    } else {
        s.classChars = e.substr(open + 1, close - open - 1);
        s.afterClass = e.substr(close + 1);
    }
    if (s.classChars.empty()) return PatternShape{};
    return s;
}

// Whether `target` is one of the alternatives of the form that `affix`
// gives for `verb` after the match `m`.
bool FormHas(std::string_view verb, const std::optional<std::string>& affix, const MatchResult& m,
             std::string_view target) {
    if (!affix || affix->empty()) return target == "-";
    const std::string_view a = *affix;
    const std::size_t rootLen = std::min(verb.size(), static_cast<std::size_t>(std::max(m.rootLength, 0)));
    const std::string_view root = verb.substr(0, rootLen);
    const bool haveClass = m.classPosition >= 0 && static_cast<std::size_t>(m.classPosition) < verb.size();
    const char letter = haveClass ? verb[static_cast<std::size_t>(m.classPosition)] : '*';

    if (root.find('|') != std::string_view::npos || letter == '|') {
        // Separators that come from the verb itself: split the built form.
        const std::string form = ExpandAffix(verb, a, m);
        if (form.size() > kMaxForm) return false;
        std::size_t start = 0;
        while (true) {
            const std::size_t bar = form.find('|', start);
            const std::string_view alt =
                std::string_view(form).substr(start, bar == std::string::npos ? std::string::npos : bar - start);
            if (alt == target) return true;
            if (bar == std::string::npos) return false;
            start = bar + 1;
        }
    }

    const std::size_t alternatives = 1 + static_cast<std::size_t>(std::count(a.begin(), a.end(), '|'));
    if (rootLen * alternatives + a.size() > kMaxForm) return false;
    if (target.size() < rootLen || target.substr(0, rootLen) != root) return false;
    const std::string_view rest = target.substr(rootLen);
    std::size_t start = 0;
    while (true) {
        std::size_t bar = a.find('|', start);
        if (bar == std::string_view::npos) bar = a.size();
        if (bar - start == rest.size()) {
            bool same = true;
            for (std::size_t i = 0; i < rest.size() && same; ++i) {
                const char c = a[start + i] == '*' ? letter : a[start + i];
                same = c == rest[i];
            }
            if (same) return true;
        }
        if (bar == a.size()) return false;
        start = bar + 1;
    }
}

// Whether one of the rule's forms of `candidate` is `word`, in the order
// participles, plural participle, then the personal forms.
bool AnyFormIsByScan(std::string_view candidate, const Daten* rule, const MatchResult& m,
                     std::string_view word) {
    static const std::optional<std::string> kAbsent;
    auto slot = [&](int i) -> const std::optional<std::string>& {
        return rule ? rule->slots[static_cast<std::size_t>(i)] : kAbsent;
    };
    for (int i = 0; i < 3; ++i)
        if (FormHas(candidate, slot(i), m, word)) return true;
    if (!word.empty() && word.back() == 's' && word.size() - 1 <= kMaxSingular &&
        FormHas(candidate, slot(1), m, word.substr(0, word.size() - 1)))
        return true;
    for (int i = 3; i < kSlotCount; ++i)
        if (FormHas(candidate, slot(i), m, word)) return true;
    return false;
}

// The same answer from the affix index. Which slot matches first does not
// change the outcome, so a set lookup stands for the ordered scan.
bool AnyFormIs(std::string_view candidate, const Daten* rule, const MatchResult& m, std::string_view word,
               const AffixIndex& affixes) {
    const AffixIndex::RuleAffixes* a = rule ? affixes.Find(rule) : nullptr;
    const std::size_t rootLen = std::min(candidate.size(), static_cast<std::size_t>(std::max(m.rootLength, 0)));
    const std::string_view root = candidate.substr(0, rootLen);
    const bool haveClass = m.classPosition >= 0 && static_cast<std::size_t>(m.classPosition) < candidate.size();
    if (!a || root.find('|') != std::string_view::npos ||
        (haveClass && candidate[static_cast<std::size_t>(m.classPosition)] == '|') ||
        rootLen * a->maxAlternatives + a->maxTemplate > kMaxForm)
        return AnyFormIsByScan(candidate, rule, m, word);
    if (word == "-" && a->hasMissingSlot) return true;
    if (word == "-s" && a->participleMissing) return true;
    if (word.size() >= rootLen && word.substr(0, rootLen) == root && a->all.count(word.substr(rootLen))) return true;
    const bool plural = !word.empty() && word.back() == 's' && word.size() - 1 <= kMaxSingular;
    if (plural && word.size() - 1 >= rootLen && word.substr(0, rootLen) == root &&
        a->participle.count(word.substr(rootLen, word.size() - 1 - rootLen)))
        return true;
    if (a->starSlots.empty()) return false;
    if (haveClass) {
        const auto it = a->byLetter.find(candidate[static_cast<std::size_t>(m.classPosition)]);
        if (it != a->byLetter.end()) {
            if (word.size() >= rootLen && word.substr(0, rootLen) == root &&
                it->second.all.count(std::string(word.substr(rootLen))))
                return true;
            return plural && word.size() - 1 >= rootLen && word.substr(0, rootLen) == root &&
                   it->second.participle.count(std::string(word.substr(rootLen, word.size() - 1 - rootLen)));
        }
    }
    for (int i : a->starSlots) {
        const auto& slot = rule->slots[static_cast<std::size_t>(i)];
        if (FormHas(candidate, slot, m, word)) return true;
        if (i == 1 && plural && FormHas(candidate, slot, m, word.substr(0, word.size() - 1))) return true;
    }
    return false;
}

struct Search {
    std::string_view word;
    const Lexicon& lexicon;
    const LookupIndex& index;
    Wortarray result;
    std::string candidate;

    void Add() {
        for (const auto& item : result.items())
            if (EqualIgnoringCase(item.verb, candidate)) return;
        const int at = index.verbs.Find(candidate);
        result.append(candidate, at >= 0 ? lexicon.verbliste.wort(at) : Wort{kNotInListAttributes, std::nullopt});
    }

    // Tests the current candidate for entry `e`. Returns false when the
    // entry's test is over (not governed, or accepted).
    bool TestCandidate(int e) {
        const Vgl& entry = lexicon.regelliste[static_cast<std::size_t>(e)];
        const MatchResult m = MatchPattern(candidate, entry.pattern);
        if (!m.matched() || index.rules.FirstMatch(lexicon.regelliste, candidate, e) >= 0) return false;
        if (!AnyFormIs(candidate, entry.rule.get(), m, word, index.affixes)) return true;
        Add();
        return false;
    }

    // Enumerates the candidates of one cut position; false when the test is
    // over.
    bool TestCut(int e, std::size_t cut, const PatternShape& s) {
        const std::size_t length = cut + s.beforeClass.size() + (s.classChars.empty() ? 0 : 1) + s.afterClass.size();
        if (length > kMaxCandidate) return false;
        candidate.assign(word.substr(0, cut)).append(s.beforeClass);
        if (s.classChars.empty()) return TestCandidate(e);
        const std::size_t at = candidate.size();
        candidate.push_back(' ');
        candidate.append(s.afterClass);
        for (char c : s.classChars) {
            candidate[at] = c;
            if (!TestCandidate(e)) return false;
        }
        return true;
    }

    void TestEntry(int e) {
        const std::string_view pattern = lexicon.regelliste[static_cast<std::size_t>(e)].pattern;
        const PatternShape s = ReadPattern(pattern);
        switch (s.kind) {
        case PatternShape::kSkip:
            return;
        case PatternShape::kFixed:
            if (pattern.size() > kMaxCandidate) return;
            candidate.assign(pattern);
            TestCandidate(e);
            return;
        case PatternShape::kWhole:
            if (word.substr(0, std::min(word.size(), s.literal.size())) == s.literal)
                TestCut(e, s.literal.size(), s);
            return;
        case PatternShape::kSuffix:
            if (s.literal.empty()) {
                for (std::size_t cut = 0; cut <= word.size(); ++cut)
                    if (!TestCut(e, cut, s)) return;
                return;
            }
            for (std::size_t from = 0;;) {
                const std::size_t found = word.find(s.literal, from);
                if (found == std::string_view::npos) return;
                from = found + s.literal.size();
                if (!TestCut(e, from, s)) return;
            }
        }
    }
};

}  // namespace

unsigned char Cp1252Lower(unsigned char c) {
    if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 0x20);
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<unsigned char>(c + 0x20);
    switch (c) {
    case 0x8A: return 0x9A;  // Š
    case 0x8C: return 0x9C;  // Œ
    case 0x8E: return 0x9E;  // Ž
    case 0x9F: return 0xFF;  // Ÿ
    default: return c;
    }
}

namespace {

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

}  // namespace

RuleIndex::RuleIndex(const Vglliste& regelliste) {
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
            for (std::string& key : keys) {
                longestSuffixKey_ = std::max(longestSuffixKey_, key.size());
                std::vector<int>& bucket = suffix_[std::move(key)];
                if (bucket.empty() || bucket.back() != entry) bucket.push_back(entry);
            }
        } else if (p.find('[') != std::string_view::npos) {
            unindexed_.push_back(entry);
        } else {
            // A whole pattern without class matches only verbs that equal
            // it once "=" is dropped on both sides.
            whole_[WithoutEquals(p)].push_back(entry);
        }
    }
}

int RuleIndex::FirstMatch(const Vglliste& regelliste, std::string_view verb, int limit) const {
    auto matches = [&](int e) { return MatchPattern(verb, regelliste[static_cast<std::size_t>(e)].pattern).matched(); };
    // A NUL ends a whole match early, and a "]" in the verb can meet a
    // class's closing bracket as a plain character: both defeat the keys.
    if (verb.find('\0') != std::string_view::npos || verb.find(']') != std::string_view::npos) {
        for (int e = 0; e < limit; ++e)
            if (matches(e)) return e;
        return -1;
    }
    std::string stripped;
    std::string_view v = verb;
    if (verb.find('=') != std::string_view::npos) {
        stripped = WithoutEquals(verb);
        v = stripped;
    }
    int best = limit;
    auto scan = [&](const std::vector<int>& entries) {
        for (int e : entries) {
            if (e >= best) return;
            if (matches(e)) {
                best = e;
                return;
            }
        }
    };
    if (auto it = whole_.find(v); it != whole_.end()) scan(it->second);
    const std::size_t longest = std::min(longestSuffixKey_, v.size());
    for (std::size_t n = 0; n <= longest; ++n)
        if (auto it = suffix_.find(v.substr(v.size() - n)); it != suffix_.end()) scan(it->second);
    scan(unindexed_);
    return best < limit ? best : -1;
}

int RuleIndex::FirstMatch(const Vglliste& regelliste, std::string_view verb) const {
    return FirstMatch(regelliste, verb, static_cast<int>(std::min<std::size_t>(regelliste.size(), INT_MAX)));
}

AffixIndex::AffixIndex(const Vglliste& regelliste) {
    // Letters the classes of each rule's patterns can match.
    std::unordered_map<const Daten*, std::string> classLetters;
    for (const Vgl& entry : regelliste) {
        const std::string_view p = entry.pattern;
        for (std::size_t open = p.find('['); open != std::string_view::npos; open = p.find('[', open + 1)) {
            const std::size_t close = p.find(']', open + 1);
            classLetters[entry.rule.get()].append(p.substr(open + 1, close == std::string_view::npos ? std::string_view::npos : close - open - 1));
        }
    }
    for (const Vgl& entry : regelliste) {
        const Daten* rule = entry.rule.get();
        if (!rule || rules_.count(rule)) continue;
        RuleAffixes& a = rules_[rule];
        const std::string& letters = classLetters[rule];
        for (int i = 0; i < kSlotCount; ++i) {
            const auto& slot = rule->slots[static_cast<std::size_t>(i)];
            if (!slot || slot->empty()) {
                a.hasMissingSlot = true;
                if (i == 1) a.participleMissing = true;
                continue;
            }
            const std::string_view t = *slot;
            const std::size_t alternatives = 1 + static_cast<std::size_t>(std::count(t.begin(), t.end(), '|'));
            a.maxAlternatives = std::max(a.maxAlternatives, alternatives);
            a.maxTemplate = std::max(a.maxTemplate, t.size());
            if (t.find('*') != std::string_view::npos) {
                a.starSlots.push_back(i);
                for (const char letter : letters) {
                    auto& sub = a.byLetter[letter];
                    std::string filled(t);
                    std::replace(filled.begin(), filled.end(), '*', letter);
                    for (std::size_t start = 0;;) {
                        const std::size_t bar = filled.find('|', start);
                        std::string alt = filled.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
                        if (i == 1) sub.participle.insert(alt);
                        sub.all.insert(std::move(alt));
                        if (bar == std::string::npos) break;
                        start = bar + 1;
                    }
                }
                continue;
            }
            for (std::size_t start = 0;;) {
                const std::size_t bar = t.find('|', start);
                const std::string_view alt = t.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start);
                a.all.insert(alt);
                if (i == 1) a.participle.insert(alt);
                if (bar == std::string_view::npos) break;
                start = bar + 1;
            }
        }
    }
}

const AffixIndex::RuleAffixes* AffixIndex::Find(const Daten* rule) const {
    const auto it = rules_.find(rule);
    return it == rules_.end() ? nullptr : &it->second;
}

VerbIndex::VerbIndex(const Wortarray& verbliste) {
    std::string key;
    for (int i = 0; i < verbliste.count(); ++i) {
        Lower(verbliste.verb(i), key);
        first_.try_emplace(key, i);
    }
}

int VerbIndex::Find(std::string_view verb) const {
    std::string key;
    Lower(verb, key);
    const auto it = first_.find(key);
    return it == first_.end() ? -1 : it->second;
}

std::optional<Wortarray> ReverseLookup(std::string_view word, const Lexicon& lexicon, const LookupIndex& index) {
    Search search{word, lexicon, index, {}, {}};
    search.candidate.reserve(kMaxCandidate);
    const int n = static_cast<int>(std::min<std::size_t>(lexicon.regelliste.size(), INT_MAX));
    for (int e = 0; e < n; ++e) search.TestEntry(e);
    if (search.result.empty()) return std::nullopt;
    return std::move(search.result);
}

std::optional<Wortarray> ReverseLookup(std::string_view word, const Lexicon& lexicon) {
    return ReverseLookup(word, lexicon, LookupIndex(lexicon));
}

}  // namespace flexin
