// list: the shown list after the mask, the conjugated word and the
// attribute masks.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "cli/commands/commands.h"
#include "cli/text_io.h"
#include "lexicon/attributes.h"
#include "lexicon/cp1252.h"
#include "lookup/mask.h"

namespace flexin::cli {
namespace {

// Decimal or 0x hex only: a leading 0 is no octal prefix, and no sign or
// blank is skipped.
std::uint16_t ParseMask(const std::string& text, std::string_view option) {
    const bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
    const std::string_view digits = std::string_view(text).substr(hex ? 2 : 0);
    unsigned long v = 0;
    bool ok = !digits.empty();
    for (const char c : digits) {
        int d = -1;
        if (c >= '0' && c <= '9')
            d = c - '0';
        else if (hex && c >= 'a' && c <= 'f')
            d = c - 'a' + 10;
        else if (hex && c >= 'A' && c <= 'F')
            d = c - 'A' + 10;
        if (d >= 0) v = v * (hex ? 16 : 10) + static_cast<unsigned long>(d);
        if (d < 0 || v > 0xFFFF) {
            ok = false;
            break;
        }
    }
    if (!ok) throw UsageError(std::string(option) + " needs a 16-bit number (decimal or 0x hex), not: " + text);
    return static_cast<std::uint16_t>(v);
}

// A mask by the data file's attribute letters ("AE", "1").
std::uint16_t ParseLetters(const std::string& text, std::string_view option) {
    std::uint16_t mask = 0;
    for (const char c : text) {
        const LetterBit* found = nullptr;
        for (const LetterBit& lb : kVerbLetters)
            if (lb.letter == c) found = &lb;
        if (!found)
            throw UsageError(std::string(option) + ": unknown attribute letter '" + std::string(1, c) +
                             "' (see flexin-cli --help)");
        mask = static_cast<std::uint16_t>(mask | found->bit);
    }
    return mask;
}

}  // namespace

namespace {

// The verbs conjugated like `typed`, in the list's format, the model on
// standard error; typed as for conjugate («etre», «se lever»).
int ListLike(Invocation& call, const std::string& typed) {
    Session* session = call.Load();
    if (!session) return 1;
    const std::string verb = session->Resolve(typed).verb;
    const std::optional<ConjugationModel> model = session->Model(verb);
    if (!model) {
        call.err() << "flexin-cli: no rule conjugates " << Cp1252ToUtf8(verb) << '\n';
        return 1;
    }
    call.err() << "flexin-cli: " << Cp1252ToUtf8(verb) << " is conjugated like " << Cp1252ToUtf8(model->name);
    if (model->tableNumber != 0) call.err() << " (table " << model->tableNumber << ")";
    call.err() << ", " << model->verbs.size() << (model->verbs.size() == 1 ? " verb\n" : " verbs\n");
    std::string text;
    for (const std::string& v : model->verbs) {
        text.assign(v == verb ? "> " : "  ");
        text.append(v);
        text.push_back('\n');
        call.out() << Cp1252ToUtf8(text);
    }
    return 0;
}

}  // namespace

int RunList(Invocation& call) {
    const Args& args = call.args();
    if (auto like = args.Option("--like")) return ListLike(call, ToCore(*like, "--like"));
    const std::string mask = ToCore(args.Option("--mask").value_or(""), "--mask");
    const std::string word = ToCore(args.Option("--word").value_or(""), "--word");
    const std::string verb = ToCore(args.Option("--verb").value_or(""), "--verb");
    SelectionMasks masks;
    if (auto v = args.Option("--or")) masks.selOrMask = ParseMask(*v, "--or");
    if (auto v = args.Option("--and")) masks.selAndMask = ParseMask(*v, "--and");
    if (auto v = args.Option("--not")) masks.selAndNotMask = ParseMask(*v, "--not");
    if (auto v = args.Option("--or-letters")) masks.selOrMask |= ParseLetters(*v, "--or-letters");
    if (auto v = args.Option("--and-letters")) masks.selAndMask |= ParseLetters(*v, "--and-letters");
    if (auto v = args.Option("--not-letters")) masks.selAndNotMask |= ParseLetters(*v, "--not-letters");

    Session* session = call.Load();
    if (!session) return 1;
    const RebuildResult r = session->Filter({mask, word, masks, verb});
    const WortarrayView& shown = session->visibleList();
    // The full list shown again changes no selection in the program; here
    // the verb field's nearest entry is marked all the same.
    int selected = r.changed ? r.selected : -1;
    if (!r.changed && args.Option("--verb") && !shown.empty()) selected = FindNearest(shown, verb);
    std::string text;
    for (int i = 0; i < shown.count(); ++i) {
        text.assign(i == selected ? "> " : "  ");
        text.append(shown.verb(i));
        text.push_back('\n');
        call.out() << Cp1252ToUtf8(text);
        CheckWritten(call.out());
    }
    return 0;
}

}  // namespace flexin::cli
