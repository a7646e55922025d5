// The tense windows as a learner asks for them: negated or as questions,
// with a feminine subject or plural participles; and where the verb's own
// form stands in each line, for the marks. Recomposed from the lines the
// engine composed last, so the engine's choices (elision, agreement,
// hidden persons) carry over. Windows-1252.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/engine.h"

namespace flexin {

// bejaht, verneint, Frage, verneinte Frage. The question inverts (parle-t-il,
// ai-je parlé) or, for a first person without a current inversion, asks
// «est-ce que je parle ?». The subjunctive, the imperative, the infinitives
// and the participles have no question: a question leaves them affirmative,
// a negative question negates them. A bare participe passé has no negation.
enum class SentenceForm : std::uint8_t { Affirmative, Negative, Question, NegativeQuestion };

struct ShownOptions {
    SentenceForm form = SentenceForm::Affirmative;
    // elle, elles, and feminine participles wherever they agree.
    bool feminine = false;
    // Plural participles in the windows without persons (infinitif passé,
    // participes): être allés, ayant été aimés, parlés.
    bool plural = false;
    // «il/elle/on» and «ils/elles» where the subject is not feminine; off,
    // the lines say «il» and «ils» as the engine composes them.
    bool bothGenders = false;
    friend bool operator==(const ShownOptions&, const ShownOptions&) = default;
};

// [start, end) bytes of a line.
struct ByteRange {
    std::size_t start = 0;
    std::size_t end = 0;
    friend bool operator==(const ByteRange&, const ByteRange&) = default;
};

struct RecomposedLine {
    std::string text;  // empty where the engine's line is
    // Each alternative of the verb's own form in `text`; none where the
    // line shows only pronouns, auxiliaries or the infinitive.
    std::vector<ByteRange> form;
    // The verb table's slot that form is, and the agreement letters the
    // form adds to it («s» of allés, «es» of allées without a feminine slot).
    int slot = -1;
    std::string agreement;
};

// Window `tag` as the engine last composed it, recomposed for `options`;
// one entry per line. With the default options every text is the engine's.
std::vector<RecomposedLine> RecomposeWindow(const Engine& engine, int tag, const ShownOptions& options);

// At most how many characters `options` add to a line of one form (a line
// of alternatives, «paie|paye», gets them for each): what a window showing
// them widens by.
int AddedColumns(const ShownOptions& options);

// The lines' texts joined by CR LF, as ComposedWindow::text.
std::string JoinLines(const std::vector<RecomposedLine>& lines);

}  // namespace flexin
