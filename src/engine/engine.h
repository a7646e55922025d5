// The conjugation engine: the current verb and its conjugation flags, the
// four conjugation modes, and the display state the UI applies after each
// operation (tense-window texts, pressed mode button, enabled
// mode commands, status panels, translation field). All texts Windows-1252.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/compiled_rules.h"
#include "engine/tense_windows.h"
#include "lexicon/attributes.h"
#include "lexicon/daten.h"
#include "lexicon/pronominal.h"
#include "lexicon/resource_strings.h"
#include "lexicon/vgl.h"
#include "lexicon/wort.h"

namespace flexin {

enum class Mode : std::uint8_t { None, Avoir, Etre, Reflexive, Passive };

// The four modes in the order the mode choice cycles through them; also the
// order of the mode commands.
inline constexpr std::array<Mode, 4> kModes = {Mode::Avoir, Mode::Etre, Mode::Reflexive, Mode::Passive};

// Availability tests on the conjugation flags.
bool NoModePossible(std::uint32_t flags);
// Whether `mode` (not None) can be shown with these flags.
bool ModePossible(Mode mode, std::uint32_t flags);
// The flags a refresh receives for `mode` (not None).
std::uint32_t ModeFlags(Mode mode, std::uint32_t flags);

// One status indicator: resource string and the conjugation-flag bits that
// make it show.
struct IndicatorDef {
    StringId stringId;
    std::uint32_t mask;
};
// Status panels 1 to 8, in panel order: the attributes that have one.
inline constexpr auto kIndicators = [] {
    std::array<IndicatorDef, std::ranges::count(kVerbAttributes, true, &VerbAttribute::statusPanel)> indicators{};
    auto at = indicators.begin();
    for (const VerbAttribute& a : kVerbAttributes)
        if (a.statusPanel) *at++ = {*a.name, a.bit};
    return indicators;
}();
// The pattern's and the table number's panels follow them.
static_assert(kIndicators.size() == 8);

// Whether line `line` of `w` is shown with the flags of a refresh; a
// hidden line stays empty.
bool LineShown(const TenseWindowDef& w, int line, std::uint32_t flags);

// A composed tense window: its lines joined by CR LF (hidden and empty
// lines keep their place; empty text when nothing is conjugated).
struct ComposedWindow {
    std::string text;
};

class Engine {
public:
    // Refers to `lexicon` for its whole life; reads the indicator texts
    // from `strings`. Windows start empty, the mode at None.
    Engine(const Lexicon& lexicon, const StringTable& strings);

    // Conjugates "avoir", "être" and "aller" once, after loading. Without a
    // rule for one of them the lines that need it stay empty.
    void PrepareAuxiliaries();

    // The verb list or the rule table changed (loaded, a rule stored, added
    // or deleted): the rules are compiled again before the next
    // conjugation. PrepareAuxiliaries does this itself.
    void LexiconChanged() { compiled_.reset(); }

    // Re-reads the indicator texts (after a language switch); they appear
    // at the next Update indicators.
    void LoadIndicatorTexts(const StringTable& strings);

    // Makes `text` the current verb, conjugates it and forms the
    // conjugation flags; `selected` is the selected entry of the shown
    // list, or nullptr when nothing is selected. Sets the translation
    // field. Leaves the windows alone.
    void SetVerb(std::string_view text, const Wortarray::Item* selected);

    // Updates indicators and commands, chooses the mode (nullopt: keep the
    // current one when still possible) and refreshes the windows.
    void SetMode(std::optional<Mode> requested);

    // SetVerb, then SetMode(keep): the one operation for a change of verb.
    // Drops the particle of a pronominal verb shown before.
    void ShowVerb(std::string_view text, const Wortarray::Item* selected);

    // A verb typed as pronominal («se laver», «s'en aller»): SetVerb, the
    // reflexive use added to its flags, `particle` (nullptr: none) put
    // after the reflexive pronoun, and the reflexive mode chosen.
    void ShowPronominal(std::string_view text, const Wortarray::Item* selected, const PronominalParticle* particle);

    // ShowVerb with the windows left empty rather than composed: for a
    // caller that reads only the tables and the mode chosen
    // (LinesShowingFormUncomposed), at a fraction of the cost.
    void ChooseVerb(std::string_view text, const Wortarray::Item* selected);
    // ChooseVerb for a verb whose entry of the rule table and match are
    // known (the reverse lookup's CandidateMatch), building only the forms
    // of `slots` (bit i for slot i): the verb table's other slots stay
    // absent, for a caller that reads none of them. Only the tables, the
    // flags and the mode follow the verb: the status panels, the mode
    // commands and the translation stay those of the verb shown before,
    // which an explanation of many candidates never reads.
    void ChooseVerb(std::string_view text, const Wortarray::Item* selected, const Vgl& entry, const MatchResult& match,
                    std::uint64_t slots);

    // Status panels 1..10 and the enabled mode commands for `flags`.
    void UpdateIndicators(std::uint32_t flags);

    // Recomposes all windows for these flags (0: all empty), and the
    // translation: with its pronominal senses first for reflexive flags.
    void RefreshWindows(std::uint32_t flags);

    // --- state for the UI ---
    const ComposedWindow& window(int tag) const { return windows_[static_cast<std::size_t>(tag)]; }
    // Mode whose tool button is shown pressed; None before the first choice.
    Mode pressedButton() const { return pressedButton_; }
    Mode currentMode() const { return currentMode_; }
    // Whether the menu item and tool button of `mode` are enabled.
    bool commandEnabled(Mode mode) const;
    // Text of status panel 1..10 (indicators, rule pattern, table number).
    const std::string& statusPanel(int panel) const { return panels_[static_cast<std::size_t>(panel - 1)]; }
    const std::string& translation() const { return translation_; }
    std::uint32_t conjugationFlags() const { return flags_; }
    // Grows by one with every window refresh, so the UI can skip repaints.
    std::uint64_t windowsVersion() const { return windowsVersion_; }
    // The flags the windows were last refreshed for (0: all empty), composed
    // or not.
    std::uint32_t windowFlags() const { return windowFlags_; }

    // The verb tables.
    const Daten& verbTable() const { return verb_; }
    const Daten& avoirTable() const { return avoir_; }
    const Daten& etreTable() const { return etre_; }
    // Whether the verb has a use whose participle agrees (a direct object,
    // être, a reflexive «se» as direct object); none has a feminine: elle
    // a existé, never «existée».
    bool ParticipleAgrees() const;
    // Whether line `line` of `w` is shown for the window flags `flags` and
    // the verb's own attributes.
    bool ShowsLine(const TenseWindowDef& w, int line, std::uint32_t flags) const;
    // The auxiliary chosen by the last refresh.
    const Daten& auxiliaryTable() const { return auxiliaryIsEtre_ ? etre_ : avoir_; }
    // The particle of the pronominal verb shown, or nullptr.
    const PronominalParticle* particle() const { return particle_; }

private:
    const Daten& Table(VerbTableId id) const;
    // SetVerb after the verb table is built.
    void SetVerbFlags(std::string_view text, const Wortarray::Item* selected);
    // The conjugation flags SetVerbFlags forms.
    std::uint32_t VerbFlags(std::string_view text, const Wortarray::Item* selected) const;
    // The mode SetMode(requested) takes, with the indicators and commands
    // updated; returns the flags to refresh the windows for.
    std::uint32_t ChooseMode(std::optional<Mode> requested);
    // ChooseMode without the indicators and commands.
    std::uint32_t TakeMode(std::optional<Mode> requested);
    // Empties the windows and chooses the auxiliary for a refresh.
    void EmptyWindows(std::uint32_t flags);
    // The windows' texts emptied, and their version moved on.
    void EmptyComposedWindows();
    // Appends the lines of window `window` for `flags` (not 0), joined by
    // CR LF, using the auxiliary chosen by the refresh; a hidden line stays
    // empty.
    void ComposeWindow(std::string& out, int window, std::uint32_t flags) const;
    void Conjugate(Daten& table, std::string_view verb);
    // Whether the verb shown reflexively has «se» as its indirect object.
    bool IndirectReflexive() const;

    const Lexicon& lexicon_;
    // Compiled on the first conjugation after a change of the lexicon.
    std::optional<CompiledRules> compiled_;
    Daten verb_, avoir_, etre_, aller_;
    bool auxiliaryIsEtre_ = false;
    const PronominalParticle* particle_ = nullptr;
    std::uint32_t flags_ = 0;
    Mode currentMode_ = Mode::None;
    Mode pressedButton_ = Mode::None;
    std::array<bool, 4> enabled_{};
    std::array<std::string, 8> indicatorTexts_;
    std::array<std::string, 10> panels_;
    std::string storedTranslation_;  // the entry's, as the list holds it
    std::string translation_;        // as shown: its pronominal senses first when reflexive
    std::array<ComposedWindow, kTenseWindowCount> windows_;
    bool windowsComposed_ = false;  // some window may hold text
    std::uint64_t windowsVersion_ = 0;
    std::uint32_t windowFlags_ = 0;
    // The slots of verb_ that may be present: a ChooseVerb from the entry
    // builds a few, and the next one clears them.
    std::uint64_t verbSlots_ = ~std::uint64_t{0};
};

}  // namespace flexin
