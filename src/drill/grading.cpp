/*
 * Compares a typed answer with a window's line in three passes: letter for letter, then without
 * accents, then by the fewest edits. Line and answer are normalised alike; the line then loses its
 * subject and is split into its spellings, while the answer is tried both with and without that
 * subject. The first pass that finds a pair settles the verdict, the texts compared and the marks.
 * A single alignment routine serves both the edit distance and the marks. Every letter is one
 * byte, so positions in a text count letters.
 */
#include "drill/grading.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "lexicon/collation.h"
#include "lexicon/cp1252.h"

namespace flexin {
namespace {

// The subject pronouns a line may begin with, by person (FirstSingular on).
constexpr std::array<std::array<std::string_view, 2>, 6> kPronouns = {{
    {"je ", "j'"},
    {"tu ", "tu "},
    {"il ", "il "},
    {"nous ", "nous "},
    {"vous ", "vous "},
    {"ils ", "ils "},
}};
// The trailing space or apostrophe belongs to the prefix, so cutting it off leaves the next word's
// first letter in front.
constexpr std::array<std::string_view, 2> kQue = {"que ", "qu'"};

// Typed for an apostrophe: the typographic ones, and accents typed alone.
bool IsApostrophe(char c) { return c == '\'' || c == '\x92' || c == '\x91' || c == '\xB4' || c == '`'; }
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\xA0'; }

// The letter without its accent, in lower case; other bytes as they are.
char Unaccented(char c) {
    const auto lower = Cp1252Lower(static_cast<unsigned char>(c));
    const auto folded = Fold(lower);
    // A space from Fold is taken as no base letter, and the byte itself is kept; otherwise
    // different signs would all compare equal as spaces.
    return static_cast<char>(folded == ' ' ? lower : folded);
}

std::string Unaccented(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = Unaccented(c);
    return out;
}

// The edits each step of the cheapest alignment makes.
enum class Step : std::uint8_t { Keep, Replace, Drop, Add };

// The cheapest alignment of `answer` to `expected`, from its end.
std::vector<Step> Align(std::string_view expected, std::string_view answer) {
    const std::size_t n = expected.size(), m = answer.size();
    std::vector<std::size_t> cost((n + 1) * (m + 1));
    // at(i, j) is the fewest edits between the first i letters of `expected` and the first j of
    // `answer`, kept row by row in one vector. Row and column 0 stand for an empty text, hence the
    // + 1 in both sizes.
    auto at = [m, &cost](std::size_t i, std::size_t j) -> std::size_t& { return cost[i * (m + 1) + j]; };
    for (std::size_t i = 0; i <= n; ++i) at(i, 0) = i;
    for (std::size_t j = 0; j <= m; ++j) at(0, j) = j;
    for (std::size_t i = 1; i <= n; ++i)
        for (std::size_t j = 1; j <= m; ++j)
            at(i, j) = std::min(
                {at(i - 1, j - 1) + (expected[i - 1] == answer[j - 1] ? 0 : 1), at(i - 1, j) + 1, at(i, j - 1) + 1});
    std::vector<Step> steps;
    // Walks from the last cell back to (0, 0), taking a step that explains the cell's cost; on a
    // tie, keeping or replacing goes before dropping, and dropping before adding. For «parle»
    // against «parles» it adds the «s», then keeps five letters. Once i is 0, only Add is left.
    for (std::size_t i = n, j = m; i > 0 || j > 0;) {
        if (i > 0 && j > 0 && at(i, j) == at(i - 1, j - 1) + (expected[i - 1] == answer[j - 1] ? 0 : 1)) {
            steps.push_back(expected[i - 1] == answer[j - 1] ? Step::Keep : Step::Replace);
            --i, --j;
        } else if (i > 0 && at(i, j) == at(i - 1, j) + 1) {
            steps.push_back(Step::Drop);
            --i;
        } else {
            steps.push_back(Step::Add);
            --j;
        }
    }
    return steps;
}

std::size_t EditDistance(std::string_view a, std::string_view b) {
    const std::vector<Step> steps = Align(a, b);
    return static_cast<std::size_t>(std::count_if(steps.begin(), steps.end(), [](Step s) { return s != Step::Keep; }));
}

// Joins neighbouring letters into one range: marks at 3, 4 and 6 give [3, 5) and [6, 7). Positions
// have to come in rising order, since only the last range is looked at.
void Mark(std::vector<MarkedRange>& ranges, std::size_t at) {
    if (!ranges.empty() && ranges.back().end == at)
        ++ranges.back().end;
    else
        ranges.push_back({at, at + 1});
}

void AppendAlternatives(std::vector<std::string>& out, std::string_view word) {
    const std::size_t bar = word.find('|');
    if (bar == std::string_view::npos) {
        out.emplace_back(word);
        return;
    }
    // The apostrophe is sought leftwards from the first bar and the hyphen rightwards from the
    // last, so head and tail cannot overlap and the bars all lie in the middle.
    // «assieds|assois-toi» has an empty head and the tail «-toi».
    const std::size_t apostrophe = word.rfind('\'', bar);
    const std::string_view head = apostrophe == std::string_view::npos ? "" : word.substr(0, apostrophe + 1);
    const std::size_t hyphen = word.find('-', word.rfind('|'));
    const std::string_view tail = hyphen == std::string_view::npos ? "" : word.substr(hyphen);
    std::string_view middle = word.substr(head.size(), word.size() - head.size() - tail.size());
    for (;;) {
        const std::size_t next = middle.find('|');
        out.push_back(std::string(head) + std::string(middle.substr(0, next)) + std::string(tail));
        if (next == std::string_view::npos) return;
        middle.remove_prefix(next + 1);
    }
}

// The answer as typed, and without the line's subject when typed with it:
// the texts that may be the form.
std::vector<std::string_view> AnswerForms(std::string_view answer, const LineSubject& subject) {
    // The shortest reading comes first and the whole answer last, so the list is never empty. With
    // the subject «que je », a typed «je parle» gives «parle», then «je parle». The views point
    // into `answer`, which must outlive them.
    std::vector<std::string_view> out;
    const std::string full = std::string(subject.que) + std::string(subject.pronoun);
    if (!subject.que.empty() && answer.starts_with(full)) out.push_back(answer.substr(full.size()));
    if (!subject.pronoun.empty() && answer.starts_with(subject.pronoun))
        out.push_back(answer.substr(subject.pronoun.size()));
    out.push_back(answer);
    return out;
}

// The spellings of the line's form, its subject taken off.
std::vector<std::string> FormSpellings(std::string_view normalisedLine, const LineSubject& subject) {
    // Cutting by length works because the subject was found at the start of this same normalised
    // line; a subject taken from another text would cut in the wrong place.
    return Spellings(normalisedLine.substr(subject.que.size() + subject.pronoun.size()));
}

}  // namespace

std::string NormaliseAnswer(std::string_view typed) {
    std::string out;
    for (char c : typed) {
        if (IsSpace(c)) {
            // Drops a space at the start, after another space or after an apostrophe: «  J' ai  »
            // becomes «j'ai », and the last space goes after the loop.
            if (!out.empty() && out.back() != ' ' && out.back() != '\'') out += ' ';
        } else if (IsApostrophe(c)) {
            if (!out.empty() && out.back() == ' ') out.pop_back();
            out += '\'';
        } else {
            out += static_cast<char>(Cp1252Lower(static_cast<unsigned char>(c)));
        }
    }
    if (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

std::vector<std::string> Spellings(std::string_view text) {
    std::vector<std::string> out{""};
    // The first turn runs even for an empty text, which so yields one empty spelling rather than
    // none. Each turn joins every start so far with every alternative of the next word: two words
    // of two alternatives each make four spellings.
    for (bool first = true; !text.empty() || first; first = false) {
        const std::size_t space = text.find(' ');
        std::vector<std::string> alternatives;
        AppendAlternatives(alternatives, text.substr(0, space));
        std::vector<std::string> longer;
        for (const std::string& start : out)
            for (const std::string& alternative : alternatives)
                longer.push_back(first ? alternative : start + ' ' + alternative);
        out = std::move(longer);
        text.remove_prefix(space == std::string_view::npos ? text.size() : space + 1);
    }
    // In the order written (the first is the one a window names first); a
    // handful at most.
    std::vector<std::string> unique;
    for (std::string& spelling : out)
        if (std::find(unique.begin(), unique.end(), spelling) == unique.end()) unique.push_back(std::move(spelling));
    return unique;
}

LineSubject SubjectOf(std::string_view line, Person person) {
    LineSubject out;
    // Guards the table index below, which is the person less one; outside the six persons, both
    // parts of the subject stay empty.
    if (person < Person::FirstSingular || person > Person::ThirdPlural) return out;
    for (std::string_view que : kQue)
        if (line.starts_with(que)) out.que = que;
    // «que » has to come off first, as the pronoun is matched only at the start of what remains.
    // The views kept in `out` point into the constant tables, so they do not depend on the line's
    // lifetime.
    const std::string_view rest = line.substr(out.que.size());
    for (std::string_view pronoun : kPronouns[static_cast<std::size_t>(person) - 1])
        if (rest.starts_with(pronoun)) out.pronoun = pronoun;
    return out;
}

LetterDiff DiffLetters(std::string_view expected, std::string_view answer) {
    std::vector<Step> steps = Align(expected, answer);
    // Align lists its steps from the end, but the positions and Mark need them from the front.
    std::reverse(steps.begin(), steps.end());
    LetterDiff out;
    std::size_t i = 0, j = 0;
    for (Step step : steps) {
        if (step == Step::Replace || step == Step::Drop) Mark(out.expected, i);
        if (step == Step::Replace || step == Step::Add) Mark(out.answer, j);
        // A dropped letter exists only in `expected` and an added one only in `answer`, so each
        // index stands still for the other's step. «parles» against «parle» marks [5, 6) in the
        // first text and nothing in the second.
        if (step != Step::Add) ++i;
        if (step != Step::Drop) ++j;
    }
    return out;
}

bool AcceptsAnswer(std::string_view line, Person person, std::string_view answer) {
    const std::string normalised = NormaliseAnswer(line);
    const LineSubject subject = SubjectOf(normalised, person);
    const std::vector<std::string> spellings = FormSpellings(normalised, subject);
    for (std::string_view form : AnswerForms(answer, subject))
        if (std::find(spellings.begin(), spellings.end(), form) != spellings.end()) return true;
    return false;
}

AnswerGrade GradeAnswer(std::string_view line, Person person, std::string_view typed, bool strictAccents) {
    const std::string normalised = NormaliseAnswer(line);
    const LineSubject subject = SubjectOf(normalised, person);
    const std::vector<std::string> spellings = FormSpellings(normalised, subject);
    const std::string answer = NormaliseAnswer(typed);
    const std::vector<std::string_view> forms = AnswerForms(answer, subject);

    AnswerGrade grade;
    auto settle = [&grade](Verdict verdict, std::string_view form, const std::string& spelling) {
        grade.verdict = verdict;
        grade.answer.assign(form);
        grade.expected = spelling;
        // The marks come from the texts with their accents, so a wrong answer has its accent slips
        // marked as well, although the distance leaves them out.
        if (verdict != Verdict::Right) grade.marks = DiffLetters(spelling, form);
    };
    // All pairs are tried for an exact match before accents are ignored, so a spelling matched
    // exactly is not lost to an earlier one that differs only by an accent.
    for (std::string_view form : forms)
        for (const std::string& spelling : spellings)
            if (form == spelling) {
                settle(Verdict::Right, form, spelling);
                grade.countsAsRight = true;
                return grade;
            }
    for (std::string_view form : forms)
        for (const std::string& spelling : spellings)
            if (Unaccented(form) == Unaccented(spelling)) {
                settle(Verdict::Accent, form, spelling);
                grade.countsAsRight = !strictAccents;
                return grade;
            }
    // The pair nearest each other, the answer's subject taken off first.
    std::optional<std::pair<std::string_view, const std::string*>> nearest;
    std::size_t distance = 0;
    for (std::string_view form : forms)
        for (const std::string& spelling : spellings) {
            const std::size_t d = EditDistance(Unaccented(spelling), Unaccented(form));
            // Strictly less, so of equally near pairs the first stays: the answer with most of its
            // subject off, against the spelling written first.
            if (!nearest || d < distance) {
                nearest.emplace(form, &spelling);
                distance = d;
            }
        }
    if (nearest) settle(Verdict::Wrong, nearest->first, *nearest->second);
    // A distance of 0 cannot get this far, since the pass without accents has returned by then.
    // «parle» for «parles» is 1 and gets another try; «parl» is 2 and does not.
    grade.anotherTry = distance == 1;
    return grade;
}

}  // namespace flexin
