#include "lookup/verb_list_view.h"

namespace flexin {

const LookupIndex& VerbListView::Index() {
    if (!index_) index_.emplace(*lexicon_);
    return *index_;
}

RebuildResult VerbListView::MaskEditChange(const FilterInputs& in) {
    std::optional<Wortarray> candidates;
    if (!in.conjugatedWord.empty()) candidates = ReverseLookup(in.conjugatedWord, *lexicon_, Index());

    if (!in.masks.active() && in.maskText.empty() && !candidates) {
        if (!filtered_) return {};
        filtered_.reset();
    } else {
        const Wortarray& source = candidates ? *candidates : lexicon_->verbliste;
        const MaskMatcher mask(in.maskText);
        Wortarray fresh;
        for (int i = 0; i < source.count(); ++i) {
            const Wortarray::Item& item = source.item(i);
            if (!in.maskText.empty() && !mask(item.verb)) continue;
            if (!PassesAttributeTest(item.wort.attributes, in.masks)) continue;
            fresh.appendShared(source, i);
        }
        filtered_ = std::move(fresh);
    }

    const Wortarray& shown = visibleList();
    RebuildResult r{true, -1};
    if (candidates) {
        // Candidates keep rule-table order, where a binary search means
        // nothing: select only an exact hit.
        for (int i = 0; i < shown.count(); ++i) {
            if (shown.verb(i) == in.verbText) {
                r.selected = i;
                break;
            }
        }
    } else if (!shown.empty()) {
        r.selected = FindNearest(shown, in.verbText);
    }
    return r;
}

namespace {
constexpr int kListFillSteps = 58;
}  // namespace

void StepListFill(int count, const ProgressStep& progress) {
    if (!progress) return;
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
