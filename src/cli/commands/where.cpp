// where: the data file the other commands read, without reading it.
#include <filesystem>
#include <ostream>
#include <system_error>

#include "cli/commands/commands.h"
#include "cli/text_io.h"

namespace flexin::cli {

int RunWhere(Invocation& call) {
    const std::filesystem::path file = call.DataDir() / "flexin.dat";
    call.out() << PathToUtf8(file) << '\n';
    std::error_code ec;
    const std::filesystem::file_status st = std::filesystem::status(file, ec);
    if (std::filesystem::is_regular_file(st)) return 0;
    call.err() << "flexin-cli: " << PathToUtf8(file)
               << (std::filesystem::exists(st) ? " is no regular file\n" : " does not exist\n");
    return 1;
}

}  // namespace flexin::cli
