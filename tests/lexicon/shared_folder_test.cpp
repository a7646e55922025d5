// Saving into folders other users can write to: their symbolic links are
// not followed, a link to nothing is not replaced by a file, and a save by
// root leaves the list its owner's. Building another user's files takes
// root; those cases are skipped without it.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "lexicon/saver.h"
#include "lexicon_test_util.h"

namespace flexin::test {
namespace {

namespace fs = std::filesystem;

// The owner of nothing in particular.
constexpr uid_t kOther = 65534;

// One verb with a default Wort and no rules, so FormatLexicon(OneVerb()) gives the exact bytes a
// successful save must leave.
Lexicon OneVerb() {
    Lexicon lexicon;
    lexicon.verbliste.append("neu", Wort{});
    return lexicon;
}

// lchown changes the link itself; chown would follow it and give away the target instead. A failed
// ASSERT here returns only from this helper, so the calling test runs on.
void GiveAway(const fs::path& path) { ASSERT_EQ(::lchown(path.c_str(), kOther, kOther), 0) << path; }

TEST(SharedFolder, LinkToNothingIsRefused) {
    TempDir dir;
    fs::create_symlink(dir / "missing" / "flexin.dat", dir / "flexin.dat");
    const SaveResult r = SaveLexicon(OneVerb(), dir.str());
    EXPECT_EQ(r.error, MakeErrorCode(SaveRefusal::DanglingLink));
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(dir / "flexin.dat")));
    // The save must not create the link's missing target folder to make the link usable.
    EXPECT_FALSE(fs::exists(dir / "missing"));
}

TEST(SharedFolder, OnlyLinksOfTheSaverOrTheFolderOwnerAreFollowed) {
    if (::geteuid() != 0) GTEST_SKIP() << "making another user's links takes root";
    const struct {
        const char* name;
        // Lays out dir/data (its flexin.dat a link to dir/victim) as the case has it.
        std::function<void(const TempDir&)> layOut;
        // An empty code means the save succeeds. The loop also uses this value to choose which
        // bytes the victim must hold.
        std::error_code refusal;
    } cases[] = {
        {"someone else's link in the saver's folder",
         [](const TempDir& dir) {
             fs::create_symlink(dir / "victim", dir / "data" / "flexin.dat");
             GiveAway(dir / "data" / "flexin.dat");
         },
         MakeErrorCode(SaveRefusal::ForeignLink)},
        {"someone else's link one hop on",
         [](const TempDir& dir) {
             fs::create_symlink(dir / "victim", dir / "data" / "hop");
             GiveAway(dir / "data" / "hop");
             // The target "hop" is resolved from the link's own folder, dir/data. This first link
             // stays root's, so only the second one is foreign: a check of flexin.dat alone would
             // let the save through to the victim.
             fs::create_symlink("hop", dir / "data" / "flexin.dat");
         },
         MakeErrorCode(SaveRefusal::ForeignLink)},
        {"the folder owner's link",
         [](const TempDir& dir) {
             // Folder and link both go to kOther while root saves, so the link is accepted for
             // matching the folder's owner, not the saver.
             GiveAway(dir / "data");
             fs::create_symlink(dir / "victim", dir / "data" / "flexin.dat");
             GiveAway(dir / "data" / "flexin.dat");
         },
         {}},
        {"the saver's own link",
         [](const TempDir& dir) { fs::create_symlink("../victim", dir / "data" / "flexin.dat"); },
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        fs::create_directories(dir / "data");
        WriteBytes(dir / "victim", "0\r\n precious\r\n");
        c.layOut(dir);
        const SaveResult r = SaveLexicon(OneVerb(), (dir / "data").string());
        EXPECT_EQ(r.error, c.refusal) << r.error.message();
        // A refused save leaves the victim byte for byte as it was; an accepted one writes the new
        // list through the link. The next check shows that the link itself was not replaced by a
        // file.
        EXPECT_EQ(ReadBytes(dir / "victim"), c.refusal ? "0\r\n precious\r\n" : FormatLexicon(OneVerb()));
        EXPECT_TRUE(fs::is_symlink(fs::symlink_status(dir / "data" / "flexin.dat")));
    }
}

TEST(SharedFolder, SomeoneElsesBackupLinkIsReported) {
    if (::geteuid() != 0) GTEST_SKIP() << "making another user's links takes root";
    TempDir dir;
    WriteBytes(dir / "victim", "0\r\n precious\r\n");
    WriteBytes(dir / "flexin.dat", "0\r\n old\r\n");
    fs::create_symlink(dir / "victim", dir / "flexin.sav");
    GiveAway(dir / "flexin.sav");
    EXPECT_EQ(SaveLexicon(OneVerb(), dir.str()).error, MakeErrorCode(SaveRefusal::ForeignBackupLink));
    EXPECT_EQ(ReadBytes(dir / "flexin.dat"), "0\r\n old\r\n");
    // With the list gone, a restore that followed the backup link would bring the victim's text in
    // as flexin.dat.
    fs::remove(dir / "flexin.dat");
    EXPECT_EQ(RestoreBackup(dir.str()).error, MakeErrorCode(SaveRefusal::ForeignBackupLink));
    EXPECT_FALSE(fs::exists(dir / "flexin.dat"));
}

TEST(SharedFolder, RootSavesKeepTheOwnerAndMode) {
    if (::geteuid() != 0) GTEST_SKIP() << "giving a file away takes root";
    TempDir dir;
    WriteBytes(dir / "flexin.dat", "0\r\n old\r\n");
    GiveAway(dir / "flexin.dat");
    // A mode without access for others, so that a replacement file created with the common 0644
    // would be noticed.
    ASSERT_EQ(::chmod((dir / "flexin.dat").c_str(), 0640), 0);
    ASSERT_TRUE(SaveLexicon(OneVerb(), dir.str()).ok());
    struct stat st {};
    ASSERT_EQ(::stat((dir / "flexin.dat").c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, kOther);
    EXPECT_EQ(st.st_gid, kOther);
    // The mask drops the file type bits of st_mode and keeps the permission, set-id and sticky
    // bits.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(ReadBytes(dir / "flexin.dat"), FormatLexicon(OneVerb()));
}

}  // namespace
}  // namespace flexin::test
