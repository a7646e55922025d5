#include "cli/cli.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#ifdef _WIN32
#include <process.h>
#else
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include "cli/command_table.h"
#include "lexicon/attributes.h"
#include "lexicon/data_location.h"
#include "lexicon/file_ops.h"
#include "support/files.h"
#include "support/temp_dir.h"

namespace flexin::cli {
namespace {

// Folder with the flexin.dat most tests read and the expected text for aimer. Many tests depend on
// its 12 verbs and their order, so a verb added there shifts the expected lists and indexes.
const std::string kData = std::string(FLEXIN_TEST_DATA_DIR) + "/cli";

struct Outcome {
    int status;
    std::string out, err;
};

long CurrentProcess() {
#ifdef _WIN32
    return _getpid();
#else
    return ::getpid();
#endif
}

// The list is taken by value because --data and the folder are inserted in front of the command.
// An empty list therefore still reaches the program as those two arguments, which is the case of a
// missing command.
Outcome RunCli(std::vector<std::string> args, const std::string& input = "") {
    args.insert(args.begin(), {"--data", kData});
    std::istringstream in(input);
    std::ostringstream out, err;
    const int status = cli::Run(args, in, out, err);
    return {status, out.str(), err.str()};
}

// The whole output format of one verb, checked line by line against a
// conjugation verified by hand.
TEST(Cli, ConjugateGolden) {
    const Outcome o = RunCli({"conjugate", "aimer"});
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.err, "");
    EXPECT_EQ(o.out, test::ReadBytes(kData + "/conjugate-aimer.txt"));
}

// Splits at LF. A final line end adds no empty entry, so "a\n" gives one line and "a\n\n" gives
// two; a CR would stay in its line.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream s(text);
    for (std::string l; std::getline(s, l);) lines.push_back(l);
    return lines;
}

// The line after a window's title, `offset` lines in.
std::string WindowLine(const std::string& out, const std::string& title, int offset) {
    // Offset 0 is the line right below the title. For a window with six persons, offset 2 is thus
    // the third person singular and offset 3 the first person plural.
    const auto lines = Lines(out);
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i] == title && i + 1 + offset < lines.size()) return lines[i + 1 + offset];
    // The marker equals no expected line, so a missing title or too large an offset fails the
    // comparison and names the window.
    return "<no window " + title + ">";
}

TEST(Cli, ConjugateHeaderAndModes) {
    struct Case {
        std::vector<std::string> args;
        std::string header;
        std::string window, line;
        int offset;
        int status = 0;
        std::string err = "";
    };
    // clang-format off
    const Case cases[] = {
        {{"conjugate", "pleuvoir"},
         "mode: avoir\nindicators: intransitive, impersonal\npattern: pleuvoir\ntable: \ntranslation: regnen\nenabled: avoir\n",
         "INDICATIF Présent", "il pleut", 2},
        {{"conjugate", "laver", "--mode", "reflexive"},
         "mode: reflexive\nindicators: transitive, pronominal\npattern: *=er\ntable: 6\ntranslation: waschen\nenabled: avoir, reflexive, passive\n",
         "INDICATIF Passé composé", "nous nous sommes lavés", 3},
        {{"conjugate", "aimer", "--mode", "être"},  // not possible: moves on to passive
         "mode: passive\n", "INDICATIF Présent", "je suis aimé", 0, 0,
         "flexin-cli: mode être is not possible for aimer; showing passive\n"},
        {{"conjugate", "pleuvoir", "--mode", "reflexive", "--format", "tsv"}, "INDICATIF", "", "", 0, 0,
         "flexin-cli: mode reflexive is not possible for pleuvoir; showing avoir\n"},
        {{"conjugate", "aller"}, "mode: être\n", "INDICATIF Passé composé", "nous sommes allés", 3},
        // Typed text that is no list entry: rule defaults, no translation.
        {{"conjugate", "chanter"},
         "mode: avoir\nindicators: intransitive, transitive, pronominal\npattern: *=er\ntable: 6\ntranslation: \n",
         "INDICATIF Présent", "je chante", 0},
        // No rule: the windows stay empty, and the status says so.
        {{"conjugate", "xyz"},
         "mode: avoir\nindicators: \npattern: \ntable: \ntranslation: \nenabled: \n", "INDICATIF Présent", "", 0, 1,
         "flexin-cli: no rule conjugates xyz\n"},
        {{"conjugate", "xyz", "--format", "json"}, "{\"verb\": \"xyz\", \"mode\": \"avoir\", \"windows\": [", "", "", 0, 1,
         "flexin-cli: no rule conjugates xyz\n"},
    };
    // clang-format on
    for (const Case& c : cases) {
        const Outcome o = RunCli(c.args);
        EXPECT_EQ(o.status, c.status) << c.args[1];
        EXPECT_EQ(o.err, c.err) << c.args[1];
        EXPECT_EQ(o.out.substr(0, c.header.size()), c.header) << c.args[1];
        if (!c.window.empty()) {
            EXPECT_EQ(WindowLine(o.out, c.window, c.offset), c.line) << c.args[1];
        }
    }
}

// What a learner types: case, accents, spaces, decomposed accents and
// pronominal infinitives reach the list entry they mean.
TEST(Cli, ConjugateForgivingInput) {
    struct Case {
        std::string verb;
        std::string header, err;
        std::string window, line;
        int offset;
    };
    // clang-format off
    const Case cases[] = {
        {"etre", "mode: avoir\nindicators: intransitive\npattern: \xC3\xAAtre\ntable: 1\ntranslation: sein\n",
         "flexin-cli: etre: the list entry \xC3\xAAtre\n", "INDICATIF Pr\xC3\xA9sent", "je suis", 0},
        {"\xC3\x8ATRE", "mode: avoir\n", "flexin-cli: \xC3\x8ATRE: the list entry \xC3\xAAtre\n",
         "INDICATIF Pr\xC3\xA9sent", "il est", 2},
        {"Parler", "mode: avoir\nindicators: intransitive, transitive\n", "flexin-cli: Parler: the list entry parler\n",
         "INDICATIF Pr\xC3\xA9sent", "je parle", 0},
        {"manger ", "mode: avoir\n", "flexin-cli: manger : the list entry manger\n", "INDICATIF Pr\xC3\xA9sent",
         "nous mangeons", 3},
        {"e\xCC\x82tre", "mode: avoir\n", "", "INDICATIF Pr\xC3\xA9sent", "je suis", 0},  // decomposed ê
        {"se laver", "mode: reflexive\n", "", "INDICATIF Pr\xC3\xA9sent", "je me lave", 0},
        {"s'en aller", "mode: reflexive\n", "", "INDICATIF Pass\xC3\xA9 compos\xC3\xA9",
         "je m'en suis all\xC3\xA9", 0},
    };
    // clang-format on
    for (const Case& c : cases) {
        const Outcome o = RunCli({"conjugate", c.verb});
        EXPECT_EQ(o.status, 0) << c.verb;
        EXPECT_EQ(o.err, c.err) << c.verb;
        EXPECT_EQ(o.out.substr(0, c.header.size()), c.header) << c.verb;
        EXPECT_EQ(WindowLine(o.out, c.window, c.offset), c.line) << c.verb;
    }
}

TEST(Cli, ConjugateFormats) {
    const Outcome json = RunCli({"conjugate", "aimer", "--format", "json"});
    EXPECT_EQ(json.status, 0);
    EXPECT_EQ(json.out.rfind("{\"verb\": \"aimer\", \"mode\": \"avoir\", \"windows\": [\n  {\"title\": \"INDICATIF "
                             "Pr\xC3\xA9sent\", \"lines\": [\"j'aime\", \"tu aimes\"",
                             0),
              0u)
        << json.out;
    EXPECT_EQ(Lines(json.out).size(), 1u + 22 + 1);

    const auto tsv = Lines(RunCli({"conjugate", "aimer", "--mode", "passive", "--format", "tsv"}).out);
    ASSERT_EQ(tsv.size(), 22u);
    EXPECT_EQ(tsv[0],
              "INDICATIF Pr\xC3\xA9sent\tje suis aim\xC3\xA9\ttu es aim\xC3\xA9\til est aim\xC3\xA9\tnous sommes "
              "aim\xC3\xA9s\tvous \xC3\xAAtes aim\xC3\xA9s\tils sont aim\xC3\xA9s");

    EXPECT_EQ(RunCli({"conjugate", "aimer", "--format", "xml"}).status, 2);
}

TEST(Cli, ReverseExplain) {
    EXPECT_EQ(RunCli({"reverse", "--explain", "aimât"}).out, "aimer\n  SUBJONCTIF Imparfait, 3rd singular\n");
    EXPECT_EQ(RunCli({"reverse", "--explain", "parlés"}).out, "parler\n");  // a plural participle has no line
    EXPECT_EQ(
        RunCli({"reverse", "tournez", "--explain"}).out,
        "tourner\t??????\n  INDICATIF Pr\xC3\xA9sent, 2nd plural\n  IMP\xC3\x89RATIF Pr\xC3\xA9sent, 2nd plural\n");
    EXPECT_EQ(RunCli({"reverse", "--explain"},
                     "aim\xC3\xA9"
                     "e\nqwx\n")
                  .out,
              "aimer\n  PARTICIPE Pass\xC3\xA9, feminine\n\n\n");
}

// One answer graded as the drill grades it, on the fixture's verbs.
TEST(Cli, DrillGrade) {
    const struct {
        std::vector<std::string> args;
        std::string json;
    } cases[] = {
        {{"appeler", "INDICATIF Pr\xC3\xA9sent", "4", "nous appelons"},
         R"({"verdict": "right", "counts_as_right": true, "another_try": false, "expected": "appelons", )"
         R"("answer": "appelons", "expected_marks": [], "answer_marks": [], "found_as": []})"},
        {{"appeler", "indicatif pr\xC3\xA9sent", "4", "appellons"},
         R"({"verdict": "wrong", "counts_as_right": false, "another_try": true, "expected": "appelons", )"
         R"("answer": "appellons", "expected_marks": [], "answer_marks": [[4, 5]], "found_as": []})"},
        {{"\xC3\xAAtre", "INDICATIF Pr\xC3\xA9sent", "5", "vous etes"},
         R"({"verdict": "accent", "counts_as_right": true, "another_try": false, "expected": "êtes", )"
         R"("answer": "etes", "expected_marks": [[0, 1]], "answer_marks": [[0, 1]], "found_as": []})"},
        {{"\xC3\xAAtre", "INDICATIF Pr\xC3\xA9sent", "5", "etes", "--strict-accents"},
         R"({"verdict": "accent", "counts_as_right": false, "another_try": false, "expected": "êtes", )"
         R"("answer": "etes", "expected_marks": [[0, 1]], "answer_marks": [[0, 1]], "found_as": []})"},
        {{"parler", "INDICATIF Pass\xC3\xA9 simple", "3", "parlait"},
         R"({"verdict": "wrong", "counts_as_right": false, "another_try": false, "expected": "parla", )"
         R"("answer": "parlait", "expected_marks": [], "answer_marks": [[5, 7]], )"
         R"("found_as": [{"window": "INDICATIF Imparfait", "person": 3}]})"},
        {{"payer", "INDICATIF Pr\xC3\xA9sent", "1", "je paye"},
         R"({"verdict": "right", "counts_as_right": true, "another_try": false, "expected": "paye", )"
         R"("answer": "paye", "expected_marks": [], "answer_marks": [], "found_as": []})"},
        {{"parler", "IMP\xC3\x89RATIF Pr\xC3\xA9sent", "2", "parlons"},
         R"({"verdict": "right", "counts_as_right": true, "another_try": false, "expected": "parlons", )"
         R"("answer": "parlons", "expected_marks": [], "answer_marks": [], "found_as": []})"},
        {{"se laver", "INDICATIF Pass\xC3\xA9 compos\xC3\xA9", "1", "je me suis lav\xC3\xA9"},
         R"({"verdict": "right", "counts_as_right": true, "another_try": false, )"
         R"("expected": "me suis lavé", "answer": "me suis lavé", "expected_marks": [], )"
         R"("answer_marks": [], "found_as": []})"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = {"drill", "grade"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        args.insert(args.end(), {"--format", "json"});
        const Outcome o = RunCli(args);
        EXPECT_EQ(o.status, 0) << c.args[0] << " " << c.args[3];
        EXPECT_EQ(o.err, "");
        EXPECT_EQ(o.out, c.json + "\n");
    }

    const Outcome text = RunCli({"drill", "grade", "parler", "INDICATIF Pass\xC3\xA9 simple", "3", "parlait"});
    EXPECT_EQ(text.out, "wrong\nexpected: parla\nfound as: INDICATIF Imparfait, 3rd singular\n");

    // pleuvoir has «il» alone: the other persons ask nothing.
    EXPECT_EQ(
        RunCli({"drill", "grade", "pleuvoir", "INDICATIF Pr\xC3\xA9sent", "3", "il pleut"}).out.rfind("right\n", 0),
        0u);
    const Outcome none = RunCli({"drill", "grade", "pleuvoir", "INDICATIF Pr\xC3\xA9sent", "1", "pleus"});
    EXPECT_EQ(none.status, 1);
    EXPECT_EQ(none.out, "");

    const std::vector<std::string> usage[] = {
        {"drill"},
        {"drill", "grade", "parler", "INDICATIF Pr\xC3\xA9sent", "1"},
        {"drill", "rate", "parler", "INDICATIF Pr\xC3\xA9sent", "1", "parle"},
        {"drill", "grade", "parler", "INDICATIF Futur", "1", "parlerai"},
        {"drill", "grade", "parler", "INDICATIF Pr\xC3\xA9sent", "7", "parle"},
        {"drill", "grade", "parler", "IMP\xC3\x89RATIF Pr\xC3\xA9sent", "4", "parlez"},
        {"drill", "grade", "parler", "INDICATIF Pr\xC3\xA9sent", "1x", "parle"},
        {"drill", "grade", "parler", "INDICATIF Pr\xC3\xA9sent", "1", "parle", "--format", "tsv"},
        {"drill", "grade", "parler", "INDICATIF Pr\xC3\xA9sent", "1", "parle", "--mode", "futur"},
    };
    for (const auto& args : usage) {
        const Outcome o = RunCli(args);
        EXPECT_EQ(o.status, 2) << args.size();
        EXPECT_EQ(o.out, "");
        EXPECT_EQ(o.err.rfind("flexin-cli: ", 0), 0u) << o.err;
    }
}

// A worksheet as HTML: the verbs' sheets in order, blanks before answers,
// and the usage errors before anything is written.
TEST(Cli, Sheet) {
    // clang-format off
    const Outcome o = RunCli({"sheet", "--verbs", "Parler, aller", "--windows", "indicatif pr\xC3\xA9sent,FSimp",
                              "--blank", "--answers"});
    // clang-format on
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.err, "");
    const std::size_t parler = o.out.find("<span lang=\"fr\">parler</span>");
    const std::size_t aller = o.out.find("<span lang=\"fr\">aller</span>");
    const std::size_t answers = o.out.find("<h1 class=\"answers\">L\xC3\xB6sungen</h1>");
    EXPECT_LT(parler, aller);
    EXPECT_LT(aller, answers);
    EXPECT_NE(answers, std::string::npos);
    EXPECT_LT(o.out.find("<p>je <span class=\"blank\"></span></p>"), answers);
    EXPECT_GT(o.out.find("<p>nous allons</p>"), answers);
    EXPECT_NE(o.out.find("<h3>Imparfait</h3><p>que je parlasse</p>"), std::string::npos);
    EXPECT_EQ(o.out.find("<h3>Imparfait</h3>"), o.out.find("<h3>Imparfait</h3><p>que j"));  // blank first

    const test::TempDir dir;
    const std::string file = (dir / "sheet.html").string();
    EXPECT_EQ(RunCli({"sheet", "--verbs", "aimer", "--html", file}).status, 0);
    EXPECT_NE(test::ReadBytes(file).find("<p>j'aime</p>"), std::string::npos);

    const struct {
        std::vector<std::string> args;
        int status;
        std::string err;
    } errors[] = {
        {{"sheet"}, 2, "flexin-cli: sheet needs --verbs\n"},
        {{"sheet", "--verbs", "aimer", "--windows", "FIxyz"}, 2, "flexin-cli: no tense window FIxyz\n"},
        {{"sheet", "--verbs", "aimer", "--answers"}, 2, "flexin-cli: --answers needs --blank\n"},
        {{"sheet", "--verbs", "aimer,xyz"}, 1, "flexin-cli: no rule conjugates xyz\n"},
    };
    for (const auto& e : errors) {
        const Outcome failed = RunCli(e.args);
        EXPECT_EQ(failed.status, e.status) << e.err;
        EXPECT_EQ(failed.err.substr(0, e.err.size()), e.err);
        EXPECT_EQ(failed.out, "") << e.err;
    }
}

TEST(Cli, Version) {
    const Outcome o = RunCli({"--version"});
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.out.rfind("flexin-cli ", 0), 0u);
    // Longer than the bare name and line end, so some version text must be present, whatever it
    // says.
    EXPECT_GT(o.out.size(), std::string("flexin-cli \n").size());
}

// The man page keeps up with --help: every command and option of the
// usage is described there.
TEST(Cli, ManPageNamesEveryOptionOfTheUsage) {
    std::string man = test::ReadBytes(FLEXIN_CLI_MAN_PAGE);
    ASSERT_FALSE(man.empty());
    std::erase(man, '\\');
    const std::string usage = RunCli({"--help"}).out;
    std::size_t checked = 0;
    for (std::size_t at = usage.find("--"); at != std::string::npos; at = usage.find("--", at + 2)) {
        std::size_t end = at + 2;
        while (end < usage.size() && std::islower(static_cast<unsigned char>(usage[end]))) ++end;
        const std::string option = usage.substr(at, end - at);
        if (option.size() > 2) ++checked;
        EXPECT_NE(man.find(option), std::string::npos) << option;
    }
    EXPECT_GT(checked, 0u);
    // Every command has an entry of its own in the man page's list of them.
    const std::size_t commands = man.find(".SH COMMANDS");
    ASSERT_NE(commands, std::string::npos);
    const std::string list = man.substr(commands, man.find("\n.SH ", commands + 1) - commands);
    const auto hasEntry = [&list](std::string_view name) {
        for (const char* macro : {".B ", ".BI ", ".BR "})
            for (const char* after : {" ", "\n"})
                if (list.find("\n.TP\n" + (macro + std::string(name)) + after) != std::string::npos) return true;
        return false;
    };
    for (const Command& command : Commands()) {
        EXPECT_TRUE(hasEntry(command.name)) << command.name;
        // And each option the command takes is in its part of the usage.
        for (const OptionSpec& option : command.syntax.options)
            EXPECT_NE(command.usage.find(option.name), std::string::npos) << command.name << " " << option.name;
    }
}

// A build without espeak-ng (the Windows cross-build) refuses --ipa before
// any output; tests/pronunciation checks the output where it is built.
TEST(Cli, IpaWhereTheBuildHasPronunciation) {
    const Outcome o = RunCli({"conjugate", "aimer", "--ipa"});
#if FLEXIN_HAS_PRONUNCIATION
    EXPECT_EQ(o.status, 0);
    EXPECT_NE(o.out.find("\nils aiment\t"), std::string::npos) << o.out;
#else
    EXPECT_EQ(o.status, 2);
    EXPECT_EQ(o.out, "");
    EXPECT_EQ(o.err, "flexin-cli: pronunciation not available in this build\nTry 'flexin-cli --help'.\n");
#endif
}

TEST(Cli, EveryWindowHasItsLineCount) {
    // xyz has no rule, yet its windows keep their lines, only empty. The sum is 6 + 44 + (96 + 9 +
    // 3) = 158, with 16 + 3 + 3 = 22 windows.
    const auto lines = Lines(RunCli({"conjugate", "xyz"}).out);
    // 6 header lines, then per window an empty line, a title and 6, 3 or 1 lines.
    EXPECT_EQ(lines.size(), 6u + 22 * 2 + (16 * 6 + 3 * 3 + 3 * 1));
}

TEST(Cli, Forms) {
    const Outcome o = RunCli({"forms"}, "manger\r\npayer\nzzz\n");
    const auto lines = Lines(o.out);
    ASSERT_EQ(lines.size(), 3u);
    std::vector<std::string> fields;
    std::istringstream s(lines[0]);
    for (std::string f; std::getline(s, f, '\t');) fields.push_back(f);
    ASSERT_EQ(fields.size(), 49u);
    EXPECT_EQ(fields[0], "manger");
    EXPECT_EQ(fields[1 + 6], "mangeons");
    EXPECT_EQ(fields[1 + 2], "mangée");
    EXPECT_NE(lines[1].find("\tpaie|paye\t"), std::string::npos);
    EXPECT_EQ(lines[2], "zzz" + std::string(48, '\t'));

    // The input is converted a read at a time: a decomposed accent still
    // joins its letter, and a line that cannot be converted is named by its
    // number, after the lines before it are answered.
    EXPECT_EQ(RunCli({"forms"}, "cre\u0301er\n").out.substr(0, 14), "créer\tcréant");
    const Outcome bad = RunCli({"forms"}, "aimer\r\n\u0301er\nchanter\n");
    EXPECT_EQ(bad.status, 2);
    EXPECT_EQ(Lines(bad.out).size(), 1u);
    EXPECT_EQ(bad.out.substr(0, 6), "aimer\t");
    EXPECT_NE(bad.err.find("input line 2 "), std::string::npos) << bad.err;
}

TEST(Cli, Reverse) {
    EXPECT_EQ(RunCli({"reverse", "suis"}).out, "être\n");
    EXPECT_EQ(RunCli({"reverse", "parlés"}).out, "parler\n");
    EXPECT_EQ(RunCli({"reverse", "tournez"}).out, "tourner\t??????\n");
    EXPECT_EQ(RunCli({"reverse", "qwx"}).out, "");
    // With words from the input, an empty line closes each block: pleuvoir and its empty line, the
    // lone empty line of qwx, then payer and its empty line. A word given as an argument gets no
    // such line.
    EXPECT_EQ(RunCli({"reverse"}, "plut\nqwx\npayons\n").out, "pleuvoir\n\n\npayer\n\n");
    // "--" ends the options: a word may begin with "-".
    for (const char* word : {"-er", "--help", "-h"}) {
        const Outcome o = RunCli({"reverse", "--", word});
        EXPECT_EQ(o.status, 0) << word << o.err;
        EXPECT_EQ(o.out.find("Usage"), std::string::npos) << word;
    }
    EXPECT_EQ(RunCli({"--", "reverse", "suis"}).out, "\xC3\xAAtre\n");

    // An empty verb of the list is no candidate: its line would end the word's block.
    const test::TempDir dir;
    // The line after the 0 starts the verbs, and its single space is an entry with an empty verb.
    // The unnamed stream is destroyed at the end of the statement, so the file is complete before
    // Run reads it.
    std::ofstream(dir / "flexin.dat", std::ios::binary)
        << "a\r\n*=\r\nx\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n0\r\n \r\n parler\r\n";
    std::istringstream in("x\nparler\n");  // parler is no form under this rule
    std::ostringstream out, err;
    EXPECT_EQ(cli::Run({"--data", dir.str(), "reverse"}, in, out, err), 0);
    // Two words without candidates give exactly two empty lines. A printed empty verb would add a
    // third and shift the blocks.
    EXPECT_EQ(out.str(), "\n\n");
}

// --marks: character ranges per line in JSON (é is one character), brackets
// in text; the sentence options recompose the lines.
TEST(Cli, ConjugateMarksAndForms) {
    const Outcome json = RunCli({"conjugate", "appeler", "--format", "json", "--marks"});
    EXPECT_EQ(json.status, 0);
    const auto lines = Lines(json.out);
    ASSERT_EQ(lines.size(), 1u + 22 + 1);
    EXPECT_NE(lines[1].find("\"marks\": [[[7, 8]], [[8, 9]], [[8, 9]], [], [], [[9, 10]]]}"), std::string::npos)
        << lines[1];
    // The participle window: appelé, appelée, ayant appelé, nothing marked.
    EXPECT_NE(lines[13].find("\"marks\": [[], [], []]}"), std::string::npos) << lines[13];
    // je vais, tu vas, il va: the form marked whole, never its pronoun.
    const std::string aller = RunCli({"conjugate", "aller", "--format", "json", "--marks"}).out;
    EXPECT_NE(aller.find("\"marks\": [[[3, 7]], [[3, 6]], [[3, 5]], [], [], [[4, 8]]]}"), std::string::npos) << aller;

    const auto text = Lines(RunCli({"conjugate", "appeler", "--marks"}).out);
    EXPECT_NE(std::ranges::find(text, "j'appel[l]e"), text.end());
    const auto tsv =
        Lines(RunCli({"conjugate", "aller", "--format", "tsv", "--form", "negative-question", "--feminine"}).out);
    ASSERT_EQ(tsv.size(), 22u);
    // \u00e9 rather than its UTF-8 bytes: the letter after it is no hex digit.
    EXPECT_EQ(tsv[5],
              "INDICATIF Pass\u00e9 compos\u00e9\tne suis-je pas all\u00e9e ?\tn'es-tu pas all\u00e9e ?\t"
              "n'est-elle pas all\u00e9e ?\tne sommes-nous pas all\u00e9es ?\tn'\u00eates-vous pas all\u00e9es ?\t"
              "ne sont-elles pas all\u00e9es ?");
    EXPECT_EQ(RunCli({"conjugate", "aimer", "--form", "maybe"}).status, 2);
}

// list --like: the list's format, the model on standard error.
TEST(Cli, ListLike) {
    const Outcome aimer = RunCli({"list", "--like", "aimer"});
    EXPECT_EQ(aimer.status, 0);
    EXPECT_EQ(aimer.out, "> aimer\n  laver\n  parler\n");
    EXPECT_EQ(aimer.err, "flexin-cli: aimer is conjugated like aimer (table 6), 3 verbs\n");
    // A verb the list lacks is conjugated like the listed ones all the same;
    // a verb is typed as for conjugate.
    EXPECT_EQ(RunCli({"list", "--like", "chanter"}).out, "  aimer\n  laver\n  parler\n");
    EXPECT_EQ(RunCli({"list", "--like", "se laver"}).out, "  aimer\n> laver\n  parler\n");
    const Outcome none = RunCli({"list", "--like", "xyzzy"});
    EXPECT_EQ(none.status, 1);
    EXPECT_EQ(none.out, "");
}

TEST(Cli, List) {
    EXPECT_EQ(RunCli({"list", "--mask", "p*", "--verb", "pa"}).out, "> parler\n  payer\n  placer\n  pleuvoir\n");
    EXPECT_EQ(RunCli({"list", "--or", "0x20"}).out, "> pleuvoir\n");
    EXPECT_EQ(RunCli({"list", "--and", "2", "--verb", "zzz"}).out, "> aller\n");  // wraps to the first entry
    EXPECT_EQ(RunCli({"list", "--word", "mangeons", "--verb", "manger"}).out, "> manger\n");
    EXPECT_EQ(RunCli({"list", "--word", "mangeons"}).out, "> manger\n");  // none equals V: the first entry
    EXPECT_EQ(RunCli({"list", "--mask", "q*"}).out, "");
    // No filter: the full list, the verb's nearest entry marked when a verb is given.
    const auto full = Lines(RunCli({"list"}).out);
    ASSERT_EQ(full.size(), 12u);
    EXPECT_EQ(full[0], "  aimer");
    for (const auto& [verb, marked] : {std::pair{"aimer", 0}, {"parler", 8}, {"parlez", 9}, {"zzz", 0}}) {
        const auto lines = Lines(RunCli({"list", "--verb", verb}).out);
        ASSERT_EQ(lines.size(), 12u);
        for (int i = 0; i < 12; ++i)
            EXPECT_EQ(lines[static_cast<std::size_t>(i)].substr(0, 2), i == marked ? "> " : "  ") << verb << i;
    }
}

TEST(Cli, MaskNumbersAreDecimalOrHex) {
    // pleuvoir is the only impersonal verb (0x20 = 32); a leading 0 is no
    // octal prefix (octal 0032 would be 0x1A, which many verbs have).
    for (const char* n : {"32", "0x20", "0X20", "0032"})
        EXPECT_EQ(RunCli({"list", "--or", n}).out, "> pleuvoir\n") << n;
    // Signs, blanks, exponents and a prefix without digits are refused instead of being read in
    // part. The largest mask is 65535, so 65536 and 0x10000 are one too many, and the last number
    // is too long even for 64 bits.
    for (const char* n :
         {"", "0x", "+32", " 32", "-0", "32 ", "3e1", "0x1g", "65536", "0x10000", "99999999999999999999"}) {
        const Outcome o = RunCli({"list", "--or", n});
        EXPECT_EQ(o.status, 2) << '"' << n << '"';
        EXPECT_EQ(o.out, "") << '"' << n << '"';
    }
}

// The data file's letters give the same masks as their bits; a digit
// letter is a letter there, never a number.
TEST(Cli, MaskLetters) {
    const struct {
        std::vector<std::string> letters, numbers;
    } cases[] = {
        {{"--or-letters", "M"}, {"--or", "0x20"}},
        {{"--and-letters", "AP"}, {"--and", "0x11"}},
        {{"--and-letters", "AT", "--not-letters", "P"}, {"--and", "9", "--not", "16"}},
        {{"--or-letters", "0", "--or", "0x20"}, {"--or", "0x8020"}},  // both forms add up
    };
    for (const auto& c : cases) {
        std::vector<std::string> a{"list"}, b{"list"};
        a.insert(a.end(), c.letters.begin(), c.letters.end());
        b.insert(b.end(), c.numbers.begin(), c.numbers.end());
        const Outcome byLetters = RunCli(a), byNumbers = RunCli(b);
        EXPECT_EQ(byLetters.status, 0) << c.letters[1];
        EXPECT_FALSE(byNumbers.out.empty()) << c.letters[1];
        EXPECT_EQ(byLetters.out, byNumbers.out) << c.letters[1];
    }
    const Outcome bad = RunCli({"list", "--or-letters", "AQ"});
    EXPECT_EQ(bad.status, 2);
    EXPECT_EQ(bad.err.rfind("flexin-cli: --or-letters: unknown attribute letter 'Q'", 0), 0u) << bad.err;
    // --help lists every letter with its bit.
    const std::string usage = RunCli({"--help"}).out;
    for (const char* line : {"A  0x0001  avoir", "V  0x0040  passive", "1  0x0100  Africa", "0  0x8000  familiar"})
        EXPECT_NE(usage.find(line), std::string::npos) << line;
    // Each by the attribute table's English name.
    for (const LetterBit& lb : kVerbLetters) {
        char line[32];
        std::snprintf(line, sizeof line, "%c  0x%04X  ", lb.letter, static_cast<unsigned>(lb.bit));
        const std::string named = line + std::string(EnglishAttributeName(lb.bit)) + '\n';
        EXPECT_NE(usage.find(named), std::string::npos) << named;
    }
}

// Without --data the program's data file: the current folder's, else the
// per-user copy of the bundled list, made when missing.
TEST(Cli, WhereTheDataFileIs) {
#ifndef _WIN32
    const test::TempDir home, work;
    const auto saved = std::filesystem::current_path();
    const char* oldHome = std::getenv("HOME");
    const std::string keptHome = oldHome ? oldHome : "";
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    const std::string keptXdg = oldXdg ? oldXdg : "";
    ::setenv("HOME", home.str().c_str(), 1);
    ::unsetenv("XDG_DATA_HOME");
    std::filesystem::current_path(work / "");
    const auto where = [] {
        std::istringstream in;
        std::ostringstream out, err;
        EXPECT_EQ(cli::Run({"where"}, in, out, err), 0);
        return out.str();
    };
    const auto copy = home / ".local/share/flexin/flexin/flexin.dat";
    EXPECT_EQ(where(), copy.string() + "\n");
    EXPECT_TRUE(std::filesystem::is_regular_file(copy));
    // A copy of an older bundled list: the program takes up the newer one,
    // flexin-cli only says so, and leaves the copy as it is.
    test::WriteBytes(copy, "older list");
    test::WriteBytes(copy.parent_path() / "flexin.dat.shipped", FileChecksum(copy) + "\n");
    {
        std::istringstream in;
        std::ostringstream out, err;
        cli::Run({"where"}, in, out, err);
        EXPECT_NE(err.str().find("a newer verb list ships with Flexin; the program takes it up"), std::string::npos)
            << err.str();
        EXPECT_EQ(test::ReadBytes(copy), "older list");
    }
    std::filesystem::copy_file(kData + "/flexin.dat", work / "flexin.dat");
    EXPECT_EQ(where(), (std::filesystem::current_path() / "flexin.dat").string() + "\n");
    std::istringstream in;
    std::ostringstream out, err;
    EXPECT_EQ(cli::Run({"list", "--mask", "pleu*"}, in, out, err), 0);
    EXPECT_EQ(out.str(), "> pleuvoir\n");
    std::filesystem::current_path(saved);
    ::setenv("HOME", keptHome.c_str(), 1);
    if (oldXdg) ::setenv("XDG_DATA_HOME", keptXdg.c_str(), 1);
#endif
    EXPECT_EQ(RunCli({"where"}).out, (std::filesystem::path(kData) / "flexin.dat").string() + "\n");
}

TEST(Cli, HelpAfterTheCommand) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--help"}, {"-h"}, {"list", "--help"}, {"reverse", "--help"}, {"reverse", "-h"}}) {
        const Outcome o = RunCli(args);
        EXPECT_EQ(o.status, 0) << args[0];
        EXPECT_EQ(o.out.rfind("Usage: flexin-cli", 0), 0u) << args[0];
    }
}

// The five bytes Windows-1252 leaves undefined stand for the control
// characters of the same number, both ways; other C1 controls have no byte.
TEST(Cli, UndefinedBytesAreTheirControlCharacters) {
    // The sequences are the UTF-8 forms of U+0081, U+008D, U+008F, U+0090 and U+009D. They must go
    // to single bytes and come back unchanged, followed by 48 empty fields because no rule fits.
    const Outcome o = RunCli({"forms"}, "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D\n");
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.out, "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D" + std::string(48, '\t') + "\n");
    // Bytes 80, 9F and 8E stand for printable characters in Windows-1252, so the control
    // characters with these numbers cannot be stored and the input is refused.
    for (const char* c : {"\xC2\x80", "\xC2\x9F", "\xC2\x8E"}) {
        const Outcome bad = RunCli({"reverse", c});
        EXPECT_EQ(bad.status, 2);
        EXPECT_EQ(bad.out, "");
    }
}

TEST(Cli, ResaveKeepsEverything) {
    const test::TempDir base;
    const auto first = base / "a" / "b", second = base / "c";
    const Outcome o = RunCli({"resave", first.string()});
    ASSERT_EQ(o.status, 0) << o.err;
    // The saved rules come out in table order; the verb section is the same.
    const std::string original = test::ReadBytes(kData + "/flexin.dat");
    const std::string saved = test::ReadBytes((first / "flexin.dat").string());
    EXPECT_EQ(saved.substr(saved.find("\r\n0\r\n")), original.substr(original.find("\r\n0\r\n")));
    // Saving what was saved changes nothing.
    std::istringstream in;
    std::ostringstream out, err;
    ASSERT_EQ(cli::Run({"--data", first.string(), "resave", second.string()}, in, out, err), 0);
    EXPECT_EQ(test::ReadBytes((second / "flexin.dat").string()), saved);
}

// A folder the desktop program has open is not saved into without --force:
// its next save would undo this one. A lock its process left behind holds
// nothing.
TEST(Cli, ResaveRefusesAFolderTheProgramHolds) {
    const test::TempDir dir;
    const auto lock = [&](long pid) {
        test::WriteBytes(dir / "flexin.dat.lock",
                         std::to_string(pid) + "\nflexin\n" + fileops::HostName() + "\nmachine\nboot\n");
    };
    lock(fileops::ProcessRuns(0x7FFFFFF0) ? 1 : 0x7FFFFFF0);  // no such process
    EXPECT_EQ(RunCli({"resave", dir.str()}).status, 0);
    const std::string saved = test::ReadBytes(dir / "flexin.dat");

    lock(CurrentProcess());
    test::WriteBytes(dir / "flexin.dat", "changed by the program");
    const Outcome refused = RunCli({"resave", dir.str()});
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.err.find("is open in flexin (process " + std::to_string(CurrentProcess()) + ")"),
              std::string::npos)
        << refused.err;
    EXPECT_EQ(test::ReadBytes(dir / "flexin.dat"), "changed by the program");

    EXPECT_EQ(RunCli({"resave", "--force", dir.str()}).status, 0);
    EXPECT_EQ(test::ReadBytes(dir / "flexin.dat"), saved);
}

// A file that loads with warnings is not resaved without --force, and then
// the original is kept aside; check counts every warning as a finding.
TEST(Cli, DamagedDataFiles) {
    const std::string clean = test::ReadBytes(kData + "/flexin.dat");
    const std::size_t verbs = clean.find("\r\n0\r\n") + 5;
    const struct {
        const char* what;
        std::string bytes;
        const char* warning;
    } cases[] = {
        {"LF only", test::ReadBytes(std::string(FLEXIN_TEST_DATA_DIR) + "/lexicon/lf_only.dat"),
         "wrong line end in line 1"},
        {"bad binary header", test::ReadBytes(std::string(FLEXIN_TEST_DATA_DIR) + "/lexicon/bad_magic.dat"),
         "error in the conjugation rules at line 0"},
        // Else clean: only the verbs after the line are lost.
        {"overlong verb line", clean.substr(0, verbs) + std::string(1100, 'v') + "\r\n" + clean.substr(verbs),
         "wrong line end in line "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const test::TempDir dir;
        std::ofstream(dir / "flexin.dat", std::ios::binary) << c.bytes;
        const auto run = [&](std::vector<std::string> args) {
            args.insert(args.begin(), {"--data", dir.str()});
            std::istringstream in;
            std::ostringstream out, err;
            const int status = cli::Run(args, in, out, err);
            return Outcome{status, out.str(), err.str()};
        };
        Outcome o = run({"check"});
        EXPECT_EQ(o.status, 1);
        EXPECT_EQ(Lines(o.out).at(0).rfind(std::string("data file: ") + c.warning, 0), 0u) << o.out;
        for (int round = 0; round < 2; ++round) {
            o = run({"resave", dir.str()});
            EXPECT_EQ(o.status, 1);
            EXPECT_NE(o.err.find(c.warning), std::string::npos) << o.err;
            EXPECT_NE(o.err.find("--force"), std::string::npos) << o.err;
        }
        EXPECT_EQ(test::ReadBytes((dir / "flexin.dat").string()), c.bytes);
        EXPECT_FALSE(std::filesystem::exists(dir / "flexin.sav"));
        o = run({"resave", "--force", dir.str()});
        EXPECT_EQ(o.status, 0) << o.err;
        EXPECT_NE(o.err.find("flexin.dat.damaged"), std::string::npos) << o.err;
        EXPECT_EQ(test::ReadBytes((dir / "flexin.dat.damaged").string()), c.bytes);
        EXPECT_EQ(test::ReadBytes((dir / "flexin.sav").string()), c.bytes);
        // What was saved loads without warnings; the damaged original stays.
        o = run({"resave", dir.str()});
        EXPECT_EQ(o.status, 0) << o.err;
        EXPECT_EQ(o.err, "");
        EXPECT_EQ(test::ReadBytes((dir / "flexin.dat.damaged").string()), c.bytes);
    }
}

TEST(Cli, CheckReportsFindings) {
    const Outcome o = RunCli({"check"});
    EXPECT_EQ(o.status, 1);
    EXPECT_EQ(o.out, "pattern \"*e[lt]=er\": has a class before \"=\" (the reverse lookup takes it literally)\n");

    const test::TempDir dir;
    std::ofstream(dir / "flexin.dat", std::ios::binary) << "a\r\n*=er,*[ab\r\nant\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n"
                                                           "a\r\n*=ir\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n0\r\n"
                                                           " parler\r\n aimer\r\n aimer\r\n xyz\r\n parler\r\n";
    std::istringstream in;
    std::ostringstream out, err;
    EXPECT_EQ(cli::Run({"--data", dir.str(), "check"}, in, out, err), 1);
    const std::string report = out.str();
    for (const char* expected :
         {"verb 2 \"aimer\": out of order after \"parler\"", "verb 3 \"aimer\": duplicate",
          "verb 4 \"xyz\": matches no rule", "verb 5 \"parler\": duplicate\n",
          "\"*[ab\": begins with \"*\" but has no \"=\"", "has an unclosed \"[\"", "no rule conjugates \xC3\xAAtre",
          "note: no verb of the list reaches the rule of pattern \"*=ir\""})
        EXPECT_NE(report.find(expected), std::string::npos) << expected << "\n" << report;
}

TEST(Cli, Errors) {
    // Unopenable data file: the loader's message, status 1.
    std::istringstream in;
    std::ostringstream out, err;
    EXPECT_EQ(cli::Run({"--data", "/nonexistent", "conjugate", "aimer"}, in, out, err), 1);
    // The system's own separator joins folder and file.
    const std::string path = (std::filesystem::path("/nonexistent") / "flexin.dat").string();
    EXPECT_EQ(err.str(), "flexin-cli: cannot open the verb list \"" + path + "\"\n");
    EXPECT_EQ(out.str(), "");

    // A folder in place of the file cannot be opened either, and a FIFO
    // would wait for a writer.
    for (const bool fifo : {false, true}) {
        const test::TempDir folder;
#ifdef _WIN32
        if (fifo) continue;
#else
        if (fifo) {
            ASSERT_EQ(::mkfifo((folder / "flexin.dat").c_str(), 0600), 0);
        }
#endif
        if (!fifo) std::filesystem::create_directories(folder / "flexin.dat");
        for (const char* command : {"conjugate", "resave"}) {
            std::ostringstream out2, err2;
            EXPECT_EQ(cli::Run({"--data", folder.str(), command, folder.str()}, in, out2, err2), 1);
            EXPECT_EQ(err2.str().rfind("flexin-cli: cannot open the verb list", 0), 0u) << err2.str();
            EXPECT_EQ(out2.str(), "");
        }
    }

    struct Case {
        std::vector<std::string> args;
        std::string input;
    };
    const Case usage[] = {
        {{"conjugate", "\xE2\x82\xAC\xE2\x82\xAD"}, ""},  // ₭ has no Windows-1252 byte
        {{"conjugate", "\xFF"}, ""},                      // not UTF-8
        {{"forms"}, "\xE4\xB8\x80\naimer\n"},             // rejected at its line, the first
        {{"list", "--or", "0x10000"}, ""},
        {{"list", "--bogus", "1"}, ""},
        {{"conjugate", "aimer", "--mode", "futur"}, ""},
        {{"frobnicate"}, ""},
        {{}, ""},
    };
    for (const Case& c : usage) {
        const Outcome o = RunCli(c.args, c.input);
        EXPECT_EQ(o.status, 2) << (c.args.empty() ? "" : c.args[0]);
        EXPECT_EQ(o.out, "");
        EXPECT_EQ(o.err.rfind("flexin-cli: ", 0), 0u) << o.err;
    }
}

TEST(Cli, ProgramSpeaksUtf8) {
    // This goes through the real program and the system's shell, so it also covers how main
    // receives its arguments and writes its output, which the calls to cli::Run leave out.
    const std::string cmd = std::string(FLEXIN_CLI_PATH) + " --data " + kData + " reverse f\xC3\xBBmes";
#ifdef _WIN32
    // The narrow popen would pass the command in the ANSI code page.
    const std::wstring wide = std::filesystem::path(std::u8string(cmd.begin(), cmd.end())).wstring();
    // The command is converted from UTF-8 to wide characters first. Binary mode passes line ends
    // on unchanged, so a CR in the program's output would show up in the comparison.
    FILE* p = _wpopen(wide.c_str(), L"rb");
#else
    FILE* p = popen(cmd.c_str(), "r");
#endif
    ASSERT_NE(p, nullptr);
    std::string out;
    char buf[256];
    while (fgets(buf, sizeof buf, p)) out += buf;
#ifdef _WIN32
    EXPECT_EQ(_pclose(p), 0);
#else
    // Waits for the program to end and returns its exit status, so this checks for success after
    // the output has been read to its end.
    EXPECT_EQ(pclose(p), 0);
#endif
    EXPECT_EQ(out, "\xC3\xAAtre\nf\xC3\xBBmer\t??????\n");  // fûmes: être, or tu of a verb fûmer
}

// Takes whatever is written and then fails, as a full disk does.
class FullDevice : public std::streambuf {
protected:
    int_type overflow(int_type) override {
        errno = ENOSPC;
        return traits_type::eof();
    }
    std::streamsize xsputn(const char*, std::streamsize) override {
        errno = ENOSPC;
        return 0;
    }
};

// Every command's output, however it is written, ends in a failed write:
// exit 1 and the system's reason, never a silent success.
TEST(Cli, FailedWritesExitOne) {
    const struct {
        std::vector<std::string> args;
        std::string input;
    } cases[] = {
        {{"list"}, ""},
        {{"conjugate", "aimer"}, ""},
        {{"forms"}, "aimer\nchanter\n"},
        {{"forms", "--line-buffered"}, "aimer\n"},
        {{"reverse"}, "aime\n"},
        {{"reverse", "aime"}, ""},
        {{"where"}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args[0]);
        std::vector<std::string> args = c.args;
        args.insert(args.begin(), {"--data", kData});
        std::istringstream in(c.input);
        FullDevice full;
        std::ostream out(&full);
        std::ostringstream err;
        EXPECT_EQ(cli::Run(args, in, out, err), 1);
        EXPECT_EQ(err.str(),
                  "flexin-cli: write error: " + std::make_error_code(std::errc::no_space_on_device).message() + "\n");
    }
}

// A control character is refused as a character outside Windows-1252 is:
// exit 2, naming the argument or the input line.
TEST(Cli, ControlCharactersAreRefused) {
    const struct {
        std::vector<std::string> args;
        std::string input;
        std::string named;
    } cases[] = {
        {{"conjugate", "par\tler"}, "", "VERB holds a control character (0x09)"},
        {{"reverse", "aime\x7f"}, "", "WORD holds a control character (0x7F)"},
        {{"list", "--verb", "a\x01"}, "", "--verb holds a control character (0x01)"},
        {{"forms"}, "aimer\r\nch\ranter\r\n", "input line 2 holds a control character (0x0D)"},
        {{"reverse"}, "aime\nai\x1bme\n", "input line 2 holds a control character (0x1B)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.named);
        const Outcome o = RunCli(c.args, c.input);
        EXPECT_EQ(o.status, 2);
        EXPECT_EQ(o.err.rfind("flexin-cli: " + c.named + "\n", 0), 0u) << o.err;
        // The lines before the refused one are answered.
        EXPECT_EQ(Lines(o.out).size(), c.input.empty() ? 0u : c.args[0] == "forms" ? 1u : 2u) << o.out;
    }
}

// Hands out one line a read and notes how many answer lines were written
// by then: someone who waits for each answer before the next line.
class Conversation : public std::streambuf {
public:
    Conversation(std::vector<std::string> lines, const std::ostringstream& answers)
        : lines_(std::move(lines)), answers_(answers) {}
    std::vector<std::size_t> answeredBeforeRead;

protected:
    int_type underflow() override {
        answeredBeforeRead.push_back(Lines(answers_.str()).size());
        if (next_ == lines_.size()) return traits_type::eof();
        std::string& line = lines_[next_++];
        setg(line.data(), line.data(), line.data() + line.size());
        return traits_type::to_int_type(line[0]);
    }

private:
    std::vector<std::string> lines_;
    std::size_t next_ = 0;
    const std::ostringstream& answers_;
};

TEST(Cli, EachLineIsAnsweredBeforeTheNextIsRead) {
    const struct {
        const char* command;
        // Answer lines written before each read; reverse ends each word's
        // candidates with an empty line.
        std::vector<std::size_t> answered;
    } cases[] = {
        {"forms", {0, 1, 2, 3}},
        {"reverse", {0, 2, 3, 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        std::ostringstream out, err;
        Conversation talk({"aime\n", "chante\n", "parle\n"}, out);
        std::istream in(&talk);
        ASSERT_EQ(cli::Run({"--data", kData, c.command, "--line-buffered"}, in, out, err), 0) << err.str();
        EXPECT_EQ(talk.answeredBeforeRead, c.answered);
    }
}

TEST(Cli, WhereSaysWhenThereIsNoDataFile) {
    const test::TempDir empty;
    std::istringstream in;
    std::ostringstream out, err;
    EXPECT_EQ(cli::Run({"--data", empty.str(), "where"}, in, out, err), 1);
    EXPECT_EQ(err.str(), "flexin-cli: " + (empty / "flexin.dat").string() + " does not exist\n");
    EXPECT_EQ(RunCli({"where"}).status, 0);
}

#ifndef _WIN32
// The program as a shell runs it: output into a full disk or a closed
// stdout fails with the system's reason; a pipe gets the bytes a file gets,
// and an answer while the next line has not come yet.
TEST(Cli, ProgramOutputAsTheShellSeesIt) {
    const test::TempDir dir;
    const std::string cli = std::string(FLEXIN_CLI_PATH) + " --data " + kData;
    std::ofstream(dir / "verbs") << "aimer\nchanter\nxyz\n";
    const auto sh = [&](const std::string& script) {
        const int status = std::system(("cd " + dir.str() + " && " + script).c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    EXPECT_EQ(sh(cli + " list > /dev/full 2> err"), 1);
    EXPECT_EQ(test::ReadBytes((dir / "err").string()), "flexin-cli: write error: No space left on device\n");
    EXPECT_EQ(sh(cli + " forms < verbs > /dev/full 2> err"), 1);
    EXPECT_EQ(test::ReadBytes((dir / "err").string()), "flexin-cli: write error: No space left on device\n");
    EXPECT_EQ(sh(cli + " list >&- 2> err"), 1);
    EXPECT_EQ(test::ReadBytes((dir / "err").string()), "flexin-cli: write error: Bad file descriptor\n");

    ASSERT_EQ(sh(cli + " forms < verbs > file && " + cli + " forms < verbs | cat > piped"), 0);
    EXPECT_EQ(test::ReadBytes((dir / "piped").string()), test::ReadBytes((dir / "file").string()));
    EXPECT_EQ(Lines(test::ReadBytes((dir / "file").string())).size(), 3u);

    // The second verb comes only after the first answer: without it at
    // once, both sides would wait until the timeout.
    ASSERT_EQ(sh("mkfifo in out"), 0);
    EXPECT_EQ(sh("(timeout 20 " + cli + " forms < in > out &) && exec 3> in 4< out && echo aimer >&3 && " +
                 "read -r first <&4 && echo chanter >&3 && exec 3>&- && read -r second <&4 && " +
                 "test \"${first%%\t*}\" = aimer && test \"${second%%\t*}\" = chanter"),
              0);
}
#endif

}  // namespace
}  // namespace flexin::cli
