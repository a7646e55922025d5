// Shared helpers of the data-file tests: recorded feedback, temporary
// folders and byte-exact file access.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "lexicon/loader.h"

namespace flexin::test {

struct RecordingFeedback : LoadFeedback {
    std::vector<std::string> warnings;
    int steps = 0;
    void ShowWarning(const std::string& message) override { warnings.push_back(message); }
    void StepProgress() override { ++steps; }
};

inline std::string FixturePath(const std::string& name) {
    return std::string(FLEXIN_TEST_DATA_DIR) + "/lexicon/" + name;
}

inline std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

class TempDir {
public:
    TempDir() {
        path_ = std::filesystem::temp_directory_path() / ("flexin-test-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    std::string str() const { return path_.string(); }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

struct Loaded {
    int result = -1;
    Lexicon lexicon;
    RecordingFeedback feedback;
};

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

inline Loaded LoadFixture(const std::string& name) {
    TempDir dir;
    std::filesystem::copy_file(FixturePath(name), dir / "flexin.dat");
    return LoadDirectory(dir.str());
}

inline std::vector<std::string> Patterns(const Lexicon& lexicon) {
    std::vector<std::string> out;
    for (const Vgl& v : lexicon.regelliste) out.push_back(v.pattern);
    return out;
}

inline std::vector<std::string> Verbs(const Lexicon& lexicon) {
    std::vector<std::string> out;
    for (const auto& item : lexicon.verbliste.items()) out.push_back(item.verb);
    return out;
}

}  // namespace flexin::test
