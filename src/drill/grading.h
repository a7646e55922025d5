// Grading a typed answer against the line a tense window shows for the
// asked person. Pure functions on Windows-1252 texts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/explain.h"

namespace flexin {

enum class Verdict : std::uint8_t {
    Right,
    Accent,  // right but for accents: «Fast richtig: Akzent»
    Wrong,
};

// Letters [begin, end) of a text, marked for the learner.
struct MarkedRange {
    std::size_t begin = 0;
    std::size_t end = 0;
    friend bool operator==(const MarkedRange&, const MarkedRange&) = default;
};

// Where two texts differ letter by letter: the letters of each that the
// other lacks or has otherwise, in as few edits as there can be.
struct LetterDiff {
    std::vector<MarkedRange> expected;
    std::vector<MarkedRange> answer;
    friend bool operator==(const LetterDiff&, const LetterDiff&) = default;
};

struct AnswerGrade {
    Verdict verdict = Verdict::Wrong;
    // Whether the schedule takes it as right: an accent slip is, unless
    // accents are strict.
    bool countsAsRight = false;
    // Wrong by one letter (accents aside): a slip, which gets one more try.
    bool anotherTry = false;
    // The spelling of the asked form nearest the answer, without the
    // person's pronoun, and the answer as compared with it (normalised,
    // a pronoun it was typed with taken off): the marks refer to these.
    std::string expected;
    std::string answer;
    // The accents for Accent, the differing letters for Wrong.
    LetterDiff marks;
    // For a wrong answer that is another form of the verb, the lines that
    // show it; filled by GradeDrillAnswer, which knows the whole verb.
    std::vector<FormLine> foundAs;
};

// What the learner typed, as it is compared: spaces trimmed and
// collapsed, typographic apostrophes and accents typed alone as «'», no
// space after an apostrophe, lower case.
std::string NormaliseAnswer(std::string_view typed);

// Every spelling of a line or form whose words hold «|» alternatives
// («je paie|paye» → «je paie», «je paye»); a word's letters before an
// apostrophe and after a hyphen belong to each alternative
// («m'assieds|assois», «assieds|assois-toi»); in the order written.
std::vector<std::string> Spellings(std::string_view text);

// The line's subject as written before the form: «que »/«qu'» and the
// person's pronoun, each empty when the line has none.
struct LineSubject {
    std::string_view que;
    std::string_view pronoun;
};
LineSubject SubjectOf(std::string_view line, Person person);

LetterDiff DiffLetters(std::string_view expected, std::string_view answer);

// Whether `answer` (normalised) is a spelling of `line` for `person`, with
// or without its subject.
bool AcceptsAnswer(std::string_view line, Person person, std::string_view answer);

// `typed` graded against line `line` (as composed, for `person`).
AnswerGrade GradeAnswer(std::string_view line, Person person, std::string_view typed, bool strictAccents);

}  // namespace flexin
