/*
 * Turns a scope into items, an item into a prompt, and an answer into a verdict. The functions
 * given a lexicon build a DrillConjugation of their own, and a verb goes no further unless Show
 * accepts it. A typed answer is therefore graded by the lexicon as it is at that moment, a picked
 * reading by the list stored in the question.
 */
#include "drill/questions.h"

#include <algorithm>
#include <array>

#include "drill/drill_conjugation.h"

namespace flexin {
namespace {

// Each name must be one WindowTag knows, as its tag later indexes kTenseWindows.
constexpr std::array<std::string_view, 4> kDefaultWindowNames = {"FIpre", "FIpasc", "FIimp", "FIfut"};

// Indexed by Person; the participles' words as the program's own texts say them.
constexpr std::array<std::string_view, 9> kPersonLabels = {"",     "je",  "tu",          "il",      "nous",
                                                           "vous", "ils", "m\xE4nnlich", "weiblich"};

constexpr std::string_view kInfinitiveWindow = "FINpre";
constexpr std::string_view kSeparator = " \xB7 ";

// Whether the auxiliary decides how the line is composed.
bool ComposedWithAuxiliary(int window, int line) {
    const TenseWindowDef& w = kTenseWindows[static_cast<std::size_t>(window)];
    // Lines count from 0, so the last test picks the third line of a Participles window; its other
    // lines count only if one of the first two tests holds.
    return (w.first.kind == FormSource::Kind::Slots && w.first.table == VerbTableId::Auxiliary) ||
           w.first.kind == FormSource::Kind::AuxiliaryInfinitive || (w.active == Composition::Participles && line == 2);
}

// The translation up to its first comma or semicolon: «rufen» of «rufen,
// anrufen, nennen»; a prompt names the verb, it does not teach it.
std::string FirstMeaning(std::string_view translation) {
    // With no comma or semicolon find_first_of gives npos, and substr keeps the whole text. «rufen
    // ; nennen» becomes «rufen » here, and the loop drops the blank.
    translation = translation.substr(0, translation.find_first_of(",;"));
    while (!translation.empty() && translation.back() == ' ') translation.remove_suffix(1);
    return std::string(translation);
}

struct Recognition {
    std::string form;
    std::vector<FormLine> readings;
};

// The line's form to recognise, when it is a simple form of the verb (the
// readings hold the line itself) and not a composed one.
std::optional<Recognition> Recognisable(const DrillConjugation& conjugation, int window, int line) {
    const std::string_view text = conjugation.Line(window, line);
    const LineSubject subject = SubjectOf(text, PersonOf(window, line));
    // The two sizes must cover the blank after the pronoun too, or the test below would take every
    // line with a pronoun for a composed one.
    const std::string_view rest = text.substr(subject.que.size() + subject.pronoun.size());
    if (rest.find(' ') != std::string_view::npos) return std::nullopt;
    // Of several spellings only the first is asked, and the readings are looked up for that one.
    Recognition out{Spellings(rest).front(), {}};
    out.readings = LinesShowingForm(conjugation.engine(), out.form);
    // Without this test a question could count its own line as a wrong reading.
    if (std::find(out.readings.begin(), out.readings.end(), FormLine{window, line}) == out.readings.end())
        return std::nullopt;
    return out;
}

}  // namespace

std::vector<int> DefaultDrillWindows() {
    std::vector<int> out;
    for (std::string_view name : kDefaultWindowNames) out.push_back(WindowTag(name));
    return out;
}

std::string DrillPrompt::Text() const {
    std::string out;
    // The separator is written only between two filled parts, so empty ones leave no gap: a
    // recognition prompt reads «appelle · appeler (rufen)».
    auto add = [&out](std::string_view part) {
        if (part.empty()) return;
        if (!out.empty()) out += kSeparator;
        out += part;
    };
    add(form);
    add(person);
    add(translation.empty() ? verb : verb + " (" + translation + ")");
    add(window);
    add(auxiliary);
    return out;
}

std::vector<DrillItem> ScopeItems(const Lexicon& lexicon, const DrillScope& scope) {
    std::vector<DrillItem> out;
    DrillConjugation conjugation(lexicon);
    for (const std::string& verb : scope.verbs) {
        if (!conjugation.Show(verb, scope.mode)) continue;
        for (int window : scope.windows) {
            for (int line = 0; line < kTenseWindows[static_cast<std::size_t>(window)].lines; ++line) {
                const Person person = PersonOf(window, line);
                // Relies on the six persons standing together in the enum; values outside that
                // range skip the person filter.
                const bool personal = person >= Person::FirstSingular && person <= Person::ThirdPlural;
                if (personal && std::find(scope.persons.begin(), scope.persons.end(), person) == scope.persons.end())
                    continue;
                if (!conjugation.Asked(window, line)) continue;
                // The same test as in MakeQuestion, so an item listed here still yields a question
                // while the lexicon is unchanged.
                if (scope.kind == QuestionKind::Recognise && !Recognisable(conjugation, window, line)) continue;
                // The mode comes from the conjugation, since scope.mode may be empty and an item
                // needs a definite one.
                out.push_back({verb, conjugation.mode(), window, line});
            }
        }
    }
    return out;
}

std::optional<DrillQuestion> MakeQuestion(const Lexicon& lexicon, const DrillItem& item, QuestionKind kind) {
    DrillConjugation conjugation(lexicon);
    if (!conjugation.Show(item.verb, item.mode) || !conjugation.Asked(item.window, item.line)) return std::nullopt;
    DrillQuestion out{item, kind, {}, {}};
    DrillPrompt& prompt = out.prompt;
    prompt.verb.assign(conjugation.Line(WindowTag(kInfinitiveWindow), 0));
    prompt.translation = FirstMeaning(conjugation.engine().translation());
    if (kind == QuestionKind::Recognise) {
        std::optional<Recognition> recognition = Recognisable(conjugation, item.window, item.line);
        if (!recognition) return std::nullopt;
        prompt.form = std::move(recognition->form);
        out.readings = std::move(recognition->readings);
        // Returning here leaves person, window and auxiliary empty; they would give the answer
        // away.
        return out;
    }
    prompt.person = kPersonLabels[static_cast<std::size_t>(PersonOf(item.window, item.line))];
    prompt.window = kTenseWindows[static_cast<std::size_t>(item.window)].title;
    // The hint is for the two plain modes alone, and only where the verb takes both auxiliaries
    // and the line depends on the choice; elsewhere the prompt stays without it.
    if ((item.mode == Mode::Avoir || item.mode == Mode::Etre) && conjugation.BothAuxiliaries() &&
        ComposedWithAuxiliary(item.window, item.line))
        prompt.auxiliary = item.mode == Mode::Avoir ? "mit avoir" : "mit \xEAtre";
    return out;
}

std::optional<AnswerGrade> GradeDrillAnswer(const Lexicon& lexicon, const DrillItem& item, std::string_view typed,
                                            bool strictAccents) {
    DrillConjugation conjugation(lexicon);
    if (!conjugation.Show(item.verb, item.mode) || !conjugation.Asked(item.window, item.line)) return std::nullopt;
    AnswerGrade grade =
        GradeAnswer(conjugation.Line(item.window, item.line), PersonOf(item.window, item.line), typed, strictAccents);
    // Only a wrong answer is looked up among the verb's other lines.
    if (grade.verdict != Verdict::Wrong) return grade;
    const std::string answer = NormaliseAnswer(typed);
    // Goes through every window of the mode shown and appends matches in window, then line order.
    // strictAccents plays no part in this search.
    for (int window = 0; window < kTenseWindowCount; ++window)
        for (int line = 0; line < kTenseWindows[static_cast<std::size_t>(window)].lines; ++line)
            if (conjugation.Asked(window, line) &&
                AcceptsAnswer(conjugation.Line(window, line), PersonOf(window, line), answer))
                grade.foundAs.push_back({window, line});
    return grade;
}

Verdict GradeReading(const DrillQuestion& question, FormLine reading) {
    const auto& r = question.readings;
    // A question made for producing has no readings, so any reading of it is wrong.
    return std::find(r.begin(), r.end(), reading) == r.end() ? Verdict::Wrong : Verdict::Right;
}

}  // namespace flexin
