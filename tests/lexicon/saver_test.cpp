// Writing the data file and reading it back.
#include <gtest/gtest.h>

#include <string>

#include "lexicon/attributes.h"
#include "lexicon/saver.h"
#include "lexicon_test_util.h"

namespace flexin::test {
namespace {

std::shared_ptr<Daten> MakeRule(std::int16_t tableNumber, std::uint32_t flags,
                                std::vector<std::pair<int, std::string>> slots) {
    auto rule = std::make_shared<Daten>();
    rule->tableNumber = tableNumber;
    rule->flags = flags;
    for (auto& [i, text] : slots) rule->slots[static_cast<std::size_t>(i)] = std::move(text);
    return rule;
}

Loaded SaveAndReload(const Lexicon& lexicon) {
    TempDir dir;
    EXPECT_EQ(SaveLexicon(lexicon, dir.str()), 0);
    return LoadDirectory(dir.str());
}

TEST(Save, TextLayout) {
    Lexicon lexicon;
    const auto r1 = MakeRule(-3, kRuleXFoutre | kRuleAvoir | kRuleNoTC, {{0, "ant"}, {2, "\xE9"}, {44, "x"}});
    const auto r2 = MakeRule(0, 0, {});
    // r2's first entry stands between r1's entries: each block is written once.
    lexicon.regelliste = {{"aller", r1}, {"*=ir", r2}, {"*=er", r1}, {"*=re", r2}};
    lexicon.verbliste.append("aimer", Wort{0xFFFF, "lieben"});
    lexicon.verbliste.append("Abaisser", Wort{0, ""});
    lexicon.verbliste.append("x", Wort{kAttrPassive, std::nullopt});
    const std::string expected =
        "-3aTX\r\naller,*=er\r\nant,,\xE9\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n,,x\r\n"
        "\r\n*=ir,*=re\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n"
        "0\r\n"
        "AEITPMH1230 aimer=lieben\r\n Abaisser=\r\n x\r\n";
    EXPECT_EQ(FormatLexicon(lexicon), expected);
}

TEST(Save, RoundTripKeepsTheFixtureByteForByte) {
    const Loaded first = LoadFixture("basic.dat");
    TempDir dir;
    ASSERT_EQ(SaveLexicon(first.lexicon, dir.str()), 0);
    EXPECT_EQ(ReadBytes(dir / "flexin.dat"), ReadBytes(FixturePath("basic.dat")));

    const Loaded second = LoadDirectory(dir.str());
    EXPECT_EQ(second.lexicon.verbliste, first.lexicon.verbliste);
    EXPECT_EQ(second.lexicon.maxVerbLength, first.lexicon.maxVerbLength);
    ASSERT_EQ(Patterns(second.lexicon), Patterns(first.lexicon));
    for (std::size_t i = 0; i < first.lexicon.regelliste.size(); ++i) {
        EXPECT_EQ(*second.lexicon.regelliste[i].rule, *first.lexicon.regelliste[i].rule) << i;
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_EQ(second.lexicon.regelliste[i].rule == second.lexicon.regelliste[j].rule,
                      first.lexicon.regelliste[i].rule == first.lexicon.regelliste[j].rule);
    }
}

TEST(Save, WhatTheTextFormCannotHold) {
    Lexicon lexicon;
    lexicon.verbliste.append("  aimer", Wort{kAttrPassive | kAttrAvoir | notInListBit | 0x0800, std::nullopt});
    lexicon.verbliste.append("Abaisser", Wort{kAttrTransitive, "senken"});
    const Loaded l = SaveAndReload(lexicon);
    EXPECT_EQ(Verbs(l.lexicon), (std::vector<std::string>{"aimer", "Abaisser"}));
    EXPECT_EQ(l.lexicon.verbliste.wort(0).attributes, kAttrAvoir);
    EXPECT_EQ(l.lexicon.verbliste.wort(1), (Wort{kAttrTransitive, "senken"}));
}

TEST(Save, EqualSuffixPatternsRegroupByRule) {
    Lexicon lexicon;
    const auto r1 = MakeRule(1, kRuleAvoir, {});
    const auto r2 = MakeRule(2, kRuleAvoir, {});
    lexicon.regelliste = {{"*=er", r1}, {"*=ir", r2}, {"*=re", r1}};
    const Loaded l = SaveAndReload(lexicon);
    EXPECT_EQ(Patterns(l.lexicon), (std::vector<std::string>{"*=er", "*=re", "*=ir"}));
}

TEST(Save, RuleWithBit31IsWritten) {
    // The binary form can give a rule bit 31; it must not pass for "already written".
    Lexicon lexicon;
    lexicon.regelliste = {{"*=er", MakeRule(0, 0x80000001u, {{3, "e"}})}};
    const std::string text = FormatLexicon(lexicon);
    EXPECT_EQ(text.substr(0, 11), "a\r\n*=er\r\n\r\n");
    EXPECT_EQ(lexicon.regelliste[0].rule->flags, 0x80000001u);
    EXPECT_EQ(FormatLexicon(lexicon), text);
}

TEST(Save, KeepsThePreviousFileAsBackup) {
    TempDir dir;
    Lexicon lexicon;
    lexicon.verbliste.append("un", Wort{});
    ASSERT_EQ(SaveLexicon(lexicon, dir.str()), 0);
    EXPECT_FALSE(std::filesystem::exists(dir / "flexin.sav"));
    const std::string firstSave = ReadBytes(dir / "flexin.dat");
    lexicon.verbliste.append("deux", Wort{});
    ASSERT_EQ(SaveLexicon(lexicon, dir.str()), 0);
    lexicon.verbliste.append("trois", Wort{});
    ASSERT_EQ(SaveLexicon(lexicon, dir.str()), 0);
    EXPECT_EQ(ReadBytes(dir / "flexin.sav"), firstSave + " deux\r\n");
    EXPECT_EQ(ReadBytes(dir / "flexin.dat"), FormatLexicon(lexicon));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir / ""), {}), 2);
}

// Fails one chosen operation; a failed write leaves half a file behind.
class FailingFiles : public SaveFiles {
public:
    enum class Step { Write, RemoveBackup, RenameToBackup, RenameToData };
    explicit FailingFiles(Step step) : step_(step) {}

    bool WriteFile(const std::string& path, std::string_view contents) override {
        if (step_ != Step::Write) return SaveFiles::WriteFile(path, contents);
        SaveFiles::WriteFile(path, contents.substr(0, contents.size() / 2));
        return false;
    }
    bool Remove(const std::string& path) override {
        if (step_ == Step::RemoveBackup && path.ends_with(".sav")) return false;
        return SaveFiles::Remove(path);
    }
    bool Rename(const std::string& from, const std::string& to) override {
        if (step_ == Step::RenameToBackup && to.ends_with(".sav")) return false;
        // Only the first attempt fails, so putting the old file back works.
        if (step_ == Step::RenameToData && to.ends_with(".dat") && !failed_) {
            failed_ = true;
            return false;
        }
        return SaveFiles::Rename(from, to);
    }

private:
    Step step_;
    bool failed_ = false;
};

TEST(Save, AnyFailureLeavesThePreviousFile) {
    using Step = FailingFiles::Step;
    for (const Step step : {Step::Write, Step::RemoveBackup, Step::RenameToBackup, Step::RenameToData}) {
        SCOPED_TRACE(static_cast<int>(step));
        TempDir dir;
        WriteBytes(dir / "flexin.dat", "0\r\n old\r\n");
        WriteBytes(dir / "flexin.sav", "0\r\n older\r\n");
        Lexicon lexicon;
        lexicon.verbliste.append("neu", Wort{});
        FailingFiles files(step);
        EXPECT_EQ(SaveLexicon(lexicon, dir.str(), files), 1);
        EXPECT_EQ(ReadBytes(dir / "flexin.dat"), "0\r\n old\r\n");
        EXPECT_FALSE(std::filesystem::exists(dir / "flexin.dat.tmp"));
    }
}

TEST(Save, UnwritableFolder) {
    TempDir dir;
    Lexicon lexicon;
    EXPECT_EQ(SaveLexicon(lexicon, (dir / "missing").string()), 1);
}

}  // namespace
}  // namespace flexin::test
