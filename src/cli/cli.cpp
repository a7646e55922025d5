/*
 * Parses the command line, loads the lexicon and hands it to one handler per command, whose return
 * value becomes the exit status. Text arguments and standard input are turned from UTF-8 into
 * Windows-1252 on the way in, the encoding the lexicon is searched in, and results are turned back
 * on the way out. Run checks the command's options before it opens the data file, so a mistyped
 * option is reported without a load. Usage errors, and a --help after the command, travel as
 * exceptions from the parsing helpers up to Run, which turns them into a message or the usage
 * text.
 */
#include "cli/cli.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>

#include "cli/console.h"
#include "engine/compiled_rules.h"
#include "engine/conjugate.h"
#include "engine/conjugation_export.h"
#include "engine/engine.h"
#include "engine/explain.h"
#include "lexicon/attributes.h"
#include "lexicon/cp1252.h"
#include "lexicon/data_location.h"
#include "lexicon/loader.h"
#include "lexicon/pattern.h"
#include "lexicon/resource_strings.h"
#include "lexicon/saver.h"
#include "lookup/mask.h"
#include "lookup/reverse_lookup.h"
#include "lookup/typed_verb.h"
#include "lookup/verb_list_view.h"

namespace flexin::cli {
namespace {

// The %LETTERS% marker has to stay in the text: Usage() looks it up without testing the result,
// and replace() throws when given npos.
constexpr std::string_view kUsage = R"(Usage: flexin-cli [--data DIR] COMMAND ...
       flexin-cli --version

DIR is the folder holding flexin.dat (text or binary form). Without --data
the data file is found as the desktop program finds it at its first start:
flexin.dat in the current folder, else the per-user copy of the bundled list
(~/.local/share/flexin/flexin/flexin.dat, made from the bundled list when
missing), so a verb added in the program is there for flexin-cli too.
"flexin-cli where" prints which file that is. Input and output are UTF-8;
decomposed accents (e followed by a combining accent) are composed first.

Commands:
  conjugate VERB [--mode avoir|etre|être|reflexive|passive]
                 [--format text|json|tsv]
      The verb as if typed into the verb field with the full list shown:
      mode, status indicators, rule pattern, table number, translation,
      enabled modes, then each of the 22 tense windows (an empty line, its
      title, one line per person). --mode then chooses that mode as a click
      on its command would. A VERB that is no list entry but equals exactly
      one entry when letter case, accents, oe/ae and surrounding spaces are
      ignored ("etre", "Parler") conjugates that entry and says so on
      standard error. A pronominal infinitive ("se laver", "s'en aller") is
      conjugated reflexively.
      --format json writes {"verb", "mode", "windows": [{"title", "lines"}]};
      --format tsv one row per window: its title, then its lines, TAB-
      separated. Both keep empty lines, so a position is always a person.
      A mode the verb does not allow is said on standard error, with the
      mode shown instead; a verb no rule matches exits with status 1 after
      its (empty) windows.
  forms [--pattern]
      Reads verbs from standard input, one per line; prints each verb and its
      48 simple forms, TAB-separated (only TABs when no rule matches).
      --pattern puts the pattern of the rule that conjugates the verb after
      it, "?" when none does.
  reverse [--explain] [WORD]
      The infinitives WORD can be a form of, one per line; candidates not in
      the verb list are followed by a TAB and "??????". Without WORD reads
      words from standard input and ends each word's candidates with an
      empty line. --explain adds under each candidate, indented by two
      spaces, the tense windows and persons where WORD is its form
      ("  SUBJONCTIF Imparfait, 3rd singular").
  list [--mask M] [--word W] [--or N] [--and N] [--not N] [--verb V]
       [--or-letters L] [--and-letters L] [--not-letters L]
      Applies the wildcard mask, the conjugated word and the three attribute
      masks (decimal or 0x hex) once to the full list and prints the shown
      list; the selected entry (nearest to V) is marked "> ". A verb is
      shown when it has any bit of --or (or --or is 0), every bit of --and
      and no bit of --not. The --*-letters options give a mask by the data
      file's attribute letters instead, so that a digit letter is never
      taken for a number; both forms of one mask add up:
%LETTERS%  resave [--force] OUTDIR
      Loads and saves the data file into OUTDIR (created if missing). A data
      file that loads with warnings is damaged: it is not saved unless
      --force is given, and then the original is kept as flexin.dat.damaged.
  where
      Prints the path of the data file the other commands read.
  check
      Lints the data file: loader warnings, verb order, duplicates, verbs
      without a rule, patterns the matcher or the reverse lookup would
      misread, and more. Exit status 1 when there is any finding;
      unreachable rules are notes.

"--" ends the options: what follows is taken as a word or folder.

The wildcard mask ignores letter case and accents.

Every message starts with "flexin-cli:".

Exit status: 0 success, 1 data file cannot be opened (or check findings,
save failure, damaged data file, a verb no rule matches), 2 usage error or
input that Windows-1252 cannot hold.
)";

// Expects a single bit; a combination of bits falls through to the empty name. The names are
// UTF-8, ready for output without conversion.
std::string_view AttributeName(std::uint32_t bit) {
    switch (bit) {
        case kAttrAvoir: return "avoir";
        case kAttrEtre: return "\xC3\xAAtre";
        case kAttrIntransitive: return "intransitive";
        case kAttrTransitive: return "transitive";
        case kAttrReflexive: return "pronominal";
        case kAttrImpersonal: return "impersonal";
        case kAttrPassive: return "passive";
        case kAttrHAspire: return "h aspir\xC3\xA9";
        case kAttrAfrica: return "Africa";
        case kAttrBelgium: return "Belgium";
        case kAttrCanada: return "Canada";
        case kAttrArgot: return "familiar";
        default: return "";
    }
}

// The usage with the attribute letters and their bits.
std::string Usage() {
    std::string usage(kUsage);
    std::string table;
    for (const LetterBit& lb : kVerbLetters) {
        // Only the fixed-width part goes through the small buffer; the name is appended to the
        // string afterwards, so its length does not matter here.
        char line[64];
        std::snprintf(line, sizeof line, "        %c  0x%04X  ", lb.letter, static_cast<unsigned>(lb.bit));
        table += line;
        table += AttributeName(lb.bit);
        table += '\n';
    }
    // 9 is the length of the marker. The table ends with a line break, which is why the resave
    // entry follows the marker on the same line of the text.
    usage.replace(usage.find("%LETTERS%"), 9, table);
    return usage;
}

// Not derived from std::exception, so only a handler that names this type, or a catch-all,
// receives it. The message is UTF-8 and carries no program name; Run puts that in front and
// returns 2.
class UsageError {
public:
    explicit UsageError(std::string m) : message(std::move(m)) {}
    std::string message;
};

// --help after the command: the usage, as before it.
struct HelpRequest {};

// Passes the loader's warnings to the error stream, converting them from Windows-1252. It keeps
// only a reference, so the stream has to outlive it.
class StderrFeedback : public LoadFeedback {
public:
    explicit StderrFeedback(std::ostream& err) : err_(err) {}
    void ShowWarning(const std::string& message) override { err_ << "flexin-cli: " << Cp1252ToUtf8(message) << '\n'; }
    void StepProgress() override {}

private:
    std::ostream& err_;
};

// Arguments are UTF-8; the system's own path encoding may differ.
std::filesystem::path PathFromUtf8(std::string_view utf8) {
    // The char8_t string is what makes the path constructor read the bytes as UTF-8; a plain
    // std::string would be read in the system's narrow encoding.
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string PathToUtf8(const std::filesystem::path& path) {
    const std::u8string name = path.u8string();
    return std::string(name.begin(), name.end());
}

// The folder the desktop program takes at its first start.
std::filesystem::path DefaultDataDir() {
    const std::filesystem::path bundled =
        BundledDataFile(ProgramFile(), PathFromUtf8(FLEXIN_BUNDLED_DATA_DIR) / "flexin.dat");
    const std::filesystem::path user = UserDataDirectory();
    std::error_code ec;
    // The error_code overload returns an empty path instead of throwing when the current folder
    // cannot be determined.
    const std::filesystem::path current = std::filesystem::current_path(ec);
    // Without a home there is no per-user copy: the bundled list itself.
    if (user.empty()) return std::filesystem::is_regular_file(current / "flexin.dat", ec) ? current : bundled.parent_path();
    return ResolveDataDirectory(current, user, bundled);
}

// The loader's messages in English, as every message of this program is.
StringTable EnglishMessages() {
    // Three texts are replaced. The same table later goes to the engine that conjugate and reverse
    // --explain create.
    StringTable strings;
    strings.Override(kLineEndString, "wrong line end in line %ld");
    strings.Override(kNoFileString, "cannot open the verb list \"%s\"");
    strings.Override(kBadRuleString, "error in the conjugation rules at line %ld");
    return strings;
}

// Being noreturn, it can end ReadInput, which has no value to return at that point. The text is
// echoed as it was given, not converted.
[[noreturn]] void RefuseText(std::string_view utf8, std::string_view what) {
    throw UsageError(std::string(what) + " is not valid UTF-8 or holds a character that Windows-1252 cannot represent: " +
                     std::string(utf8));
}

// Converts one input text; a text Windows-1252 cannot hold is a usage error.
std::string ToCore(std::string_view utf8, std::string_view what) {
    // Also serves as a mere check: Run calls it for some arguments and drops the result, just for
    // the exception.
    auto text = Utf8ToCp1252(utf8);
    if (!text) RefuseText(utf8, what);
    return std::move(*text);
}

// Calls f with each line of `text` and its number, without its "\n" and a
// "\r" before it.
template <class F>
void ForEachLine(std::string_view text, F&& f) {
    for (std::size_t start = 0, n = 1; start < text.size(); ++n) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        // Drops one "\r" at most; a second one stays part of the line.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        f(line, n);
    }
}

// Standard input in Windows-1252, its lines as they were.
std::string ReadInput(std::istream& in) {
    // Read whole, then convert at once: far cheaper than a getline and a
    // conversion a line.
    std::string all;
    // 65536 bytes per read. A read that fills less than that has met the end of the input, so an
    // input of exactly 65536 bytes takes a second read that returns 0.
    constexpr std::size_t kChunk = std::size_t{1} << 16;
    for (std::size_t got = kChunk; got == kChunk;) {
        const std::size_t at = all.size();
        all.resize(at + kChunk);
        in.read(all.data() + at, static_cast<std::streamsize>(kChunk));
        got = static_cast<std::size_t>(in.gcount());
        // Cuts off the part of the chunk that was not filled; otherwise its zero bytes would be
        // taken for input.
        all.resize(at + got);
    }
    // Converted whole, the lines convert as each on its own: a line break
    // is a byte of its own on both sides, and no accent joins one.
    if (auto whole = Utf8ToCp1252(all)) return std::move(*whole);
    // So the whole fails where a line fails on its own: name that line.
    // Most inputs have hundreds of thousands of lines, so the name is only
    // made for the message.
    ForEachLine(all, [](std::string_view line, std::size_t n) {
        // The first line that fails throws and so ends the loop, which makes the number in the
        // message that of the first bad line.
        if (!Utf8ToCp1252(line)) RefuseText(line, "input line " + std::to_string(n));
    });
    // Reached only if each line converts on its own although the whole did not.
    RefuseText(all, "the input");
}

// Decimal or 0x hex only: a leading 0 is no octal prefix, and no sign or
// blank is skipped.
std::uint16_t ParseMask(const std::string& text, std::string_view option) {
    // A bare "0x" is not long enough to count as hex. It is then read as decimal and refused at
    // the "x".
    const bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
    const std::string_view digits = std::string_view(text).substr(hex ? 2 : 0);
    // The range is tested after each digit, so v stays below 16 times 65536 and cannot overflow,
    // however long the text. "70000" is refused at its fifth digit, "65535" passes, and "010" is
    // ten.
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
        // A character that is no digit leaves v as it was, so d has to be tested as well.
        if (d < 0 || v > 0xFFFF) {
            ok = false;
            break;
        }
    }
    // Empty text ends here too, since ok starts out false when there are no digits.
    if (!ok) throw UsageError(std::string(option) + " needs a 16-bit number (decimal or 0x hex), not: " + text);
    return static_cast<std::uint16_t>(v);
}

// A mask by the data file's attribute letters ("AE", "1").
std::uint16_t ParseLetters(const std::string& text, std::string_view option) {
    // Letters are compared exactly, case included. Repeating one changes nothing, as the bits are
    // combined with OR, and an empty text gives 0.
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

// Works on the argument as typed, in UTF-8, hence the two-byte ê. Mode::None has no spelling here,
// so it cannot be requested.
Mode ParseMode(const std::string& text) {
    if (text == "avoir") return Mode::Avoir;
    if (text == "etre" || text == "\xC3\xAAtre") return Mode::Etre;
    if (text == "reflexive") return Mode::Reflexive;
    if (text == "passive") return Mode::Passive;
    throw UsageError("unknown mode: " + text + " (avoir, etre, être, reflexive, passive)");
}

// The names are UTF-8 and are spellings that ParseMode accepts, except "none", which stands for no
// mode at all.
std::string_view ModeName(Mode m) {
    switch (m) {
        case Mode::Avoir: return "avoir";
        case Mode::Etre: return "\xC3\xAAtre";
        case Mode::Reflexive: return "reflexive";
        case Mode::Passive: return "passive";
        case Mode::None: break;
    }
    return "none";
}

// Arguments after the command: options with a value, and positionals.
struct Args {
    std::vector<std::string> positional;
    std::vector<std::pair<std::string, std::string>> options;
    std::vector<std::string> flags;

    bool Flag(std::string_view name) const {
        for (const auto& f : flags)
            if (f == name) return true;
        return false;
    }

    // The last occurrence wins: "--mask a --mask b" gives "b". An absent option gives no value,
    // which differs from one given as an empty text.
    std::optional<std::string> Option(std::string_view name) const {
        std::optional<std::string> v;
        for (const auto& [k, val] : options)
            if (k == name) v = val;
        return v;
    }
};

bool IsHelp(std::string_view a) { return a == "--help" || a == "-h"; }

// Sorts the arguments from index `from` on into flags, options with values, and positionals. The
// caller lists the names its command knows; options and positionals may be mixed in any order. It
// enforces the upper limit of positionals only, so a command that requires one checks that itself.
Args ParseArgs(const std::vector<std::string>& args, std::size_t from,
               std::initializer_list<std::string_view> valued, std::size_t maxPositional,
               std::initializer_list<std::string_view> flags = {}) {
    Args out;
    bool optionsEnded = false;
    for (std::size_t i = from; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Tested first, so that after "--" even "--help" or a second "--" is an ordinary word.
        if (optionsEnded) {
            out.positional.push_back(a);
            continue;
        }
        if (a == "--") {
            optionsEnded = true;
            continue;
        }
        bool known = false;
        for (std::string_view f : flags) {
            if (a == f) {
                out.flags.push_back(a);
                known = true;
                break;
            }
        }
        for (std::string_view v : valued) {
            if (a == v) {
                // The next argument is taken as the value whatever it looks like: "--mask --help"
                // searches for the mask "--help" and prints no usage. The increment keeps the loop
                // from reading the value again as an argument.
                if (i + 1 >= args.size()) throw UsageError(a + " needs a value");
                out.options.emplace_back(a, args[++i]);
                known = true;
                break;
            }
        }
        if (known) continue;
        // Comes after the known names, so a value is never mistaken for a request for help, and
        // before the count below, so help wins over too many arguments.
        if (IsHelp(a)) throw HelpRequest{};
        // Only a double dash makes an unknown option here. A word with one dash, such as "-er",
        // becomes a positional.
        if (a.size() > 1 && a.rfind("--", 0) == 0) throw UsageError("unknown option: " + a);
        out.positional.push_back(a);
    }
    if (out.positional.size() > maxPositional) throw UsageError("too many arguments");
    return out;
}

// Writes exactly `lines` lines: text beyond them is dropped and missing ones come out empty, so
// that a line's position keeps its meaning. "a\r\nb" with 3 lines gives "a", "b" and an empty
// line.
void PrintLines(std::ostream& out, std::string_view text, int lines) {
    std::size_t pos = 0;
    for (int i = 0; i < lines; ++i) {
        std::size_t end = text.find("\r\n", pos);
        if (end == std::string_view::npos) end = text.size();
        // Once the text is used up, pos lies past its end: 6 for "a\r\nb", whose size is 4. Both
        // min() calls are needed then, since substr() throws for such a start and the length would
        // wrap around.
        out << Cp1252ToUtf8(text.substr(std::min(pos, text.size()), end - std::min(pos, end))) << '\n';
        pos = end + 2;
    }
}

enum class Format { Text, Json, Tsv };

Format ParseFormat(const std::string& text) {
    if (text == "text") return Format::Text;
    if (text == "json") return Format::Json;
    if (text == "tsv") return Format::Tsv;
    throw UsageError("unknown format: " + text + " (text, json, tsv)");
}

// `typed` is already in Windows-1252. Notices go to `err` and the conjugation to `out`, so that
// JSON or TSV output stays free of them.
int Conjugate(const Lexicon& lexicon, const StringTable& strings, const std::string& typed,
              std::optional<Mode> mode, Format format, std::ostream& out, std::ostream& err) {
    Engine engine(lexicon, strings);
    // Done before the first verb is shown; Reverse keeps the same order.
    engine.PrepareAuxiliaries();
    const Wortarray& list = lexicon.verbliste;
    const TypedVerb verb = ResolveTypedVerb(list, typed);
    // The entry handed to the engine as selected: the verb's own, else its nearest neighbour in
    // the list. An empty list has no neighbour to offer, hence the null.
    const Wortarray::Item* selected = verb.entry >= 0 ? &list.item(verb.entry)
                                      : list.empty()  ? nullptr
                                                      : &list.item(FindNearest(list, verb.verb));
    if (verb.folded)
        err << "flexin-cli: " << Cp1252ToUtf8(typed) << ": the list entry " << Cp1252ToUtf8(verb.verb) << '\n';
    if (verb.pronominal)
        engine.ShowPronominal(verb.verb, selected, verb.particle);
    else
        engine.ShowVerb(verb.verb, selected);
    // The mode is set after the verb is shown, since it depends on the verb whether a mode is
    // possible. The engine may keep another one, which is why its current mode is read back and
    // compared.
    if (mode) {
        engine.SetMode(*mode);
        if (engine.currentMode() != *mode)
            err << "flexin-cli: mode " << ModeName(*mode) << " is not possible for " << Cp1252ToUtf8(verb.verb)
                << "; showing " << ModeName(engine.currentMode()) << '\n';
    }
    // The windows stay empty, as in the program; the status says it.
    const bool noRule = engine.statusPanel(9).empty();
    if (noRule) err << "flexin-cli: no rule conjugates " << Cp1252ToUtf8(verb.verb) << '\n';
    // Settled before the format is chosen, so that all three formats return the same status for
    // the same verb.
    const int status = noRule ? 1 : 0;
    if (format == Format::Json) {
        out << Cp1252ToUtf8(ConjugationAsJson(engine, verb.verb, ModeName(engine.currentMode())));
        return status;
    }
    if (format == Format::Tsv) {
        out << Cp1252ToUtf8(ConjugationAsTsv(engine));
        return status;
    }

    out << "mode: " << ModeName(engine.currentMode()) << '\n';
    std::string indicators;
    // Panels 1 to 8 hold the indicators; 9 and 10, the pattern and the table number, get lines of
    // their own. Empty panels are skipped so that no stray separators appear.
    for (int panel = 1; panel <= 8; ++panel) {
        const std::string& t = engine.statusPanel(panel);
        if (t.empty()) continue;
        if (!indicators.empty()) indicators += ", ";
        indicators += t;
    }
    out << "indicators: " << Cp1252ToUtf8(indicators) << '\n';
    out << "pattern: " << Cp1252ToUtf8(engine.statusPanel(9)) << '\n';
    out << "table: " << Cp1252ToUtf8(engine.statusPanel(10)) << '\n';
    out << "translation: " << Cp1252ToUtf8(engine.translation()) << '\n';
    std::string enabled;
    for (Mode m : kModes) {
        if (!engine.commandEnabled(m)) continue;
        if (!enabled.empty()) enabled += ", ";
        enabled += ModeName(m);
    }
    out << "enabled: " << enabled << '\n';
    // The tag indexes both the table of titles and the engine's windows, so the two have to keep
    // the same order.
    for (int tag = 0; tag < kTenseWindowCount; ++tag) {
        out << '\n' << Cp1252ToUtf8(kTenseWindows[static_cast<std::size_t>(tag)].title) << '\n';
        PrintLines(out, engine.window(tag).text, kTenseWindows[static_cast<std::size_t>(tag)].lines);
    }
    return status;
}

// Output gathered in one buffer and written in large blocks: a stream
// insert per line costs more than the line.
class BlockOutput {
public:
    // Room for two blocks: a block is written once 65536 bytes are reached, at the end of a line,
    // so the buffer need not grow unless a line is itself about as long as a block.
    explicit BlockOutput(std::ostream& out) : out_(out) { text_.reserve(2 * kBlock); }
    // Where the lines are appended.
    std::string& text() { return text_; }
    // Once a line is complete: writes what is gathered when a block is full.
    void LineDone() {
        if (text_.size() >= kBlock) Flush();
    }
    // Has to be called after the last line as well. There is no destructor that writes the rest,
    // so without that call the final, partly filled block would be lost. Clearing leaves the
    // string object in place, and references from text() remain valid.
    void Flush() {
        out_.write(text_.data(), static_cast<std::streamsize>(text_.size()));
        text_.clear();
    }

private:
    static constexpr std::size_t kBlock = std::size_t{1} << 16;
    std::ostream& out_;
    std::string text_;
};

int Forms(const Lexicon& lexicon, bool showPattern, std::istream& in, std::ostream& out) {
    // Input is read and converted completely before anything is written, so text that cannot be
    // converted produces an error and no partial output.
    const std::string input = ReadInput(in);
    const RuleIndex rules(lexicon.regelliste);
    // With kUtf8 the forms are appended in the output encoding, so the fast branch below needs no
    // conversion for them, while the fallback converts each slot itself.
    const CompiledRules compiled(lexicon.regelliste, CompiledRules::Encoding::kUtf8);
    BlockOutput output(out);
    std::string& buffer = output.text();
    // Declared outside the loop and handed to the fallback again for each verb that needs it.
    Daten table;
    ForEachLine(input, [&](std::string_view verb, std::size_t) {
        MatchResult match;
        // A negative index means no match. On success `match` carries what AppendForms needs to
        // fill in the forms.
        const int e = rules.FirstMatch(lexicon.regelliste, verb, match);
        const Vgl* entry = e >= 0 ? &lexicon.regelliste[static_cast<std::size_t>(e)] : nullptr;
        AppendCp1252AsUtf8(buffer, verb);
        if (entry && entry->rule) {
            if (showPattern) {
                buffer.push_back('\t');
                AppendCp1252AsUtf8(buffer, entry->pattern);
            }
            compiled.AppendForms(buffer, verb, *entry->rule, match, '\t');
        } else {
            // No rule found this way: the full scan also skips entries
            // that carry no rule.
            Conjugate(table, verb, lexicon.regelliste);
            if (showPattern) {
                buffer.push_back('\t');
                // The pattern is unset when the full scan finds nothing either. The line then
                // reads: verb, "?", and one TAB per slot.
                AppendCp1252AsUtf8(buffer, table.pattern.value_or("?"));
            }
            for (const auto& slot : table.slots) {
                // The TAB is written for an empty slot too; otherwise the later forms would move
                // to a wrong column.
                buffer.push_back('\t');
                if (slot) AppendCp1252AsUtf8(buffer, *slot);
            }
        }
        buffer.push_back('\n');
        output.LineDone();
    });
    output.Flush();
    return 0;
}

// Indexed by the number PersonOf returns, so the order is fixed by that function. The empty name
// at 0 marks a line without a person, for which only the window title is printed.
constexpr std::array<std::string_view, 9> kPersonNames = {
    "", "1st singular", "2nd singular", "3rd singular", "1st plural", "2nd plural", "3rd plural",
    "masculine", "feminine",
};

// `engine` is given only with --explain.
void AppendCandidates(std::string& out, std::string_view word, const std::optional<Wortarray>& result,
                      Engine* engine) {
    // No result adds nothing. A caller that needs an end mark, as the input loop of Reverse does,
    // writes it itself.
    if (!result) return;
    for (int i = 0; i < result->count(); ++i) {
        // No verb is empty; its line would read as the end of a word's block.
        if (result->verb(i).empty()) continue;
        AppendCp1252AsUtf8(out, result->verb(i));
        // The lookup marks a candidate missing from the verb list with this attribute bit.
        if (result->wort(i).attributes & notInListBit) out += "\t??????";
        out += '\n';
        if (!engine) continue;
        // The engine is reused for all candidates: showing one replaces the windows of the one
        // before, and its matching lines have to be collected before the next is shown.
        engine->ShowVerb(result->verb(i), &result->item(i));
        for (const FormLine& l : LinesShowingForm(*engine, word)) {
            out += "  ";
            AppendCp1252AsUtf8(out, kTenseWindows[static_cast<std::size_t>(l.window)].title);
            const std::string_view person = kPersonNames[static_cast<std::size_t>(PersonOf(l.window, l.line))];
            if (!person.empty()) out.append(", ").append(person);
            out += '\n';
        }
    }
}

int Reverse(const Lexicon& lexicon, const StringTable& strings, const Args& args, std::istream& in,
            std::ostream& out) {
    // Built once and shared by all lookups; with words from standard input, building it per word
    // would repeat the same work.
    const LookupIndex index(lexicon);
    // Stays empty without --explain, and the null pointer derived from it below tells
    // AppendCandidates to print the candidates only.
    std::optional<Engine> engine;
    if (args.Flag("--explain")) {
        engine.emplace(lexicon, strings);
        engine->PrepareAuxiliaries();
    }
    Engine* explain = engine ? &*engine : nullptr;
    BlockOutput output(out);
    // A word given as an argument gets no closing empty line, since there is only one block.
    // Standard input is not read in this case.
    if (!args.positional.empty()) {
        const std::string word = ToCore(args.positional[0], "WORD");
        AppendCandidates(output.text(), word, ReverseLookup(word, lexicon, index), explain);
        output.Flush();
        return 0;
    }
    // Working space passed to each lookup, so that it can be used again from word to word.
    ReverseLookupScratch scratch;
    // The temporary returned by ReadInput lives until the whole call ends, so the views handed to
    // the lambda stay valid.
    ForEachLine(ReadInput(in), [&](std::string_view word, std::size_t) {
        AppendCandidates(output.text(), word, ReverseLookup(word, lexicon, index, scratch), explain);
        // Written even when there are no candidates. The n-th block thus belongs to the n-th input
        // line.
        output.text() += '\n';
        output.LineDone();
    });
    output.Flush();
    return 0;
}

int List(Lexicon& lexicon, const Args& args, std::ostream& out) {
    const std::string mask = ToCore(args.Option("--mask").value_or(""), "--mask");
    const std::string word = ToCore(args.Option("--word").value_or(""), "--word");
    const std::string verb = ToCore(args.Option("--verb").value_or(""), "--verb");
    // Options not given leave the defaults of SelectionMasks in place.
    SelectionMasks masks;
    // The numeric forms assign and the letter forms below add with OR, so this order matters:
    // 0x0001 by number and 0x0002 by letter make 0x0003, whereas the reverse order would lose the
    // letter's bit.
    if (auto v = args.Option("--or")) masks.selOrMask = ParseMask(*v, "--or");
    if (auto v = args.Option("--and")) masks.selAndMask = ParseMask(*v, "--and");
    if (auto v = args.Option("--not")) masks.selAndNotMask = ParseMask(*v, "--not");
    if (auto v = args.Option("--or-letters")) masks.selOrMask |= ParseLetters(*v, "--or-letters");
    if (auto v = args.Option("--and-letters")) masks.selAndMask |= ParseLetters(*v, "--and-letters");
    if (auto v = args.Option("--not-letters")) masks.selAndNotMask |= ParseLetters(*v, "--not-letters");

    VerbListView view(lexicon);
    // The mask, word, attribute masks and verb are applied together in one step. The result tells
    // whether the shown list changed and which entry is selected.
    const RebuildResult r = view.MaskEditChange({mask, word, masks, verb});
    const WortarrayView& shown = view.visibleList();
    // The full list shown again changes no selection in the program; here
    // the verb field's nearest entry is marked all the same.
    int selected = r.changed ? r.selected : -1;
    // Needs --verb to have been given: without it an unchanged list is printed with no entry
    // marked. An empty list has no nearest entry to look for.
    if (!r.changed && args.Option("--verb") && !shown.empty()) selected = FindNearest(shown, verb);
    std::string text;
    for (int i = 0; i < shown.count(); ++i) {
        // Both prefixes are two characters wide, so the verbs line up and a reader of the output
        // can cut off a fixed width.
        text.assign(i == selected ? "> " : "  ");
        text.append(shown.verb(i));
        text.push_back('\n');
        out << Cp1252ToUtf8(text);
    }
    return 0;
}

// Meant for a result that is not ok. Failed shares its exit with Saved and leads to the general
// message with the system's error text, while the other cases name their own cause.
std::string SaveFailure(const SaveResult& r, const std::filesystem::path& dir) {
    const std::string record = "\"" + Cp1252ToUtf8(r.record) + "\"";
    switch (r.status) {
        case SaveResult::Status::UnreadableRule:
            return "the rule of pattern " + record + " would not load back (its block is longer than " +
                   std::to_string(kMaxRuleBlockBytes) + " bytes or holds a line break); nothing saved";
        case SaveResult::Status::UnreadableVerb:
            return "the verb " + record + " would not load back (its line is longer than " +
                   std::to_string(kMaxVerbLineBytes) + " bytes or holds a line break); nothing saved";
        case SaveResult::Status::Busy:
            return "another save into " + PathToUtf8(dir) + " is running; nothing saved, try again";
        case SaveResult::Status::NotAFile:
            return PathToUtf8(dir / "flexin.dat") + " is no regular file; nothing saved";
        case SaveResult::Status::Failed:
        case SaveResult::Status::Saved: break;
    }
    return "cannot save the data file into " + PathToUtf8(dir) + ": " + r.error.message();
}

// `damaged` tells whether loading gave warnings. Run has made sure that there is one positional.
int Resave(const Lexicon& lexicon, const std::filesystem::path& dataDir, const Args& args, bool damaged,
           std::ostream& err) {
    const std::filesystem::path dir = PathFromUtf8(args.positional[0]);
    // Tested before the folder is created, so a refusal leaves the disk untouched.
    if (damaged && !args.Flag("--force")) {
        err << "flexin-cli: the data file loaded with warnings (see above); not saved. "
               "--force saves what was read, keeping the original as flexin.dat.damaged\n";
        return 1;
    }
    // Takes the errors of the next two file system calls, which would otherwise throw; its value
    // is not examined.
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    // The comparison below is of the files themselves, so a link or another spelling of the same
    // folder counts as the same file. It is false when the target folder has no flexin.dat yet.
    SaveOptions options;
    // Only the damaged file itself is kept aside, not one it replaces elsewhere.
    options.keepDamaged = damaged && std::filesystem::equivalent(dataDir / "flexin.dat", dir / "flexin.dat", ec);
    const SaveResult r = SaveLexicon(lexicon, dir, options);
    if (!r.ok()) {
        err << "flexin-cli: " << SaveFailure(r, dir) << '\n';
        return 1;
    }
    if (!r.damagedCopy.empty()) err << "flexin-cli: the damaged original is kept as " << PathToUtf8(r.damagedCopy) << '\n';
    return 0;
}

// Loader warnings count like findings for the exit status; notes are printed but leave it at 0.
int Check(const Lexicon& lexicon, const std::vector<std::string>& warnings, std::ostream& out) {
    const CheckReport report = CheckLexicon(lexicon);
    for (const auto& w : warnings) out << "data file: " << Cp1252ToUtf8(w) << '\n';
    for (const auto& f : report.findings) out << Cp1252ToUtf8(f) << '\n';
    for (const auto& n : report.notes) out << Cp1252ToUtf8(n) << '\n';
    return report.findings.empty() && warnings.empty() ? 0 : 1;
}

}  // namespace

// Global options come first, then the command, then the command's own arguments. Returns 0, 1 or 2
// as the usage text describes. Only the two exception types of the parsing helpers are caught;
// others pass on to the caller.
int Run(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err) {
    try {
        std::size_t i = 0;
        std::optional<std::string> dataDir;
        // Stops at the first argument that is not an option. A lone "-" is too short to be one and
        // is taken as the command.
        while (i < args.size() && args[i].size() > 1 && args[i][0] == '-') {
            if (IsHelp(args[i])) {
                out << Usage();
                return 0;
            }
            if (args[i] == "--version") {
                out << "flexin-cli " << FLEXIN_VERSION << '\n';
                return 0;
            }
            if (args[i] == "--data") {
                if (i + 1 >= args.size()) throw UsageError("--data needs a folder");
                // A later --data replaces an earlier one.
                dataDir = args[i + 1];
                i += 2;
                continue;
            }
            // Ends the global options only. ParseArgs starts afresh, so the command's options are
            // still recognised after its name.
            if (args[i] == "--") {
                ++i;
                break;
            }
            throw UsageError("unknown option: " + args[i]);
        }
        if (i >= args.size()) throw UsageError("no command given");
        // Leaves i at the first argument after the command, where ParseArgs begins.
        const std::string command = args[i++];

        Args parsed;
        std::optional<Mode> mode;
        Format format = Format::Text;
        std::string verb;
        // Each branch names the options and the number of positionals its command takes. A new
        // command needs a branch here and a dispatch below; without the latter it would end up in
        // Check.
        if (command == "conjugate") {
            parsed = ParseArgs(args, i, {"--mode", "--format"}, 1);
            if (parsed.positional.size() != 1) throw UsageError("conjugate needs a VERB");
            verb = ToCore(parsed.positional[0], "VERB");
            if (auto m = parsed.Option("--mode")) mode = ParseMode(*m);
            if (auto f = parsed.Option("--format")) format = ParseFormat(*f);
        } else if (command == "list") {
            parsed = ParseArgs(args, i,
                               {"--mask", "--word", "--or", "--and", "--not", "--verb", "--or-letters",
                                "--and-letters", "--not-letters"},
                               0);
        } else if (command == "reverse") {
            parsed = ParseArgs(args, i, {}, 1, {"--explain"});
        } else if (command == "resave") {
            parsed = ParseArgs(args, i, {}, 1, {"--force"});
            if (parsed.positional.size() != 1) throw UsageError("resave needs an OUTDIR");
        } else if (command == "forms") {
            parsed = ParseArgs(args, i, {}, 0, {"--pattern"});
        } else if (command == "check" || command == "where") {
            parsed = ParseArgs(args, i, {}, 0);
        } else {
            throw UsageError("unknown command: " + command);
        }
        // Every argument is converted before anything is printed.
        if (command == "list") {
            for (const char* o : {"--mask", "--word", "--verb"}) ToCore(parsed.Option(o).value_or(""), o);
            for (const char* o : {"--or", "--and", "--not"})
                if (auto v = parsed.Option(o)) ParseMask(*v, o);
            for (const char* o : {"--or-letters", "--and-letters", "--not-letters"})
                if (auto v = parsed.Option(o)) ParseLetters(*v, o);
        }
        if (command == "reverse" && !parsed.positional.empty()) ToCore(parsed.positional[0], "WORD");

        // The default folder is worked out only when --data is absent.
        const std::filesystem::path dir = dataDir ? PathFromUtf8(*dataDir) : DefaultDataDir();
        // Answered before loading, so the path is printed even when the file is missing or
        // damaged.
        if (command == "where") {
            out << PathToUtf8(dir / "flexin.dat") << '\n';
            return 0;
        }
        Lexicon lexicon;
        StringTable strings = EnglishMessages();
        StderrFeedback stderrFeedback(err);
        // Wraps the stream feedback and remembers the warnings, which resave and check need after
        // the load.
        WarningRecorder feedback(stderrFeedback);
        if (LoadLexicon(lexicon, dir, feedback, strings) != 0) {
            // A wrong binary magic leaves an empty list to work on; no file, none.
            std::error_code ec;
            // A failed load ends the run only if there is no regular file. Otherwise the command
            // goes on with whatever the lexicon holds.
            if (!std::filesystem::is_regular_file(dir / "flexin.dat", ec)) return 1;
        }

        if (command == "conjugate") return Conjugate(lexicon, strings, verb, mode, format, out, err);
        if (command == "forms") return Forms(lexicon, parsed.Flag("--pattern"), in, out);
        if (command == "reverse") return Reverse(lexicon, strings, parsed, in, out);
        if (command == "list") return List(lexicon, parsed, out);
        // One warning is enough to count the file as damaged.
        if (command == "resave") return Resave(lexicon, dir, parsed, !feedback.warnings().empty(), err);
        // Only check is left: the other commands have returned, and an unknown name was refused
        // during parsing.
        return Check(lexicon, feedback.warnings(), out);
    } catch (const HelpRequest&) {
        // Requested help goes to the normal output with status 0, just as it does before the
        // command.
        out << Usage();
        return 0;
    } catch (const UsageError& e) {
        err << "flexin-cli: " << e.message << "\nTry 'flexin-cli --help'.\n";
        return 2;
    }
}

}  // namespace flexin::cli
