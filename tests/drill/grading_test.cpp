// Grading typed answers against composed lines, without a lexicon: the
// lines are written here as the tense windows compose them.
#include "drill/grading.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "drill/leitner.h"
#include "lexicon/cp1252.h"

namespace flexin {

// Pins down the drill's judgement in two halves: how a typed answer is normalised, compared with
// the spellings of a line and marked letter by letter, and how an outcome then moves an item
// between boxes and sets its next day. The tests are tables of cases that share no state. French
// literals pass through Cp first, so lengths and positions count Windows-1252 bytes. The printer
// stands in flexin, outside the unnamed namespace, so that GoogleTest finds it by
// argument-dependent lookup and a failed comparison shows readable ranges.
void PrintTo(const LetterDiff& diff, std::ostream* out) {
    // Expected letters come first, then the answer's: marks of {{}, {{4, 5}}} print as {}{[4,5)}.
    for (const auto* ranges : {&diff.expected, &diff.answer}) {
        *out << "{";
        for (const MarkedRange& r : *ranges) *out << "[" << r.begin << "," << r.end << ")";
        *out << "}";
    }
}

namespace {

// Tests write French in UTF-8; the core reads Windows-1252.
std::string Cp(const char* utf8) { return *Utf8ToCp1252(utf8); }

// Case, spacing and the kind of apostrophe are levelled, but accents are kept: «Êtes» becomes
// «êtes», not «etes», so a missing accent can still be told from a right answer.
TEST(DrillGrading, NormalisesWhatLearnersType) {
    const struct {
        const char* typed;
        const char* normalised;
    } cases[] = {
        {"  Nous   Appelons ", "nous appelons"}, {"j’ai parlé", "j'ai parlé"}, {"j ' ai parlé", "j'ai parlé"},
        {"qu`il vienne", "qu'il vienne"},        {"\tÊtes", "êtes"},           {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(NormaliseAnswer(Cp(c.typed)), Cp(c.normalised)) << c.typed;
}

// A bar separates variants of one word only. What stands before it («je », «m'») and a hyphenated
// pronoun after it belong to each variant, so «assieds|assois-toi» gives «assieds-toi» and not a
// bare «assieds».
TEST(DrillGrading, SpellsOutEveryAlternative) {
    const struct {
        const char* text;
        std::vector<const char*> spellings;
    } cases[] = {
        {"parle", {"parle"}},
        {"je paie|paye", {"je paie", "je paye"}},
        {"m'assieds|assois", {"m'assieds", "m'assois"}},
        {"assieds|assois-toi", {"assieds-toi", "assois-toi"}},
        {"ai absous|absout", {"ai absous", "ai absout"}},
        {"oit|et oit|et", {"oit oit", "oit et", "et oit", "et et"}},
    };
    // The vectors are compared in order. With two groups the right one varies fastest: «oit|et
    // oit|et» runs oit oit, oit et, et oit, et et. The spelling listed first in the line stays in
    // front.
    for (const auto& c : cases) {
        std::vector<std::string> expected;
        for (const char* s : c.spellings) expected.push_back(Cp(s));
        EXPECT_EQ(Spellings(Cp(c.text)), expected) << c.text;
    }
}

// The subject may be typed or left out, but a wrong one fails the answer: «je ai parlé» is wrong
// although «ai parlé» alone is right.
TEST(DrillGrading, GradesAnswersToALine) {
    using enum Verdict;
    const struct {
        const char* line;
        Person person;
        const char* typed;
        // Strictness leaves the verdict at Accent and changes only whether the answer counts:
        // «etes» counts when lenient, not when strict.
        bool strict;
        Verdict verdict;
        bool counts;
        // Granted for a near miss such as «appellons», one letter too many, but not for another
        // person's form or an empty answer. In «etez» the missing accent does not use up the
        // chance; the z is the one slip.
        bool anotherTry;
        // Given without subject or «que», so «que je sois» leaves «sois», while «nous nous lavons»
        // loses only its first «nous». Among alternatives it is the one the learner typed: «paye»
        // is held against «paye», not «paie».
        const char* expected;  // the spelling the answer was compared with
    } cases[] = {
        {"nous appelons", Person::FirstPlural, "appelons", false, Right, true, false, "appelons"},
        {"nous appelons", Person::FirstPlural, " Nous  appelons", false, Right, true, false, "appelons"},
        {"nous appelons", Person::FirstPlural, "appellons", false, Wrong, false, true, "appelons"},
        {"nous appelons", Person::FirstPlural, "nous appellons", false, Wrong, false, true, "appelons"},
        {"nous appelons", Person::FirstPlural, "tu appelles", false, Wrong, false, false, "appelons"},
        {"nous appelons", Person::FirstPlural, "", false, Wrong, false, false, "appelons"},
        {"j'ai parlé", Person::FirstSingular, "ai parlé", false, Right, true, false, "ai parlé"},
        {"j'ai parlé", Person::FirstSingular, "j’ai parlé", false, Right, true, false, "ai parlé"},
        {"j'ai parlé", Person::FirstSingular, "je ai parlé", false, Wrong, false, false, "ai parlé"},
        {"je paie|paye", Person::FirstSingular, "paye", false, Right, true, false, "paye"},
        {"je paie|paye", Person::FirstSingular, "je paie", false, Right, true, false, "paie"},
        {"que je sois", Person::FirstSingular, "sois", false, Right, true, false, "sois"},
        {"que je sois", Person::FirstSingular, "que je sois", false, Right, true, false, "sois"},
        {"qu'il vienne", Person::ThirdSingular, "il vienne", false, Right, true, false, "vienne"},
        {"il faut", Person::ThirdSingular, "il faut", false, Right, true, false, "faut"},
        {"nous nous lavons", Person::FirstPlural, "nous nous lavons", false, Right, true, false, "nous lavons"},
        {"assieds|assois-toi", Person::SecondSingular, "assois-toi", false, Right, true, false, "assois-toi"},
        // The imperative has no subject to type.
        {"parlons", Person::FirstPlural, "nous parlons", false, Wrong, false, false, "parlons"},
        {"vous êtes", Person::SecondPlural, "etes", false, Accent, true, false, "êtes"},
        {"vous êtes", Person::SecondPlural, "vous etes", true, Accent, false, false, "êtes"},
        {"nous commençons", Person::FirstPlural, "commencons", false, Accent, true, false, "commençons"},
        {"vous êtes", Person::SecondPlural, "etez", false, Wrong, false, true, "êtes"},
    };
    for (const auto& c : cases) {
        const AnswerGrade grade = GradeAnswer(Cp(c.line), c.person, Cp(c.typed), c.strict);
        EXPECT_EQ(grade.verdict, c.verdict) << c.line << " / " << c.typed;
        EXPECT_EQ(grade.countsAsRight, c.counts) << c.line << " / " << c.typed;
        EXPECT_EQ(grade.anotherTry, c.anotherTry) << c.line << " / " << c.typed;
        EXPECT_EQ(grade.expected, Cp(c.expected)) << c.line << " / " << c.typed;
    }
}

// Ranges are half-open and count from the start of the form without its subject, so the ê of «vous
// êtes» is [0,1). A letter that is only in the answer leaves the expected side empty, as the s of
// «parlais» does.
TEST(DrillGrading, MarksTheLettersThatDiffer) {
    const struct {
        const char* line;
        Person person;
        const char* typed;
        // For «ai parlé» against «ai parler» the é is byte 7, giving [7,8), and the answer's «er»
        // covers bytes 7 and 8, giving [7,9).
        LetterDiff marks;
    } cases[] = {
        // The extra «l», either of the two.
        {"nous appelons", Person::FirstPlural, "appellons", {{}, {{4, 5}}}},
        {"vous êtes", Person::SecondPlural, "etes", {{{0, 1}}, {{0, 1}}}},
        {"nous commençons", Person::FirstPlural, "commencons", {{{6, 7}}, {{6, 7}}}},
        {"je parlai", Person::FirstSingular, "parlais", {{}, {{6, 7}}}},
        {"j'ai parlé", Person::FirstSingular, "ai parler", {{{7, 8}}, {{7, 9}}}},
    };
    for (const auto& c : cases) {
        const AnswerGrade grade = GradeAnswer(Cp(c.line), c.person, Cp(c.typed), false);
        EXPECT_EQ(grade.marks, c.marks) << c.line << " / " << c.typed;
    }
}

// The box reached sets the rest: 1, 3, 7, 14 or 30 days for boxes 1 to 5. Promote climbs one box
// and stops at 5, Hold stays and begins the same rest again, Demote returns to 1.
TEST(DrillSchedule, MovesItemsThroughTheBoxes) {
    constexpr std::int64_t today = 20000;
    const struct {
        // An item without progress is treated as if in box 1, so its first promotion lands in box
        // 2.
        std::optional<ItemProgress> before;
        Outcome outcome;
        // The rest counts from today, not from the old due day: an item of box 3 five days overdue
        // is promoted to day 20014, not 20009.
        ItemProgress after;
    } cases[] = {
        {std::nullopt, Outcome::Promote, {2, today + 3}},
        {std::nullopt, Outcome::Hold, {1, today + 1}},
        {std::nullopt, Outcome::Demote, {1, today + 1}},
        {ItemProgress{2, today}, Outcome::Promote, {3, today + 7}},
        {ItemProgress{3, today - 5}, Outcome::Promote, {4, today + 14}},
        {ItemProgress{4, today}, Outcome::Promote, {5, today + 30}},
        {ItemProgress{5, today}, Outcome::Promote, {5, today + 30}},
        {ItemProgress{5, today}, Outcome::Demote, {1, today + 1}},
        {ItemProgress{3, today}, Outcome::Hold, {3, today + 7}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NextProgress(c.before, c.outcome, today), c.after)
            << (c.before ? c.before->box : 0) << " " << static_cast<int>(c.outcome);
    }
}

TEST(DrillSchedule, TodayIsTheCalendarDay) {
    // Local time is at most a day off UTC.
    const auto utcDay = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
    // Both sides are days since 1970. At 01:00 in a zone two hours ahead, UTC is still at 23:00 of
    // the day before, so a difference of one is correct.
    EXPECT_LE(std::abs(LocalDay() - utcDay.time_since_epoch().count()), 1);
}

}  // namespace
}  // namespace flexin
