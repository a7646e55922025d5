// Writing the data file and reading it back.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "lexicon/attributes.h"
#include "lexicon/file_ops.h"
#include "lexicon/saver.h"
#include "lexicon_test_util.h"

namespace flexin::test {
namespace {

// Builds a rule with only the listed slots filled; the others stay absent, which differs from
// holding an empty string. Each index must be a valid slot number, as nothing here checks it. The
// list is taken by value so that its texts can be moved out.
std::shared_ptr<Daten> MakeRule(std::int16_t tableNumber, std::uint32_t flags,
                                std::vector<std::pair<int, std::string>> slots) {
    auto rule = std::make_shared<Daten>();
    rule->tableNumber = tableNumber;
    rule->flags = flags;
    for (auto& [i, text] : slots) rule->slots[static_cast<std::size_t>(i)] = std::move(text);
    return rule;
}

// Writes the lexicon in the text form and reads it back from a folder of its own. EXPECT is used
// because the ASSERT macros return without a value and so cannot stand in a function that returns
// one.
Loaded SaveAndReload(const Lexicon& lexicon) {
    TempDir dir;
    EXPECT_TRUE(SaveLexicon(lexicon, dir.str()).ok());
    return LoadDirectory(dir.str());
}

TEST(Save, TextLayout) {
    Lexicon lexicon;
    // Unlisted slots show up as empty fields, and empty fields at the end of a line are dropped:
    // slots 0 and 2 give "ant,,\xE9", slot 44 gives ",,x" on the last of the nine slot lines.
    const auto r1 = MakeRule(-3, kRuleXFoutre | kRuleAvoir | kRuleNoTC, {{0, "ant"}, {2, "\xE9"}, {44, "x"}});
    const auto r2 = MakeRule(0, 0, {});
    // r2's first entry stands between r1's entries: each block is written once.
    lexicon.regelliste = {{"aller", r1}, {"*=ir", r2}, {"*=er", r1}, {"*=re", r2}};
    // The three verbs cover the forms of a translation: text gives "=lieben", an empty string a
    // bare "=", and nullopt no "=" at all. The blank is written even without attribute letters, as
    // in " Abaisser=", since it marks where the letters end.
    lexicon.verbliste.append("aimer", Wort{0xFFFF, "lieben"});
    lexicon.verbliste.append("Abaisser", Wort{0, ""});
    lexicon.verbliste.append("x", Wort{kAttrPassive, std::nullopt});
    const std::string expected =
        "-3aTX\r\naller,*=er\r\nant,,\xE9\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n,,x\r\n"
        "\r\n*=ir,*=re\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n"
        "0\r\n"
        "AESITPMVHNR1230 aimer=lieben\r\n Abaisser=\r\nV x\r\n";
    // Compares the whole text, so a change to a separator, to the order of the letters or to a
    // line end shows.
    EXPECT_EQ(FormatLexicon(lexicon), expected);
}

// Loading and saving must give back the same bytes, which requires that the fixture is already in
// the layout FormatLexicon writes.
TEST(Save, RoundTripKeepsTheFixtureByteForByte) {
    const Loaded first = LoadFixture("basic.dat");
    TempDir dir;
    ASSERT_TRUE(SaveLexicon(first.lexicon, dir.str()).ok());
    EXPECT_EQ(ReadBytes(dir / "flexin.dat"), ReadBytes(FixturePath("basic.dat")));

    const Loaded second = LoadDirectory(dir.str());
    EXPECT_EQ(second.lexicon.verbliste, first.lexicon.verbliste);
    EXPECT_EQ(second.lexicon.maxVerbLength, first.lexicon.maxVerbLength);
    // Has to be an ASSERT, since the loop below indexes both lists with the same i.
    ASSERT_EQ(Patterns(second.lexicon), Patterns(first.lexicon));
    for (std::size_t i = 0; i < first.lexicon.regelliste.size(); ++i) {
        // Compares the contents of the rules, not the pointers, as the two lexicons own separate
        // objects.
        EXPECT_EQ(*second.lexicon.regelliste[i].rule, *first.lexicon.regelliste[i].rule) << i;
        // Checks sharing as well: two patterns must point to one rule after the reload exactly
        // when they did before. Equal contents alone would not reveal a shared rule that came back
        // as two copies.
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_EQ(second.lexicon.regelliste[i].rule == second.lexicon.regelliste[j].rule,
                      first.lexicon.regelliste[i].rule == first.lexicon.regelliste[j].rule);
    }
}

TEST(Save, WhatTheTextFormCannotHold) {
    Lexicon lexicon;
    // The blanks at the start of the verb follow the blank that ends the attribute letters, so the
    // reader cannot tell them apart and the verb comes back as "aimer".
    lexicon.verbliste.append("  aimer", Wort{kAttrPassive | kAttrAvoir | notInListBit, std::nullopt});
    // "Abaisser" starts with a letter that is also an attribute letter. The blank in front of it
    // keeps it part of the verb.
    lexicon.verbliste.append("Abaisser", Wort{kAttrTransitive, "senken"});
    const Loaded l = SaveAndReload(lexicon);
    EXPECT_EQ(Verbs(l.lexicon), (std::vector<std::string>{"aimer", "Abaisser"}));
    // Passive has a letter; bit 7, the reverse lookup's, is lost.
    EXPECT_EQ(l.lexicon.verbliste.wort(0).attributes, kAttrAvoir | kAttrPassive);
    EXPECT_EQ(l.lexicon.verbliste.wort(1), (Wort{kAttrTransitive, "senken"}));
}

// The binary form carries every attribute bit; a list read from it keeps
// Passive through its first save in the text form.
TEST(Save, BinaryListKeepsItsAttributes) {
    const Loaded binary = LoadFixture("binary.dat");
    // Makes sure the fixture does contain a verb with just this bit; otherwise the comparison
    // below would prove nothing about it.
    ASSERT_EQ(binary.lexicon.verbliste.wort(2).attributes, kAttrPassive);
    const Loaded l = SaveAndReload(binary.lexicon);
    EXPECT_EQ(l.lexicon.verbliste, binary.lexicon.verbliste);
}

TEST(Save, EqualSuffixPatternsRegroupByRule) {
    Lexicon lexicon;
    const auto r1 = MakeRule(1, kRuleAvoir, {});
    const auto r2 = MakeRule(2, kRuleAvoir, {});
    // r1 owns the first and third pattern. Its block is written as "*=er,*=re" before the block of
    // r2, so "*=re" comes back ahead of "*=ir".
    lexicon.regelliste = {{"*=er", r1}, {"*=ir", r2}, {"*=re", r1}};
    const Loaded l = SaveAndReload(lexicon);
    EXPECT_EQ(Patterns(l.lexicon), (std::vector<std::string>{"*=er", "*=re", "*=ir"}));
}

// A saved list whose first rule has a single flag and no table number
// begins with that flag's letter, which must not read as the binary form
// (DVRB) or as the end of the rules.
TEST(Save, AListBeginningWithAnyFlagLoadsBack) {
    // Runs over the letter table itself, so a letter added there is tested without a change here.
    for (const LetterBit& lb : kRuleLetters) {
        SCOPED_TRACE(lb.letter);
        Lexicon lexicon;
        // Table number 0 is written as nothing, so the flag's letter becomes the first byte of the
        // file.
        lexicon.regelliste = {{"*=er", MakeRule(0, lb.bit, {{3, "e"}})}};
        lexicon.verbliste.append("aimer", Wort{kAttrAvoir, "lieben"});
        const Loaded loaded = SaveAndReload(lexicon);
        EXPECT_EQ(loaded.result, 0);
        EXPECT_TRUE(loaded.feedback.warnings.empty());
        // Stops the test here on a wrong count, since the next line reads entry 0.
        ASSERT_EQ(loaded.lexicon.regelliste.size(), 1u);
        EXPECT_EQ(loaded.lexicon.regelliste[0].rule->flags, lb.bit);
        EXPECT_EQ(loaded.lexicon.verbliste.count(), 1);
    }
}

TEST(Save, RuleWithBit31IsWritten) {
    // The binary form can give a rule bit 31; it must not pass for "already written".
    Lexicon lexicon;
    // Bit 0 is written as "a" and bit 31 has no letter, so the header line is just "a".
    lexicon.regelliste = {{"*=er", MakeRule(0, 0x80000001u, {{3, "e"}})}};
    const std::string text = FormatLexicon(lexicon);
    // The 11 bytes are the header (3), the pattern line (6) and an empty first slot line (2).
    // Their presence shows that the block was not skipped.
    EXPECT_EQ(text.substr(0, 11), "a\r\n*=er\r\n\r\n");
    // Formatting must leave the rule as it was. The second call returning the same text shows that
    // no mark of the first one remains.
    EXPECT_EQ(lexicon.regelliste[0].rule->flags, 0x80000001u);
    EXPECT_EQ(FormatLexicon(lexicon), text);
}

TEST(Save, KeepsThePreviousFileAsBackup) {
    TempDir dir;
    Lexicon lexicon;
    lexicon.verbliste.append("un", Wort{});
    ASSERT_TRUE(SaveLexicon(lexicon, dir.str()).ok());
    // The first save finds no earlier file, so there is nothing to back up.
    EXPECT_FALSE(std::filesystem::exists(dir / "flexin.sav"));
    const std::string firstSave = ReadBytes(dir / "flexin.dat");
    lexicon.verbliste.append("deux", Wort{});
    ASSERT_TRUE(SaveLexicon(lexicon, dir.str()).ok());
    lexicon.verbliste.append("trois", Wort{});
    ASSERT_TRUE(SaveLexicon(lexicon, dir.str()).ok());
    // The backup is one save behind: after three saves it holds "un" and "deux". Verbs stand last
    // in the file, so the second save equals the first plus one line.
    EXPECT_EQ(ReadBytes(dir / "flexin.sav"), firstSave + " deux\r\n");
    EXPECT_EQ(ReadBytes(dir / "flexin.dat"), FormatLexicon(lexicon));
    // The list, its backup and the record of what was saved.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir / ""), {}), 3);
}

// Sorted, because a directory iterator gives its entries in no specified order and the tests
// compare whole lists.
std::vector<std::string> FileNames(const TempDir& dir) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir / "")) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Fails one chosen operation with a reason of the system's.
class FailingFiles : public SaveFiles {
public:
    // Two of the steps are calls of Replace and are told apart by the name of the target.
    enum class Step { Write, LinkBackup, ReplaceBackup, ReplaceData };
    explicit FailingFiles(Step step) : step_(step) {}

    // Fails before the real function is called, so no file is created at this step. Steps that are
    // not chosen go to the base class and work on real files.
    bool WriteNew(const std::filesystem::path& path, std::string_view contents, const std::filesystem::path& like,
                  std::error_code& error) override {
        if (step_ == Step::Write) return Fail(error);
        return SaveFiles::WriteNew(path, contents, like, error);
    }
    bool LinkOrCopyNew(const std::filesystem::path& from, const std::filesystem::path& to,
                       std::error_code& error) override {
        if (step_ == Step::LinkBackup) return Fail(error);
        return SaveFiles::LinkOrCopyNew(from, to, error);
    }
    bool Replace(const std::filesystem::path& from, const std::filesystem::path& to, std::error_code& error) override {
        // Only the target tells which Replace this is: flexin.sav is the backup, and other names
        // count as the data.
        const bool backup = to.filename() == "flexin.sav";
        if ((step_ == Step::ReplaceBackup && backup) || (step_ == Step::ReplaceData && !backup)) return Fail(error);
        return SaveFiles::Replace(from, to, error);
    }

private:
    // The error code is filled in along with the false result, since SaveLexicon hands it on and
    // the test expects to find it in SaveResult.
    static bool Fail(std::error_code& error) {
        error = std::make_error_code(std::errc::no_space_on_device);
        return false;
    }
    Step step_;
};

TEST(Save, AnyFailureLeavesThePreviousFile) {
    using Step = FailingFiles::Step;
    // Each step gets its own folder with both a list and a backup, so that a failure at one step
    // cannot affect the next.
    for (const Step step : {Step::Write, Step::LinkBackup, Step::ReplaceBackup, Step::ReplaceData}) {
        SCOPED_TRACE(static_cast<int>(step));
        TempDir dir;
        WriteBytes(dir / "flexin.dat", "0\r\n old\r\n");
        WriteBytes(dir / "flexin.sav", "0\r\n older\r\n");
        Lexicon lexicon;
        lexicon.verbliste.append("neu", Wort{});
        FailingFiles files(step);
        const SaveResult r = SaveLexicon(lexicon, dir.str(), {}, files);
        EXPECT_EQ(r.status, SaveResult::Status::Failed);
        // Comparing with std::errc goes through the error condition, so the test does not depend
        // on the system's own error number.
        EXPECT_EQ(r.error, std::errc::no_space_on_device);
        // The content of the list is checked but that of the backup is not; for flexin.sav only
        // its presence counts.
        EXPECT_EQ(ReadBytes(dir / "flexin.dat"), "0\r\n old\r\n");
        // No temporary file is left behind.
        EXPECT_EQ(FileNames(dir), (std::vector<std::string>{"flexin.dat", "flexin.sav"}));
    }
}

// Names outside ASCII (and outside Windows' ANSI code page) reach the
// system whole, both ways.
TEST(Save, FoldersNamedOutsideAscii) {
    TempDir dir;
    // The u8 literal gives the path its encoding explicitly. A narrow string would be converted by
    // the code page on Windows.
    const std::filesystem::path folder = dir / "" / std::filesystem::path(u8"Donn\u00e9es \u20ac \u0152\u0178 \u4e00");
    std::filesystem::create_directories(folder);
    Lexicon lexicon;
    lexicon.verbliste.append("\xEAtre", Wort{kAttrEtre, "sein"});
    // Two rounds are needed because only the second finds a file to back up and so creates
    // flexin.sav.
    for (int round = 0; round < 2; ++round) ASSERT_TRUE(SaveLexicon(lexicon, folder).ok());
    EXPECT_TRUE(std::filesystem::exists(folder / "flexin.sav"));
    Loaded l;
    // Passes the path object straight to LoadLexicon instead of a string, so the name is not
    // converted on the way.
    l.result = LoadLexicon(l.lexicon, folder, l.feedback, StringTable{});
    EXPECT_EQ(l.result, 0);
    EXPECT_EQ(l.lexicon.verbliste, lexicon.verbliste);
}

TEST(Save, UnwritableFolder) {
    TempDir dir;
    Lexicon lexicon;
    // The save does not create a missing folder; it reports the system's reason.
    const SaveResult r = SaveLexicon(lexicon, (dir / "missing").string());
    EXPECT_EQ(r.status, SaveResult::Status::Failed);
    EXPECT_EQ(r.error, std::errc::no_such_file_or_directory);

    // A directory under the name of the data file gets a status of its own, distinct from a failed
    // write.
    std::filesystem::create_directory(dir / "flexin.dat");
    EXPECT_EQ(SaveLexicon(lexicon, dir.str()).status, SaveResult::Status::NotAFile);
}

// The probe a start makes of the data folder: no file is left, and a folder
// that cannot take one gives the system's reason.
TEST(Save, FolderWritableProbe) {
    TempDir dir;
    WriteBytes(dir / "flexin.dat", "0\r\n");
    // FolderWritable returns an error code, so false means no error: the folder can be written.
    EXPECT_FALSE(FolderWritable(dir.str()));
    EXPECT_EQ(FileNames(dir), (std::vector<std::string>{"flexin.dat"}));
    EXPECT_EQ(FolderWritable((dir / "missing").string()), std::errc::no_such_file_or_directory);
}

// Records at the reader's limits are saved and come back; one byte more, or
// a line break inside, and nothing is saved, naming the record.
TEST(Save, RefusesWhatTheReaderCannotReadBack) {
    using Status = SaveResult::Status;
    // The block "\r\n" "p\r\n" slot "\r\n" and eight "\r\n": 12 bytes besides
    // the slot's text, counting CRs only.
    const std::size_t longestSlot = kMaxRuleBlockBytes - 12;
    // A verb line is " " and the verb.
    const std::size_t longestVerb = kMaxVerbLineBytes - 1;
    // The record is what the result must name: the pattern of the refused rule or the refused verb
    // with all its bytes, and an empty string when the save succeeds.
    struct Case {
        const char* what;
        std::string slot, verb;
        std::optional<std::string> translation;
        Status status;
        std::string record;
    };
    // The 12 bytes are 1 for the header's CR, 2 for "p" and its CR, 1 for the slot's CR and 8 for
    // the empty lines. The long translation is over by one: " v=" is 3 bytes and the text has
    // kMaxVerbLineBytes - 2, which makes kMaxVerbLineBytes + 1.
    const Case cases[] = {
        {"longest block", std::string(longestSlot, 's'), "v", std::nullopt, Status::Saved, ""},
        {"block too long", std::string(longestSlot + 1, 's'), "v", std::nullopt, Status::UnreadableRule, "p"},
        {"LF in a slot", "a\nb", "v", std::nullopt, Status::UnreadableRule, "p"},
        {"CR in a slot", "a\rb", "v", std::nullopt, Status::UnreadableRule, "p"},
        {"longest verb", "s", std::string(longestVerb, 'v'), std::nullopt, Status::Saved, ""},
        {"verb too long", "s", std::string(longestVerb + 1, 'v'), std::nullopt, Status::UnreadableVerb,
         std::string(longestVerb + 1, 'v')},
        {"translation too long", "s", "v", std::string(longestVerb - 1, 't'), Status::UnreadableVerb, "v"},
        {"LF in a translation", "s", "v", "a\nb", Status::UnreadableVerb, "v"},
        {"NUL in a verb", "s", std::string("v\0w", 3), std::nullopt, Status::UnreadableVerb, std::string("v\0w", 3)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Lexicon lexicon;
        // Table number 0 and no flags keep the header line empty, which the count of 12 bytes
        // relies on.
        lexicon.regelliste = {{"p", MakeRule(0, 0, {{0, c.slot}})}};
        // A harmless verb goes first, so the result has to name the verb that failed and not
        // simply the first one.
        lexicon.verbliste.append("a", Wort{});
        lexicon.verbliste.append(c.verb, Wort{0, c.translation});
        TempDir dir;
        WriteBytes(dir / "flexin.dat", "0\r\n old\r\n");
        const SaveResult r = SaveLexicon(lexicon, dir.str());
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.record, c.record);
        if (c.status != Status::Saved) {
            // A refusal leaves the folder as it was: no backup, no record of the save and no
            // temporary file.
            EXPECT_EQ(FileNames(dir), std::vector<std::string>{"flexin.dat"});
            EXPECT_EQ(ReadBytes(dir / "flexin.dat"), "0\r\n old\r\n");
            continue;
        }
        // What the writer accepts at its limits, the reader must take without a warning. This ties
        // the two sides to the same limits.
        const Loaded l = LoadDirectory(dir.str());
        EXPECT_TRUE(l.feedback.warnings.empty());
        EXPECT_EQ(l.lexicon.verbliste, lexicon.verbliste);
        ASSERT_EQ(l.lexicon.regelliste.size(), 1u);
        EXPECT_EQ(*l.lexicon.regelliste[0].rule, *lexicon.regelliste[0].rule);
    }
}

TEST(Save, KeepsTheFilesPermissionBits) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows files carry no permission bits";
#endif
    using std::filesystem::perms;
    // The modes are 0600 and 0646. A common umask of 022 would strip the write bit for others from
    // a new file, so the second passes only if the save sets the bits itself.
    for (const perms mode :
         {perms::owner_read | perms::owner_write,
          perms::owner_read | perms::owner_write | perms::group_read | perms::others_read | perms::others_write}) {
        TempDir dir;
        WriteBytes(dir / "flexin.dat", "0\r\n old\r\n");
        std::filesystem::permissions(dir / "flexin.dat", mode);
        ASSERT_TRUE(SaveLexicon(Lexicon{}, dir.str()).ok());
        EXPECT_EQ(std::filesystem::status(dir / "flexin.dat").permissions(), mode);
        // An empty lexicon is just the end line of the rules. Reading it back shows that the file
        // was really rewritten and did not merely keep its bits.
        EXPECT_EQ(ReadBytes(dir / "flexin.dat"), "0\r\n");
    }
}

// True when the system let the test make the link.
bool MakeLink(const std::filesystem::path& target, const std::filesystem::path& link) {
    std::error_code ec;
    std::filesystem::create_symlink(target, link, ec);
    return !ec;
}

// The data file is a link into another folder, and two more links under temporary names point at a
// file that must not change. The save has to write through the first and not through the others.
TEST(Save, LinksAreSavedThroughOrLeftAlone) {
    TempDir dir;
    std::filesystem::create_directories(dir / "data");
    std::filesystem::create_directories(dir / "elsewhere");
    WriteBytes(dir / "elsewhere" / "lexicon.dat", "0\r\n old\r\n");
    WriteBytes(dir / "elsewhere" / "victim", "precious");
    // The relative target is resolved from the folder of the link, data, and not from the current
    // directory. Where links cannot be made the test is skipped.
    if (!MakeLink("../elsewhere/lexicon.dat", dir / "data" / "flexin.dat")) GTEST_SKIP() << "no symbolic links here";
    // The old fixed temporary name, and a name of the new kind, as links.
    ASSERT_TRUE(MakeLink(dir / "elsewhere" / "victim", dir / "data" / "flexin.dat.tmp"));
    ASSERT_TRUE(MakeLink(dir / "elsewhere" / "victim", dir / "elsewhere" / "flexin.dat.0123abcd.tmp"));

    Lexicon lexicon;
    lexicon.verbliste.append("neu", Wort{});
    // After the second round the backup holds the list of the first, which is the same text; hence
    // the same expected value for lexicon.dat and flexin.sav.
    for (int round = 0; round < 2; ++round) ASSERT_TRUE(SaveLexicon(lexicon, (dir / "data").string()).ok());
    // Still a link, so the file behind it was replaced and not the link itself.
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "data" / "flexin.dat"));
    EXPECT_EQ(ReadBytes(dir / "elsewhere" / "lexicon.dat"), FormatLexicon(lexicon));
    EXPECT_EQ(ReadBytes(dir / "data" / "flexin.sav"), FormatLexicon(lexicon));
    // Had a temporary file been opened through one of the planted links, the list would now stand
    // here.
    EXPECT_EQ(ReadBytes(dir / "elsewhere" / "victim"), "precious");
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "data" / "flexin.dat.tmp"));
}

TEST(Save, LeftoversOfAKilledSaveAreRemoved) {
    TempDir dir;
    WriteBytes(dir / "flexin.dat", "0\r\n old\r\n");
    // This leftover and the next have eight hex digits before ".tmp" and are removed. The file
    // with "notes" in that place does not fit the pattern and stays.
    WriteBytes(dir / "flexin.dat.0123abcd.tmp", "0\r\n half");
    WriteBytes(dir / "flexin.sav.89abcdef.tmp", "0\r\n old\r\n");
    WriteBytes(dir / "flexin.dat.notes.tmp", "mine");
    ASSERT_TRUE(SaveLexicon(Lexicon{}, dir.str()).ok());
    EXPECT_EQ(FileNames(dir),
              (std::vector<std::string>{"flexin.dat", "flexin.dat.notes.tmp", "flexin.dat.saved", "flexin.sav"}));
}

// The record of the last save tells a list changed since by other means:
// a note, never a warning, since an edit by hand is the user's right.
TEST(Save, RecordTellsOfChangesMadeElsewhere) {
    TempDir dir;
    Lexicon lexicon;
    lexicon.regelliste.push_back(Vgl{"*=er", MakeRule(6, kRuleAvoir, {{0, "é"}})});
    for (const char* verb : {"aimer", "chanter", "parler"}) lexicon.verbliste.append(verb, Wort{});
    // Each call loads the folder afresh and returns whether the list was changed outside, together
    // with the warnings, so both can be compared in one line.
    const auto load = [&] {
        Loaded out;
        LoadFindings findings;
        out.result = LoadLexicon(out.lexicon, dir.str(), out.feedback, StringTable{}, findings);
        return std::pair{findings.changedOutside, out.feedback.warnings};
    };
    EXPECT_FALSE(load().first) << "a missing file has no record";
    ASSERT_TRUE(SaveLexicon(lexicon, dir.str()).ok());
    const std::string saved = ReadBytes(dir / "flexin.dat");
    const std::vector<std::string> none;
    EXPECT_EQ(load(), std::pair(false, none));

    // The second edit keeps the length of the file, so a comparison of sizes would miss it. The
    // third cuts just before the blank that starts the line of "parler", which leaves only
    // complete lines.
    const struct {
        const char* name;
        std::string bytes;
    } edits[] = {
        {"a verb added by hand", saved + " singen\r\n"},
        {"a letter changed in place", std::string(saved).replace(saved.find("chanter"), 1, "x")},
        // A sound file the format cannot tell from a shorter list.
        {"cut at a line end", saved.substr(0, saved.find(" parler"))},
    };
    for (const auto& edit : edits) {
        SCOPED_TRACE(edit.name);
        // Only the list is overwritten. The record still describes the bytes of the last save, so
        // every edit is judged against the same state.
        WriteBytes(dir / "flexin.dat", edit.bytes);
        EXPECT_EQ(load(), std::pair(true, none));
    }
    // Saved again, the record follows; without one nothing is said.
    ASSERT_TRUE(SaveLexicon(lexicon, dir.str()).ok());
    EXPECT_EQ(load(), std::pair(false, none));
    WriteBytes(dir / "flexin.dat", saved + " singen\r\n");
    // The file still differs from what was saved, but without a record there is nothing to compare
    // it with, and the load reports no change.
    std::filesystem::remove(dir / "flexin.dat.saved");
    EXPECT_EQ(load(), std::pair(false, none));

    // Rules without verbs are a cut file, unless the save wrote them so.
    lexicon.verbliste = Wortarray{};
    ASSERT_TRUE(SaveLexicon(lexicon, dir.str()).ok());
    EXPECT_EQ(load(), std::pair(false, none));
    std::filesystem::remove(dir / "flexin.dat.saved");
    EXPECT_EQ(load().second, std::vector<std::string>{"Auf die Konjugationsregeln folgt kein Verb (Zeile 13)"});
}

TEST(Save, DamagedOriginalsAreKeptAndNeverOverwritten) {
    TempDir dir;
    WriteBytes(dir / "flexin.dat", "first damaged");
    Lexicon lexicon;
    // With keepDamaged the file found in the folder is put aside under a new name before the list
    // is replaced, and the result tells which name.
    SaveResult r = SaveLexicon(lexicon, dir.str(), {.keepDamaged = true});
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.damagedCopy, dir / "flexin.dat.damaged");
    // A plain save keeps nothing aside.
    EXPECT_TRUE(SaveLexicon(lexicon, dir.str()).damagedCopy.empty());
    WriteBytes(dir / "flexin.dat", "second damaged");
    // Numbering goes on from the copies already there, starting at 2. The first round puts aside
    // "second damaged", the second round the "0\r\n" just written: the option does not depend on
    // what the file contains.
    for (const char* copy : {"flexin.dat.damaged.2", "flexin.dat.damaged.3"}) {
        r = SaveLexicon(lexicon, dir.str(), {.keepDamaged = true});
        ASSERT_TRUE(r.ok());
        EXPECT_EQ(r.damagedCopy, dir / copy);
    }
    EXPECT_EQ(ReadBytes(dir / "flexin.dat.damaged"), "first damaged");
    EXPECT_EQ(ReadBytes(dir / "flexin.dat.damaged.2"), "second damaged");
    EXPECT_EQ(ReadBytes(dir / "flexin.dat"), "0\r\n");
    // The normal backup goes on beside the copies and holds the file of the save before.
    EXPECT_EQ(ReadBytes(dir / "flexin.sav"), "0\r\n");
}

TEST(Save, WaitsForASaveInProgress) {
    TempDir dir;
    WriteBytes(dir / "flexin.dat", "0\r\n old\r\n");
    std::error_code ec;
    {
        // Waits 0 ms, as nobody else holds the lock yet. It is released at the end of the inner
        // block, which is what lets the last save succeed.
        auto held = fileops::FolderLock::Acquire(dir / "", std::chrono::milliseconds(0), ec);
        ASSERT_TRUE(held) << ec.message();
        // The lock also keeps out a second taker in the same process. After at most the given wait
        // the save ends as Busy and leaves the list unchanged.
        const SaveResult r = SaveLexicon(Lexicon{}, dir.str(), {.lockWait = std::chrono::milliseconds(50)});
        EXPECT_EQ(r.status, SaveResult::Status::Busy);
        EXPECT_EQ(ReadBytes(dir / "flexin.dat"), "0\r\n old\r\n");
    }
    EXPECT_TRUE(SaveLexicon(Lexicon{}, dir.str(), {.lockWait = std::chrono::milliseconds(50)}).ok());
}

TEST(Save, RestoresTheBackupOfAMissingFile) {
    TempDir dir;
    EXPECT_FALSE(CanRestoreBackup(dir.str()));
    WriteBytes(dir / "flexin.sav", "0\r\n old\r\n");
    WriteBytes(dir / "flexin.dat", "0\r\n");
    // With the data file in place there is nothing to restore, even though a backup exists. Both
    // conditions are needed: no flexin.dat and a flexin.sav.
    EXPECT_FALSE(CanRestoreBackup(dir.str()));
    std::filesystem::remove(dir / "flexin.dat");
    ASSERT_TRUE(CanRestoreBackup(dir.str()));
    ASSERT_TRUE(RestoreBackup(dir.str()).ok());
    EXPECT_FALSE(CanRestoreBackup(dir.str()));
    EXPECT_EQ(Verbs(LoadDirectory(dir.str()).lexicon), std::vector<std::string>{"old"});
    EXPECT_EQ(ReadBytes(dir / "flexin.sav"), "0\r\n old\r\n");
    // A copy: changing one file in place leaves the other.
    std::ofstream(dir / "flexin.dat", std::ios::binary | std::ios::in) << "X";
    // Opening with std::ios::in kept the file from being truncated, so the "X" went over its first
    // byte in place. If the restore had made a hard link, the change would show here.
    EXPECT_EQ(ReadBytes(dir / "flexin.sav"), "0\r\n old\r\n");
    std::filesystem::remove(dir / "flexin.dat");
    // Never over a file that appeared meanwhile.
    WriteBytes(dir / "flexin.dat", "0\r\n new\r\n");
    // CanRestoreBackup is only a question asked beforehand, so RestoreBackup has to refuse by
    // itself when the file exists by then.
    EXPECT_FALSE(RestoreBackup(dir.str()).ok());
    EXPECT_EQ(ReadBytes(dir / "flexin.dat"), "0\r\n new\r\n");
    // No SaveLexicon ran in this test, so the record flexin.dat.saved was written by
    // RestoreBackup. The refused second call left no temporary file.
    EXPECT_EQ(FileNames(dir), (std::vector<std::string>{"flexin.dat", "flexin.dat.saved", "flexin.sav"}));
}

}  // namespace
}  // namespace flexin::test
