// The shown verb list: either the lexicon's full verb list or a filtered
// list, rebuilt from the wildcard mask, the conjugated word and the
// logical selection.
#pragma once

#include <optional>
#include <string_view>

#include "lexicon/loader.h"
#include "lexicon/vgl.h"
#include "lexicon/wort.h"
#include "lookup/mask.h"
#include "lookup/reverse_lookup.h"

namespace flexin {

// What a rebuild reads from the main window's fields.
struct FilterInputs {
    std::string_view maskText;        // MaskEdit; empty: no mask
    std::string_view conjugatedWord;  // RekonEdit; empty: no reverse lookup
    SelectionMasks masks;             // logical selection
    std::string_view verbText;        // VerbEdit: decides the selection
};

struct RebuildResult {
    // False when the full list was already shown and no filter is active:
    // neither the list nor the selection changes, and the verb is not shown
    // again. `selected` is then -1 and means nothing.
    bool changed = false;
    // Entry of visibleList() to select, -1 for none (empty list, or no
    // candidate equal to the verb field's text on a reverse-lookup result).
    int selected = -1;
};

class VerbListView {
public:
    // Refers to `lexicon` for its whole life (the caller keeps it alive);
    // starts showing the full verb list.
    explicit VerbListView(Lexicon& lexicon) : lexicon_(&lexicon) {}

    // MaskEditChange: applies the filters and replaces the shown list.
    // With any filter active the visible list becomes a new filtered list
    // (the passing entries, shared with their source and in its order: the
    // verb list, or the reverse-lookup result when the conjugated word has
    // candidates; sharing costs no copy, and an edit through either list
    // copies the entry first, so the filtered list acts as a list of copies). Otherwise it goes back to the full list. When changed,
    // the caller refreshes the list box, selects `selected` and shows the
    // verb field's text.
    RebuildResult MaskEditChange(const FilterInputs& inputs);

    // The list the list box shows: the lexicon's verb list or the filtered
    // list. Editors may change the shown entries through the mutable form
    // (and must change the verb list's own entries alongside).
    const Wortarray& visibleList() const { return filtered_ ? *filtered_ : lexicon_->verbliste; }
    Wortarray& visibleList() { return filtered_ ? *filtered_ : lexicon_->verbliste; }
    bool showsFullList() const { return !filtered_.has_value(); }

    // The filtered list, absent while the full list is shown.
    std::optional<Wortarray>& filteredList() { return filtered_; }
    const std::optional<Wortarray>& filteredList() const { return filtered_; }

    // Call after verbs are added, removed or renamed in the verb list, or
    // after any change of the rule table; the next lookup rebuilds the
    // indices. Attribute and translation changes need no call.
    void InvalidateIndex() { index_.reset(); }

    // The indices for the current lexicon, built on first use.
    const LookupIndex& Index();

private:
    Lexicon* lexicon_;
    std::optional<Wortarray> filtered_;
    std::optional<LookupIndex> index_;
};

// The progress the list fill reports for `count` verbs: one step every
// count / 58 + 1 items, and a last one when count is not a multiple of 58.
void StepListFill(int count, const ProgressStep& progress);

}  // namespace flexin
