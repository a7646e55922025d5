// One open verb list and everything derived from it: the lexicon, the
// engine that conjugates from it, the shown (filtered) verb list and the
// reverse lookup's indices. Both front ends work through it, so that an
// edit can never leave a cache reading the lexicon as it was before.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/alike.h"
#include "engine/engine.h"
#include "engine/explain.h"
#include "engine/sheet.h"
#include "lexicon/daten.h"
#include "lexicon/file_identity.h"
#include "lexicon/loader.h"
#include "lexicon/resource_strings.h"
#include "lexicon/saver.h"
#include "lexicon/vgl.h"
#include "lexicon/wort.h"
#include "lookup/reverse_lookup.h"
#include "lookup/typed_verb.h"
#include "lookup/verb_list_view.h"

namespace flexin {

struct LoadResult {
    int status = 0;  // LoadLexicon's: 0 when the file was read
    // The warnings the load gave (Windows-1252); any of them means the file
    // is damaged, and the first save should keep it (SaveOptions::keepDamaged).
    std::vector<std::string> warnings;
    // The file differs from what the last save wrote (LoadFindings).
    bool changedOutside = false;
    // What the file was as it was read (LoadFindings).
    FileIdentity file;
};

// Told of each verb the session renames or deletes, once the list has
// changed, so that what is kept of a verb outside the list (the drill's
// progress) follows it. It must not throw: the edit stands whatever it does.
class VerbEditObserver {
public:
    virtual void VerbRenamed(std::string_view from, std::string_view to) = 0;
    virtual void VerbDeleted(std::string_view verb) = 0;

protected:
    ~VerbEditObserver() = default;
};

class Session {
public:
    // The engine reads its indicator texts from `strings`; the session
    // starts with an empty lexicon and the full (empty) list shown.
    explicit Session(const StringTable& strings);
    // The engine and the view refer to this object's own lexicon.
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Replaces the lexicon by directory/flexin.dat, telling `feedback` each
    // warning, and shows the full list. `strings` words the loader's messages.
    LoadResult Load(const std::filesystem::path& directory, LoadFeedback& feedback, const StringTable& strings);

    // Read only: every change goes through the editing methods below.
    const Lexicon& lexicon() const { return lexicon_; }
    const VerbListView& view() const { return view_; }
    const WortarrayView& visibleList() const { return view_.visibleList(); }
    const Engine& engine() const { return engine_; }

    // --- the verb shown ---

    // What the verb field's text stands for, in the shown list; an entry
    // the filter hides gives its spelling but no place (entry -1).
    TypedVerb Resolve(std::string_view typed) const;
    // Conjugates `verb` (reflexively when typed as pronominal) with entry
    // `selected` of the shown list as the selection (-1: none). A verb that
    // is an entry of the full list takes that entry's attributes and
    // translation whatever is selected. The auxiliaries are conjugated at
    // the first show after a load.
    void Show(const TypedVerb& verb, int selected);
    // Chooses a mode as its command does; the engine keeps another one
    // when the verb does not allow it.
    void SetMode(Mode mode);
    void LoadIndicatorTexts(const StringTable& strings) { engine_.LoadIndicatorTexts(strings); }

    // «Konjugiert wie …»: the model `verb` follows and the verbs sharing it,
    // as the rules and the list are now (nothing when no rule conjugates it).
    std::optional<ConjugationModel> Model(std::string_view verb) const { return Models().Of(verb); }
    // The same without the verbs, for every verb shown: one match, no scan.
    std::optional<ConjugationModels::Summary> ModelSummary(std::string_view verb) const {
        return Models().SummaryOf(verb);
    }
    // The verb shown laid out as a worksheet, its heading naming its model.
    VerbSheet ShownSheet() const { return LayOutVerb(engine_, {}, &Models()); }

    // --- filtering and reverse lookup ---

    // Applies the mask, the conjugated word, the attribute masks and the
    // model of `alikeOf` (as Model gives it now) to the list shown
    // (VerbListView::MaskEditChange).
    RebuildResult Filter(const FilterInputs& inputs);
    // The candidate infinitives of `word` (ReverseLookup); the indices are
    // built at the first lookup after a change. `scratch` serves a caller
    // that looks up many words.
    std::optional<Wortarray> Reverse(std::string_view word);
    std::optional<Wortarray> Reverse(std::string_view word, ReverseLookupScratch& scratch);
    // With how each candidate was found, for Explain.
    std::optional<Wortarray> Reverse(std::string_view word, ReverseLookupScratch& scratch,
                                     std::vector<CandidateMatch>& matches);
    // Shows `candidate` (a reverse-lookup result) as ShowVerb would, the
    // windows left empty, and returns the lines of its windows that show
    // `word`. With `found`, its CandidateMatch, the verb is not
    // conjugated again but for the slots that may hold the word, the lines
    // go to `lines` (its memory serves the next candidate), and the status
    // panels and translation are left as they were (Engine::ChooseVerb).
    std::vector<FormLine> Explain(const Wortarray::Item& candidate, std::string_view word);
    void Explain(const Wortarray::Item& candidate, std::string_view word, const CandidateMatch& found,
                 std::vector<FormLine>& lines);

    // --- editing; each keeps the view, the indices and the engine right ---

    // Whether the shown or the full list holds exactly `verb`.
    bool Listed(std::string_view verb) const;
    // The verb editors of lookup/verb_editing, on entry `index` of the shown
    // list: RenameVerb returns the entry's new index, DeleteVerb the one to
    // select then (-1 when none is left).
    void InsertVerb(int index, const std::string& verb, const Wort& wort);
    int RenameVerb(int index, const std::string& verb);
    void StoreWort(int index, const Wort& wort);
    int DeleteVerb(int index);
    // Told of RenameVerb and DeleteVerb from now on; nullptr: nobody. It
    // must outlive the session or be replaced first.
    void SetVerbEditObserver(VerbEditObserver* observer) { verbEditObserver_ = observer; }
    // The rule editors of lexicon/rule_editing on entry `index` of the rule
    // table; StoreRule and AddRule return the entry's index in the table
    // sorted anew.
    std::size_t StoreRule(std::size_t index, Daten rule, std::string pattern);
    std::size_t AddRule(std::string pattern, Daten rule);
    void DeleteRule(std::size_t index);

    // Writes the lexicon into directory/flexin.dat (SaveLexicon).
    SaveResult Save(const std::filesystem::path& directory, const SaveOptions& options) const;

private:
    // After any change of verbs or rules: the indices and the compiled
    // rules hold views into the old lists.
    void LexiconChanged();
    // The engine with the auxiliaries conjugated since the last load.
    Engine& PreparedEngine();
    // The models, worked out at the first question after a change.
    const ConjugationModels& Models() const;

    Lexicon lexicon_;
    Engine engine_;
    VerbListView view_;
    bool auxiliariesPending_ = true;
    VerbEditObserver* verbEditObserver_ = nullptr;
    // The last Show, while the list it chose from is unchanged.
    struct ShownEntry {
        TypedVerb verb;
        int selected = -1;
    };
    std::optional<ShownEntry> shown_;
    mutable std::optional<ConjugationModels> models_;
};

}  // namespace flexin
