// Files read and written byte for byte, as the data file and the program's
// output are compared.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace flexin::test {

// Empty when the file cannot be read.
inline std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace flexin::test
