#include "cli/command_table.h"

#include <cstdint>
#include <cstdio>

#include "cli/commands/commands.h"
#include "lexicon/attributes.h"

namespace flexin::cli {
namespace {

constexpr std::string_view kUsageHead = R"(Usage: flexin-cli [--data DIR] COMMAND ...
       flexin-cli --version

DIR is the folder holding flexin.dat (text or binary form). Without --data
the data file is found as the desktop program finds it at its first start:
flexin.dat in the current folder, else the per-user copy of the bundled list
(~/.local/share/flexin/flexin/flexin.dat, made from the bundled list when
missing), so a verb added in the program is there for flexin-cli too.
"flexin-cli where" prints which file that is. Input and output are UTF-8;
decomposed accents (e followed by a combining accent) are composed first.

Commands:
)";

constexpr std::string_view kUsageTail = R"(
"--" ends the options: what follows is taken as a word or folder.

The wildcard mask ignores letter case and accents.

Every message starts with "flexin-cli:".

Exit status: 0 success, 1 data file cannot be opened (or check findings,
save failure, damaged data file, a verb no rule matches), 2 usage error or
input that Windows-1252 cannot hold.
)";

constexpr OptionSpec kConjugateOptions[] = {{"--mode", true}, {"--format", true}};
constexpr OptionSpec kFormsOptions[] = {{"--pattern", false}};
constexpr OptionSpec kReverseOptions[] = {{"--explain", false}};
constexpr OptionSpec kListOptions[] = {
    {"--mask", true}, {"--word", true},       {"--or", true},          {"--and", true},         {"--not", true},
    {"--verb", true}, {"--or-letters", true}, {"--and-letters", true}, {"--not-letters", true},
};
constexpr OptionSpec kResaveOptions[] = {{"--force", false}};
constexpr OptionSpec kDrillOptions[] = {{"--mode", true}, {"--strict-accents", false}, {"--format", true}};
constexpr OptionSpec kSheetOptions[] = {
    {"--verbs", true}, {"--windows", true}, {"--blank", false}, {"--answers", false}, {"--html", true}};

// The attribute letters' table goes where the list command's part says %LETTERS%.
constexpr Command kCommands[] = {
    {"conjugate",
     {kConjugateOptions, 1, "a VERB"},
     RunConjugate,
     R"(  conjugate VERB [--mode avoir|etre|être|reflexive|passive]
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
)"},
    {"forms",
     {kFormsOptions, 0, ""},
     RunForms,
     R"(  forms [--pattern]
      Reads verbs from standard input, one per line; prints each verb and its
      48 simple forms, TAB-separated (only TABs when no rule matches).
      --pattern puts the pattern of the rule that conjugates the verb after
      it, "?" when none does.
)"},
    {"reverse",
     {kReverseOptions, 1, ""},
     RunReverse,
     R"(  reverse [--explain] [WORD]
      The infinitives WORD can be a form of, one per line; candidates not in
      the verb list are followed by a TAB and "??????". Without WORD reads
      words from standard input and ends each word's candidates with an
      empty line. --explain adds under each candidate, indented by two
      spaces, the tense windows and persons where WORD is its form
      ("  SUBJONCTIF Imparfait, 3rd singular").
)"},
    {"list",
     {kListOptions, 0, ""},
     RunList,
     R"(  list [--mask M] [--word W] [--or N] [--and N] [--not N] [--verb V]
       [--or-letters L] [--and-letters L] [--not-letters L]
      Applies the wildcard mask, the conjugated word and the three attribute
      masks (decimal or 0x hex) once to the full list and prints the shown
      list; the selected entry (nearest to V) is marked "> ". A verb is
      shown when it has any bit of --or (or --or is 0), every bit of --and
      and no bit of --not. The --*-letters options give a mask by the data
      file's attribute letters instead, so that a digit letter is never
      taken for a number; both forms of one mask add up:
%LETTERS%)"},
    {"resave",
     {kResaveOptions, 1, "an OUTDIR"},
     RunResave,
     R"(  resave [--force] OUTDIR
      Loads and saves the data file into OUTDIR (created if missing). A data
      file that loads with warnings is damaged: it is not saved unless
      --force is given, and then the original is kept as flexin.dat.damaged.
)"},
    {"where",
     {{}, 0, ""},
     RunWhere,
     R"(  where
      Prints the path of the data file the other commands read.
)"},
    {"drill",
     {kDrillOptions, 5, "grade VERB WINDOW PERSON ANSWER"},
     RunDrill,
     R"(  drill grade VERB WINDOW PERSON ANSWER [--mode avoir|etre|être|reflexive|passive]
              [--strict-accents] [--format text|json]
      Grades ANSWER as the conjugation drill does, without touching any
      progress: the form of VERB in WINDOW (its title, "INDICATIF Présent")
      for PERSON (1 to 6; 1 to 3 tu, nous, vous in the imperative), in the
      mode given or the verb's first. The person's pronoun may be typed with
      the form; either spelling of an alternative counts. Prints the verdict
      (right; accent: right but for accents, which --strict-accents does not
      count as right; wrong, with "another try" for a slip of one letter),
      the form expected and, for another form of the verb, where that is
      found. --format json writes {"verdict", "counts_as_right",
      "another_try", "expected", "answer", "expected_marks", "answer_marks",
      "found_as": [{"window", "person"}]}; marks are [start, end) letter
      ranges where expected and answer differ.
)"},
    {"sheet",
     {kSheetOptions, 0, ""},
     RunSheet,
     R"(  sheet --verbs VERB,... [--windows TITLE,...] [--blank] [--answers] [--html FILE]
      A worksheet as an HTML page (UTF-8), to FILE or standard output: for
      each verb (resolved as by conjugate, in its first possible mode) a
      heading with its translation, auxiliary, mode and table number, then
      its tense windows grouped by mood (indicatif, subjonctif,
      conditionnel, impératif, infinitif, participe; simple tenses before
      compound ones). --windows chooses windows by title ("INDICATIF
      Présent") or name (FIpre), letter case ignored; all 22 without it.
      --blank leaves the forms empty and keeps the subject pronouns;
      --answers then adds the filled sheets after them. A verb no rule
      conjugates exits with status 1 and writes nothing. The desktop
      program writes the same sheet as PDF: flexin --sheet ... --pdf FILE.
)"},
    {"check",
     {{}, 0, ""},
     RunCheck,
     R"(  check
      Lints the data file: loader warnings, verb order, duplicates, verbs
      without a rule, patterns the matcher or the reverse lookup would
      misread, and more. Exit status 1 when there is any finding;
      unreachable rules are notes.
)"},
};

// The attribute letters and their bits.
std::string LetterTable() {
    std::string table;
    for (const LetterBit& lb : kVerbLetters) {
        char line[64];
        std::snprintf(line, sizeof line, "        %c  0x%04X  ", lb.letter, static_cast<unsigned>(lb.bit));
        table += line;
        table += EnglishAttributeName(lb.bit);
        table += '\n';
    }
    return table;
}

}  // namespace

std::span<const Command> Commands() { return kCommands; }

const Command* FindCommand(std::string_view name) {
    for (const Command& command : kCommands)
        if (command.name == name) return &command;
    return nullptr;
}

std::string Usage() {
    std::string usage(kUsageHead);
    for (const Command& command : kCommands) usage += command.usage;
    usage += kUsageTail;
    usage.replace(usage.find("%LETTERS%"), 9, LetterTable());
    return usage;
}

}  // namespace flexin::cli
