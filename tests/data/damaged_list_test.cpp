// The shipped list damaged a few hundred ways, each mutant loaded from a
// folder whose save record describes the intact list: no mutant may load
// with fewer verbs or rules than the list without the user being told.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#include "lexicon/loader.h"
#include "lexicon/saver.h"
#include "support/files.h"
#include "support/load_feedback.h"
#include "support/shipped_data.h"
#include "support/temp_dir.h"

namespace flexin {
namespace {

#ifdef FLEXIN_SLOW_BUILD
constexpr int kMutantsPerKind = 15;
#else
constexpr int kMutantsPerKind = 80;
#endif

struct Load {
    std::size_t verbs = 0;
    std::size_t rules = 0;
    std::vector<std::string> warnings;
    bool changedOutside = false;
};

Load LoadFolder(const test::TempDir& dir) {
    Lexicon lexicon;
    test::RecordingFeedback feedback;
    LoadFindings findings;
    LoadLexicon(lexicon, dir.str(), feedback, StringTable{}, findings);
    return {static_cast<std::size_t>(lexicon.verbliste.count()), lexicon.regelliste.size(), feedback.warnings,
            findings.changedOutside};
}

TEST(DamagedList, NeverLoadsShorterUntold) {
    const std::string intact = test::ReadBytes(std::filesystem::path(FLEXIN_DATA_DIR) / "flexin.dat");
    ASSERT_FALSE(intact.empty());
    const test::TempDir dir;
    {
        // Saved as the program saves it, so that its record is there.
        Lexicon lexicon;
        ASSERT_EQ(test::LoadShipped(lexicon), 0);
        ASSERT_TRUE(SaveLexicon(lexicon, dir.str()).ok());
    }
    const Load original = LoadFolder(dir);
    ASSERT_TRUE(original.warnings.empty());
    ASSERT_FALSE(original.changedOutside);

    enum Kind { kCut, kNul, kCr, kFlip, kKinds };
    std::mt19937 random(20270104);
    for (int kind = 0; kind < kKinds; ++kind) {
        for (int n = 0; n < kMutantsPerKind; ++n) {
            const std::size_t at = random() % intact.size();
            std::string mutant = intact;
            switch (kind) {
                case kCut: mutant.resize(at); break;
                case kNul: mutant[at] = '\0'; break;
                case kCr: mutant.insert(at, 1, '\r'); break;
                default: mutant[at] = static_cast<char>(mutant[at] ^ (1 << (random() % 8))); break;
            }
            SCOPED_TRACE("kind " + std::to_string(kind) + " at byte " + std::to_string(at));
            std::ofstream(dir / "flexin.dat", std::ios::binary | std::ios::trunc) << mutant;
            const Load l = LoadFolder(dir);
            // A cut at a line end of the verbs leaves a sound, shorter list:
            // only the record can tell. Every other cut, NUL and CR breaks a line.
            const bool cutAtLineEnd = kind == kCut && at > 0 && intact[at - 1] == '\n';
            if (kind != kFlip && !cutAtLineEnd) {
                EXPECT_FALSE(l.warnings.empty());
            }
            if (l.verbs < original.verbs || l.rules < original.rules) {
                EXPECT_TRUE(!l.warnings.empty() || l.changedOutside) << l.verbs << " verbs, " << l.rules << " rules";
            }
            EXPECT_TRUE(l.changedOutside);
        }
    }
}

}  // namespace
}  // namespace flexin
