/*
 * Keeps one question open at a time and decides which item follows it. An answer is graded, then
 * Settle records the outcome in the store and in the progress held here, queues a missed item for
 * its return, counts it and has PickNext choose anew. PickNext draws on the queue of missed items
 * and on the schedule, passing over items that give no question. The asked items, the queue and
 * the question count last for the whole run; the round's counters start again with NextRound.
 */
#include "drill/drill_run.h"

#include <algorithm>
#include <numeric>
#include <random>
#include <tuple>
#include <utility>

namespace flexin {
namespace {

// A missed item comes back as the third question after it: soon enough to
// fix the form, late enough not to be copied from the screen.
constexpr int kReturnAfterQuestions = 3;

}  // namespace

DrillRun::DrillRun(const Lexicon& lexicon, const DrillScope& scope, ProgressStore& store, Clock today,
                   DrillOptions options)
    : lexicon_(lexicon),
      kind_(scope.kind),
      store_(store),
      today_(std::move(today)),
      options_(options),
      items_(ScopeItems(lexicon, scope)),
      rank_(items_.size()),
      progress_(store.Items()) {
    // A shuffled permutation of 0 to n - 1 settles ties between items of equal standing. It must
    // be complete before PickNext, which already reads it.
    std::iota(rank_.begin(), rank_.end(), 0u);
    std::shuffle(rank_.begin(), rank_.end(), std::mt19937(options_.seed));
    PickNext();
}

std::optional<AnswerGrade> DrillRun::Answer(std::string_view typed) {
    std::optional<AnswerGrade> grade = GradeDrillAnswer(lexicon_, question_->item, typed, options_.strictAccents);
    // Nothing is stored or counted here, so an item whose form is gone costs the learner neither
    // progress nor a place in the round.
    if (!grade) {
        PickNext();
        return grade;
    }
    if (grade->anotherTry && !secondTry_) {
        secondTry_ = true;
        return grade;
    }
    // The second try may again be one letter off; cleared, so that the caller does not offer a
    // third.
    grade->anotherTry = false;
    // An accent slip is a near miss even when accents are strict: it is then counted under
    // nearMisses, yet demoted and queued like a wrong answer.
    Settle(grade->countsAsRight, grade->verdict == Verdict::Accent || (grade->countsAsRight && secondTry_));
    return grade;
}

Verdict DrillRun::AnswerReading(FormLine reading) {
    const Verdict verdict = GradeReading(*question_, reading);
    Settle(verdict == Verdict::Right, false);
    return verdict;
}

void DrillRun::Settle(bool countsAsRight, bool nearMiss) {
    // A reference into question_, which PickNext resets, so PickNext has to stay the last step.
    const DrillItem& item = question_->item;
    // An answer right at the second try, or to a missed item come back, does not promote: the
    // learner has just seen the item.
    const Outcome outcome = !countsAsRight           ? Outcome::Demote
                            : secondTry_ || reasked_ ? Outcome::Hold
                                                     : Outcome::Promote;
    progress_[item] = store_.Record(item, outcome, today_());
    // Missed at a count of 4, an item returns at 7: the questions at 5 and 6 come between. The
    // count never falls, so the queue stays sorted by return.
    if (outcome == Outcome::Demote) missed_.push_back({item, questionsAsked_ + kReturnAfterQuestions});
    if (nearMiss)
        ++round_.nearMisses;
    else if (countsAsRight)
        ++round_.right;
    else
        ++round_.wrong;
    ++questionsAsked_;
    ++roundAsked_;
    PickNext();
}

void DrillRun::PickNext() {
    question_.reset();
    secondTry_ = false;
    if (roundOver()) return;
    while (const std::optional<DrillItem> item = NextItem()) {
        // Marked before the question is made, so an item that gives none is not drawn again and
        // the loop comes to an end.
        asked_.insert(*item);
        question_ = MakeQuestion(lexicon_, *item, kind_);
        if (question_) return;
    }
}

std::optional<DrillItem> DrillRun::NextItem() {
    const bool missedBack = !missed_.empty() && missed_.front().returnsAt <= questionsAsked_;
    std::optional<DrillItem> next = missedBack ? std::nullopt : ScheduledItem();
    // With the schedule used up, missed items come back before their time rather than ending the
    // run early.
    reasked_ = !next && !missed_.empty();
    if (reasked_) {
        next = std::move(missed_.front().item);
        missed_.pop_front();
    }
    return next;
}

std::optional<DrillItem> DrillRun::ScheduledItem() const {
    const std::int64_t today = today_();
    // Due first (the longest overdue first), then never answered, then due later.
    std::optional<std::tuple<int, std::int64_t, std::uint32_t>> bestKey;
    const DrillItem* best = nullptr;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        const DrillItem& item = items_[i];
        if (asked_.contains(item)) continue;
        if (options_.everything) return item;
        const auto p = progress_.find(item);
        const auto key = p == progress_.end()     ? std::tuple(1, std::int64_t{0}, rank_[i])
                         : p->second.due <= today ? std::tuple(0, p->second.due, rank_[i])
                                                  : std::tuple(2, p->second.due, rank_[i]);
        // Tuples compare from the left: an item due on day 95 goes before one due on day 98, both
        // before an unanswered one, and the rank decides only when group and day are equal.
        if (!bestKey || key < *bestKey) {
            bestKey = key;
            best = &item;
        }
    }
    return best ? std::optional<DrillItem>(*best) : std::nullopt;
}

DrillSummary DrillRun::Summary() const {
    DrillSummary out = round_;
    std::map<std::int64_t, int> due;
    for (const DrillItem& item : items_) {
        const auto p = progress_.find(item);
        if (p == progress_.end())
            ++out.unseen;
        else
            ++due[p->second.due];
    }
    for (const auto& [day, items] : due) out.due.push_back({day, items});
    return out;
}

int DrillRun::DueToday() const {
    const std::int64_t today = today_();
    return static_cast<int>(std::count_if(items_.begin(), items_.end(), [&](const DrillItem& item) {
        const auto p = progress_.find(item);
        return p != progress_.end() && p->second.due <= today;
    }));
}

void DrillRun::NextRound() {
    roundAsked_ = 0;
    round_ = {};
    // Needs the zeroed count, as PickNext asks nothing while the round is over. Missed items still
    // queued carry over into the new round.
    PickNext();
}

}  // namespace flexin
