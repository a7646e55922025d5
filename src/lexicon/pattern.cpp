/*
 * Matches verbs against rule patterns, orders the patterns, and builds verb forms from affix
 * templates. MatchPattern sends patterns with a leading "*" to MatchSuffix, which walks from the
 * end, and the others to MatchWhole, which walks from the front. Either one records where "=" cuts
 * off the root and which character a class matched. CutOf turns these positions back into pieces
 * of the verb, and AppendExpandedAffix puts the pieces into the template, so it needs the same
 * verb that was matched.
 */
#include "pattern.h"

#include <algorithm>

namespace flexin {
namespace {

// Past the end it gives 0, which serves as a terminator. The unsigned byte makes accented
// Windows-1252 letters compare above ASCII.
std::uint8_t At(std::string_view s, std::size_t i) { return i < s.size() ? static_cast<std::uint8_t>(s[i]) : 0; }

// "parler" against "*=er" consumes "r" and "e", then meets "=" with v at 3, so the root is 4
// characters long, "parl". The loop stops at q == 0 and never compares the star itself.
MatchResult MatchSuffix(std::string_view s, std::string_view p) {
    MatchResult m;
    long v = static_cast<long>(s.size()) - 1;
    long q = static_cast<long>(p.size()) - 1;
    bool classFailed = false;
    while (v >= 0 && q > 0) {
        const char sc = s[static_cast<std::size_t>(v)];
        const char pc = p[static_cast<std::size_t>(q)];
        if (sc == '=') {
            --v;
        } else if (pc == '=') {
            m.rootLength = static_cast<int>(v + 1);
            --q;
        } else if (sc == pc) {
            --v;
            --q;
        } else if (pc == ']') {
            bool found = false;
            --q;
            while (q > 0 && p[static_cast<std::size_t>(q)] != '[') {
                if (p[static_cast<std::size_t>(q)] == sc) found = true;
                --q;
            }
            if (q > 0) --q;  // in front of "["
            if (!found) {
                // A class that fails must fail the match, even when it
                // stood right after the leading "*".
                classFailed = true;
                break;
            }
            m.classPosition = static_cast<int>(v);
            --v;
        } else {
            break;
        }
    }
    if (v >= 0 && s[static_cast<std::size_t>(v)] == '=') --v;
    // The verb can run out while the boundary is still pending: "er" against "*=er" leaves the
    // loop with v at -1 and q at 1, and matches with an empty root.
    if (q > 0 && p[static_cast<std::size_t>(q)] == '=') {
        --q;
        m.rootLength = static_cast<int>(v + 1);
    }
    // At q == 0 everything after the star was consumed; what is left of the verb, possibly
    // nothing, is covered by the star.
    m.result = (q == 0 && !classFailed) ? 0 : 1;
    if (!m.matched()) m.rootLength = 0;
    return m;
}

MatchResult MatchWhole(std::string_view s, std::string_view p, bool subjectHadStar) {
    MatchResult m;
    std::size_t v = 0, q = 0;
    bool classFailed = false;
    while (v < s.size() && q < p.size()) {
        const char sc = s[v];
        const char pc = p[q];
        if (sc == '=') {
            ++v;
        } else if (pc == '=') {
            m.rootLength = static_cast<int>(v);
            ++q;
        } else if (sc == pc) {
            ++v;
            ++q;
        } else if (pc == '[') {
            bool found = false;
            ++q;
            while (q < p.size() && p[q] != ']') {
                if (p[q] == sc) found = true;
                ++q;
            }
            if (q < p.size()) ++q;  // past "]"
            if (!found) {
                classFailed = true;
                break;
            }
            m.classPosition = static_cast<int>(v);
            ++v;
        } else {
            break;
        }
    }
    // A failed class needs its own flag: "c" against "[ab]c" stops with q behind the "]", where
    // both sides show "c", and the difference below would be 0. A subject that had a star matches
    // no whole pattern.
    if (subjectHadStar || classFailed) {
        m.result = 1;
    } else {
        m.result = static_cast<int>(At(s, v)) - static_cast<int>(At(p, q));
    }
    if (!m.matched()) m.rootLength = 0;
    return m;
}

}  // namespace

MatchResult MatchPattern(std::string_view subject, std::string_view pattern) {
    bool hadStar = false;
    // Positions in the result count from the character after a removed star.
    if (!subject.empty() && subject.front() == '*') {
        subject.remove_prefix(1);
        hadStar = true;
    }
    if (!pattern.empty() && pattern.front() == '*') return MatchSuffix(subject, pattern);
    return MatchWhole(subject, pattern, hadStar);
}

// A class counts as one character, "=" as none and the star as one: "*[cg]=er" has length 4.
int PatternLength(std::string_view text) {
    int n = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '=') continue;
        if (text[i] == '[') {
            while (i < text.size() && text[i] != ']') ++i;
        }
        ++n;
    }
    return n;
}

int ComparePatterns(std::string_view a, std::string_view b) {
    std::size_t ia = 0, ib = 0;
    // The star values lie above every byte, so suffix patterns sort behind whole ones. They differ
    // between the two sides so that the loop stops when both reach a star together.
    auto take = [](std::string_view s, std::size_t& i, int star) {
        std::uint8_t c = At(s, i);
        if (c == '=') c = At(s, ++i);
        if (i < s.size()) ++i;
        return c == '*' ? star : static_cast<int>(c);
    };
    int va = 0, vb = 0;
    do {
        va = take(a, ia, 0x101);
        vb = take(b, ib, 0x102);
    } while (va != 0 && va == vb);
    // Both indexes are already past the star. "*er" against "*oir" gives 3 - 2 = 1, which puts
    // "*oir" first.
    if (va == 0x101 && vb == 0x102) return PatternLength(b.substr(ib)) - PatternLength(a.substr(ia));
    return va - vb;
}

MatchCut CutOf(std::string_view verb, const MatchResult& match) {
    MatchCut cut;
    cut.root = verb.substr(0, std::min(verb.size(), static_cast<std::size_t>(std::max(match.rootLength, 0))));
    cut.haveClass = match.classPosition >= 0 && static_cast<std::size_t>(match.classPosition) < verb.size();
    if (cut.haveClass) cut.letter = verb[static_cast<std::size_t>(match.classPosition)];
    return cut;
}

std::string ExpandAffix(std::string_view verb, std::string_view affix, const MatchResult& match) {
    std::string out;
    AppendExpandedAffix(out, verb, affix, match);
    return out;
}

// With root "jet" and class letter "t", the template "*e|*es" appends "jette|jettes": each "*"
// becomes the letter and each "|" is followed by the root again. Text already in the output stays.
void AppendExpandedAffix(std::string& out, std::string_view verb, std::string_view affix, const MatchResult& match) {
    if (affix.empty()) {
        out.push_back('-');
        return;
    }
    const MatchCut cut = CutOf(verb, match);
    const std::string_view root = cut.root;
    const bool haveClass = cut.haveClass;
    const char letter = cut.letter;
    if (cut.verbHasBar()) {
        // Separators that come from the verb itself are scanned like the
        // template's own: each gets the root after it.
        std::string form;
        form.append(root).append(affix);
        // The letter goes in before the scan for separators, since it can itself be "|" and then
        // needs the root after it. Starting behind the root leaves a "*" of the verb alone.
        if (haveClass)
            for (std::size_t i = root.size(); i < form.size(); ++i)
                if (form[i] == '*') form[i] = letter;
        for (std::size_t i = 0; i < form.size(); ++i) {
            if (form[i] == '|') {
                form.insert(i + 1, root);
                // Steps over the inserted root; a "|" inside it would otherwise be expanded again
                // without end.
                i += root.size();
            }
        }
        out.append(form);
        return;
    }
    out.append(root);
    std::size_t start = 0;
    for (std::size_t i = 0; i < affix.size(); ++i) {
        const char c = affix[i];
        if (c == '|') {
            out.append(affix.substr(start, i + 1 - start)).append(root);
            start = i + 1;
        } else if (c == '*' && haveClass) {
            out.append(affix.substr(start, i - start)).push_back(letter);
            start = i + 1;
        }
    }
    // Copies what follows the last replaced character, or the whole template if it had none.
    out.append(affix.substr(start));
}

std::string ExpandAffix(std::string_view verb, const std::optional<std::string>& affix, const MatchResult& match) {
    return affix ? ExpandAffix(verb, std::string_view(*affix), match) : std::string("-");
}

}  // namespace flexin
