// The drill's questions: which items a scope asks, and the prompt, answer
// key and readings of each. The answer key is the engine's composition.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "drill/drill_item.h"
#include "drill/grading.h"
#include "engine/explain.h"
#include "lexicon/vgl.h"

namespace flexin {

enum class QuestionKind : std::uint8_t {
    Produce,    // type the form for a verb, tense and person
    Recognise,  // name the tense and person of a form
};

// Indicatif présent, passé composé, imparfait and futur simple.
std::vector<int> DefaultDrillWindows();

struct DrillScope {
    std::vector<std::string> verbs;  // infinitives, Windows-1252
    std::vector<int> windows = DefaultDrillWindows();
    // nullopt: each verb in the mode it is first shown in (avoir for
    // «appeler», être for «venir»).
    std::optional<Mode> mode = std::nullopt;
    // Lines for no person (participles, infinitives) are asked whatever this holds.
    std::vector<Person> persons = {Person::FirstSingular, Person::SecondSingular, Person::ThirdSingular,
                                   Person::FirstPlural,   Person::SecondPlural,   Person::ThirdPlural};
    QuestionKind kind = QuestionKind::Produce;
};

// What the dialog shows, in parts it may set apart; Windows-1252.
struct DrillPrompt {
    std::string person;       // «nous»; empty for a line of no person
    std::string verb;         // the infinitive as the mode shows it: «appeler», «se laver», «être appelé»
    std::string translation;  // its first German meaning; empty when the list has none
    std::string window;       // «INDICATIF Présent»; empty when recognising
    // «mit avoir» or «mit être» where a verb that takes both composes
    // the line with one; empty otherwise.
    std::string auxiliary;
    std::string form;  // the form to recognise; empty when producing
    // The parts joined by « · »: «nous · appeler (rufen) · INDICATIF Présent».
    std::string Text() const;
};

struct DrillQuestion {
    DrillItem item;
    QuestionKind kind = QuestionKind::Produce;
    DrillPrompt prompt;
    // Recognising: every line that shows the form, each a right reading.
    std::vector<FormLine> readings;
};

// Every item of the scope that asks a form the verb has: in verb, window,
// line order; an item of a verb the mode does not suit, of a line that
// shows nothing, or (recognising) of a line that shows no simple form of
// the verb, is left out.
std::vector<DrillItem> ScopeItems(const Lexicon& lexicon, const DrillScope& scope);

// The question for an item as the lexicon conjugates it now; nullopt when
// it asks nothing (the verb gone or changed by an edit since).
std::optional<DrillQuestion> MakeQuestion(const Lexicon& lexicon, const DrillItem& item, QuestionKind kind);

// `typed` graded for `item`; a wrong answer that is another form of the
// verb in the item's mode has its lines in foundAs. Nullopt when the item
// asks nothing.
std::optional<AnswerGrade> GradeDrillAnswer(const Lexicon& lexicon, const DrillItem& item, std::string_view typed,
                                            bool strictAccents);

// A reading of a recognition question: right when it is any of them.
Verdict GradeReading(const DrillQuestion& question, FormLine reading);

}  // namespace flexin
