#include "lookup/reverse_lookup.h"

#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <cstring>
#include <span>

#include "lexicon/attributes.h"
#include "lexicon/cp1252.h"
#include "lexicon/pattern.h"
#include "lookup/ending_index.h"
#include "lookup/pattern_shape.h"

namespace flexin {
namespace {

constexpr std::uint16_t kNotInListAttributes = 0x001F | notInListBit;

// Eight or four bytes of `s` from `at`, in the machine's order: the hash
// below treats each byte alike, wherever it lies.
std::uint64_t Load8(std::string_view s, std::size_t at) {
    std::uint64_t v;
    std::memcpy(&v, s.data() + at, 8);
    return v;
}
std::uint64_t Load4(std::string_view s, std::size_t at) {
    std::uint32_t v;
    std::memcpy(&v, s.data() + at, 4);
    return v;
}

// A hash under which texts equal but for letter case are equal: each byte
// has bit 5 set, and bits 4 to 6 when it is 0x80 or above, which makes
// every Cp1252Lower pair one value (A/a, À/à ... Þ/þ, Š/š, Œ/œ, Ž/ž, Ÿ/ÿ).
// Other bytes it merges only cost a look at the verb.
std::uint32_t CaseFoldedHash(std::string_view s) {
    constexpr std::uint64_t kMultiplier = 0xFF51AFD7ED558CCDull;
    auto fold = [](std::uint64_t v) {
        const std::uint64_t high = (v >> 7) & 0x0101010101010101ull;
        return v | 0x2020202020202020ull | high * 0x70;
    };
    std::uint64_t h = 0x9E3779B97F4A7C15ull ^ s.size();
    auto mix = [&](std::uint64_t v) {
        h = (h ^ fold(v)) * kMultiplier;
        h ^= h >> 32;
    };
    const std::size_t n = s.size();
    if (n >= 8) {
        for (std::size_t i = 0; i + 8 < n; i += 8) mix(Load8(s, i));
        mix(Load8(s, n - 8));  // overlaps the one before unless n is a multiple of 8
    } else if (n >= 4) {
        mix(Load4(s, 0) | Load4(s, n - 4) << 32);
    } else if (n > 0) {
        mix(std::uint64_t{static_cast<unsigned char>(s[0])} | std::uint64_t{static_cast<unsigned char>(s[n / 2])} << 8 |
            std::uint64_t{static_cast<unsigned char>(s[n - 1])} << 16);
    }
    h *= kMultiplier;
    h ^= h >> 29;
    return static_cast<std::uint32_t>(h);
}

// A hash for the memo of first matches, from the length and the bytes at
// both ends, where the candidates met in a row differ: cheaper than
// CaseFoldedHash, and a rare collision costs only a match found again.
std::uint32_t EndsHash(std::string_view s) {
    const std::size_t n = s.size();
    std::uint64_t first = 0, last = 0;
    if (n >= 8) {
        first = Load8(s, 0);
        last = Load8(s, n - 8);
    } else if (n >= 4) {
        first = Load4(s, 0);
        last = Load4(s, n - 4);
    } else if (n > 0) {
        first = static_cast<unsigned char>(s[0]);
        last = std::uint64_t{static_cast<unsigned char>(s[n / 2])} << 8 | static_cast<unsigned char>(s[n - 1]);
    }
    std::uint64_t h = first * 0x9E3779B97F4A7C15ull ^ (last + n) * 0xFF51AFD7ED558CCDull;
    h ^= h >> 32;
    return static_cast<std::uint32_t>(h);
}

// Whether `target` is one of the alternatives of the form that `affix`
// gives for `verb` after the match `m`; with `plural`, one of them as it is
// before a plural s (PluralStem of each template alternative).
bool FormHas(std::string_view verb, const std::optional<std::string>& affix, const MatchResult& m,
             std::string_view target, bool plural = false) {
    if (!affix || affix->empty()) return target == "-";
    const std::string_view a = *affix;
    const MatchCut cut = CutOf(verb, m);
    if (cut.verbHasBar()) {
        const std::string form = ExpandAffix(verb, a, m);
        if (form.size() > kMaxForm) return false;
        if (!plural) return AnyAlternative(form, [&](std::string_view alt) { return alt == target; });
        // The verb's bars split a template alternative: its end is the last piece's.
        return AnyAlternative(a, [&](std::string_view t) {
            std::string piece = ExpandAffix(verb, t, m);
            if (!t.empty()) piece = PluralStem(piece);
            return AnyAlternative(piece, [&](std::string_view alt) { return alt == target; });
        });
    }

    const std::string_view root = cut.root;
    const std::size_t alternatives = 1 + static_cast<std::size_t>(std::count(a.begin(), a.end(), '|'));
    if (root.size() * alternatives + a.size() > kMaxForm) return false;
    if (target.size() < root.size() || target.substr(0, root.size()) != root) return false;
    const std::string_view rest = target.substr(root.size());
    return AnyAlternative(a, [&](std::string_view alt) {
        if (alt.size() != rest.size()) return false;
        for (std::size_t i = 0; i < rest.size(); ++i) {
            const char c = alt[i] == '*' ? cut.letter : alt[i];
            if ((plural && i + 1 == rest.size() && c == kCircumflexU ? 'u' : c) != rest[i]) return false;
        }
        return true;
    });
}

// Whether one of the rule's forms of `candidate` is `word`, in the order
// participles, plural participles (masculine, feminine), then the personal
// forms.
bool AnyFormIsByScan(std::string_view candidate, const Daten* rule, const MatchResult& m, std::string_view word) {
    static const std::optional<std::string> kAbsent;
    auto slot = [&](int i) -> const std::optional<std::string>& {
        return rule ? rule->slots[static_cast<std::size_t>(i)] : kAbsent;
    };
    for (int i = 0; i < 3; ++i)
        if (FormHas(candidate, slot(i), m, word)) return true;
    if (!word.empty() && word.back() == 's' && word.size() - 1 <= kMaxSingular)
        for (int i = 1; i < 3; ++i)
            if (FormHas(candidate, slot(i), m, word.substr(0, word.size() - 1), true)) return true;
    for (int i = 3; i < kSlotCount; ++i)
        if (FormHas(candidate, slot(i), m, word)) return true;
    return false;
}

// The same answer from the affix index. Which slot matches first does not
// change the outcome, so a set lookup stands for the ordered scan.
bool AnyFormIs(std::string_view candidate, const Daten* rule, std::size_t entry, const MatchResult& m,
               std::string_view word, const AffixIndex& affixes) {
    const AffixIndex::RuleAffixes* a = rule ? affixes.Find(entry) : nullptr;
    const MatchCut cut = CutOf(candidate, m);
    const std::string_view root = cut.root;
    const std::size_t rootLen = root.size();
    const bool haveClass = cut.haveClass;
    if (!a || cut.verbHasBar() || rootLen * a->maxAlternatives + a->maxTemplate > kMaxForm)
        return AnyFormIsByScan(candidate, rule, m, word);
    if (word == "-" && a->hasMissingSlot) return true;
    if (word == "-s" && a->participleMissing) return true;
    if (word.size() >= rootLen && word.substr(0, rootLen) == root && affixes.Slots(*a, word.substr(rootLen)) != 0)
        return true;
    const bool plural = !word.empty() && word.back() == 's' && word.size() - 1 <= kMaxSingular;
    if (plural && word.size() - 1 >= rootLen && word.substr(0, rootLen) == root &&
        affixes.IsParticiple(*a, word.substr(rootLen, word.size() - 1 - rootLen)))
        return true;
    if (a->starSlots.empty()) return false;
    if (haveClass && a->letters.find(cut.letter) != std::string::npos) {
        if (word.size() >= rootLen && word.substr(0, rootLen) == root &&
            affixes.Slots(*a, cut.letter, word.substr(rootLen)) != 0)
            return true;
        return plural && word.size() - 1 >= rootLen && word.substr(0, rootLen) == root &&
               affixes.IsParticiple(*a, cut.letter, word.substr(rootLen, word.size() - 1 - rootLen));
    }
    for (int i : a->starSlots) {
        const auto& slot = rule->slots[static_cast<std::size_t>(i)];
        if (FormHas(candidate, slot, m, word)) return true;
        if ((i == 1 || i == 2) && plural && FormHas(candidate, slot, m, word.substr(0, word.size() - 1), true))
            return true;
    }
    return false;
}

// CandidateMatch::slots of a candidate that AnyFormIs accepted. The
// affix index compares bytes; where every text is its own lower case
// that is comparing them ignoring case.
std::optional<std::uint64_t> SlotsHolding(std::string_view candidate, const Daten* rule, std::size_t entry,
                                          const MatchResult& m, std::string_view word, bool wordLowerCase,
                                          const AffixIndex& affixes) {
    const AffixIndex::RuleAffixes* a = rule ? affixes.Find(entry) : nullptr;
    if (!a || !a->lowerCase || !wordLowerCase || !IsLowerCase(candidate)) return std::nullopt;
    const MatchCut cut = CutOf(candidate, m);
    const std::string_view root = cut.root;
    if (cut.verbHasBar() || root.size() * a->maxAlternatives + a->maxTemplate > kMaxForm) return std::nullopt;
    if (word.substr(0, root.size()) != root) return 0;
    const std::string_view rest = word.substr(root.size());
    std::uint64_t slots = affixes.Slots(*a, rest);
    if (a->starSlots.empty()) return slots;
    if (cut.haveClass && a->letters.find(cut.letter) != std::string::npos)
        return slots | affixes.Slots(*a, cut.letter, rest);
    for (const int i : a->starSlots)
        if (FormHas(candidate, rule->slots[static_cast<std::size_t>(i)], m, word)) slots |= std::uint64_t{1} << i;
    return slots;
}

}  // namespace

namespace reverse_lookup_internal {

// The rules and cuts at which the ending index finds the word, for one
// word: a candidate cut there is the only kind whose forms can hold it.
// Works in the scratch's buffers, so that a word touches only the rules
// it hits.
class EndingHits {
public:
    EndingHits(const EndingIndex& index, std::string_view word, ReverseLookupScratch& scratch) {
        // Only the rules the word before hit are set: they are cleared
        // here, or the lot when the index has another number of rules.
        std::vector<std::uint64_t>& any = scratch.ruleCuts_;
        std::vector<int>& seen = scratch.rulesHit_;
        if (any.size() != static_cast<std::size_t>(index.ruleCount()))
            any.assign(static_cast<std::size_t>(index.ruleCount()), 0);
        else
            for (const int r : seen) any[static_cast<std::size_t>(r)] = 0;
        seen.clear();
        any_ = any.data();
        std::vector<Hit>& lettered = scratch.lettered_;
        lettered.clear();
        const std::size_t words = index.bitmapWords();
        std::vector<std::uint64_t>& visit = scratch.visit_;
        visit.assign(2 * words, 0);
        std::uint64_t allCuts = 0;
        index.ForEachEnding(word, [&](std::size_t cut, const EndingIndex::Target* targets, std::size_t count,
                                      const std::uint64_t* entries) {
            // Candidates cut later are longer than the lookup takes.
            if (cut > kMaxCandidate) return;
            allCuts |= std::uint64_t{1} << cut;
            for (std::size_t w = 0; w < words; ++w) visit[w] |= entries[w];
            for (const EndingIndex::Target& t : std::span(targets, count)) {
                const auto r = static_cast<std::size_t>(t.rule);
                if (t.letter != '\0') {
                    lettered.push_back({t.rule, cut, t.letter});
                    continue;
                }
                if (any_[r] == 0) seen.push_back(t.rule);
                any_[r] |= std::uint64_t{1} << cut;
            }
        });
        // Of those, a suffix entry with a literal needs it to end the word
        // at some cut with a hit.
        std::uint64_t* fits = visit.data() + words;
        std::copy_n(index.EntriesWithoutLiteral().begin(), words, fits);
        for (; allCuts != 0; allCuts &= allCuts - 1)
            index.ForEachLiteralEnding(word.substr(0, static_cast<std::size_t>(std::countr_zero(allCuts))),
                                       [&](const std::uint64_t* entries) {
                                           for (std::size_t w = 0; w < words; ++w) fits[w] |= entries[w];
                                       });
        const std::vector<std::uint64_t>& unfiltered = index.UnfilteredEntries();
        for (std::size_t w = 0; w < words; ++w) visit[w] = (visit[w] & fits[w]) | unfiltered[w];
        lettered_ = lettered;
        visit_ = std::span<const std::uint64_t>(visit.data(), words);
    }

    // Calls f(entry) for the entries that can add a candidate, in table
    // order: those of rules with a hit and those the index does not filter.
    template <class F>
    void ForEachEntry(F&& f) const {
        for (std::size_t w = 0; w < visit_.size(); ++w)
            for (std::uint64_t bits = visit_[w]; bits != 0; bits &= bits - 1)
                f(w * 64 + static_cast<std::size_t>(std::countr_zero(bits)));
    }

    // The last cut with a hit for the rule that an entry of this shape can
    // make in `word` (its literal ends the word there; the hit's letter is
    // one of its class), -1 when none.
    int LastCut(int rule, const PatternShape& s, std::string_view word) const {
        std::uint64_t cuts = any_[static_cast<std::size_t>(rule)];
        for (const Hit& h : lettered_)
            if (h.rule == rule && s.classChars.find(h.letter) != std::string_view::npos)
                cuts |= std::uint64_t{1} << h.cut;
        switch (s.kind) {
            case PatternShape::kSkip: return -1;
            case PatternShape::kFixed: return cuts & 1 ? 0 : -1;
            case PatternShape::kWhole:
                return s.literal.size() <= kMaxCandidate && (cuts >> s.literal.size()) & 1
                           ? static_cast<int>(s.literal.size())
                           : -1;
            case PatternShape::kSuffix:
                for (; cuts != 0; cuts &= ~(std::uint64_t{1} << (63 - std::countl_zero(cuts)))) {
                    const int cut = 63 - std::countl_zero(cuts);
                    if (EndsWithAt(word, static_cast<std::size_t>(cut), s.literal)) return cut;
                }
                return -1;
        }
        return -1;
    }

    // Whether the rule has an alternative ending the word at `cut`, for
    // any class letter.
    bool HasAt(int rule, std::size_t cut) const {
        if (cut > kMaxCandidate) return true;  // left to the candidate's length test
        if ((any_[static_cast<std::size_t>(rule)] >> cut) & 1) return true;
        for (const Hit& h : lettered_)
            if (h.rule == rule && h.cut == cut) return true;
        return false;
    }

    // Whether the rule has an alternative ending the word at `cut` for the
    // class letter (`letter` '\0': no class).
    bool Has(int rule, std::size_t cut, char letter) const {
        if ((any_[static_cast<std::size_t>(rule)] >> cut) & 1) return true;
        for (const Hit& h : lettered_)
            if (h.rule == rule && h.cut == cut && h.letter == letter) return true;
        return false;
    }

private:
    // Whether word[0, cut) ends with `literal`.
    static bool EndsWithAt(std::string_view word, std::size_t cut, std::string_view literal) {
        if (literal.size() > cut) return false;
        for (std::size_t i = 0; i < literal.size(); ++i)
            if (word[cut - literal.size() + i] != literal[i]) return false;
        return true;
    }

    using Hit = ReverseLookupScratch::Hit;
    // The scratch's per rule: cuts of star-free hits, bit c for cut c
    // (c <= kMaxCandidate).
    std::uint64_t* any_;
    std::span<const Hit> lettered_;  // hits of alternatives with the class letter put in
    std::span<const std::uint64_t> visit_;
};

struct Search {
    Search(std::string_view w, const Lexicon& l, const LookupIndex& i, ReverseLookupScratch& scratch)
        : word(w), lexicon(l), index(i), memo(scratch.firstMatches_) {
        // Answers of another rule index (or of one gone) are no answers here.
        const std::shared_ptr<const char>& stamp = i.rules.stamp();
        if (scratch.firstMatchesOf_.owner_before(stamp) || stamp.owner_before(scratch.firstMatchesOf_)) {
            memo.assign(kFirstMatches, ReverseLookupScratch::FirstMatch{});
            scratch.firstMatchesOf_ = stamp;
        }
    }
    // A few verbs' candidates.
    static constexpr std::size_t kFirstMatches = 1024;

    std::string_view word;
    const Lexicon& lexicon;
    const LookupIndex& index;
    // Set while a simple entry is tested through the ending index: the
    // slot test then runs only where it has a hit.
    const EndingHits* hits = nullptr;
    int rule = -1;
    int lastCut = -1;          // with hits: no later cut can be accepted
    bool suffixEntry = false;  // the entry tested is a suffix pattern
    Wortarray result;
    // The candidate tested: never longer than kMaxCandidate, so built in
    // place.
    std::array<char, kMaxCandidate> candidateText;
    std::size_t candidateLength = 0;
    std::string_view Candidate() const { return {candidateText.data(), candidateLength}; }
    std::vector<ReverseLookupScratch::FirstMatch>& memo;
    std::vector<CandidateMatch>* matches = nullptr;  // one per candidate of `result`, when asked for
    std::optional<bool> wordLowerCase;               // IsLowerCase(word), once asked

    // The candidate, accepted for entry `e`.
    void Add(int e) {
        const std::string_view candidate = Candidate();
        for (const auto& item : result.items())
            if (EqualIgnoringCase(item.verb, candidate)) return;
        const int at = index.verbs.Find(lexicon.verbliste, candidate);
        // Most words with a candidate have a few: one allocation for them.
        // The result shares the list's loaded bytes, so that a candidate
        // spelled as its entry takes the entry's texts without a copy.
        if (result.empty()) {
            result.reserve(4);
            result.ShareText(lexicon.verbliste.sharedText());
        }
        const std::string_view listed = at >= 0 ? lexicon.verbliste.verb(at) : std::string_view();
        result.append(listed == candidate ? listed : candidate,
                      at >= 0 ? lexicon.verbliste.wort(at) : WortView{kNotInListAttributes, std::nullopt});
        if (!matches) return;
        // The engine's own match, which the one built for a suffix entry
        // stands for.
        const Vgl& entry = lexicon.regelliste[static_cast<std::size_t>(e)];
        const MatchResult m = MatchPattern(candidate, entry.pattern);
        if (!wordLowerCase) wordLowerCase = IsLowerCase(word);
        matches->push_back({e, m,
                            SlotsHolding(candidate, entry.rule.get(), static_cast<std::size_t>(e), m, word,
                                         *wordLowerCase, index.affixes)});
    }

    // The first entry the current candidate matches, INT_MAX for none.
    int FirstMatch() {
        constexpr int kNone = INT_MAX;
        const std::string_view candidate = Candidate();
        if (candidate.empty()) {
            const int first = index.rules.FirstMatch(lexicon.regelliste, candidate);
            return first < 0 ? kNone : first;
        }
        ReverseLookupScratch::FirstMatch& held = memo[EndsHash(candidate) & (memo.size() - 1)];
        if (held.length == candidate.size() && std::equal(candidate.begin(), candidate.end(), held.candidate.begin()))
            return held.entry;
        const int first = index.rules.FirstMatch(lexicon.regelliste, candidate);
        held.entry = first < 0 ? kNone : first;
        held.length = static_cast<std::uint8_t>(candidate.size());
        std::copy(candidate.begin(), candidate.end(), held.candidate.begin());
        return held.entry;
    }

    // Tests the current candidate, cut at `cut` with class letter `letter`
    // ('\0': none), for entry `e`. Returns false when the entry's test is
    // over (not governed, or accepted).
    bool TestCandidate(int e, std::size_t cut, char letter, std::size_t classAt, bool mayBeGoverned) {
        const Vgl& entry = lexicon.regelliste[static_cast<std::size_t>(e)];
        // A simple suffix entry's candidate is built to match its pattern:
        // root up to the cut, class letter where the class was put in. (A
        // whole pattern with nothing after "=" matches no verb.)
        const MatchResult m = hits && suffixEntry
                                  ? MatchResult{0, static_cast<int>(cut), letter ? static_cast<int>(classAt) : -1}
                                  : MatchPattern(Candidate(), entry.pattern);
        if (!m.matched() || (mayBeGoverned && FirstMatch() < e)) return false;
        if (hits && !hits->Has(rule, cut, letter)) return true;
        if (!AnyFormIs(Candidate(), entry.rule.get(), static_cast<std::size_t>(e), m, word, index.affixes)) return true;
        Add(e);
        return false;
    }

    // Enumerates the candidates of one cut position; false when the test is
    // over.
    bool TestCut(int e, std::size_t cut, const PatternShape& s) {
        const std::size_t length = cut + s.beforeClass.size() + (s.classChars.empty() ? 0 : 1) + s.afterClass.size();
        if (length > kMaxCandidate) return false;
        std::copy_n(word.begin(), cut, candidateText.begin());
        std::copy(s.beforeClass.begin(), s.beforeClass.end(), candidateText.begin() + static_cast<std::ptrdiff_t>(cut));
        candidateLength = cut + s.beforeClass.size();
        // Without the ending index every entry is asked about.
        auto mayBeGoverned = [&](std::size_t classNumber) {
            return !hits || !suffixEntry || !index.ungoverned.Has(static_cast<std::size_t>(e), classNumber);
        };
        if (s.classChars.empty()) return TestCandidate(e, cut, '\0', 0, mayBeGoverned(0));
        const std::size_t at = candidateLength;
        std::copy(s.afterClass.begin(), s.afterClass.end(),
                  candidateText.begin() + static_cast<std::ptrdiff_t>(at + 1));
        candidateLength = at + 1 + s.afterClass.size();
        for (std::size_t i = 0; i < s.classChars.size(); ++i) {
            candidateText[at] = s.classChars[i];
            if (!TestCandidate(e, cut, s.classChars[i], at, mayBeGoverned(i))) return false;
        }
        return true;
    }

    // Whether no candidate cut at `cut` or later can be accepted.
    bool PastLastHit(std::size_t cut) const { return hits && static_cast<int>(cut) > lastCut; }

    void TestEntry(int e) {
        const std::string_view pattern = lexicon.regelliste[static_cast<std::size_t>(e)].pattern;
        const PatternShape s =
            index.endings.empty() ? ReadPattern(pattern) : index.endings.ShapeOf(static_cast<std::size_t>(e));
        suffixEntry = s.kind == PatternShape::kSuffix;
        switch (s.kind) {
            case PatternShape::kSkip: return;
            case PatternShape::kFixed:
                if (pattern.size() > kMaxCandidate || PastLastHit(0)) return;
                std::copy(pattern.begin(), pattern.end(), candidateText.begin());
                candidateLength = pattern.size();
                TestCandidate(e, 0, '\0', 0, true);
                return;
            case PatternShape::kWhole:
                if (word.substr(0, std::min(word.size(), s.literal.size())) == s.literal &&
                    !PastLastHit(s.literal.size()))
                    TestCut(e, s.literal.size(), s);
                return;
            case PatternShape::kSuffix: {
                // When no candidate of the entry can be governed, one without a
                // hit neither ends its test nor adds anything: cuts without a
                // hit are passed over.
                const bool onlyHitCuts =
                    hits && index.ungoverned.HasAll(static_cast<std::size_t>(e), s.classChars.size());
                auto passOver = [&](std::size_t cut) { return onlyHitCuts && !hits->HasAt(rule, cut); };
                if (s.literal.empty()) {
                    for (std::size_t cut = 0; cut <= word.size() && !PastLastHit(cut); ++cut)
                        if (!passOver(cut) && !TestCut(e, cut, s)) return;
                    return;
                }
                for (std::size_t from = 0;;) {
                    const std::size_t found = word.find(s.literal, from);
                    if (found == std::string_view::npos) return;
                    from = found + s.literal.size();
                    if (PastLastHit(from) || (!passOver(from) && !TestCut(e, from, s))) return;
                }
            }
        }
    }

    void Run(const EndingHits* endings) {
        if (!endings) {
            const std::size_t n = std::min<std::size_t>(lexicon.regelliste.size(), INT_MAX);
            for (std::size_t e = 0; e < n; ++e) TestEntry(static_cast<int>(e));
            return;
        }
        // Entries without a rule give no form but "-"; the entries of a
        // rule with no form ending the word add nothing.
        endings->ForEachEntry([&](std::size_t e) {
            const bool filtered = index.endings.IsSimpleEntry(e);
            hits = filtered ? endings : nullptr;
            if (filtered) {
                rule = index.endings.RuleOf(e);
                lastCut = endings->LastCut(rule, index.endings.ShapeOf(e), word);
                if (lastCut < 0) return;
            }
            TestEntry(static_cast<int>(e));
        });
    }
};

}  // namespace reverse_lookup_internal

namespace {

// A hint to fetch memory soon needed; compilers without the builtin skip it.
inline void Prefetch(const void* at) {
#if defined(__GNUC__) || defined(__clang__)
    __builtin_prefetch(at);
#else
    static_cast<void>(at);
#endif
}

}  // namespace

VerbIndex::VerbIndex(const Wortarray& verbliste) {
    const int count = verbliste.count();
    if (count == 0) return;
    slots_.resize(std::bit_ceil(2 * static_cast<std::size_t>(count)));
    const std::size_t mask = slots_.size() - 1;
    const auto high = static_cast<std::uint32_t>(~mask);
    // Hashed a batch ahead, with the batch's slots fetched meanwhile: a
    // list of a million verbs spreads them over far more than the cache.
    constexpr int kBatch = 32;
    std::array<std::uint32_t, kBatch> hashes;
    for (int first = 0; first < count; first += kBatch) {
        const int n = std::min(kBatch, count - first);
        for (int k = 0; k < n; ++k) {
            if (first + k + kBatch < count) Prefetch(verbliste.verb(first + k + kBatch).data());
            hashes[k] = CaseFoldedHash(verbliste.verb(first + k));
            Prefetch(&slots_[hashes[k] & mask]);
        }
        for (int k = 0; k < n; ++k) {
            const int i = first + k;
            for (std::size_t at = hashes[k] & mask;; at = (at + 1) & mask) {
                std::uint32_t& slot = slots_[at];
                if (slot == 0) {
                    slot = (hashes[k] & high) | static_cast<std::uint32_t>(i + 1);
                    break;
                }
                // An earlier entry of the same spelling keeps the slot.
                if ((slot & high) == (hashes[k] & high) &&
                    EqualIgnoringCase(verbliste.verb(static_cast<int>(slot & mask) - 1), verbliste.verb(i)))
                    break;
            }
        }
    }
}

int VerbIndex::Find(const Wortarray& verbliste, std::string_view verb) const {
    if (slots_.empty()) return -1;
    const std::size_t mask = slots_.size() - 1;
    const auto high = static_cast<std::uint32_t>(~mask);
    const std::uint32_t hash = CaseFoldedHash(verb);
    for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
        const std::uint32_t slot = slots_[at];
        if (slot == 0) return -1;
        const int entry = static_cast<int>(slot & mask) - 1;
        if ((slot & high) == (hash & high) && EqualIgnoringCase(verbliste.verb(entry), verb)) return entry;
    }
}

UngovernedEndings::UngovernedEndings(const Vglliste& regelliste, const RuleIndex& rules, const EndingIndex& endings) {
    if (endings.empty()) return;
    classBits_.assign(regelliste.size(), 0);
    std::string tail;
    for (std::size_t e = 0; e < regelliste.size() && e < INT_MAX; ++e) {
        const PatternShape& s = endings.ShapeOf(e);
        if (!endings.IsSimpleEntry(e) || s.kind != PatternShape::kSuffix) continue;
        // A candidate is the word up to a cut after the literal, then E
        // with one class character.
        auto check = [&](std::size_t classNumber, std::string_view letter) {
            tail.assign(s.literal).append(s.beforeClass).append(letter).append(s.afterClass);
            if (!rules.MayMatchEnding(tail, static_cast<int>(e))) classBits_[e] |= std::uint64_t{1} << classNumber;
        };
        if (s.classChars.empty()) check(0, {});
        for (std::size_t i = 0; i < s.classChars.size() && i < 64; ++i) check(i, s.classChars.substr(i, 1));
    }
}

namespace {

std::optional<Wortarray> Lookup(std::string_view word, const Lexicon& lexicon, const LookupIndex& index,
                                ReverseLookupScratch& scratch, std::vector<CandidateMatch>* matches) {
    reverse_lookup_internal::Search search{word, lexicon, index, scratch};
    search.matches = matches;
    if (matches) matches->clear();
    if (index.endings.empty() || !IsPlainWord(word)) {
        search.Run(nullptr);
    } else {
        const reverse_lookup_internal::EndingHits hits(index.endings, word, scratch);
        search.Run(&hits);
    }
    if (search.result.empty()) return std::nullopt;
    return std::move(search.result);
}

}  // namespace

std::optional<Wortarray> ReverseLookup(std::string_view word, const Lexicon& lexicon, const LookupIndex& index,
                                       ReverseLookupScratch& scratch) {
    return Lookup(word, lexicon, index, scratch, nullptr);
}

std::optional<Wortarray> ReverseLookup(std::string_view word, const Lexicon& lexicon, const LookupIndex& index,
                                       ReverseLookupScratch& scratch, std::vector<CandidateMatch>& matches) {
    return Lookup(word, lexicon, index, scratch, &matches);
}

std::optional<Wortarray> ReverseLookup(std::string_view word, const Lexicon& lexicon, const LookupIndex& index) {
    ReverseLookupScratch scratch;
    return ReverseLookup(word, lexicon, index, scratch);
}

std::optional<Wortarray> ReverseLookupByEnumeration(std::string_view word, const Lexicon& lexicon,
                                                    const LookupIndex& index, ReverseLookupScratch& scratch) {
    reverse_lookup_internal::Search search{word, lexicon, index, scratch};
    search.Run(nullptr);
    if (search.result.empty()) return std::nullopt;
    return std::move(search.result);
}

std::optional<Wortarray> ReverseLookupByEnumeration(std::string_view word, const Lexicon& lexicon,
                                                    const LookupIndex& index) {
    ReverseLookupScratch scratch;
    return ReverseLookupByEnumeration(word, lexicon, index, scratch);
}

std::optional<Wortarray> ReverseLookup(std::string_view word, const Lexicon& lexicon) {
    return ReverseLookup(word, lexicon, LookupIndex(lexicon));
}

std::vector<int> ListedFirst(const Wortarray& candidates) {
    std::vector<int> order;
    order.reserve(static_cast<std::size_t>(candidates.count()));
    for (const bool listed : {true, false})
        for (int i = 0; i < candidates.count(); ++i)
            if (((candidates.wort(i).attributes & notInListBit) == 0) == listed) order.push_back(i);
    return order;
}

}  // namespace flexin
