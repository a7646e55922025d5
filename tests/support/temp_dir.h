// A fresh temporary folder, removed with everything in it when the object
// goes, also when a test stops early.
#pragma once

#include <filesystem>
#include <random>
#include <string>
#include <system_error>

namespace flexin::test {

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

}  // namespace flexin::test
