/*
 * Holds a lexicon together with what is computed from it, and keeps the two in step. An edit
 * changes the lexicon through a free editing function or directly, then calls LexiconChanged,
 * which drops the indices, the models and the record of the verb shown; they are worked out again
 * when next needed. Show and Explain reach the engine through PreparedEngine, so that the
 * auxiliaries are conjugated first after a load. Positions passed in for verbs count in the shown,
 * filtered list, not in the full one.
 */
#include "session/session.h"

#include <span>
#include <utility>

#include "lexicon/rule_editing.h"
#include "lookup/mask.h"
#include "lookup/verb_editing.h"

namespace flexin {

// The engine and the view are given lexicon_, which is declared before them and so is built first
// and destroyed last.
Session::Session(const StringTable& strings) : engine_(lexicon_, strings), view_(lexicon_) {}

LoadResult Session::Load(const std::filesystem::path& directory, LoadFeedback& feedback, const StringTable& strings) {
    WarningRecorder recorder(feedback);
    LoadResult result;
    LoadFindings findings;
    result.status = LoadLexicon(lexicon_, directory, recorder, strings, findings);
    result.changedOutside = findings.changedOutside;
    result.file = findings.file;
    result.warnings = recorder.warnings();
    // A filter shown before reads entries of the list just replaced.
    view_.MaskEditChange({});
    // Done whatever the status says, so that a failed load leaves no cache from before it either.
    LexiconChanged();
    // Set again by a load alone, not by edits; the work waits for the next PreparedEngine.
    auxiliariesPending_ = true;
    return result;
}

// Tries the shown list, then the full one. When neither knows the text, the result of the first
// try is returned as it is.
TypedVerb Session::Resolve(std::string_view typed) const {
    TypedVerb verb = ResolveTypedVerb(view_.visibleList(), typed,
                                      [this](std::string_view text) { return view_.FindFoldedShown(text); });
    if (verb.entry >= 0) return verb;
    // An entry the filter hides is still that entry («Falloir» under the
    // mask *eler is falloir); it has no place in the shown list.
    const TypedVerb listed = ResolveTypedVerb(WortarrayView(lexicon_.verbliste), typed,
                                              [this](std::string_view text) { return view_.FindFoldedListed(text); });
    // The entry number is not taken over: it counts in the full list and would point at some other
    // verb in the shown one.
    if (listed.entry >= 0) {
        verb.verb = listed.verb;
        verb.folded = listed.folded;
    }
    return verb;
}

void Session::Show(const TypedVerb& verb, int selected) {
    Engine& engine = PreparedEngine();
    const WortarrayView& list = view_.visibleList();
    std::optional<Wortarray::Item> entry;
    // A selection of -1 or past the end leaves `entry` empty.
    if (selected >= 0 && selected < list.count()) entry = list.item(selected);
    // The verb's own attributes, also when the filter hides its entry and
    // another one is selected: falloir stays impersonal.
    if (!entry || entry->verb != verb.verb) {
        const WortarrayView all(lexicon_.verbliste);
        const int exact = all.empty() ? -1 : FindNearest(all, verb.verb);
        // FindNearest may land on a neighbour, so the spelling is compared. When the verb is not
        // in the full list, a selected entry stays in use although its verb is another.
        if (exact >= 0 && all.verb(exact) == verb.verb) entry = all.item(exact);
    }
    // Points into the local `entry`, so it is valid during this call alone; null stands for no
    // entry.
    const Wortarray::Item* item = entry ? &*entry : nullptr;
    if (verb.pronominal)
        engine.ShowPronominal(verb.verb, item, verb.particle);
    else
        engine.ShowVerb(verb.verb, item);
    // Recorded last, for StoreWort to show the same verb again.
    shown_ = ShownEntry{verb, selected};
}

void Session::SetMode(Mode mode) { engine_.SetMode(mode); }

RebuildResult Session::Filter(const FilterInputs& inputs) {
    // The selection recorded there counts in the list about to be replaced.
    shown_.reset();
    if (inputs.alikeOf.empty()) return view_.MaskEditChange(inputs);
    // Found anew at each rebuild, so that the list follows edits of verbs and rules.
    const std::optional<ConjugationModel> model = Model(inputs.alikeOf);
    // The span views the local model's verbs, which live until the return. A verb without a model
    // gives an empty span.
    return view_.MaskEditChange(inputs,
                                model ? std::span<const std::string>(model->verbs) : std::span<const std::string>());
}

std::optional<Wortarray> Session::Reverse(std::string_view word) {
    return ReverseLookup(word, lexicon_, view_.Index());
}

std::optional<Wortarray> Session::Reverse(std::string_view word, ReverseLookupScratch& scratch) {
    return ReverseLookup(word, lexicon_, view_.Index(), scratch);
}

std::optional<Wortarray> Session::Reverse(std::string_view word, ReverseLookupScratch& scratch,
                                          std::vector<CandidateMatch>& matches) {
    return ReverseLookup(word, lexicon_, view_.Index(), scratch, matches);
}

std::vector<FormLine> Session::Explain(const Wortarray::Item& candidate, std::string_view word) {
    Engine& engine = PreparedEngine();
    engine.ChooseVerb(candidate.verb, &candidate);
    // The engine now holds the candidate and not the verb last shown, so StoreWort must not take
    // that one as still on screen.
    shown_.reset();
    return LinesShowingFormUncomposed(engine, word);
}

std::vector<FormLine> Session::Explain(const Wortarray::Item& candidate, std::string_view word,
                                       const CandidateMatch& found) {
    if (!found.slots) return Explain(candidate, word);
    Engine& engine = PreparedEngine();
    // `found.entry` is a position in the rule table, so a match from before a rule was added,
    // moved or deleted must not be used here.
    engine.ChooseVerb(candidate.verb, &candidate, lexicon_.regelliste[static_cast<std::size_t>(found.entry)],
                      found.match, *found.slots);
    shown_.reset();
    return LinesShowingFormUncomposed(engine, word, *found.slots);
}

bool Session::Listed(std::string_view verb) const { return view_.Listed(verb); }

void Session::InsertVerb(int index, const std::string& verb, const Wort& wort) {
    // Qualified, because the member of the same name hides the free function.
    flexin::InsertVerb(view_, lexicon_, index, verb, wort);
    LexiconChanged();
}

int Session::RenameVerb(int index, const std::string& verb) {
    // Copied before the edit: afterwards `index` may stand for another verb.
    const std::string from(view_.visibleList().verb(index));
    const int at = flexin::RenameVerb(view_, lexicon_, index, verb);
    LexiconChanged();
    // Told last, when the caches are already dropped, so that an observer asking the session sees
    // the new list.
    if (verbEditObserver_) verbEditObserver_->VerbRenamed(from, verb);
    return at;
}

void Session::StoreWort(int index, const Wort& wort) {
    // A copy, since LexiconChanged empties shown_.
    const std::optional<ShownEntry> shown = shown_;
    flexin::StoreWort(view_, lexicon_, index, wort);
    LexiconChanged();
    // The entry shown: shown anew in its mode, or its old translation and
    // attributes would stay on screen and in what is printed.
    if (shown && shown->selected == index) {
        // Read before Show, which chooses a mode of its own; the user's is then set again.
        const Mode mode = engine_.currentMode();
        Show(shown->verb, shown->selected);
        if (mode != Mode::None) SetMode(mode);
    }
}

int Session::DeleteVerb(int index) {
    // Copied while the entry still exists, for the observer.
    const std::string verb(view_.visibleList().verb(index));
    const int next = flexin::DeleteVerb(view_, lexicon_, index);
    LexiconChanged();
    if (verbEditObserver_) verbEditObserver_->VerbDeleted(verb);
    return next;
}

std::size_t Session::StoreRule(std::size_t index, Daten rule, std::string pattern) {
    const std::size_t at = StoreIntoEntry(lexicon_.regelliste, index, std::move(rule), std::move(pattern));
    LexiconChanged();
    return at;
}

std::size_t Session::AddRule(std::string pattern, Daten rule) {
    const std::size_t at = AddEntry(lexicon_.regelliste, std::move(pattern), std::move(rule));
    LexiconChanged();
    return at;
}

void Session::DeleteRule(std::size_t index) {
    // `index` must be below the table's size. Later rules move down by one: after rule 3 is
    // deleted, the former rule 4 is rule 3, so positions kept by a caller are out of date.
    lexicon_.regelliste.erase(lexicon_.regelliste.begin() + static_cast<std::ptrdiff_t>(index));
    LexiconChanged();
}

SaveResult Session::Save(const std::filesystem::path& directory, const SaveOptions& options) const {
    return SaveLexicon(lexicon_, directory, options);
}

Engine& Session::PreparedEngine() {
    if (auxiliariesPending_) {
        engine_.PrepareAuxiliaries();
        auxiliariesPending_ = false;
    }
    return engine_;
}

// To be called after the lexicon has changed and before anything is shown or the observer is told;
// otherwise they would work from the old state.
void Session::LexiconChanged() {
    view_.InvalidateIndex();
    engine_.LexiconChanged();
    // Entries may have moved: what was shown is no index to trust.
    shown_.reset();
    models_.reset();
}

// The reference holds until the next LexiconChanged, which destroys the models.
const ConjugationModels& Session::Models() const {
    if (!models_) models_.emplace(lexicon_);
    return *models_;
}

}  // namespace flexin
