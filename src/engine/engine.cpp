/*
 * Turns a verb into its verb table, flags and mode, and composes the text of the tense windows
 * from them. Choosing a verb conjugates it into verb_, merges the rule's flags with the list
 * entry's attributes into flags_, picks a mode those flags allow and reduces them to that mode's
 * flags. The windows are then emptied and, on a refresh, composed line by line by LineWriter,
 * which reads the verb's table and the auxiliaries'. So the auxiliaries have to be prepared before
 * windows are composed, and the particle set before the mode.
 */
#include "engine/engine.h"

#include <algorithm>
#include <bit>
#include <string>

#include "engine/conjugate.h"
#include "engine/pronouns.h"
#include "lexicon/attributes.h"
#include "lexicon/pattern.h"
#include "lexicon/translation.h"

namespace flexin {

namespace {

// The upper half of a flags word belongs to the rule; the lower half holds attributes, which a
// list entry stores in 16 bits. VerbFlags joins the two halves.
constexpr std::uint32_t kRuleFlagBits = 0xFFFF0000;
// avoir, être, reflexive: list attributes naming any of them replace the
// rule's defaults.
constexpr std::uint16_t kAuxiliaryAttributes = kAttrAvoir | kAttrEtre | kAttrReflexive;
constexpr std::uint32_t kAvoirDefaults = kAttrAvoir | kAttrIntransitive | kAttrTransitive | kAttrReflexive;
constexpr std::uint32_t kEtreDefaults = kAttrEtre | kAttrIntransitive | kAttrTransitive | kAttrReflexive;

constexpr std::string_view kAvoirText = "avoir";
constexpr std::string_view kEtreText = "\xEAtre";
constexpr std::string_view kAllerText = "aller";
constexpr char kCircumflexU = '\xFB';

using Form = std::optional<std::string_view>;

// True for a form that cannot be shown: absent, empty, or the "-" a conjugation writes where the
// rule has no template. The empty test has to precede front().
bool Dashed(const Form& f) { return !f || f->empty() || f->front() == '-'; }

// The view points into the table's own string and is good until that slot is rebuilt or reset.
Form SlotText(const Daten& table, int slot) {
    const auto& s = table.slots[static_cast<std::size_t>(slot)];
    return s ? Form(*s) : std::nullopt;
}

bool IsAuxiliarySlots(const FormSource& s, int first) {
    return s.kind == FormSource::Kind::Slots && s.table == VerbTableId::Auxiliary && s.firstSlot == first;
}

// The impératif's first slot (tu): its présent and passé windows read from it.
constexpr int kImperativeSlot = kSlotGroups[7].first;

bool IsImperative(const TenseWindowDef& w) {
    return w.first.kind == FormSource::Kind::Slots && w.first.firstSlot == kImperativeSlot;
}

// The windows of a defective reflexive use (se mourir): présent,
// imparfait, participe présent and the infinitive.
bool DefectiveReflexiveWindow(const TenseWindowDef& w) {
    if (w.first.kind == FormSource::Kind::VerbInfinitive) return true;
    if (w.first.kind != FormSource::Kind::Slots || w.first.table != VerbTableId::Verb) return false;
    const int first = w.first.firstSlot;
    return first == kSlotGroups[0].first || first == kSlotGroups[1].first || first == kSlotGroups[2].first;
}

}  // namespace

bool LineShown(const TenseWindowDef& w, int line, std::uint32_t flags) {
    if (flags & kAttrReflexive) {
        if ((flags & kRuleReflexiveDefective) && !DefectiveReflexiveWindow(w)) return false;
        // `flags` is a copy, so the added bit steers the tests below and leaves the caller's flags
        // alone.
        if (flags & kRuleReflexiveImpersonal) flags |= kAttrImpersonal;
    }
    // Nobody is given an order to rain: an impersonal verb has no imperative.
    if ((flags & kAttrImpersonal) && IsImperative(w)) return false;
    // Nobody helps each other alone: ils s'entraident, entraidons-nous.
    if ((flags & kAttrReciprocal) && line < (w.lines == 6 ? 3 : IsImperative(w) ? 1 : 0)) return false;
    const bool compound = w.active == Composition::Compound || w.active == Composition::SubjunctiveCompound;
    const bool imperativePasse = w.active == Composition::ImperativeCompound;
    // This block returns on every path, so a verb with this bit never reaches the kRuleSp3x test
    // further down; the part of it that still matters, for the futur composé, is repeated here.
    if (flags & kRuleNoTC) {
        if (compound || imperativePasse) return false;
        // il va seoir, ils vont seoir: the persons of the simple tenses.
        if ((flags & kRuleSp3x) && w.active == Composition::FuturCompose) return line == 2 || line == 5;
        return true;
    }
    // Passé simple and subjonctif imparfait of the auxiliary.
    if (flags & kRuleXFoutre) return !IsAuxiliarySlots(w.first, 15) && !IsAuxiliarySlots(w.first, 33);
    if (flags & kRuleSp3x) {
        if (compound || w.active == Composition::FuturCompose) return line == 2 || line == 5;
        if (imperativePasse) return false;
    }
    if ((flags & kAttrImpersonal) && w.lines == 6) return line == 2;
    return true;
}

namespace {

// Appends the pieces of one line; knows the tables and the auxiliary of
// the running refresh.
class LineWriter {
public:
    // The participle is a view of slot 1 of the verb's table, so a writer must not be used after
    // that table is conjugated again.
    LineWriter(std::string& out, const Engine& engine, bool auxiliaryIsEtre, bool hAspire, bool agrees, bool feminine)
        : out_(out),
          engine_(engine),
          auxiliaryIsEtre_(auxiliaryIsEtre),
          hAspire_(hAspire),
          agrees_(agrees),
          feminine_(feminine),
          particle_(engine.particle()),
          participle_(SlotText(engine.verbTable(), 1)) {}

    void Compose(Composition c, int i, const Form& f);

private:
    bool Elides(char c) const {
        // Unsigned, because the letter indexes a table and accented letters lie above 0x7F.
        const auto u = static_cast<unsigned char>(c);
        return kElisionLetters[u] || (u == 'h' && !hAspire_);
    }
    bool StartsElided(std::string_view x) const { return !x.empty() && Elides(x.front()); }
    std::string_view Infinitive() const {
        const auto& v = engine_.verbTable().verb;
        return v ? std::string_view(*v) : std::string_view();
    }

    void Subject(int i, const Form& x) {
        if (Dashed(x)) return;
        const std::string_view elided = kSubjectElided[static_cast<std::size_t>(i)];
        // The apostrophe in second place tells a truly elided pronoun from an entry that has no
        // such form; without that test a vowel after it would pick the wrong table's text. So je
        // before aime gives j'aime.
        out_ += elided[1] == '\'' && StartsElided(*x) ? elided : kSubject[static_cast<std::size_t>(i)];
        out_ += *x;
    }
    // Reads the participle unchecked: callers must have made sure that it is there. Persons 3 to 5
    // are the plural ones.
    void Tail(int i) {
        out_ += ' ';
        if (i >= 3 && auxiliaryIsEtre_ && agrees_)
            Plural(*participle_);
        else
            out_ += *participle_;
    }
    // Each alternative in the plural: an s added unless it has one (assis),
    // a final û losing its circumflex (dû, dus); alternatives that become
    // one (mû|mu) are shown once.
    void Plural(std::string_view participle) {
        // Everything is built at the end of out_ and compared there. For mû|mu the first
        // alternative gives mus; the second appends |mus, is found among the earlier ones, and
        // resizing to `before` drops it together with its bar.
        const std::size_t first = out_.size();
        AnyAlternative(participle, [&](std::string_view alt) {
            const std::size_t before = out_.size();
            if (before > first) out_ += '|';
            const std::size_t start = out_.size();
            if (!alt.empty() && alt.back() == kCircumflexU) {
                out_ += alt.substr(0, alt.size() - 1);
                out_ += "us";
            } else {
                out_ += alt;
                if (alt.empty() || alt.back() != 's') out_ += 's';
            }
            // Both views are taken after the last append, since growing out_ could move its bytes.
            const std::string_view plural = std::string_view(out_).substr(start);
            const std::string_view earlier = std::string_view(out_).substr(first, before - first);
            if (AnyAlternative(earlier, [plural](std::string_view e) { return e == plural; })) out_.resize(before);
            return false;
        });
    }
    // Elision here depends on the subject pronoun that follows, not on the verb form.
    void Que(int i) { out_ += Elides(kSubject[static_cast<std::size_t>(i)][0]) ? std::string_view("qu'") : "que "; }
    // The reflexive pronoun before `next`, and the particle after it.
    void ReflexivePronoun(int i, std::string_view next) {
        // The particle stands between pronoun and verb, so it decides the elision: je m'en vais,
        // though vais begins with a consonant.
        if (particle_) next = particle_->text;
        const std::string_view elided = kReflexiveElided[static_cast<std::size_t>(i)];
        out_ += elided[1] == '\'' && StartsElided(next) ? elided : kReflexive[static_cast<std::size_t>(i)];
        if (particle_) Words({particle_->text, " "});
    }
    // The subject pronoun is never elided before a reflexive pronoun.
    void Reflexive(int i, std::string_view x) {
        out_ += kSubject[static_cast<std::size_t>(i)];
        ReflexivePronoun(i, x);
        out_ += x;
    }
    void Subjunctive(int i, const Form& f) {
        // Tested before anything is written; otherwise a missing form would leave a lone que on
        // the line.
        if (Dashed(f)) return;
        Que(i);
        Subject(i, f);
    }
    void Words(std::initializer_list<std::string_view> parts) {
        for (std::string_view p : parts) out_ += p;
    }

    std::string& out_;
    const Engine& engine_;
    bool auxiliaryIsEtre_;
    bool hAspire_;
    bool agrees_;    // the participle after être takes the subject's number
    bool feminine_;  // the participle has a feminine
    const PronominalParticle* particle_;
    Form participle_;
};

// Appends line `i` in layout `c`, with `f` as the form read from the window's source. `i` counts
// persons in the personal windows and the lines tu, nous, vous in the imperative ones. A case that
// lacks a part it requires returns before writing, which leaves the line empty.
void LineWriter::Compose(Composition c, int i, const Form& f) {
    using C = Composition;
    const bool noParticiple = Dashed(participle_);
    const Daten& aux = engine_.auxiliaryTable();
    switch (c) {
        case C::None: return;
        case C::Personal: Subject(i, f); return;
        case C::Compound:
        case C::PassivePersonal:
            if (noParticiple) return;
            Subject(i, f);
            Tail(i);
            return;
        case C::FormOnly:
            if (!Dashed(f)) out_ += *f;
            return;
        case C::AuxiliaryParticiple:
            if (f && !noParticiple) Words({*f, " ", *participle_});
            return;
        case C::ImperativeCompound:
            // tu, nous, vous: the plural lines agree with être (soyons allés).
            // No passé where the verb has no présent of that person (pouvoir).
            if (!f || noParticiple || Dashed(SlotText(engine_.verbTable(), kImperativeSlot + i))) return;
            out_ += *f;
            Tail(i + 2);
            return;
        case C::Participles:
            if (i == 1 && !feminine_) return;
            if (i < 2)
                Compose(C::FormOnly, i, f);
            else
                Compose(C::AuxiliaryParticiple, i, SlotText(aux, 0));
            return;
        case C::Subjunctive: Subjunctive(i, f); return;
        case C::SubjunctiveCompound:
        case C::PassiveSubjunctive:
            if (noParticiple) return;
            Subjunctive(i, f);
            Tail(i);
            return;
        case C::FuturCompose:
            Subject(i, f);
            Words({" ", Infinitive()});
            return;
        case C::ReflexivePersonal:
            if (!Dashed(f)) Reflexive(i, *f);
            return;
        case C::ReflexiveCompound:
            if (noParticiple) return;
            if (!Dashed(f)) Reflexive(i, *f);
            Tail(i);
            return;
        case C::ReflexiveForm:
            if (Dashed(f)) return;
            // Person 2 is the third singular, whose pronoun se also serves the infinitive and the
            // participles.
            ReflexivePronoun(2, *f);
            out_ += *f;
            return;
        case C::ReflexiveParticiples: {
            const Form present = SlotText(aux, 0);
            // The window keeps its first line only. The pronoun goes before the auxiliary, so
            // elision is judged by that word: s'étant lavé.
            if (i != 0 || Dashed(f) || !present) return;
            ReflexivePronoun(2, *present);
            Words({*present, " ", *f});
            return;
        }
        case C::ReflexiveInfinitivePasse:
            if (!f || noParticiple) return;
            ReflexivePronoun(2, *f);
            Words({*f, " ", *participle_});
            return;
        case C::ReflexiveImperative: {
            if (Dashed(f)) return;
            const std::string_view pronoun = particle_ ? particle_->imperative[static_cast<std::size_t>(i)]
                                                       : kImperativeReflexive[static_cast<std::size_t>(i)];
            // Every alternative is a whole form of its own: paie-toi|paye-toi.
            const std::size_t start = out_.size();
            AnyAlternative(*f, [&](std::string_view alt) {
                if (out_.size() > start) out_ += '|';
                Words({alt, "-", pronoun});
                return false;
            });
            return;
        }
        case C::ReflexiveSubjunctive:
            if (Dashed(f)) return;
            Que(i);
            Reflexive(i, *f);
            return;
        case C::ReflexiveSubjunctiveCompound:
            // The participle is checked here although the nested Compose checks it too, because
            // que is written before that call.
            if (!f || noParticiple) return;
            Que(i);
            Compose(C::ReflexiveCompound, i, f);
            return;
        case C::ReflexiveFuturCompose:
            if (!f) return;
            // The pronoun belongs to the infinitive and follows the form of aller: je vais me
            // laver. Hence it elides against the infinitive, and the subject stays whole.
            Words({kSubject[static_cast<std::size_t>(i)], *f, " "});
            ReflexivePronoun(i, Infinitive());
            out_ += Infinitive();
            return;
        case C::PassiveCompound:
        case C::PassiveSubjunctiveCompound: {
            // Slot 1 of the auxiliary is its participe passé, the été of j'ai été aimé; the verb's
            // own participle comes after it through Tail.
            const Form been = SlotText(aux, 1);
            if (!f || noParticiple || !been) return;
            if (c == C::PassiveCompound)
                Subject(i, f);
            else
                Subjunctive(i, f);
            Words({" ", *been});
            Tail(i);
            return;
        }
        case C::PassiveForm:
            if (f && !noParticiple) Words({*f, " ", *participle_});
            return;
        case C::PassiveParticiples:
            if (!f) return;
            if (i == 2) {
                // ayant été aimé: être's own participe passé, not the line's source.
                const Form having = SlotText(engine_.avoirTable(), 0);
                const Form been = SlotText(aux, 1);
                if (!noParticiple && having && !Dashed(been)) Words({*having, " ", *been, " ", *participle_});
            } else {
                const Form own = SlotText(engine_.verbTable(), 1 + i);
                if (!Dashed(own)) out_ += *own;
            }
            return;
        case C::PassiveInfinitivePasse: {
            const Form been = SlotText(aux, 1);
            if (!noParticiple && been) Words({kAvoirText, " ", *been, " ", *participle_});
            return;
        }
        case C::PassiveImperative:
            if (!f || noParticiple) return;
            out_ += *f;
            Tail(i + 2);
            return;
        case C::PassiveFuturCompose:
            // Empty without a participle, like every other passive line.
            if (!f || noParticiple) return;
            Subject(i, f);
            Words({" ", auxiliaryIsEtre_ ? kEtreText : kAvoirText});
            Tail(i);
            return;
    }
}

}  // namespace

bool NoModePossible(std::uint32_t flags) {
    return (flags & (kAttrIntransitive | kAttrTransitive | kAttrReflexive | kAttrPassive)) == 0;
}

bool ModePossible(Mode mode, std::uint32_t flags) {
    // A verb that is reflexive without being transitive or intransitive has no plain use, so avoir
    // and être are refused to it even when its auxiliary bit is set. One with none of the three
    // uses still counts as active.
    const bool active = (flags & (kAttrIntransitive | kAttrTransitive)) != 0 || (flags & kAttrReflexive) == 0;
    switch (mode) {
        case Mode::Avoir: return (flags & kAttrAvoir) && active;
        case Mode::Etre: return (flags & kAttrEtre) && active;
        case Mode::Reflexive: return flags & kAttrReflexive;
        // Decided by the transitive bit; kAttrPassive is not consulted.
        case Mode::Passive: return flags & kAttrTransitive;
        case Mode::None: break;
    }
    return false;
}

// The avoir and être modes keep the verb's other attributes. Reflexive and passive keep just the
// rule's half and add two attributes of their own, so any other attribute that has to count in
// those modes must be read from flags_. A result of 0 means nothing to show.
std::uint32_t ModeFlags(Mode mode, std::uint32_t flags) {
    switch (mode) {
        case Mode::Avoir: return flags & ~std::uint32_t{kAttrEtre | kAttrReflexive | kAttrPassive};
        case Mode::Etre: return flags & ~std::uint32_t{kAttrAvoir | kAttrReflexive | kAttrPassive};
        case Mode::Reflexive: return (flags & kRuleFlagBits) | kAttrEtre | kAttrReflexive;
        case Mode::Passive: return (flags & kRuleFlagBits) | kAttrEtre | kAttrPassive;
        case Mode::None: break;
    }
    return 0;
}

Engine::Engine(const Lexicon& lexicon, const StringTable& strings) : lexicon_(lexicon) { LoadIndicatorTexts(strings); }

// Has to run again after the rules change: the three tables hold finished forms, which do not
// follow a rule edit.
void Engine::PrepareAuxiliaries() {
    LexiconChanged();
    Conjugate(avoir_, kAvoirText);
    Conjugate(etre_, kEtreText);
    Conjugate(aller_, kAllerText);
}

void Engine::Conjugate(Daten& table, std::string_view verb) {
    // Compiled on first use and shared by later conjugations. The compiled rules hold addresses
    // into the rule list, so they must not outlive a change to it.
    if (!compiled_) compiled_.emplace(lexicon_.regelliste, CompiledRules::Encoding::kCp1252);
    flexin::Conjugate(table, verb, lexicon_.regelliste, *compiled_);
}

void Engine::LoadIndicatorTexts(const StringTable& strings) {
    for (std::size_t k = 0; k < kIndicators.size(); ++k) indicatorTexts_[k] = strings.Get(kIndicators[k].stringId);
}

// The table comes first, as the flags are read from it. All bits of verbSlots_ are set because a
// full conjugation fills every slot, which a later partial one has to know in order to clear the
// leftovers.
void Engine::SetVerb(std::string_view text, const Wortarray::Item* selected) {
    Conjugate(verb_, text);
    verbSlots_ = ~std::uint64_t{0};
    SetVerbFlags(text, selected);
}

void Engine::SetVerbFlags(std::string_view text, const Wortarray::Item* selected) {
    flags_ = VerbFlags(text, selected);
    storedTranslation_.clear();
    // The selection may stand on another verb than the one typed; its translation is taken only
    // when the two agree and a rule matched.
    if (verb_.verb && selected && selected->verb == text && selected->wort.translation)
        storedTranslation_.assign(*selected->wort.translation);
    translation_ = storedTranslation_;
}

std::uint32_t Engine::VerbFlags(std::string_view text, const Wortarray::Item* selected) const {
    if (!verb_.verb) return 0;
    std::uint32_t flags = 0;
    if (verb_.flags & kRuleAvoir) flags |= kAvoirDefaults;
    if (verb_.flags & kRuleEtre) flags |= kEtreDefaults;
    if (selected && selected->verb == text) {
        const std::uint16_t a = selected->wort.attributes;
        // Suppose the rule gives the avoir defaults. An entry that names être replaces them,
        // leaving no trace of avoir or of a transitive use it does not list itself; an entry
        // without any auxiliary attribute adds its bits to the defaults.
        if (a & kAuxiliaryAttributes)
            flags = a;
        else
            flags |= a;
    }
    return flags | (verb_.flags & kRuleFlagBits);
}

// Takes the verb's whole flags rather than one mode's, so that the panels and commands show
// everything the verb allows.
void Engine::UpdateIndicators(std::uint32_t flags) {
    for (std::size_t k = 0; k < kIndicators.size(); ++k) {
        if (flags & kIndicators[k].mask)
            panels_[k].assign(indicatorTexts_[k]);
        else
            panels_[k].clear();
    }
    // Panels 8 and 9 lie outside the indicator loop: the matching pattern and the table number,
    // which is left blank at 0, the value of a verb without a rule.
    if (verb_.pattern)
        panels_[8].assign(*verb_.pattern);
    else
        panels_[8].clear();
    if (verb_.tableNumber != 0)
        panels_[9] = std::to_string(verb_.tableNumber);
    else
        panels_[9].clear();
    for (std::size_t k = 0; k < kModes.size(); ++k) enabled_[k] = ModePossible(kModes[k], flags);
}

bool Engine::commandEnabled(Mode mode) const {
    for (std::size_t k = 0; k < kModes.size(); ++k)
        if (kModes[k] == mode) return enabled_[k];
    return false;
}

void Engine::SetMode(std::optional<Mode> requested) { RefreshWindows(ChooseMode(requested)); }

// Indicators are updated even when no mode turns out to be possible, which clears those of the
// previous verb.
std::uint32_t Engine::ChooseMode(std::optional<Mode> requested) {
    UpdateIndicators(flags_);
    return TakeMode(requested);
}

// Without a request the current mode carries over to the next verb if that verb allows it. Avoir
// is left out of this on purpose of the default: after it, a verb mainly conjugated with être
// opens in être.
std::uint32_t Engine::TakeMode(std::optional<Mode> requested) {
    // je suis sorti before j'ai sorti la voiture.
    Mode taken = flags_ & kAttrMainlyEtre ? Mode::Etre : Mode::Avoir;
    if (requested) {
        taken = *requested;
    } else if (currentMode_ == Mode::Passive || currentMode_ == Mode::Reflexive || currentMode_ == Mode::Etre) {
        if (ModePossible(currentMode_, flags_)) taken = currentMode_;
    }
    if (NoModePossible(flags_)) {
        // Nothing is shown, yet a requested mode is remembered. Without a request a former
        // reflexive or passive mode cannot survive here, as neither is possible for such a verb.
        currentMode_ = taken;
        return 0;
    }
    // The cycle from the taken mode to passive, then once more from avoir.
    std::size_t start = taken == Mode::None ? 0 : static_cast<std::size_t>(taken) - 1;
    // Relies on the value of a mode being its index in kModes plus one. From start 2, the first
    // pass tries kModes[2] onward and the second begins again at kModes[0], so a possible mode
    // before the taken one is still found.
    for (int pass = 0; pass < 2; ++pass, start = 0) {
        for (std::size_t k = start; k < kModes.size(); ++k) {
            if (!ModePossible(kModes[k], flags_)) continue;
            pressedButton_ = kModes[k];
            currentMode_ = kModes[k];
            return ModeFlags(kModes[k], flags_);
        }
    }
    // A verb that has a use but no auxiliary to show it with: leaving the
    // previous verb's forms on screen would show the wrong verb.
    currentMode_ = Mode::None;
    return 0;
}

void Engine::ShowVerb(std::string_view text, const Wortarray::Item* selected) {
    // Cleared first, since a pronominal verb shown earlier may have left its particle, which
    // composing would insert.
    particle_ = nullptr;
    SetVerb(text, selected);
    SetMode(std::nullopt);
}

void Engine::ShowPronominal(std::string_view text, const Wortarray::Item* selected,
                            const PronominalParticle* particle) {
    // The pointer is kept and read again whenever a window is composed, so the particle must
    // outlive its use here; nullptr stands for none.
    particle_ = particle;
    SetVerb(text, selected);
    // The use asked for need not be in the list's attributes. Without a matching rule the flags
    // stay 0 and the windows empty.
    if (verb_.verb) flags_ |= kAttrReflexive;
    SetMode(Mode::Reflexive);
}

// Does what ShowVerb does up to the mode, but leaves the windows empty and the mode's flags in
// windowFlags_.
void Engine::ChooseVerb(std::string_view text, const Wortarray::Item* selected) {
    particle_ = nullptr;
    SetVerb(text, selected);
    EmptyWindows(ChooseMode(std::nullopt));
}

// For a caller that has already found the entry and needs certain slots only. Panels, enabled
// commands and translations stay as they were.
void Engine::ChooseVerb(std::string_view text, const Wortarray::Item* selected, const Vgl& entry,
                        const MatchResult& match, std::uint64_t slots) {
    particle_ = nullptr;
    // Picks the slots filled last time and not wanted now, lest they keep the former verb's forms.
    // With 0111 filled and 0101 wanted, slot 1 is reset. The mask holds the bits to real slots
    // when verbSlots_ is all ones.
    for (std::uint64_t stale = verbSlots_ & ~slots & ((std::uint64_t{1} << kSlotCount) - 1); stale != 0;
         stale &= stale - 1)
        verb_.slots[static_cast<std::size_t>(std::countr_zero(stale))].reset();
    ConjugateSlots(verb_, text, entry, match, slots);
    verbSlots_ = slots;
    flags_ = VerbFlags(text, selected);
    const std::uint32_t flags = TakeMode(std::nullopt);
    auxiliaryIsEtre_ = (flags & kAttrAvoir) == 0;
    windowFlags_ = flags;
    EmptyComposedWindows();
}

void Engine::RefreshWindows(std::uint32_t flags) {
    // ComposeWindow appends, so old text has to go first.
    EmptyWindows(flags);
    if (flags == 0) return;
    for (std::size_t w = 0; w < windows_.size(); ++w) ComposeWindow(windows_[w].text, static_cast<int>(w), flags);
    windowsComposed_ = true;
}

void Engine::EmptyWindows(std::uint32_t flags) {
    // Worked out from the stored text each time, so leaving the reflexive mode brings the full
    // translation back into play.
    translation_ = ShownTranslation(storedTranslation_, (flags & kAttrReflexive) != 0);
    auxiliaryIsEtre_ = (flags & kAttrAvoir) == 0;
    windowFlags_ = flags;
    EmptyComposedWindows();
}

void Engine::EmptyComposedWindows() {
    if (windowsComposed_)
        for (ComposedWindow& w : windows_) w.text.clear();
    windowsComposed_ = false;
    // Counted up even if no text was cleared, because the verb or mode behind the windows may have
    // changed.
    ++windowsVersion_;
}

const Daten& Engine::Table(VerbTableId id) const {
    switch (id) {
        case VerbTableId::Verb: return verb_;
        case VerbTableId::Auxiliary: return auxiliaryTable();
        case VerbTableId::Avoir: return avoir_;
        case VerbTableId::Etre: return etre_;
        case VerbTableId::Aller: return aller_;
    }
    return verb_;
}

bool Engine::ShowsLine(const TenseWindowDef& w, int line, std::uint32_t flags) const {
    // A reciprocal verb has no singular in any mode.
    return LineShown(w, line, flags | (flags_ & kAttrReciprocal));
}

// Decides whether the participles window has a feminine line. A verb with avoir and an
// intransitive use alone gets none; a purely reflexive one gets it unless it is impersonal or its
// pronoun is an indirect object.
bool Engine::ParticipleAgrees() const {
    if (flags_ & (kAttrTransitive | kAttrEtre | kAttrPassive)) return true;
    return (flags_ & kAttrReflexive) && !(flags_ & kRuleReflexiveImpersonal) && !IndirectReflexive();
}

bool Engine::IndirectReflexive() const {
    if (flags_ & kAttrIndirectReflexive) return true;
    // The same verb can be direct without a particle and indirect with one, so the particle brings
    // its own list of verbs.
    if (!particle_ || !verb_.verb) return false;
    return std::ranges::find(particle_->indirectWith, std::string_view(*verb_.verb)) != particle_->indirectWith.end();
}

void Engine::ComposeWindow(std::string& out, int window, std::uint32_t flags) const {
    const TenseWindowDef& w = kTenseWindows[static_cast<std::size_t>(window)];
    // What the mode makes of the window is the same on every line.
    Composition c = w.active;
    const FormSource* source = &w.first;
    if (flags & kAttrReflexive) {
        c = w.reflexive;
    } else if (flags & kAttrPassive) {
        c = w.passive;
        source = &w.second;
    } else if ((flags & kRuleNoFutur) && c == Composition::FuturCompose) {
        c = Composition::None;
    }
    // Set exactly when the source is made of slots, which is what lets the switch below
    // dereference it.
    const Daten* table = source->kind == FormSource::Kind::Slots ? &Table(source->table) : nullptr;
    // A table whose verb has no rule (avoir, être or aller missing from the
    // data) gives no line at all rather than a torn one.
    if (table && !table->verb) c = Composition::None;
    // Number agreement is withheld only in the reflexive mode with an indirect pronoun: ils se
    // sont parlé, without an s.
    LineWriter writer(out, *this, auxiliaryIsEtre_, (flags_ & kAttrHAspire) != 0,
                      (flags & kAttrReflexive) == 0 || !IndirectReflexive(), ParticipleAgrees());
    for (int line = 0; line < w.lines; ++line) {
        if (line > 0) out += "\r\n";
        if (c == Composition::None || !ShowsLine(w, line, flags)) continue;
        Form f;
        switch (source->kind) {
            case FormSource::Kind::None: break;
            case FormSource::Kind::Slots: f = SlotText(*table, source->firstSlot + line); break;
            case FormSource::Kind::VerbInfinitive:
                if (verb_.verb) f = *verb_.verb;
                break;
            case FormSource::Kind::AuxiliaryInfinitive: f = auxiliaryIsEtre_ ? kEtreText : kAvoirText; break;
        }
        writer.Compose(c, line, f);
    }
}

}  // namespace flexin
