// reverse [WORD]: the infinitives a word can be a form of.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/commands/commands.h"
#include "cli/text_io.h"
#include "engine/explain.h"
#include "engine/tense_windows.h"
#include "lexicon/attributes.h"
#include "lexicon/cp1252.h"

namespace flexin::cli {
namespace {

// The text of each window's lines under a candidate, converted once:
// words share a few dozen of them.
class ExplainLines {
public:
    ExplainLines() {
        for (int w = 0; w < kTenseWindowCount; ++w) {
            const TenseWindowDef& def = kTenseWindows[static_cast<std::size_t>(w)];
            for (int line = 0; line < def.lines; ++line) {
                std::string& text = texts_[static_cast<std::size_t>(w * kMaxWindowLines + line)];
                text = "  ";
                AppendCp1252AsUtf8(text, def.title);
                const std::string_view person = PersonName(PersonOf(w, line));
                // Lines without a person show the title alone; others read like "  title, 3rd
                // plural".
                if (!person.empty()) text.append(", ").append(person);
                text += '\n';
            }
        }
    }
    // Uses the same index formula as the constructor; the two must change together. The reference
    // lasts as long as this object.
    const std::string& Of(const FormLine& l) const {
        return texts_[static_cast<std::size_t>(l.window * kMaxWindowLines + l.line)];
    }

private:
    std::array<std::string, kTenseWindowCount * kMaxWindowLines> texts_;
};

// With `matches` (how each was found) each candidate's windows showing
// `word` follow it, in `lines`; `found` holds them meanwhile.
void AppendCandidates(std::string& out, std::string_view word, const std::optional<Wortarray>& result, Session& session,
                      const std::vector<CandidateMatch>* matches, const ExplainLines& lines,
                      std::vector<FormLine>& found) {
    // No result adds nothing, so a word read from input is then answered by its blank line alone.
    if (!result) return;
    for (int i = 0; i < result->count(); ++i) {
        // No verb is empty; its line would read as the end of a word's block.
        if (result->verb(i).empty()) continue;
        AppendCp1252AsUtf8(out, result->verb(i));
        if (result->wort(i).attributes & notInListBit) out += "\t??????";
        out += '\n';
        if (!matches) continue;
        // Entry i of matches belongs to candidate i of the result, so skipping a candidate must
        // not shift the index. All of found is printed after each call.
        session.Explain(result->item(i), word, (*matches)[static_cast<std::size_t>(i)], found);
        for (const FormLine& l : found) out += lines.Of(l);
    }
}

}  // namespace

// The enum's value is the index, so the names must stay in the order of Person. The views point to
// string literals and outlive the local array.
std::string_view PersonName(Person person) {
    constexpr std::array<std::string_view, 9> kPersonNames = {
        "",           "1st singular", "2nd singular", "3rd singular", "1st plural",
        "2nd plural", "3rd plural",   "masculine",    "feminine",
    };
    return kPersonNames[static_cast<std::size_t>(person)];
}

int RunReverse(Invocation& call) {
    const Args& args = call.args();
    const bool explain = args.Flag("--explain");
    std::optional<std::string> word;
    // Converted before the data file is loaded, so a WORD that is refused ends the command before
    // any loader warning.
    if (!args.positional.empty()) word = ToCore(args.positional[0], "WORD");
    Session* session = call.Load();
    if (!session) return 1;
    ReverseLookupScratch scratch;
    std::vector<CandidateMatch> matches;
    const ExplainLines lines;
    std::vector<FormLine> found;
    auto append = [&](std::string& out, std::string_view w) {
        // Reverse fills matches while the arguments are evaluated; the pointer beside it is only
        // an address, so their order does not matter.
        if (explain)
            AppendCandidates(out, w, session->Reverse(w, scratch, matches), *session, &matches, lines, found);
        else
            AppendCandidates(out, w, session->Reverse(w, scratch), *session, nullptr, lines, found);
    };
    if (word) {
        BlockOutput output(call.out());
        append(output.text(), *word);
        output.Flush();
        return 0;
    }
    Answers output(call.out(), args.Flag("--line-buffered"));
    InputLines input(call.in());
    while (const auto each = input.Next()) {
        // The view in each points into the input's buffer and holds only until the next call of
        // Next.
        append(output.text(), *each);
        output.text() += '\n';
        output.LineDone(input);
    }
    // The answers go out before Finish, which throws if a line was refused: with a bad third line,
    // the first two are still answered.
    output.Flush();
    input.Finish();
    return 0;
}

}  // namespace flexin::cli
