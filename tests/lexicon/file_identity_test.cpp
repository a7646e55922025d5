/*
 * Checks that a file's identity, taken at two moments, compares unequal after each kind of change
 * in a table, and that a file can be set aside under a timestamped name without displacing an
 * earlier one. The first test takes an identity, changes the file and takes another. The second
 * passes in a fixed time, so the expected names are constants. Both work in a temporary folder of
 * their own.
 */
#include "lexicon/file_identity.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/files.h"
#include "support/temp_dir.h"

namespace flexin {
namespace {

namespace fs = std::filesystem;

void Write(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

// Reports an error as a test failure but still returns the identity. A missing file must not count
// as an error, since the removed and absent cases come through here too.
FileIdentity Identify(const fs::path& file) {
    std::error_code error;
    FileIdentity id = IdentifyFile(file, error);
    EXPECT_FALSE(error) << error.message();
    return id;
}

// Each way another writer can replace the file read: told apart even where
// size and time stay as they were.
TEST(FileIdentity, TellsEveryReplacementFromTheFileRead) {
    test::TempDir dir;
    const fs::path file = dir / "flexin.dat";
    struct Case {
        const char* what;
        void (*change)(const fs::path&);
        bool changed;
    };
    const Case cases[] = {
        {"untouched", [](const fs::path&) {}, false},
        {"same bytes, other time",
         [](const fs::path& f) { fs::last_write_time(f, fs::last_write_time(f) + std::chrono::seconds(5)); }, true},
        {"other bytes of the same size, time put back",
         [](const fs::path& f) {
             // Taken before the write, which moves the time; both texts are six bytes long, so
             // size and restored time match the first version.
             const auto time = fs::last_write_time(f);
             Write(f, "verb B");
             fs::last_write_time(f, time);
         },
         true},
        {"longer", [](const fs::path& f) { Write(f, "verb A and more"); }, true},
        {"removed", [](const fs::path& f) { fs::remove(f); }, true},
    };
    for (const Case& c : cases) {
        // Written anew for each case, since the one before may have altered or removed the file.
        Write(file, "verb A");
        const FileIdentity read = Identify(file);
        ASSERT_TRUE(read.exists);
        c.change(file);
        EXPECT_EQ(Identify(file) != read, c.changed) << c.what;
    }
    // A file appearing where none was read is a change too.
    const FileIdentity none = Identify(dir / "absent.dat");
    EXPECT_FALSE(none.exists);
    // Empty on purpose: a size of zero must not make it equal to an absent file.
    Write(dir / "absent.dat", "");
    EXPECT_NE(Identify(dir / "absent.dat"), none);
}

TEST(FileIdentity, OtherVersionsKeepNamesOfTheirOwn) {
    test::TempDir dir;
    const fs::path file = dir / "flexin.dat";
    const auto now = std::chrono::sys_days(std::chrono::January / 4 / 2027) + std::chrono::hours(7) +
                     std::chrono::minutes(5) + std::chrono::seconds(9);
    std::error_code error;
    Write(file, "first");
    const fs::path first = KeepOtherVersion(file, now, error);
    EXPECT_EQ(first, dir / "flexin.dat.other-20270104-070509") << error.message();
    // Within the same second the first one is never overwritten.
    Write(file, "second");
    const fs::path second = KeepOtherVersion(file, now, error);
    EXPECT_EQ(second, dir / "flexin.dat.other-20270104-070509-2") << error.message();
    EXPECT_EQ(test::ReadBytes(first), "first");
    EXPECT_EQ(test::ReadBytes(second), "second");
    // Nothing to keep: no name, with the reason.
    EXPECT_TRUE(KeepOtherVersion(dir / "gone.dat", now, error).empty());
    EXPECT_TRUE(error);
}

}  // namespace
}  // namespace flexin
