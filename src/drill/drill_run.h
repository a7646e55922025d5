// A drill as the dialog runs it: picks the questions of a scope by the
// learner's schedule, grades the answers, keeps the progress and sums up
// each round.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include "drill/drill_item.h"
#include "drill/grading.h"
#include "drill/leitner.h"
#include "drill/progress_store.h"
#include "drill/questions.h"
#include "lexicon/vgl.h"

namespace flexin {

struct DrillOptions {
    bool strictAccents = false;
    // «Alles abfragen»: every item of the scope once, in its order, due or not.
    bool everything = false;
    int roundLength = 10;
    std::uint32_t seed = 0;  // orders items of equal standing
};

struct DueCount {
    std::int64_t day = 0;
    int items = 0;
    friend bool operator==(const DueCount&, const DueCount&) = default;
};

struct DrillSummary {
    int right = 0;
    int nearMisses = 0;  // accent slips, and answers right only at the second try
    int wrong = 0;
    // The scope's items by the day they are due, earliest first; those
    // never answered apart.
    std::vector<DueCount> due;
    int unseen = 0;
};

class DrillRun {
public:
    // Today's day number (LocalDay outside the tests).
    using Clock = std::function<std::int64_t()>;

    // `lexicon` and `store` must outlive the run; the lexicon may change
    // between questions (each is conjugated anew).
    DrillRun(const Lexicon& lexicon, const DrillScope& scope, ProgressStore& store, Clock today, DrillOptions options);

    // The question to answer; nullptr when the round is over or nothing is
    // left to ask.
    const DrillQuestion* question() const { return question_ ? &*question_ : nullptr; }

    // Both only while question() is not nullptr, each for its kind.
    // Grades an answer to a question to produce a form. A first answer one
    // slip off (anotherTry) leaves the question open for one more. Nullopt
    // when an edit of the list has since taken the form away: the run
    // moves on.
    std::optional<AnswerGrade> Answer(std::string_view typed);
    // Grades a reading of a question to recognise a form.
    Verdict AnswerReading(FormLine reading);

    bool roundOver() const { return roundAsked_ >= options_.roundLength; }
    // Questions settled in this round; the one shown is the next.
    int askedInRound() const { return roundAsked_; }
    // The scope's items due today or before.
    int DueToday() const;
    // The round so far, and when the scope's items are due.
    DrillSummary Summary() const;
    // Starts the next round: the learner asked for more.
    void NextRound();

private:
    struct Missed {
        DrillItem item;
        int returnsAt;  // the run's question count it comes back at
    };

    // Stores the answer's outcome, counts it and moves to the next question.
    void Settle(bool countsAsRight, bool nearMiss);
    void PickNext();
    std::optional<DrillItem> NextItem();
    std::optional<DrillItem> ScheduledItem() const;

    const Lexicon& lexicon_;
    QuestionKind kind_;
    ProgressStore& store_;
    Clock today_;
    DrillOptions options_;
    std::vector<DrillItem> items_;
    std::vector<std::uint32_t> rank_;  // per item: its place among equals
    std::map<DrillItem, ItemProgress> progress_;
    std::set<DrillItem> asked_;
    std::deque<Missed> missed_;
    std::optional<DrillQuestion> question_;
    bool reasked_ = false;    // the question is a missed item come back
    bool secondTry_ = false;  // the question was answered one slip off
    int questionsAsked_ = 0;  // in the whole run
    int roundAsked_ = 0;
    DrillSummary round_;
};

}  // namespace flexin
