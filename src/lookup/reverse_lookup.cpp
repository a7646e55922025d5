#include "lookup/reverse_lookup.h"

#include <algorithm>
#include <climits>

#include "lexicon/attributes.h"
#include "lexicon/cp1252.h"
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

void Lower(std::string_view s, std::string& out) {
    out.resize(s.size());
    for (std::size_t i = 0; i < s.size(); ++i)
        out[i] = static_cast<char>(Cp1252Lower(static_cast<unsigned char>(s[i])));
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
    const MatchCut cut = CutOf(verb, m);
    if (cut.verbHasBar()) {
        const std::string form = ExpandAffix(verb, a, m);
        return form.size() <= kMaxForm && AnyAlternative(form, [&](std::string_view alt) { return alt == target; });
    }

    const std::string_view root = cut.root;
    const std::size_t alternatives = 1 + static_cast<std::size_t>(std::count(a.begin(), a.end(), '|'));
    if (root.size() * alternatives + a.size() > kMaxForm) return false;
    if (target.size() < root.size() || target.substr(0, root.size()) != root) return false;
    const std::string_view rest = target.substr(root.size());
    return AnyAlternative(a, [&](std::string_view alt) {
        if (alt.size() != rest.size()) return false;
        for (std::size_t i = 0; i < rest.size(); ++i)
            if ((alt[i] == '*' ? cut.letter : alt[i]) != rest[i]) return false;
        return true;
    });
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
    const MatchCut cut = CutOf(candidate, m);
    const std::string_view root = cut.root;
    const std::size_t rootLen = root.size();
    const bool haveClass = cut.haveClass;
    if (!a || cut.verbHasBar() || rootLen * a->maxAlternatives + a->maxTemplate > kMaxForm)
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
        const auto it = a->byLetter.find(cut.letter);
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
