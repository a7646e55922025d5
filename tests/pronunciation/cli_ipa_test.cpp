// flexin-cli conjugate --ipa in its three formats, and without espeak-ng.
// espeak-ng starts once a process, so each case runs the program itself.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace flexin {
namespace {

struct Outcome {
    int status = -1;
    std::string out;
};

// `environment` goes before the command, as the shell takes it.
Outcome ConjugateIn(const std::string& environment, const std::string& arguments) {
    const std::string command =
        environment + " " + FLEXIN_CLI_PATH + " --data " + FLEXIN_TEST_DATA_DIR + "/cli conjugate aimer " + arguments;
    FILE* p = popen(command.c_str(), "r");
    EXPECT_NE(p, nullptr);
    Outcome run;
    char buf[512];
    while (p && fgets(buf, sizeof buf, p)) run.out += buf;
    if (p) run.status = pclose(p);
    return run;
}

std::string Conjugate(const std::string& arguments) {
    const Outcome run = ConjugateIn("", arguments);
    EXPECT_EQ(run.status, 0) << arguments;
    return run.out;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream s(text);
    for (std::string l; std::getline(s, l);) lines.push_back(l);
    return lines;
}

std::size_t Count(std::string_view text, char c) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), c));
}

// Each line keeps its place; its IPA follows a TAB, and empty lines stay empty.
TEST(CliIpa, TextPutsTheIpaAfterEachLine) {
    const std::vector<std::string> plain = Lines(Conjugate(""));
    const std::vector<std::string> withIpa = Lines(Conjugate("--ipa"));
    ASSERT_EQ(withIpa.size(), plain.size());
    for (std::size_t i = 6; i < plain.size(); ++i) {
        const bool windowLine = i > 0 && !plain[i].empty() && !plain[i - 1].empty();
        if (windowLine)
            EXPECT_EQ(withIpa[i].substr(0, withIpa[i].find('\t') + 1), plain[i] + '\t') << plain[i];
        else
            EXPECT_EQ(withIpa[i], plain[i]);
    }
    const std::string out = Conjugate("--ipa");
    EXPECT_NE(out.find("\nils aiment\tilz\u203F\u025Bm\n"), std::string::npos) << out;
    EXPECT_NE(out.find("\nj'ai aim\u00E9\t\u0292e \u025Bme\n"), std::string::npos) << out;
}

// "ipa" beside "lines", one string for each line.
TEST(CliIpa, JsonGivesEachWindowItsIpa) {
    int windows = 0;
    for (const std::string& line : Lines(Conjugate("--format json --ipa"))) {
        if (!line.starts_with("  {\"title\"")) continue;
        ++windows;
        const std::size_t lines = line.find("\"lines\": [");
        const std::size_t ipa = line.find("], \"ipa\": [");
        ASSERT_NE(lines, std::string::npos) << line;
        ASSERT_NE(ipa, std::string::npos) << line;
        const std::string_view text(line);
        EXPECT_EQ(Count(text.substr(lines + 9, ipa - lines - 9), '"'), Count(text.substr(ipa + 11), '"')) << line;
    }
    EXPECT_EQ(windows, 22);
    EXPECT_NE(Conjugate("--format json --ipa").find("\"ipa\": [\"\u0292\u025Bm\", \"ty \u025Bm\""), std::string::npos);
}

// After each window's row a row of its lines' IPA under an empty title.
TEST(CliIpa, TsvFollowsEachRowWithItsIpa) {
    const std::vector<std::string> plain = Lines(Conjugate("--format tsv"));
    const std::vector<std::string> rows = Lines(Conjugate("--format tsv --ipa"));
    ASSERT_EQ(rows.size(), 2 * plain.size());
    for (std::size_t i = 0; i < plain.size(); ++i) {
        EXPECT_EQ(rows[2 * i], plain[i]);
        EXPECT_TRUE(rows[2 * i + 1].starts_with('\t')) << rows[2 * i + 1];
        EXPECT_EQ(Count(rows[2 * i + 1], '\t'), Count(plain[i], '\t')) << plain[i];
    }
}

// espeak-ng is loaded for --ipa alone: without it (none there, or another
// library in its place) --ipa is refused before any output, and the rest
// works as before.
TEST(CliIpa, WithoutTheLibraryOnlyIpaIsRefused) {
    const std::string plain = Conjugate("");
    for (const char* library : {"/nonexistent/libespeak-ng.so.1", "libm.so.6"}) {
        const std::string environment = std::string("FLEXIN_ESPEAK_NG=") + library;
        const Outcome refused = ConjugateIn(environment, "--ipa 2>&1");
        EXPECT_TRUE(WIFEXITED(refused.status) && WEXITSTATUS(refused.status) == 2) << library;
        EXPECT_TRUE(refused.out.starts_with("flexin-cli: pronunciation not available: ")) << refused.out;
        EXPECT_TRUE(refused.out.ends_with("\nTry 'flexin-cli --help'.\n")) << refused.out;
        const Outcome without = ConjugateIn(environment, "");
        EXPECT_EQ(without.status, 0) << library;
        EXPECT_EQ(without.out, plain) << library;
    }
}

}  // namespace
}  // namespace flexin
