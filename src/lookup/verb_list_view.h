// The shown verb list: either the lexicon's full verb list or a filtered
// list, rebuilt from the wildcard mask, the conjugated word and the
// logical selection.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "lexicon/loader.h"
#include "lexicon/vgl.h"
#include "lexicon/wort.h"
#include "lookup/mask.h"
#include "lookup/reverse_lookup.h"
#include "lookup/typed_verb.h"

namespace flexin {

// What a rebuild reads from the main window's fields.
struct FilterInputs {
    std::string_view maskText;        // MaskEdit; empty: no mask
    std::string_view conjugatedWord;  // RekonEdit; empty: no reverse lookup
    SelectionMasks masks;             // logical selection
    std::string_view verbText;        // VerbEdit: decides the selection
    // «Gleich konjugierte Verben»: only the verbs conjugated like this one
    // (Session::Filter finds them); empty: no such filter.
    std::string_view alikeOf = {};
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
    explicit VerbListView(Lexicon& lexicon) : lexicon_(&lexicon), shown_(lexicon.verbliste) {}
    // The shown list refers to this view's own members.
    VerbListView(const VerbListView&) = delete;
    VerbListView& operator=(const VerbListView&) = delete;

    // MaskEditChange: applies the filters and replaces the shown list.
    // With any filter active the visible list becomes a new filtered list:
    // the passing entries of the verb list, or of the reverse-lookup result
    // when the conjugated word has candidates, in their order, picked by
    // index rather than copied. Otherwise it goes back to the full list.
    // When changed, the caller refreshes the list box, selects `selected`
    // and shows the verb field's text.
    // With `inputs.alikeOf` set, only the verbs of `alike` pass too.
    RebuildResult MaskEditChange(const FilterInputs& inputs, std::span<const std::string> alike = {});

    // The list the list box shows: the lexicon's verb list or the filtered
    // list. Its address stays the same for the view's life; it changes only
    // through MaskEditChange and the editors of lookup/verb_editing, which
    // keep the filtered list's entries acting as copies of their own.
    const WortarrayView& visibleList() const { return shown_; }
    bool showsFullList() const { return !filtered_; }

    // Call after verbs are added, removed or renamed in the verb list, or
    // after any change of the rule table; the next lookup rebuilds the
    // indices. Attribute and translation changes need no call.
    void InvalidateIndex() {
        index_.reset();
        folded_.reset();
    }

    // The indices for the current lexicon, built on first use.
    const LookupIndex& Index();

    // FindFolded on the shown list and on the full verb list, through an
    // index of the verb list's folded verbs built on first use.
    int FindFoldedShown(std::string_view text) const;
    int FindFoldedListed(std::string_view text) const;
    // Whether the shown list or the full verb list holds exactly `verb`: the
    // editors allow no second entry of a verb.
    bool Listed(std::string_view verb) const;

private:
    // The editors keep the filtered list in step with the verb list.
    friend void InsertVerb(VerbListView&, Lexicon&, int, const std::string&, const Wort&);
    friend int RenameVerb(VerbListView&, Lexicon&, int, const std::string&);
    friend void StoreWort(VerbListView&, Lexicon&, int, const Wort&);
    friend int DeleteVerb(VerbListView&, Lexicon&, int);

    void ShowFiltered(bool filtered);
    const FoldedIndex& Folded() const;
    // Before verb list entry `full` changes on behalf of shown entry
    // `shown`: every other shown entry reading it, and `shown` when it
    // reads another one, gets a copy of its own, as a list of copies would
    // leave those unchanged.
    void KeepOthersApart(int full, int shown);
    // Shown entry `shown` reads a copy of its own from now on.
    void TakeOwnCopy(int shown);
    // Picks of verb list entries from `at` on move by `by`: +1 after an
    // insert at `at`, -1 after a removal at `at` - 1.
    void ShiftPicks(int at, int by);

    Lexicon* lexicon_;
    bool filtered_ = false;
    // The filtered list: which entries of the verb list (base) or of
    // ownEntries_ (extra: reverse-lookup candidates, copies) it shows.
    std::vector<EntryPick> picks_;
    Wortarray ownEntries_;
    WortarrayView shown_;
    std::optional<LookupIndex> index_;
    // A cache a const lookup fills, gone with index_.
    mutable std::optional<FoldedIndex> folded_;
};

// The progress the list fill reports for `count` verbs: one step every
// count / 58 + 1 items, and a last one when count is not a multiple of 58.
void StepListFill(int count, const ProgressStep& progress);

}  // namespace flexin
