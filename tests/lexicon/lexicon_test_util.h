// Shared helpers of the data-file tests: loading with recorded feedback,
// temporary folders and byte-exact file access.
#pragma once

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "lexicon/loader.h"
#include "support/files.h"
#include "support/load_feedback.h"
#include "support/temp_dir.h"

namespace flexin::test {

inline std::string FixturePath(const std::string& name) {
    return std::string(FLEXIN_TEST_DATA_DIR) + "/lexicon/" + name;
}

struct Loaded {
    // Stays at -1 until a load assigns it, so a value never loaded cannot pass for the 0 the tests
    // expect of a good load.
    int result = -1;
    Lexicon lexicon;
    RecordingFeedback feedback;
};

// Takes the stream overload of LoadLexicon, so no file is involved; LoadDirectory takes the folder
// overload.
inline Loaded LoadBytes(const std::string& bytes) {
    Loaded out;
    std::istringstream in(bytes);
    out.result = LoadLexicon(out.lexicon, in, out.feedback, StringTable{});
    return out;
}

inline Loaded LoadDirectory(const std::string& directory) {
    Loaded out;
    out.result = LoadLexicon(out.lexicon, directory, out.feedback, StringTable{});
    return out;
}

// The folder overload is given no file name, so the fixture is copied in as flexin.dat whatever it
// is called. The load has finished by the time dir goes out of scope.
inline Loaded LoadFixture(const std::string& name) {
    TempDir dir;
    std::filesystem::copy_file(FixturePath(name), dir / "flexin.dat");
    return LoadDirectory(dir.str());
}

// A rule block of the text form with every slot empty.
inline std::string Block(const std::string& header, const std::string& patterns) {
    std::string out = header + "\r\n" + patterns + "\r\n";
    // With the header and pattern lines this makes eleven lines, each ended by CR LF; the nine
    // empty ones are the affix lines.
    for (int i = 0; i < 9; ++i) out += "\r\n";
    return out;
}

inline std::vector<std::string> Patterns(const Lexicon& lexicon) {
    std::vector<std::string> out;
    for (const Vgl& v : lexicon.regelliste) out.push_back(v.pattern);
    return out;
}

inline std::vector<std::string> Verbs(const Lexicon& lexicon) {
    std::vector<std::string> out;
    for (const auto& item : lexicon.verbliste.items()) out.emplace_back(item.verb);
    return out;
}

}  // namespace flexin::test
