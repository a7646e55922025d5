// Loading the text form of the data file.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "lexicon/attributes.h"
#include "lexicon_test_util.h"

namespace flexin::test {
namespace {

using namespace std::string_literals;

using Slots = std::vector<std::pair<int, std::string>>;

void ExpectSlots(const Daten& rule, const Slots& present) {
    std::array<std::optional<std::string>, kSlotCount> expected;
    for (const auto& [i, text] : present) expected[static_cast<std::size_t>(i)] = text;
    EXPECT_EQ(rule.slots, expected);
}

TEST(TextForm, ReadsRulesAndVerbs) {
    const Loaded l = LoadFixture("basic.dat");
    EXPECT_EQ(l.result, 0);
    EXPECT_TRUE(l.feedback.warnings.empty());

    const std::vector<std::string> patterns = {"aller", "*e[lt]=er", "*=ier", "*=er"};
    ASSERT_EQ(Patterns(l.lexicon), patterns);
    const auto& rules = l.lexicon.regelliste;
    EXPECT_EQ(rules[0].rule->tableNumber, 12);
    EXPECT_EQ(rules[0].rule->flags, kRuleAvoir | kRuleEtre | kRuleXFoutre);
    EXPECT_EQ(rules[0].rule->slots[41], "allez");
    EXPECT_EQ(rules[0].rule->slots[47], "iraient");
    EXPECT_EQ(rules[1].rule->tableNumber, -3);
    EXPECT_EQ(rules[1].rule->flags, kRuleAvoir | kRuleSp3x);
    ExpectSlots(*rules[1].rule,
                {{0, "ant"}, {1, "\xE9"}, {5, "*e"}, {6, "ons"}, {7, "ez"}, {9, "ais"}, {21, "*erai|erai"}});
    // One rule for both patterns of a block, freed with the last of them.
    EXPECT_EQ(rules[2].rule, rules[3].rule);
    EXPECT_EQ(rules[2].rule.use_count(), 2);
    EXPECT_EQ(rules[3].rule->tableNumber, 6);

    const std::vector<std::string> verbs = {"aller",      "appeler",    "arriver", "entre-aimer",
                                            "entreaimer", "\xE9tudier", "hacher",  "jeter"};
    EXPECT_EQ(Verbs(l.lexicon), verbs);
    const Wortarray& v = l.lexicon.verbliste;
    EXPECT_EQ(v.wort(0), (Wort{kAttrAvoir | kAttrEtre, "gehen"}));
    EXPECT_EQ(v.wort(2), (Wort{kAttrEtre, ""}));
    EXPECT_EQ(v.wort(3), (Wort{kAttrIntransitive | kAttrReflexive, std::nullopt}));
    EXPECT_EQ(v.wort(6).attributes,
              kAttrAvoir | kAttrIntransitive | kAttrHAspire | kAttrAfrica | kAttrBelgium | kAttrCanada | kAttrArgot);
    EXPECT_EQ(v.wort(7).attributes, kAttrImpersonal);
    EXPECT_EQ(l.lexicon.maxVerbLength, 11);
}

TEST(TextForm, RuleHeaders) {
    struct Case {
        std::string header;
        std::int16_t tableNumber;
        std::uint32_t flags;
    };
    const Case cases[] = {
        {"12aeX", 12, 0x80003},
        {"ae", 0, 0x3},
        {"FTP", 0, 0x70000},
        {"  -3 e", -3, 0x2},
        {"+7zq!a", 7, 0x1},
        {"70000", static_cast<std::int16_t>(70000 & 0xFFFF), 0},
        {"", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.header);
        const Loaded l = LoadBytes(Block(c.header, "*=er") + "0\r\n");
        ASSERT_EQ(l.lexicon.regelliste.size(), 1u);
        EXPECT_EQ(l.lexicon.regelliste[0].rule->tableNumber, c.tableNumber);
        EXPECT_EQ(l.lexicon.regelliste[0].rule->flags, c.flags);
    }
}

TEST(TextForm, PatternLines) {
    const struct {
        std::string line;
        std::vector<std::string> patterns;
    } cases[] = {
        {"", {""}}, {"aller", {"aller"}}, {"*=er,,aller", {"", "aller", "*=er"}},  // sorted: whole patterns first
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(Patterns(LoadBytes(Block("a", c.line) + "0\r\n").lexicon), c.patterns);
    }
}

TEST(TextForm, VerbLines) {
    struct Case {
        std::string line, verb;
        std::uint16_t attributes;
        std::optional<std::string> translation;
    };
    // clang-format off
    const Case cases[] = {
        {"AT aimer=lieben", "aimer", 0x0009, "lieben"},
        {"aimer=", "aimer", 0, ""},
        {"aimer", "aimer", 0, std::nullopt},
        {"XA9T aimer", "aimer", 0x0009, std::nullopt},  // other capitals and digits are skipped
        {"AV aimer", "aimer", 0x0041, std::nullopt},     // V: passive
        {"", "", 0, std::nullopt},
        {"AEITPMH1230\t \x0B" "x", "x", 0xC73F, std::nullopt},
        {"A s'en  aller  =x=y", "s'en  aller  ", 0x0001, "x=y"},
        {"Abaisser", "baisser", 0x0001, std::nullopt},  // no space: the capital is a letter
        {"   Abaisser", "Abaisser", 0, std::nullopt},
        {"\xC9" "crire", "\xC9" "crire", 0, std::nullopt},
        {"T se\0cret=x"s, "se", 0x0008, std::nullopt},  // a NUL ends the line's text
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const Loaded l = LoadBytes("0\r\n" + c.line + "\r\n");
        ASSERT_EQ(l.lexicon.verbliste.count(), 1);
        EXPECT_EQ(l.lexicon.verbliste.verb(0), c.verb);
        EXPECT_EQ(l.lexicon.verbliste.wort(0), (Wort{c.attributes, c.translation}));
    }
}

TEST(TextForm, CarriageReturns) {
    // Each of a block's eleven lines, as given; the rest of the block is empty CR LF lines.
    const auto blockOf = [](std::vector<std::string> lines) {
        while (lines.size() < 11) lines.push_back("\r\n");
        std::string out;
        for (const std::string& line : lines) out += line;
        return out + "0\r\nA aimer\r\n";
    };
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<std::string> patterns;
        std::int16_t tableNumber;
        std::uint32_t flags;
        Slots slots;
        std::vector<std::string> warnings;
    };
    const Case cases[] = {
        {"anything after the first CR is dropped, and said once",
         blockOf({"12a\rXjunk\r\n", "*=er\r*=ir,x\r\n", "ant\r,\xE9\r\n"}),
         {"*=er"},
         12,
         kRuleAvoir,
         {{0, "ant"}},
         {"Steuerzeichen (NUL oder CR) mitten in Zeile 1"}},
        {"a bare CR is an empty line", blockOf({"\r\n", "\r\n", "\r\n", "e\r\n"}), {""}, 0, 0, {{3, "e"}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Loaded l = LoadBytes(c.bytes);
        EXPECT_EQ(l.feedback.warnings, c.warnings);
        ASSERT_EQ(Patterns(l.lexicon), c.patterns);
        EXPECT_EQ(l.lexicon.regelliste[0].rule->tableNumber, c.tableNumber);
        EXPECT_EQ(l.lexicon.regelliste[0].rule->flags, c.flags);
        ExpectSlots(*l.lexicon.regelliste[0].rule, c.slots);
        // The block took exactly eleven lines: the verb section follows.
        EXPECT_EQ(Verbs(l.lexicon), std::vector<std::string>{"aimer"});
    }
    // A line without CR would run into the next: a broken line end, which
    // ends the load at its block.
    const Loaded l = LoadBytes(blockOf({"a\r\n", "*=er\r\n", "ant,\n", "\xE9\r\n"}));
    EXPECT_EQ(l.feedback.warnings, std::vector<std::string>{"Zeilenende falsch in Zeile 1"});
    EXPECT_TRUE(l.lexicon.regelliste.empty());
}

TEST(AffixText, FillsGroupsInSlotOrder) {
    struct Case {
        const char* text;
        Slots slots;
        std::size_t consumed;
    };
    // clang-format off
    const Case cases[] = {
        // Surplus items run into the next group, which then ends with its line.
        {"p\n1,2,3,4,5,6,7\nx\n", {{0, "p"}, {3, "1"}, {4, "2"}, {5, "3"}, {6, "4"}, {7, "5"}, {8, "6"}, {9, "7"}, {15, "x"}}, 18},
        {"a,b,c,d\n", {{0, "a"}, {1, "b"}, {2, "c"}, {3, "d"}}, 8},
        // A comma after the last item of a group leaves an empty group behind it.
        {"a,b,c,\nd\n", {{0, "a"}, {1, "b"}, {2, "c"}, {9, "d"}}, 9},
        {"\n,ons,\n", {{4, "ons"}}, 7},
        {"a,b", {{0, "a"}, {1, "b"}}, 3},  // the text ends inside a group
        {"", {}, 0},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Daten rule;
        EXPECT_EQ(FillFromAffixText(rule, c.text), c.consumed);
        ExpectSlots(rule, c.slots);
    }
}

TEST(Messages, FormattedAsWvsprintfAndCutTo255) {
    EXPECT_EQ(FormatResource("Zeile %ld", {-12L}), "Zeile -12");
    EXPECT_EQ(FormatResource("%s: 100%%", {"x"}), "x: 100%");
    const std::string directory(300, 'd');
    const Loaded l = LoadDirectory(directory);
    ASSERT_EQ(l.feedback.warnings.size(), 1u);
    EXPECT_EQ(l.feedback.warnings[0], ("Verbliste \x84" + directory).substr(0, 255));
}

TEST(TextForm, SectionEnds) {
    // Any header beginning with "0" ends the rules; everything after is a
    // verb. The saver writes "0" alone, so more on it is a damaged header.
    Loaded l = LoadBytes(Block("a", "*=er") + "07a\r\naller\r\nA aimer\r\n");
    EXPECT_EQ(Patterns(l.lexicon), std::vector<std::string>{"*=er"});
    EXPECT_EQ(Verbs(l.lexicon), (std::vector<std::string>{"aller", "aimer"}));
    EXPECT_EQ(l.lexicon.verbliste.wort(1).attributes, kAttrAvoir);
    EXPECT_EQ(l.feedback.warnings, std::vector<std::string>{"Fehler in den Konjugationsregeln bei Zeile 12"});

    // End of file inside a block: the rules before it stay, no verbs.
    l = LoadBytes(Block("a", "*=er") + "e\r\n*=ir\r\n");
    EXPECT_EQ(l.result, 0);
    EXPECT_EQ(Patterns(l.lexicon), std::vector<std::string>{"*=er"});
    EXPECT_EQ(l.feedback.warnings, std::vector<std::string>{"Die Konjugationsregeln enden vorzeitig in Zeile 14"});

    // The rules and their end line, but no verbs: cut at a line end.
    l = LoadBytes(Block("a", "*=er") + "0\r\n");
    EXPECT_EQ(l.feedback.warnings, std::vector<std::string>{"Auf die Konjugationsregeln folgt kein Verb (Zeile 13)"});
    // An empty list without rules is what a save of nothing writes.
    EXPECT_TRUE(LoadBytes("0\r\n").feedback.warnings.empty());

    // A verb line without CR LF at the end of the file still counts, but
    // the file was cut.
    l = LoadBytes("0\r\nabc\r\nde");
    EXPECT_EQ(Verbs(l.lexicon), (std::vector<std::string>{"abc", "de"}));
    EXPECT_EQ(l.feedback.warnings,
              std::vector<std::string>{"Zeile 3 hat kein Zeilenende, die Datei ist abgeschnitten"});
    EXPECT_TRUE(LoadBytes("").lexicon.regelliste.empty());
}

TEST(TextForm, LineLimits) {
    // A verb line may hold 1023 bytes before its LF, CR included.
    const std::string longest(1022, 'v');
    Loaded l = LoadBytes("0\r\nA aimer\r\n" + longest + "\r\nlast\r\n");
    EXPECT_EQ(Verbs(l.lexicon), (std::vector<std::string>{"aimer", longest, "last"}));
    // One byte more ends the load there, and says so: the rest is lost.
    l = LoadBytes("0\r\nA aimer\r\n" + longest + "v\r\nlast\r\n");
    EXPECT_EQ(l.result, 0);
    EXPECT_EQ(Verbs(l.lexicon), std::vector<std::string>{"aimer"});
    EXPECT_EQ(l.feedback.warnings, std::vector<std::string>{"Zeilenende falsch in Zeile 3"});

    // A block's lines share 1024 bytes, each counted with its CR, plus a terminator.
    const auto blockOfSize = [](std::size_t bytes) {
        std::string pattern(bytes - 14, 'p');
        return Block("a", "*" + pattern) + "0\r\nA aimer\r\n";
    };
    l = LoadBytes(Block("e", "x") + blockOfSize(1024));
    EXPECT_EQ(Patterns(l.lexicon).size(), 2u);
    EXPECT_EQ(Verbs(l.lexicon), std::vector<std::string>{"aimer"});
    l = LoadBytes(Block("e", "x") + blockOfSize(1025));
    EXPECT_EQ(l.result, 0);
    EXPECT_EQ(Patterns(l.lexicon), std::vector<std::string>{"x"});
    EXPECT_TRUE(l.lexicon.verbliste.empty());
    EXPECT_EQ(l.feedback.warnings, std::vector<std::string>{"Zeilenende falsch in Zeile 12"});
}

TEST(TextForm, BrokenLineEndsAreReportedWithTheBlocksFirstLine) {
    // LF-only lines are joined: the first block has no line end after its header.
    Loaded l = LoadFixture("lf_only.dat");
    EXPECT_EQ(l.result, 0);
    EXPECT_EQ(l.feedback.warnings, std::vector<std::string>{"Zeilenende falsch in Zeile 1"});
    EXPECT_TRUE(l.lexicon.regelliste.empty());
    EXPECT_TRUE(l.lexicon.verbliste.empty());

    // Second block: header ends in CR LF, its pattern line does not.
    l = LoadFixture("pattern_line_end.dat");
    EXPECT_EQ(l.result, 0);
    EXPECT_EQ(l.feedback.warnings, std::vector<std::string>{"Zeilenende falsch in Zeile 12"});
    EXPECT_EQ(Patterns(l.lexicon), std::vector<std::string>{"aller"});
    EXPECT_TRUE(l.lexicon.verbliste.empty());
}

TEST(TextForm, MissingFile) {
    TempDir dir;
    Loaded l;
    l.lexicon.verbliste.append("alt", Wort{});
    l.result = LoadLexicon(l.lexicon, dir.str(), l.feedback, StringTable{});
    EXPECT_EQ(l.result, 1);
    EXPECT_EQ(l.feedback.warnings, std::vector<std::string>{"Verbliste \x84" + (dir / "flexin.dat").string() +
                                                            "\x93 kann nicht ge\xF6"
                                                            "ffnet werden"});
    EXPECT_TRUE(l.lexicon.verbliste.empty());
    EXPECT_EQ(l.feedback.steps, 0);

    // A folder in the file's place cannot be read either.
    std::filesystem::create_directory(dir / "flexin.dat");
    const Loaded folder = LoadDirectory(dir.str());
    EXPECT_EQ(folder.result, 1);
    EXPECT_EQ(folder.feedback.warnings, l.feedback.warnings);

#ifndef _WIN32
    // Opening a FIFO would wait for a writer for ever.
    std::filesystem::remove(dir / "flexin.dat");
    ASSERT_EQ(::mkfifo((dir / "flexin.dat").c_str(), 0600), 0);
    const Loaded fifo = LoadDirectory(dir.str());
    EXPECT_EQ(fifo.result, 1);
    EXPECT_EQ(fifo.feedback.warnings, l.feedback.warnings);
#endif
}

TEST(TextForm, MessagesComeFromTheStringTable) {
    StringTable strings;
    strings.Override(65524, "Bad line end at line %ld");
    Lexicon lexicon;
    RecordingFeedback feedback;
    std::string lfOnly;
    for (int i = 0; i < 11; ++i) lfOnly += "a\n";
    std::istringstream in(Block("a", "x") + lfOnly);
    LoadLexicon(lexicon, in, feedback, strings);
    EXPECT_EQ(feedback.warnings, std::vector<std::string>{"Bad line end at line 12"});
}

TEST(TextForm, RulesAreAppendedAndSortedStably) {
    Lexicon lexicon;
    const auto kept = std::make_shared<Daten>();
    lexicon.regelliste.push_back(Vgl{"*=ir", kept});
    RecordingFeedback feedback;
    std::istringstream in(Block("a", "*=er,aller,*=re") + "0\r\n");
    LoadLexicon(lexicon, in, feedback, StringTable{});
    EXPECT_EQ(Patterns(lexicon), (std::vector<std::string>{"aller", "*=ir", "*=er", "*=re"}));
    EXPECT_EQ(lexicon.regelliste[1].rule, kept);
}

TEST(TextForm, ProgressSteps) {
    struct Case {
        const char* name;
        std::string bytes;
        int steps;
    };
    std::string small = "0\r\n";
    for (int i = 0; i < 69; ++i) small += "ab\r\n";
    small += "x";  // 280 bytes: step 10, one step each time a record passes 10, 20, ... 270
    std::string large = "0\r\n" + std::string(275, 'v') + "\r\n";  // 280 bytes in one record
    const Case cases[] = {
        {"280 bytes of small records", small, 1 + 27 + 1},
        {"one record passing every threshold", large, 1 + 1 + 1},
        {"under 28 bytes: every record steps", "0\r\nab\r\ncd\r\n", 1 + 2 + 1},
        // A reported error leaves the position known: the finishing check steps too.
        {"stopped at a broken block", "a\n*\nb\nc\nd\ne\nf\ng\nh\ni\nj\n", 1 + 1 + 1},
        {"empty file", "", 1 + 1},
    };
    ASSERT_EQ(small.size(), 280u);
    ASSERT_EQ(large.size(), 280u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LoadBytes(c.bytes).feedback.steps, c.steps);
    }
}

}  // namespace
}  // namespace flexin::test
