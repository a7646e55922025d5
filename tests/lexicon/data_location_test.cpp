#include "lexicon/data_location.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>

#include "support/files.h"
#include "support/temp_dir.h"

namespace flexin {
namespace {

namespace fs = std::filesystem;

// An ofstream does not create folders, so the parent is made first. The temporary stream closes at
// the end of the statement, which puts the text on disk before the next call looks at it.
void Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

class DataLocationTest : public ::testing::Test {
protected:
    // The user folder is deliberately absent at this point: a first start has to create it. The
    // current folder exists but holds no list, so it does not win.
    DataLocationTest() {
        fs::create_directories(current);
        Write(bundled, "shipped 1");
    }
    // The user's copy after a first start on the bundled list of then.
    void FirstStart() { ASSERT_EQ(ResolveDataDirectory(current, user, bundled), user); }

    // Must stay the first member: the paths below are built from it in declaration order.
    test::TempDir dir;
    const fs::path root = dir / "";
    const fs::path current = root / "cwd", user = root / "user" / "flexin" / "flexin",
                   bundled = root / "share" / "flexin.dat";
};

TEST_F(DataLocationTest, CurrentFolderThenTheUsersCopy) {
    FirstStart();
    EXPECT_EQ(test::ReadBytes(user / "flexin.dat"), "shipped 1");
    EXPECT_EQ(test::ReadBytes(user / kShippedRecordName), FileChecksum(bundled) + "\n");
    // An existing copy is kept, a list in the current folder wins.
    Write(user / "flexin.dat", "edited");
    FirstStart();
    EXPECT_EQ(test::ReadBytes(user / "flexin.dat"), "edited");
    Write(current / "flexin.dat", "here");
    EXPECT_EQ(ResolveDataDirectory(current, user, bundled), current);
}

TEST_F(DataLocationTest, ABackupWithoutItsListIsNotCoveredByACopy) {
    Write(user / "flexin.sav", "backup");
    FirstStart();
    // FirstStart has already asserted that the user folder is chosen; the lone backup only keeps a
    // fresh list from being put beside it.
    EXPECT_FALSE(fs::exists(user / "flexin.dat"));
}

TEST_F(DataLocationTest, ANewerListReplacesAnUnchangedCopy) {
    FirstStart();
    EXPECT_EQ(FollowShippedList(user, user, bundled), ShippedList::Unchanged);
    Write(bundled, "shipped 2");
    EXPECT_EQ(FollowShippedList(user, user, bundled), ShippedList::Updated);
    EXPECT_EQ(test::ReadBytes(user / "flexin.dat"), "shipped 2");
    EXPECT_EQ(test::ReadBytes(user / "flexin.sav"), "shipped 1");
    EXPECT_EQ(FollowShippedList(user, user, bundled), ShippedList::Unchanged);
    for (const auto& e : fs::directory_iterator(user)) EXPECT_NE(e.path().extension(), ".tmp") << e.path();
}

// The bundled list's checksum is kept with its size and time once it has
// settled: a newer list of the same size is told by its time alone, and a
// list just written is read again whatever its time says.
TEST_F(DataLocationTest, ABundledListOfTheSameSizeIsToldByItsTime) {
    const auto age = [&](std::chrono::minutes ago) {
        fs::last_write_time(bundled, fs::file_time_type::clock::now() - ago);
    };
    age(std::chrono::minutes(60));
    FirstStart();
    EXPECT_EQ(FollowShippedList(user, user, bundled), ShippedList::Unchanged);
    Write(bundled, "shipped 2");
    age(std::chrono::minutes(30));
    EXPECT_EQ(FollowShippedList(user, user, bundled), ShippedList::Updated);
    EXPECT_EQ(test::ReadBytes(user / "flexin.dat"), "shipped 2");
    EXPECT_EQ(FollowShippedList(user, user, bundled), ShippedList::Unchanged);
    // Written now, then again within the same step of the file system's
    // clock: told by its bytes.
    Write(bundled, "shipped 3");
    const fs::file_time_type written = fs::last_write_time(bundled);
    EXPECT_EQ(FollowShippedList(user, user, bundled), ShippedList::Updated);
    Write(bundled, "shipped 4");
    fs::last_write_time(bundled, written);
    EXPECT_EQ(FollowShippedList(user, user, bundled), ShippedList::Updated);
    EXPECT_EQ(test::ReadBytes(user / "flexin.dat"), "shipped 4");
}

TEST_F(DataLocationTest, AChangedCopyStaysAndANewerListIsReportedOnce) {
    FirstStart();
    Write(user / "flexin.dat", "edited");
    Write(bundled, "shipped 2");
    EXPECT_EQ(FollowShippedList(user, user, bundled), ShippedList::NewerShips);
    EXPECT_EQ(FollowShippedList(user, user, bundled), ShippedList::Unchanged);
    EXPECT_EQ(test::ReadBytes(user / "flexin.dat"), "edited");
    EXPECT_FALSE(fs::exists(user / "flexin.sav"));
    // A list newer still is reported again.
    Write(bundled, "shipped 3");
    EXPECT_EQ(FollowShippedList(user, user, bundled), ShippedList::NewerShips);
}

TEST_F(DataLocationTest, ACopyWithoutRecordIsFollowedOnlyWhileExact) {
    Write(user / "flexin.dat", "shipped 1");
    // This call has to come while both texts are equal: that is what ties a copy without a record
    // to the bundled list and allows the update below.
    EXPECT_EQ(FollowShippedList(user, user, bundled), ShippedList::Unchanged);
    Write(bundled, "shipped 2");
    EXPECT_EQ(FollowShippedList(user, user, bundled), ShippedList::Updated);

    // Unknown origin: never replaced, never reported.
    const fs::path other = root / "other";
    Write(other / "flexin.dat", "own list");
    EXPECT_EQ(FollowShippedList(other, user, bundled), ShippedList::Unchanged);
    EXPECT_FALSE(fs::exists(other / kShippedRecordName));
    // Nor is the bundled list's own folder.
    EXPECT_EQ(FollowShippedList(bundled.parent_path(), bundled.parent_path(), bundled), ShippedList::Unchanged);
    EXPECT_FALSE(fs::exists(bundled.parent_path() / kShippedRecordName));
}

TEST_F(DataLocationTest, AListOutsideTheUsersFolderIsNeverFollowed) {
    FirstStart();
    // Exact copies of the bundled list the user keeps elsewhere (the current
    // folder, a stored folder), one with a record an older build left there.
    const fs::path plain = root / "plain", recorded = root / "recorded";
    for (const fs::path& own : {plain, recorded}) Write(own / "flexin.dat", "shipped 1");
    Write(recorded / kShippedRecordName, FileChecksum(bundled) + "\n");
    for (const fs::path& own : {plain, recorded})
        EXPECT_EQ(FollowShippedList(own, user, bundled), ShippedList::Unchanged) << own;
    EXPECT_FALSE(fs::exists(plain / kShippedRecordName));

    Write(bundled, "shipped 2");
    for (const fs::path& own : {plain, recorded}) {
        EXPECT_EQ(FollowShippedList(own, user, bundled), ShippedList::Unchanged) << own;
        EXPECT_EQ(test::ReadBytes(own / "flexin.dat"), "shipped 1") << own;
        EXPECT_FALSE(fs::exists(own / "flexin.sav")) << own;
    }
    EXPECT_EQ(FollowShippedList(user, user, bundled), ShippedList::Updated);
}

// The rule both front ends follow, from a stored folder down to the
// bundled list itself when no copy of it can be made.
TEST_F(DataLocationTest, OneRuleForBothFrontEnds) {
    const fs::path stored = root / "chosen", blocked = root / "file-not-folder";
    Write(blocked, "");
    Write(current / "flexin.dat", "own");
    const fs::path empty = root / "empty";
    fs::create_directories(empty);
    struct Case {
        const char* what;
        fs::path stored, current, user;
        fs::path expected;
        bool readOnly;
    };
    const Case cases[] = {
        {"stored folder wins", stored, current, user, stored, false},
        {"current folder with a list", {}, current, user, current, false},
        {"per-user copy", {}, empty, user, user, false},
        // A home that cannot be written: the bundled list, to be read only.
        {"per-user folder cannot be made", {}, empty, blocked / "flexin", bundled.parent_path(), true},
        {"no home", {}, empty, {}, bundled.parent_path(), true},
    };
    for (const Case& c : cases) {
        const DataFolder folder = LocateDataFolder(c.stored, c.current, c.user, bundled);
        EXPECT_EQ(folder.directory, c.expected) << c.what;
        EXPECT_EQ(bool(folder.copyFailed), c.readOnly) << c.what;
    }
    EXPECT_EQ(test::ReadBytes(user / "flexin.dat"), "shipped 1");
}

TEST(DataPlaces, UserFolderAndBundledList) {
    test::TempDir dir;
    const fs::path root = dir / "";
#ifndef _WIN32
    const char* home = std::getenv("HOME");
    const std::string savedHome = home ? home : "";
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const std::string savedXdg = xdg ? xdg : "";
    ::setenv("HOME", "/home/u", 1);
    ::setenv("XDG_DATA_HOME", "/data", 1);
    EXPECT_EQ(UserDataDirectory(), fs::path("/data/flexin/flexin"));
    // A relative XDG_DATA_HOME is ignored, as the XDG rules say.
    for (const char* ignored : {"", "rel"}) {
        ::setenv("XDG_DATA_HOME", ignored, 1);
        EXPECT_EQ(UserDataDirectory(), fs::path("/home/u/.local/share/flexin/flexin")) << ignored;
    }
    ::setenv("HOME", savedHome.c_str(), 1);
    if (xdg)
        ::setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
    else
        ::unsetenv("XDG_DATA_HOME");
#endif
    // Installed beside bin/, else the build tree's list.
    const fs::path program = root / "prefix" / "bin" / "flexin-cli", tree = root / "tree" / "flexin.dat";
    EXPECT_EQ(BundledDataFile(program, tree), tree);
    Write(root / "prefix" / "share" / "flexin" / "flexin.dat", "x");
    EXPECT_EQ(BundledDataFile(program, tree), root / "prefix" / "share" / "flexin" / "flexin.dat");
}

}  // namespace
}  // namespace flexin
