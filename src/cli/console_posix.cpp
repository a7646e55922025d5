#include "cli/console.h"

namespace flexin::cli {

// The arguments are bytes in the locale's encoding, UTF-8 on every system
// the program supports; streams pass bytes unchanged already.
std::vector<std::string> Utf8Arguments(int argc, char** argv) { return {argv + 1, argv + argc}; }

void PrepareStandardStreams() {}

std::filesystem::path ProgramFile() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : exe;
}

}  // namespace flexin::cli
