#include "lookup/verb_list_view.h"

#include <algorithm>
#include <unordered_set>

#include "lexicon/attributes.h"

namespace flexin {

const LookupIndex& VerbListView::Index() {
    if (!index_) index_.emplace(*lexicon_);
    return *index_;
}

int VerbListView::FindFoldedShown(std::string_view text) const {
    if (!filtered_) return FindFoldedListed(text);
    const std::string folded = FoldTyped(text);
    if (folded.empty()) return -1;
    const std::vector<int> listed = Folded().Find(lexicon_->verbliste, folded);
    // Entries of its own (candidates, copies) are folded one by one.
    if (listed.empty() && ownEntries_.empty()) return -1;
    int found = -1;
    for (int i = 0; i < static_cast<int>(picks_.size()); ++i) {
        const EntryPick pick = picks_[static_cast<std::size_t>(i)];
        const bool alike = pick.inBase() ? std::find(listed.begin(), listed.end(), pick.index()) != listed.end()
                                         : FoldsTo(ownEntries_.verb(pick.index()), folded);
        if (!alike) continue;
        if (found >= 0) return -1;
        found = i;
    }
    return found;
}

int VerbListView::FindFoldedListed(std::string_view text) const {
    const std::string folded = FoldTyped(text);
    if (folded.empty()) return -1;
    const std::vector<int> listed = Folded().Find(lexicon_->verbliste, folded);
    return listed.size() == 1 ? listed.front() : -1;
}

bool VerbListView::Listed(std::string_view verb) const {
    if (Folded().FindVerb(lexicon_->verbliste, verb) >= 0) return true;
    // The shown entries of its own (candidates, copies) are no entries of the verb list.
    if (!filtered_ || ownEntries_.empty()) return false;
    return std::any_of(picks_.begin(), picks_.end(), [this, verb](EntryPick pick) {
        return !pick.inBase() && ownEntries_.verb(pick.index()) == verb;
    });
}

const FoldedIndex& VerbListView::Folded() const {
    if (!folded_) folded_.emplace(lexicon_->verbliste);
    return *folded_;
}

RebuildResult VerbListView::MaskEditChange(const FilterInputs& in, std::span<const std::string> alike) {
    std::optional<Wortarray> candidates;
    if (!in.conjugatedWord.empty()) candidates = ReverseLookup(in.conjugatedWord, *lexicon_, Index());

    const bool byModel = !in.alikeOf.empty();
    const std::unordered_set<std::string_view> alikeVerbs(alike.begin(), alike.end());
    if (!in.masks.active() && in.maskText.empty() && !candidates && !byModel) {
        if (!filtered_) return {};
        ShowFiltered(false);
    } else {
        // Candidates are copies already: the filtered list keeps them as its own.
        ownEntries_ = candidates ? std::move(*candidates) : Wortarray();
        const Wortarray& source = candidates ? ownEntries_ : lexicon_->verbliste;
        const MaskMatcher mask(in.maskText);
        // Without a selection the attributes stay unread: a million entries
        // are more than the cache holds.
        const bool byAttributes = in.masks.active();
        // Cleared, not replaced: a keystroke at a million verbs reuses the memory.
        picks_.clear();
        std::vector<int> order;
        if (candidates) order = ListedFirst(ownEntries_);
        for (int n = 0; n < source.count(); ++n) {
            const int i = candidates ? order[static_cast<std::size_t>(n)] : n;
            // The verb and attributes alone: the translation is not asked.
            const std::string_view verb = source.verb(i);
            if (!in.maskText.empty() && !mask(verb)) continue;
            if (byAttributes && !PassesAttributeTest(source.attributes(i), in.masks)) continue;
            if (byModel && !alikeVerbs.contains(verb)) continue;
            picks_.push_back(candidates ? EntryPick::Extra(i) : EntryPick::Base(i));
        }
        ShowFiltered(true);
    }

    const WortarrayView& shown = visibleList();
    RebuildResult r{true, -1};
    if (candidates) {
        // Candidates are in rule-table order, where a binary search means
        // nothing: an exact hit, else the first list entry, which leads the
        // list, so that the lookup shows a verb at once.
        for (int i = 0; i < shown.count(); ++i) {
            if (shown.verb(i) == in.verbText) {
                r.selected = i;
                break;
            }
        }
        if (r.selected < 0 && !shown.empty() && (shown.wort(0).attributes & notInListBit) == 0) r.selected = 0;
    } else if (!shown.empty()) {
        r.selected = FindNearest(shown, in.verbText);
    }
    return r;
}

void VerbListView::ShowFiltered(bool filtered) {
    filtered_ = filtered;
    if (filtered) {
        shown_ = WortarrayView(lexicon_->verbliste, picks_, ownEntries_);
    } else {
        // The view leaves the picks and own entries before they are cleared.
        shown_ = WortarrayView(lexicon_->verbliste);
        picks_.clear();
        ownEntries_.clear();
    }
}

void VerbListView::KeepOthersApart(int full, int shown) {
    for (int i = 0; i < static_cast<int>(picks_.size()); ++i) {
        const EntryPick pick = picks_[static_cast<std::size_t>(i)];
        // With full = 5, shown = 2 and base picks 5, 7, 7, entry 0 is copied because it reads 5,
        // entry 1 is left, and entry 2 is copied because it does not read 5.
        if (pick.inBase() && (i == shown ? pick.index() != full : pick.index() == full)) TakeOwnCopy(i);
    }
}

void VerbListView::TakeOwnCopy(int shown) {
    // The pick is still a base one here, so `item` lies in the full list and appending to
    // ownEntries_ cannot move it.
    const Wortarray::Item& item = shown_.item(shown);
    ownEntries_.append(item.verb, item.wort);
    picks_[static_cast<std::size_t>(shown)] = EntryPick::Extra(ownEntries_.count() - 1);
}

void VerbListView::ShiftPicks(int at, int by) {
    // Extra picks stay put, since the full list's changes do not renumber ownEntries_.
    for (EntryPick& pick : picks_)
        if (pick.inBase() && pick.index() >= at) pick = EntryPick::Base(pick.index() + by);
}

namespace {
constexpr int kListFillSteps = 58;
}  // namespace

void StepListFill(int count, const ProgressStep& progress) {
    if (!progress) return;
    // For 120 verbs s is 2, so every third item reports: 40 steps, plus one for the remainder.
    // Below 58 verbs s is 0 and each item reports.
    const int s = count / kListFillSteps;
    int countdown = s;
    for (int i = 0; i < count; ++i) {
        if (countdown > 0) {
            --countdown;
        } else {
            countdown = s;
            progress(1);
        }
    }
    if (count % kListFillSteps != 0) progress(1);
}

}  // namespace flexin
