// Loading the binary form of the data file.
#include <gtest/gtest.h>

#include <string>

#include "lexicon/attributes.h"
#include "lexicon/lexicon_reader.h"
#include "lexicon_test_util.h"

namespace flexin::test {
namespace {

std::string Bytes(std::initializer_list<int> bytes) {
    std::string out;
    for (int b : bytes) out.push_back(static_cast<char>(b));
    return out;
}

// A rule with flags Avoir, nine empty affix lines and the pattern "*er".
const std::string kRule =
    Bytes({0x01, 0, 0, 0, 0, 0, 0xA0, 0xA0, 0xA0, 0xA0, 0xA0, 0xA0, 0xA0, 0xA0, 0xA0, 0x1E, 0x05, 0xB2});
const std::string kSuffixes = "erirre";

TEST(BinaryForm, DecodeSymbol) {
    const std::pair<int, int> cases[] = {
        {0x00, 0x60}, {0x01, 'a'},  {0x1A, 'z'},  {0x1B, '['},  {0x1C, '|'},  {0x1D, ']'},  {0x1E, '*'},
        {0x1F, 0x7F}, {0x20, 0xE0}, {0x29, 0xE9}, {0x3F, 0xFF}, {0x40, 0x00}, {0x4F, 0x0F}, {0x5F, 0x1F},
    };
    for (const auto& [code, character] : cases)
        EXPECT_EQ(static_cast<unsigned char>(DecodeSymbol(static_cast<std::uint8_t>(code))), character) << code;
}

TEST(BinaryForm, ReadsFixture) {
    const Loaded l = LoadFixture("binary.dat");
    EXPECT_EQ(l.result, 0);
    EXPECT_TRUE(l.feedback.warnings.empty());

    EXPECT_EQ(Patterns(l.lexicon), (std::vector<std::string>{"aller", "*er"}));
    const Daten& rule = *l.lexicon.regelliste[0].rule;
    EXPECT_EQ(l.lexicon.regelliste[1].rule.get(), &rule);
    EXPECT_EQ(rule.flags, kRuleAvoir);
    EXPECT_EQ(rule.tableNumber, 5);
    // 0x55 0xAF: items e and o of one line; 0x05 0x0F 0xA0: the single item eo.
    EXPECT_EQ(rule.slots[0], "e");
    EXPECT_EQ(rule.slots[1], "o");
    EXPECT_EQ(rule.slots[2], std::nullopt);
    EXPECT_EQ(rule.slots[3], "eo");
    EXPECT_EQ(rule.slots[4], std::nullopt);

    // k = 4 keeps "aime" of "aimer"; 0xA9 and 0xA0 stand for é and à.
    EXPECT_EQ(Verbs(l.lexicon), (std::vector<std::string>{"aimer", "aimenter", "d\xE9j\xE0"}));
    EXPECT_EQ(l.lexicon.verbliste.wort(0), (Wort{0x0009, std::nullopt}));
    EXPECT_EQ(l.lexicon.verbliste.wort(1), (Wort{0, std::nullopt}));
    EXPECT_EQ(l.lexicon.verbliste.wort(2), (Wort{kAttrPassive, std::nullopt}));
    EXPECT_EQ(l.lexicon.maxVerbLength, 8);
}

TEST(BinaryForm, WrongMagic) {
    const Loaded l = LoadFixture("bad_magic.dat");
    EXPECT_EQ(l.result, 1);
    EXPECT_EQ(l.feedback.warnings, std::vector<std::string>{"Fehler in den Konjugationsregeln bei Zeile 0"});
    EXPECT_TRUE(l.lexicon.verbliste.empty());
    EXPECT_TRUE(l.lexicon.regelliste.empty());
    EXPECT_EQ(l.feedback.steps, 1);
    EXPECT_EQ(LoadBytes("DV").result, 1);
}

TEST(BinaryForm, RuleRecords) {
    // No rules: suffixes and verbs still follow.
    Loaded l = LoadBytes("DVRB" + Bytes({0}) + kSuffixes + Bytes({0xC1, 0, 0}) + "aim");
    EXPECT_TRUE(l.lexicon.regelliste.empty());
    EXPECT_EQ(Verbs(l.lexicon), std::vector<std::string>{"aimer"});

    // Flags take all four bytes (bit 31 included), the table number is signed.
    l = LoadBytes("DVRB" + Bytes({0x02, 0, 0x01, 0x80, 0xFE, 0xFF}) + kRule.substr(6) + Bytes({0}));
    ASSERT_EQ(l.lexicon.regelliste.size(), 1u);
    EXPECT_EQ(l.lexicon.regelliste[0].rule->flags, 0x80010002u);
    EXPECT_EQ(l.lexicon.regelliste[0].rule->tableNumber, -2);

    // End of file inside a record drops it; the rules before stay, no
    // verbs, which says the file was cut.
    l = LoadBytes("DVRB" + kRule + kRule.substr(0, 10));
    EXPECT_EQ(l.result, 0);
    EXPECT_EQ(l.lexicon.regelliste.size(), 1u);
    ASSERT_EQ(l.feedback.warnings.size(), 1u);
    EXPECT_TRUE(l.feedback.warnings[0].starts_with("Auf die Konjugationsregeln folgt kein Verb"));

    // Bare separators stand for empty items.
    l = LoadBytes("DVRB" + kRule.substr(0, 6) + Bytes({0x50, 0x50, 0xA3}) + kRule.substr(7) + Bytes({0}));
    ASSERT_EQ(l.lexicon.regelliste.size(), 1u);
    EXPECT_EQ(l.lexicon.regelliste[0].rule->slots[0], std::nullopt);
    EXPECT_EQ(l.lexicon.regelliste[0].rule->slots[1], std::nullopt);
    EXPECT_EQ(l.lexicon.regelliste[0].rule->slots[2], "c");
    EXPECT_EQ(l.lexicon.regelliste[0].rule->slots[3], std::nullopt);

    // Surplus items of the last affix line become the pattern line.
    l = LoadBytes("DVRB" + kRule.substr(0, 14) + Bytes({0x51, 0x52, 0x53, 0x54, 0x55, 0x56, 0x1E, 0xA5, 0xA0, 0}));
    EXPECT_EQ(Patterns(l.lexicon), std::vector<std::string>{"*e"});
    EXPECT_EQ(l.lexicon.regelliste[0].rule->slots[47], "f");
}

TEST(BinaryForm, RuleTextStopsAtNul) {
    // Symbol 0x40 decodes to a NUL byte: the text ends there like a C string.
    Loaded l = LoadBytes("DVRB" + Bytes({0x01, 0, 0, 0, 0, 0, 0x01, 0x40, 0x02, 0xA0}) + std::string(8, '\xA0') +
                         Bytes({0x1E, 0xA5, 0}) + kSuffixes);
    EXPECT_TRUE(l.lexicon.regelliste.empty());  // no pattern line left: the rule names no verb
    l = LoadBytes("DVRB" + kRule.substr(0, 15) + Bytes({0x1E, 0x05, 0x40, 0xB2, 0}));
    EXPECT_EQ(Patterns(l.lexicon), std::vector<std::string>{"*e"});
}

TEST(BinaryForm, RuleTextMustFitTheBuffer) {
    const auto ruleWithPattern = [](std::size_t letters) {
        // The pattern line decodes to "*", the letters and a line end.
        return kRule.substr(0, 15) + Bytes({0x1E}) + std::string(letters - 1, '\x05') + Bytes({0xA5});
    };
    // 9 line ends + "*" + letters + line end + terminator = 1024 bytes.
    Loaded l = LoadBytes("DVRB" + kRule + ruleWithPattern(1012) + Bytes({0}) + kSuffixes + Bytes({0xC0, 0, 0}) + "x");
    EXPECT_EQ(l.lexicon.regelliste.size(), 2u);
    EXPECT_EQ(Verbs(l.lexicon), std::vector<std::string>{"x"});
    l = LoadBytes("DVRB" + kRule + ruleWithPattern(1013) + Bytes({0}) + kSuffixes + Bytes({0xC0, 0, 0}) + "x");
    EXPECT_EQ(l.result, 0);
    EXPECT_EQ(Patterns(l.lexicon), std::vector<std::string>{"*er"});
    EXPECT_TRUE(l.lexicon.verbliste.empty());
}

TEST(BinaryForm, BrokenVerbRecordsEndTheSection) {
    const std::string head = "DVRB" + Bytes({0}) + kSuffixes + Bytes({0xC1, 0, 0}) + "aim";  // "aimer"
    const struct {
        const char* name;
        std::string record;
        std::vector<std::string> verbs;
    } cases[] = {
        {"k equal to the previous length", Bytes({0xD4, 0, 0}), {"aimer", "aimer"}},
        {"k beyond the previous length", Bytes({0xD8, 0, 0, 'x'}), {"aimer"}},
        {"end of file in the attributes", Bytes({0xC0, 0}), {"aimer"}},
        {"83 characters", Bytes({0xC1, 0, 0}) + std::string(81, 'v'), {"aimer", std::string(81, 'v') + "er"}},
        {"84 characters", Bytes({0xC1, 0, 0}) + std::string(82, 'v'), {"aimer"}},
        {"a NUL ends the characters", Bytes({0xC1, 0, 0, 'a', 0, 'b'}), {"aimer", "aer"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Loaded l = LoadBytes(head + c.record);
        EXPECT_EQ(l.result, 0);
        EXPECT_EQ(Verbs(l.lexicon), c.verbs);
        EXPECT_TRUE(l.feedback.warnings.empty());
    }
    EXPECT_TRUE(LoadBytes("DVRB" + Bytes({0}) + kSuffixes + "aim").lexicon.verbliste.empty());  // no record header
    // A suffix entry is a C string of at most two bytes.
    const Loaded l = LoadBytes("DVRB" + Bytes({0}) + "erir" + Bytes({'r', 0, 0xC3, 0, 0}) + "f");
    EXPECT_EQ(Verbs(l.lexicon), std::vector<std::string>{"fr"});
}

TEST(BinaryForm, ProgressSteps) {
    const std::string head = "DVRB" + Bytes({0}) + kSuffixes + Bytes({0xC1, 0, 0}) + "aim";
    const struct {
        const char* name;
        std::string bytes;
        int steps;
    } cases[] = {
        // 55 bytes, step 1: opening, one rule, three suffixes, two verbs; the last
        // verb ends at the end of the file, where the position is unknown.
        {"fixture", ReadBytes(FixturePath("binary.dat")), 1 + 1 + 3 + 2 + 1},
        // A broken record leaves the position known: the finishing check steps too.
        {"broken verb record", head + Bytes({0xD8, 0, 0, 'x'}), 1 + 3 + 1 + 1 + 1},
        {"end of file inside a rule", "DVRB" + kRule + kRule.substr(0, 10), 1 + 1 + 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LoadBytes(c.bytes).feedback.steps, c.steps);
    }
}

}  // namespace
}  // namespace flexin::test
