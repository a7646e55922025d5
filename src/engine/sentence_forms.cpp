#include "engine/sentence_forms.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "engine/pronouns.h"
#include "lexicon/attributes.h"
#include "lexicon/pattern.h"

namespace flexin {
namespace {

using C = Composition;

// What a line can become: which of the forms exist and where «ne … pas» goes.
enum class LineKind : std::uint8_t {
    Finite,               // subject and verb: negation, inversion
    Subjunctive,          // «que» keeps the subject before the verb: no question
    Imperative,           // no subject: no question
    ReflexiveImperative,  // lève-toi, ne te lève pas
    Infinitive,           // ne pas parler
    Participle,           // ne parlant pas, n'ayant pas parlé
    BareParticiple,       // parlé: no negation of its own
};

// First persons singular whose inversion is current French (ai-je, suis-je,
// puis-je); every other takes «est-ce que je»: never «parlé-je».
constexpr std::array<std::string_view, 17> kJeInversions = {
    "ai",  "avais", "aurai", "aurais", "eus",  "suis", "\xE9tais", "serai", "serais",
    "fus", "puis",  "dois",  "sais",   "vais", "fais", "dis",      "vois",
};

// The imperative's lines are tu, nous, vous.
constexpr std::array<int, 3> kImperativePersons = {1, 3, 4};

constexpr char kCircumflexU = '\xFB';

std::vector<std::string_view> Lines(std::string_view text, int count) {
    std::vector<std::string_view> out;
    for (int i = 0; i < count; ++i) {
        const std::size_t end = text.find("\r\n");
        out.push_back(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 2);
    }
    return out;
}

bool StartsWith(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }

bool Dashed(const std::optional<std::string>& s) { return !s || s->empty() || s->front() == '-'; }

std::string_view LastWord(std::string_view s) { return s.substr(s.rfind(' ') + 1); }

Composition ModeComposition(const TenseWindowDef& w, Mode mode) {
    if (mode == Mode::Reflexive) return w.reflexive;
    if (mode == Mode::Passive) return w.passive;
    return w.active;
}

LineKind KindOf(const TenseWindowDef& w, Composition c, int line) {
    using K = FormSource::Kind;
    if (w.first.kind == K::VerbInfinitive || w.first.kind == K::AuxiliaryInfinitive) return LineKind::Infinitive;
    if (w.first.kind == K::Slots && w.first.firstSlot == kSlotGroups[7].first)
        return c == C::ReflexiveImperative ? LineKind::ReflexiveImperative : LineKind::Imperative;
    if (c == C::Participles || c == C::PassiveParticiples)
        return line < 2 ? LineKind::BareParticiple : LineKind::Participle;
    if (c == C::FormOnly || c == C::ReflexiveForm || c == C::PassiveForm || c == C::ReflexiveParticiples)
        return LineKind::Participle;
    switch (c) {
        case C::Subjunctive:
        case C::SubjunctiveCompound:
        case C::ReflexiveSubjunctive:
        case C::ReflexiveSubjunctiveCompound:
        case C::PassiveSubjunctive:
        case C::PassiveSubjunctiveCompound: return LineKind::Subjunctive;
        default: return LineKind::Finite;
    }
}

// The reflexive pronoun before the line's word: its person, or -1.
int ReflexivePerson(Composition c, int line) {
    switch (c) {
        case C::ReflexivePersonal:
        case C::ReflexiveCompound:
        case C::ReflexiveSubjunctive:
        case C::ReflexiveSubjunctiveCompound: return line;
        case C::ReflexiveForm:
        case C::ReflexiveParticiples:
        case C::ReflexiveInfinitivePasse: return 2;
        default: return -1;
    }
}

// Whether the line's word is the verb's own simple form (else an
// auxiliary, aller, or the infinitive).
bool WordIsVerbForm(const TenseWindowDef& w, Composition c) {
    switch (c) {
        case C::Personal:
        case C::Subjunctive:
        case C::ReflexivePersonal:
        case C::ReflexiveSubjunctive:
        case C::FormOnly:
        case C::ReflexiveForm:
        case C::ReflexiveImperative:
            return w.first.kind == FormSource::Kind::Slots && w.first.table == VerbTableId::Verb;
        default: return false;
    }
}

// Whether the line ends in the verb's participe passé.
bool EndsInParticiple(Composition c, LineKind kind) {
    switch (c) {
        case C::None:
        case C::Personal:
        case C::FormOnly:
        case C::Subjunctive:
        case C::FuturCompose:
        case C::ReflexivePersonal:
        case C::ReflexiveForm:
        case C::ReflexiveImperative:
        case C::ReflexiveSubjunctive:
        case C::ReflexiveFuturCompose: return false;
        default: return kind != LineKind::BareParticiple;
    }
}

// Whether a participle is its own plural (assis).
bool Pluralised(std::string_view masculine) {
    return !masculine.empty() && (masculine.back() == 's' || masculine.back() == 'x');
}

// A line taken apart: [que] [subject] [reflexive pronoun and particle] word
// rest; que and the subject are composed anew, so only their place is kept.
struct Pieces {
    std::string_view reflexive;
    std::string_view word;
    std::string_view rest;  // from the space after the word
};

// The alternatives of a participle in the plural, feminine or both:
// an e and an s added unless there (assise, assis), a final û losing its
// circumflex (dus); alternatives that become one are shown once.
std::string Agreeing(std::string_view masculine, const std::optional<std::string>& feminineSlot, bool feminine,
                     bool plural) {
    const std::string_view base = feminine && !Dashed(feminineSlot) ? std::string_view(*feminineSlot) : masculine;
    std::vector<std::string> alternatives;
    AnyAlternative(base, [&](std::string_view alt) {
        std::string a(alt);
        if (feminine && base.data() == masculine.data()) a += 'e';
        if (plural && !feminine && !a.empty() && a.back() == kCircumflexU) a.back() = 'u';
        if (plural && (a.empty() || a.back() != 's')) a += 's';
        if (std::ranges::find(alternatives, a) == alternatives.end()) alternatives.push_back(std::move(a));
        return false;
    });
    std::string out;
    for (const std::string& a : alternatives) {
        if (!out.empty()) out += '|';
        out += a;
    }
    return out;
}

class LineBuilder {
public:
    LineBuilder(const Engine& engine, const ShownOptions& options)
        : engine_(engine),
          options_(options),
          hAspire_((engine.conjugationFlags() & kAttrHAspire) != 0),
          impersonal_((engine.conjugationFlags() & kAttrImpersonal) != 0),
          auxiliaryIsEtre_(&engine.auxiliaryTable() != &engine.avoirTable()),
          agrees_(EngineAgrees()) {}

    RecomposedLine Build(const TenseWindowDef& w, Composition c, int line, std::string_view composed);

private:
    bool Elides(std::string_view next) const {
        if (next.empty()) return false;
        const auto u = static_cast<unsigned char>(next.front());
        return kElisionLetters[u] || (u == 'h' && !hAspire_);
    }
    std::string_view Ne(std::string_view next) const { return Elides(next) ? "n'" : "ne "; }
    // The subject pronoun of person `p` as the options name it, no space.
    std::string_view SubjectWord(int p) const {
        const std::string_view subject = kSubject[static_cast<std::size_t>(p)];
        const std::string_view plain = subject.substr(0, subject.size() - 1);
        if (impersonal_ || (p != 2 && p != 5)) return plain;
        if (options_.feminine) return p == 2 ? "elle" : "elles";
        if (options_.bothGenders) return p == 2 ? "il/elle/on" : "ils/elles";
        return plain;
    }
    // Whether this mode's participle agrees with its subject: the engine's
    // plural lines of the passé composé say so (an indirect reflexive's
    // does not: elles se sont parlé). A participle whose plural is itself
    // (assis) cannot tell, and agrees.
    bool EngineAgrees() const;
    std::optional<Pieces> Parse(std::string_view line, Composition c, LineKind kind, int person) const;
    // Appends `word` recording each alternative as the verb's form.
    void AppendWord(std::string_view word, bool isForm) {
        if (!isForm) {
            out_.text += word;
            return;
        }
        AnyAlternative(word, [this](std::string_view alt) {
            if (!out_.form.empty()) out_.text += '|';
            const std::size_t start = out_.text.size();
            out_.text += alt;
            out_.form.push_back({start, out_.text.size()});
            return false;
        });
    }
    // The rest of the line, its participle replaced when options make it
    // agree otherwise; records where the participle stands.
    void AppendRest(std::string_view rest, bool participle, bool pluralLine, bool agreesWithSubject);
    // «que» where the subjunctive has it, and the subject before `next`.
    void AppendSubject(LineKind kind, int person, std::string_view next) {
        const std::string_view subject = SubjectWord(person);
        if (kind == LineKind::Subjunctive) out_.text += Elides(subject) ? "qu'" : "que ";
        if (person == 0 && Elides(next)) {
            out_.text += "j'";
        } else {
            out_.text += subject;
            out_.text += ' ';
        }
    }
    // The word inverted with its subject pronoun, each alternative: parle-t-il.
    void AppendInverted(std::string_view word, bool isForm, int person);

    const Engine& engine_;
    const ShownOptions& options_;
    bool hAspire_;
    bool impersonal_;
    bool auxiliaryIsEtre_;
    bool agrees_;
    RecomposedLine out_;
};

bool LineBuilder::EngineAgrees() const {
    const auto& masculine = engine_.verbTable().slots[1];
    if (Dashed(masculine) || Pluralised(*masculine)) return true;
    const std::vector<std::string_view> lines = Lines(engine_.window(5).text, 6);
    for (int line = 3; line < 6; ++line)
        if (!lines[static_cast<std::size_t>(line)].empty())
            return LastWord(lines[static_cast<std::size_t>(line)]) != *masculine;
    return true;
}

std::optional<Pieces> LineBuilder::Parse(std::string_view line, Composition c, LineKind kind, int person) const {
    Pieces p;
    std::string_view s = line;
    auto take = [&s](std::string_view prefix) {
        if (!StartsWith(s, prefix)) return false;
        s.remove_prefix(prefix.size());
        return true;
    };
    if (kind == LineKind::Subjunctive && !take("que ") && !take("qu'")) return std::nullopt;
    if (kind == LineKind::Finite || kind == LineKind::Subjunctive) {
        const auto i = static_cast<std::size_t>(person);
        if (!take(kSubject[i]) && !take(kSubjectElided[i])) return std::nullopt;
    }
    if (const int r = ReflexivePerson(c, person < 0 ? 0 : person); r >= 0) {
        const auto i = static_cast<std::size_t>(r);
        const std::string_view before = s;
        if (!take(kReflexive[i]) && !take(kReflexiveElided[i])) return std::nullopt;
        if (const PronominalParticle* particle = engine_.particle()) {
            if (!take(particle->text) || !take(" ")) return std::nullopt;
        }
        p.reflexive = before.substr(0, before.size() - s.size());
    }
    const std::size_t space = s.find(' ');
    p.word = s.substr(0, space);
    p.rest = space == std::string_view::npos ? std::string_view() : s.substr(space);
    if (p.word.empty()) return std::nullopt;
    return p;
}

void LineBuilder::AppendRest(std::string_view rest, bool participle, bool pluralLine, bool agreesWithSubject) {
    if (!participle) {
        out_.text += rest;
        return;
    }
    const std::string_view shown = LastWord(rest);
    out_.text += rest.substr(0, rest.size() - shown.size());
    const auto& slots = engine_.verbTable().slots;
    out_.slot = 1;
    if (Dashed(slots[1])) {
        AppendWord(shown, true);
        return;
    }
    const bool feminine = options_.feminine && agreesWithSubject && !impersonal_;
    const bool enginePlural = shown != *slots[1];
    const bool plural = agreesWithSubject ? pluralLine : enginePlural;
    if (feminine || plural != enginePlural) {
        const bool feminineSlot = feminine && !Dashed(slots[2]);
        if (feminineSlot) out_.slot = 2;
        out_.agreement = feminine && !feminineSlot ? "e" : "";
        AppendWord(Agreeing(*slots[1], slots[2], feminine, plural), true);
    } else {
        AppendWord(shown, true);
    }
    if (plural) out_.agreement += 's';
}

void LineBuilder::AppendInverted(std::string_view word, bool isForm, int person) {
    const std::string_view pronoun = SubjectWord(person);
    bool any = false;
    AnyAlternative(word, [&](std::string_view alt) {
        if (person == 0 && std::ranges::find(kJeInversions, alt) == kJeInversions.end()) return false;
        if (any) out_.text += '|';
        any = true;
        const std::size_t start = out_.text.size();
        out_.text += alt;
        if (isForm) out_.form.push_back({start, out_.text.size()});
        // -t- only between a written e or a and il, elle, on: parle-t-il, vainc-il.
        const bool t = person == 2 && !alt.empty() && (alt.back() == 'e' || alt.back() == 'a');
        out_.text += t ? "-t-" : "-";
        out_.text += pronoun;
        return false;
    });
}

RecomposedLine LineBuilder::Build(const TenseWindowDef& w, Composition c, int line, std::string_view composed) {
    out_ = RecomposedLine{};
    if (composed.empty()) return out_;
    const LineKind kind = KindOf(w, c, line);
    const bool isForm = WordIsVerbForm(w, c) || kind == LineKind::BareParticiple;
    const int person = w.lines == 6 ? line
                       : kind == LineKind::Imperative || kind == LineKind::ReflexiveImperative
                           ? kImperativePersons[static_cast<std::size_t>(line)]
                           : -1;
    const auto& slots = engine_.verbTable().slots;
    const int ownSlot = kind == LineKind::BareParticiple ? 1 + line : w.first.firstSlot + line;
    const bool negative = options_.form == SentenceForm::Negative || options_.form == SentenceForm::NegativeQuestion;
    const bool question = options_.form == SentenceForm::Question || options_.form == SentenceForm::NegativeQuestion;
    const bool pluralLine = person >= 0 ? person >= 3 : options_.plural;
    const bool agreesWithSubject = auxiliaryIsEtre_ && agrees_;

    if (kind == LineKind::BareParticiple) {
        out_.slot = ownSlot;
        if (options_.plural && !Dashed(slots[static_cast<std::size_t>(ownSlot)])) {
            out_.agreement = "s";
            AppendWord(Agreeing(*slots[static_cast<std::size_t>(ownSlot)], std::nullopt, false, true), true);
        } else {
            AppendWord(composed, true);
        }
        return out_;
    }
    if (kind == LineKind::ReflexiveImperative) {
        const auto& own = slots[static_cast<std::size_t>(ownSlot)];
        const PronominalParticle* particle = engine_.particle();
        const std::string_view pronoun = particle ? particle->imperative[static_cast<std::size_t>(line)]
                                                  : kImperativeReflexive[static_cast<std::size_t>(line)];
        out_.slot = ownSlot;
        if (!negative) {
            AnyAlternative(*own, [&](std::string_view alt) {
                if (!out_.form.empty()) out_.text += '|';
                const std::size_t start = out_.text.size();
                out_.text += alt;
                out_.form.push_back({start, out_.text.size()});
                out_.text += '-';
                out_.text += pronoun;
                return false;
            });
        } else {
            const auto r = static_cast<std::size_t>(person);
            const std::string_view next = particle ? particle->text : std::string_view(*own);
            out_.text += "ne ";
            out_.text += Elides(next) ? kReflexiveElided[r] : kReflexive[r];
            if (particle) {
                out_.text += particle->text;
                out_.text += ' ';
            }
            AppendWord(*own, true);
            out_.text += " pas";
        }
        // The engine composes it otherwise (a change of its own): show its line.
        if (!negative && out_.text != composed) {
            out_ = RecomposedLine{};
            out_.text = composed;
        }
        return out_;
    }

    const std::optional<Pieces> pieces = Parse(composed, c, kind, person);
    if (!pieces) {
        out_.text = composed;
        return out_;
    }
    if (isForm) out_.slot = ownSlot;
    const bool participle = EndsInParticiple(c, kind);
    const std::string_view next = pieces->reflexive.empty() ? pieces->word : pieces->reflexive;

    // An infinitive puts «ne pas» before it all; a question is asked of the
    // indicative and conditional alone, by inversion or with «est-ce que».
    const bool negated = negative && kind != LineKind::Infinitive;
    const bool asked = question && kind == LineKind::Finite;
    const bool inverted = asked && (person != 0 || AnyAlternative(pieces->word, [](std::string_view alt) {
                                        return std::ranges::find(kJeInversions, alt) != kJeInversions.end();
                                    }));
    if (kind == LineKind::Infinitive && negative) out_.text += "ne pas ";
    if (asked && !inverted) out_.text += "est-ce que ";
    if (!inverted && (kind == LineKind::Finite || kind == LineKind::Subjunctive))
        AppendSubject(kind, person, negated ? std::string_view("ne") : next);
    if (negated) out_.text += Ne(next);
    out_.text += pieces->reflexive;
    if (inverted)
        AppendInverted(pieces->word, isForm, person);
    else
        AppendWord(pieces->word, isForm);
    if (negated) out_.text += " pas";
    AppendRest(pieces->rest, participle, pluralLine, agreesWithSubject);
    if (asked) out_.text += " ?";
    return out_;
}

}  // namespace

std::vector<RecomposedLine> RecomposeWindow(const Engine& engine, int tag, const ShownOptions& options) {
    const TenseWindowDef& w = kTenseWindows[static_cast<std::size_t>(tag)];
    const Composition c = ModeComposition(w, engine.currentMode());
    LineBuilder builder(engine, options);
    std::vector<RecomposedLine> out;
    int line = 0;
    for (std::string_view composed : Lines(engine.window(tag).text, w.lines))
        out.push_back(builder.Build(w, c, line++, composed));
    return out;
}

int AddedColumns(const ShownOptions& options) {
    // By sentence form; then as the engine's (or plural participles only,
    // which add an «s»), plural participles, a feminine subject (which wins
    // over both genders), both genders named. «est-ce que je ne … pas ?»
    // and «ne parle-t-il/elle/on pas ?» are the longest.
    constexpr int kAdded[4][4] = {{0, 1, 4, 8}, {7, 8, 11, 15}, {13, 13, 14, 13}, {20, 20, 21, 20}};
    const int subject = options.feminine ? 2 : options.bothGenders ? 3 : options.plural ? 1 : 0;
    return kAdded[static_cast<std::size_t>(options.form)][subject];
}

std::string JoinLines(const std::vector<RecomposedLine>& lines) {
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) out += "\r\n";
        out += lines[i].text;
    }
    return out;
}

}  // namespace flexin
