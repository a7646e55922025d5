// drill grade VERB WINDOW PERSON ANSWER: one answer graded as the drill
// grades it, without touching anyone's progress.
#include <charconv>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "cli/commands/commands.h"
#include "cli/text_io.h"
#include "drill/drill_conjugation.h"
#include "drill/questions.h"
#include "engine/conjugation_export.h"
#include "engine/tense_windows.h"
#include "lexicon/cp1252.h"

namespace flexin::cli {
namespace {

// Indexed by the numeric value of the grade's verdict, so the order must follow the enumerators.
// The names are part of the JSON output.
constexpr std::string_view kVerdictNames[] = {"right", "accent", "wrong"};

// Expects the title in Windows-1252, like the table it searches, and converts it back to UTF-8
// only for the message. The returned tag serves as index into kTenseWindows.
int WindowTitled(std::string_view title) {
    for (int tag = 0; tag < kTenseWindowCount; ++tag)
        if (EqualIgnoringCase(kTenseWindows[static_cast<std::size_t>(tag)].title, title)) return tag;
    throw UsageError("unknown window: " + Cp1252ToUtf8(title) + " (a title as conjugate prints it)");
}

// PERSON counts the window's lines from 1: 1 to 6, the imperative's 1 to 3.
int LineOf(const std::string& person, int window) {
    const int lines = kTenseWindows[static_cast<std::size_t>(window)].lines;
    int n = 0;
    const auto [end, error] = std::from_chars(person.data(), person.data() + person.size(), n);
    // The whole text must be a number: "3x" stops before its end, and "+3" is refused because
    // from_chars takes no plus sign. "0" and "-1" parse but fail the range, as does "4" in a
    // window of three lines.
    if (error != std::errc() || end != person.data() + person.size() || n < 1 || n > lines)
        throw UsageError("PERSON " + person + " is not one of 1 to " + std::to_string(lines) + " of that window");
    return n - 1;
}

void AppendMarks(std::string& out, const std::vector<MarkedRange>& marks) {
    out += '[';
    for (const MarkedRange& m : marks) {
        // The last character tells whether a range came before: it is '[' only right after the
        // opening bracket, as each range ends in ']'. Two ranges give [[0, 2], [4, 5]], none gives
        // [].
        if (out.back() != '[') out += ", ";
        out += '[' + std::to_string(m.begin) + ", " + std::to_string(m.end) + ']';
    }
    out += ']';
}

// Windows-1252, one byte a letter: the marks count letters.
std::string GradeAsJson(const AnswerGrade& grade) {
    // Stays in Windows-1252 throughout; RunDrill converts the finished text once. Converting
    // single fields here would encode their accents twice.
    std::string out = "{\"verdict\": ";
    AppendJsonString(out, kVerdictNames[static_cast<std::size_t>(grade.verdict)]);
    out += ", \"counts_as_right\": ";
    out += grade.countsAsRight ? "true" : "false";
    out += ", \"another_try\": ";
    out += grade.anotherTry ? "true" : "false";
    out += ", \"expected\": ";
    AppendJsonString(out, grade.expected);
    out += ", \"answer\": ";
    AppendJsonString(out, grade.answer);
    out += ", \"expected_marks\": ";
    AppendMarks(out, grade.marks.expected);
    out += ", \"answer_marks\": ";
    AppendMarks(out, grade.marks.answer);
    out += ", \"found_as\": [";
    for (const FormLine& line : grade.foundAs) {
        if (out.back() != '[') out += ", ";
        out += "{\"window\": ";
        AppendJsonString(out, kTenseWindows[static_cast<std::size_t>(line.window)].title);
        // Adds back the 1 that LineOf took off, so the number can be given again as PERSON.
        out += ", \"person\": " + std::to_string(line.line + 1) + '}';
    }
    out += "]}\n";
    return out;
}

std::string GradeAsText(const AnswerGrade& grade) {
    std::string out(kVerdictNames[static_cast<std::size_t>(grade.verdict)]);
    if (grade.anotherTry) out += ", one slip: another try";
    out += "\nexpected: " + grade.expected + '\n';
    for (const FormLine& line : grade.foundAs) {
        out += "found as: ";
        out += kTenseWindows[static_cast<std::size_t>(line.window)].title;
        const std::string_view person = PersonName(PersonOf(line.window, line.line));
        // A line of no person gets the window's title alone, without a dangling comma.
        if (!person.empty()) out.append(", ").append(person);
        out += '\n';
    }
    return out;
}

}  // namespace

int RunDrill(Invocation& call) {
    const Args& args = call.args();
    // The size is tested first, so positional[0] and the four operands read below are sure to
    // exist.
    if (args.positional.size() != 5 || args.positional[0] != "grade")
        throw UsageError("drill needs grade VERB WINDOW PERSON ANSWER");
    const std::string typed = ToCore(args.positional[1], "VERB");
    const int window = WindowTitled(ToCore(args.positional[2], "WINDOW"));
    const int line = LineOf(args.positional[3], window);
    const std::string answer = ToCore(args.positional[4], "ANSWER");
    std::optional<Mode> mode;
    if (auto m = args.Option("--mode")) mode = ParseMode(*m);
    const std::string format = args.Option("--format").value_or("text");
    // Still before Load, so a wrong format is reported without reading the data file.
    if (format != "text" && format != "json") throw UsageError("unknown format: " + format + " (text, json)");

    Session* session = call.Load();
    if (!session) return 1;
    const TypedVerb verb = session->Resolve(typed);
    if (verb.folded)
        call.err() << "flexin-cli: " << Cp1252ToUtf8(typed) << ": the list entry " << Cp1252ToUtf8(verb.verb) << '\n';
    // A pronominal infinitive such as "se laver" is graded in the reflexive mode unless --mode was
    // given, which wins. From here on mode may be set without the option, and the message below
    // then names it.
    if (!mode && verb.pronominal) mode = Mode::Reflexive;
    DrillConjugation conjugation(session->lexicon());
    if (!conjugation.Show(verb.verb, mode)) {
        call.err() << "flexin-cli: " << Cp1252ToUtf8(verb.verb)
                   << (mode ? " cannot be conjugated in mode " + std::string(ModeName(*mode)) : " has no rule") << '\n';
        return 1;
    }
    // Takes the mode from the conjugation, since mode is still empty when Show picked the verb's
    // first one.
    const DrillItem item{verb.verb, conjugation.mode(), window, line};
    const std::optional<AnswerGrade> grade =
        GradeDrillAnswer(session->lexicon(), item, answer, args.Flag("--strict-accents"));
    // No grade means that this person has no form in the window, so there is nothing to compare
    // the answer with. That is status 1, not a wrong answer.
    if (!grade) {
        call.err() << "flexin-cli: " << Cp1252ToUtf8(verb.verb) << " has no form for person " << args.positional[3]
                   << " in " << Cp1252ToUtf8(kTenseWindows[static_cast<std::size_t>(window)].title) << '\n';
        return 1;
    }
    call.out() << Cp1252ToUtf8(format == "json" ? GradeAsJson(*grade) : GradeAsText(*grade));
    // The status says that grading worked, not that the answer was right: a wrong answer also ends
    // with 0, and scripts must read the verdict.
    return 0;
}

}  // namespace flexin::cli
