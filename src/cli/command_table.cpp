/*
 * Describes flexin-cli's commands as one constant table and answers lookups and the help text from
 * it. Each row ties a name to the options and operands it accepts, the handler to run and its own
 * piece of --help, so parsing and documentation come from the same place. A caller finds a row by
 * name, parses the arguments by the row's syntax and then calls its handler with the resulting
 * Invocation. Rows, option arrays and help texts are constants that live as long as the program,
 * so the views and pointers handed out stay valid. The help text is put together anew on each
 * request, because the table of attribute letters is generated from the lexicon's own list.
 */
#include "cli/command_table.h"

#include <cstdint>
#include <cstdio>

#include "cli/commands/commands.h"
#include "lexicon/attributes.h"

namespace flexin::cli {
namespace {

// The raw literal starts right after its opening parenthesis, so --help has no empty first line.
// It ends with the newline after "Commands:", which lets the first row's part follow directly.
// Text inserted between the two would separate the heading from its commands.
constexpr std::string_view kUsageHead = R"(Usage: flexin-cli [--data DIR] COMMAND ...
       flexin-cli --version

DIR is the folder holding flexin.dat (text or binary form). Without --data
the data file is found as the desktop program finds it: in the folder it
stored in its settings (Directory= in ~/.config/QMX/Flexin.conf), else
flexin.dat in the current folder, else the per-user copy of the bundled list
(~/.local/share/flexin/flexin/flexin.dat, made from the bundled list when
missing; the bundled list itself when no copy can be made), so a verb added
in the program is there for flexin-cli too. On Windows the program's
settings (the registry) are not read.
"flexin-cli where" prints which file that is. Input and output are UTF-8;
decomposed accents (e followed by a combining accent) are composed first.

Commands:
)";

// Opens with a newline, which gives the empty line between the last command's part and this text.
// Scripts rely on the exit statuses listed here, so a handler that changes what it returns needs
// this text changed too. RunCheck, for example, returns 1 for findings, and RunConjugate returns 1
// for a verb no rule matches.
constexpr std::string_view kUsageTail = R"(
"--" ends the options: what follows is taken as a word or folder.

The wildcard mask ignores letter case and accents.

Every message starts with "flexin-cli:".

Exit status: 0 success, 1 data file cannot be opened (or check findings,
save failure, damaged data file, a verb no rule matches, a failed write:
"flexin-cli: write error: " and the system's reason), 2 usage error or input
that Windows-1252 cannot hold or that holds a control character.
)";

// clang-format off
constexpr OptionSpec kConjugateOptions[] = {
    {"--mode", true},      {"--format", true},       {"--form", true}, {"--feminine", false},
    {"--plural", false},   {"--both-genders", false}, {"--marks", false}, {"--ipa", false},
};
// clang-format on
constexpr OptionSpec kFormsOptions[] = {{"--pattern", false}, {"--line-buffered", false}};
// The second member says whether the option takes a value: true for those a handler reads with
// Option(), false for those it asks for with Flag(). A wrong value here would make the parser take
// the next word as an operand, or swallow it as a value. Both options here are plain switches, so
// in "reverse --explain WORD" the WORD stays an operand.
constexpr OptionSpec kReverseOptions[] = {{"--explain", false}, {"--line-buffered", false}};
// Each option of list takes a value. A mask can come as a number, as letters or as both, and
// RunList joins the two with a bitwise or: --or 0x0001 together with a letter whose bit is 0x0004
// gives 0x0005. --like is answered before the others are read, so it does not combine with them.
constexpr OptionSpec kListOptions[] = {
    {"--mask", true}, {"--word", true},       {"--or", true},          {"--and", true},         {"--not", true},
    {"--verb", true}, {"--or-letters", true}, {"--and-letters", true}, {"--not-letters", true}, {"--like", true},
};
// A switch without a value, so in "resave --force OUTDIR" the folder is still the one operand that
// the row asks for.
constexpr OptionSpec kResaveOptions[] = {{"--force", false}};
// The table knows only that --mode and --format take a value; which values are valid is the
// handler's business. RunDrill accepts text and json for --format but not tsv, unlike conjugate,
// so the same option name can have a different range in another row.
constexpr OptionSpec kDrillOptions[] = {{"--mode", true}, {"--strict-accents", false}, {"--format", true}};
// The verbs and windows are comma-separated lists, but each list is a single argument here. A
// title with a space in it, such as "INDICATIF Présent", therefore has to be quoted in the shell.
// --blank and --answers are switches and can be given together.
constexpr OptionSpec kSheetOptions[] = {
    {"--verbs", true}, {"--windows", true}, {"--blank", false}, {"--answers", false}, {"--html", true}};

// The attribute letters' table goes where the list command's part says %LETTERS%.
constexpr Command kCommands[] = {
    {"conjugate",
     {kConjugateOptions, 1, "a VERB"},
     RunConjugate,
     R"(  conjugate VERB [--mode avoir|etre|être|reflexive|passive]
                 [--format text|json|tsv] [--ipa]
                 [--form affirmative|negative|question|negative-question]
                 [--feminine] [--plural] [--both-genders] [--marks]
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
      --ipa adds each line's pronunciation in IPA, from espeak-ng's French
      voice and Flexin's reviewed corrections: in text after the line and a
      TAB; in json as "ipa" beside "lines", one string per line; in tsv as
      a row after each window's row, an empty title and then each line's
      IPA. A liaison consonant is tied to the next word (ilz‿ɔ̃),
      alternatives are separated by " | ". An empty line, and a line
      espeak-ng would read with another language's voice, have no IPA (the
      latter counted on standard error). Not in every build ("pronunciation
      not available in this build").
      --form recomposes every window: negative ("je ne parle pas", "ne pas
      parler", "ne parlant pas"), question ("parle-t-il ?", "est-ce que je
      parle ?", "ai-je parlé ?") or both ("ne s'est-il pas levé ?"); the
      subjunctive, the imperative, the infinitives and the participles have
      no question and show the negative or affirmative form instead.
      --feminine says elle, elles and makes the participles feminine where
      they agree ("elle est allée", not "elle a parlé"); --plural makes the
      participles of the windows without persons plural ("être allés");
      --both-genders names the third persons "il/elle/on", "ils/elles".
      --marks marks the letters where a form departs from the regular
      pattern of its group (parler, finir, vendre): in brackets in text and
      TSV ("j'appel[l]e"), and in JSON as "marks", per line a list of
      [start, end) character ranges of its text.
)"},
    {"forms",
     {kFormsOptions, 0, ""},
     RunForms,
     R"(  forms [--pattern] [--line-buffered]
      Reads verbs from standard input, one per line; prints each verb and its
      48 simple forms, TAB-separated (only TABs when no rule matches).
      --pattern puts the pattern of the rule that conjugates the verb after
      it, "?" when none does. Each line is answered as it is read: into a
      pipe or a terminal the answers go out whenever the input would wait,
      with --line-buffered after every line, into a file in large blocks.
)"},
    {"reverse",
     {kReverseOptions, 1, ""},
     RunReverse,
     R"(  reverse [--explain] [--line-buffered] [WORD]
      The infinitives WORD can be a form of, one per line; candidates not in
      the verb list are followed by a TAB and "??????". Without WORD reads
      words from standard input and ends each word's candidates with an
      empty line, answering each word as forms does its verbs. --explain
      adds under each candidate, indented by two spaces, the tense windows
      and persons where WORD is its form ("  SUBJONCTIF Imparfait, 3rd
      singular").
)"},
    {"list",
     {kListOptions, 0, ""},
     RunList,
     R"(  list [--mask M] [--word W] [--or N] [--and N] [--not N] [--verb V]
       [--or-letters L] [--and-letters L] [--not-letters L] [--like VERB]
      Applies the wildcard mask, the conjugated word and the three attribute
      masks (decimal or 0x hex) once to the full list and prints the shown
      list; the selected entry (nearest to V) is marked "> ". The conjugated
      word's candidates list the verb list's entries first; the one equal
      to V is selected, else the first of them. A verb is
      shown when it has any bit of --or (or --or is 0), every bit of --and
      and no bit of --not. The --*-letters options give a mask by the data
      file's attribute letters instead, so that a digit letter is never
      taken for a number; both forms of one mask add up:
%LETTERS%      --like VERB instead lists the verbs conjugated like VERB (typed as for
      conjugate; the same table number, where the rule has none the same
      affixes), VERB marked "> ", and says on standard error which model
      that is and how many verbs share it ("appeler is conjugated like
      appeler / jeter (table 11), 167 verbs" on the shipped list); a VERB
      no rule conjugates exits with status 1.
)"},
    {"resave",
     {kResaveOptions, 1, "an OUTDIR"},
     RunResave,
     R"(  resave [--force] OUTDIR
      Loads and saves the data file into OUTDIR (created if missing). A data
      file that loads with warnings is damaged: it is not saved unless
      --force is given, and then the original is kept as flexin.dat.damaged.
      An OUTDIR the desktop program has open is not saved into either,
      unless --force is given: the program's next save would undo it.
)"},
    {"where",
     {{}, 0, ""},
     RunWhere,
     R"(  where
      Prints the path of the data file the other commands read; exits with
      status 1, saying so, when there is no such file.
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
    // One line per entry of kVerbLetters, in that array's order. A letter added there appears in
    // --help without a change here, and ParseLetters of the list command searches the same array,
    // so the help and the accepted letters agree.
    std::string table;
    for (const LetterBit& lb : kVerbLetters) {
        char line[64];
        // The fixed part takes 19 characters: eight spaces, the letter, two spaces, "0x" with four
        // digits, two spaces. That is well within the 64 bytes. Padding to four digits keeps the
        // names in one column, so bit 0x10 prints as 0x0010, a spelling that --or, --and and --not
        // accept as it stands.
        std::snprintf(line, sizeof line, "        %c  0x%04X  ", lb.letter, static_cast<unsigned>(lb.bit));
        table += line;
        // Appended to the string rather than formatted into the buffer, so a long name cannot be
        // cut off at 64 bytes.
        table += EnglishAttributeName(lb.bit);
        table += '\n';
    }
    return table;
}

}  // namespace

// The span refers to the static array itself, so a caller may keep it, or pointers to its rows,
// without copying.
std::span<const Command> Commands() { return kCommands; }

// The name has to match in full and in the same letter case: "list" finds its row, "List" and
// "lis" do not. The caller must test for nullptr before using the row.
const Command* FindCommand(std::string_view name) {
    // A linear scan is enough for a table this short. The first match wins, so a second row of the
    // same name could never be reached.
    for (const Command& command : kCommands)
        if (command.name == name) return &command;
    return nullptr;
}

// Joins head, rows and tail first and fills in the letter table last, since the placeholder sits
// inside the list command's part.
std::string Usage() {
    std::string usage(kUsageHead);
    // Nothing is put between the parts, so each row's text must bring its own indentation and end
    // with a newline. Without that newline the next command's synopsis would run on in the same
    // line.
    for (const Command& command : kCommands) usage += command.usage;
    usage += kUsageTail;
    // 9 is the length of "%LETTERS%", so the two must change together. Only the first occurrence
    // is replaced, and the placeholder must exist: find would otherwise return npos and replace
    // would throw std::out_of_range. The table ends with a newline, which puts the "--like" text
    // that follows the placeholder on a line of its own.
    usage.replace(usage.find("%LETTERS%"), 9, LetterTable());
    return usage;
}

}  // namespace flexin::cli
