// What a command's handler works with: its arguments, the standard streams,
// and the data file, found and loaded only when the handler asks, so that a
// handler checks every argument before anything is printed.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cli/arguments.h"
#include "lexicon/resource_strings.h"
#include "session/session.h"

namespace flexin::cli {

class Invocation {
public:
    Invocation(Args args, std::optional<std::string> dataOption, std::istream& in, std::ostream& out,
               std::ostream& err);
    // The session refers to this object's strings.
    Invocation(const Invocation&) = delete;
    Invocation& operator=(const Invocation&) = delete;

    const Args& args() const { return args_; }
    std::istream& in() { return in_; }
    std::ostream& out() { return out_; }
    std::ostream& err() { return err_; }

    // The folder of flexin.dat: --data, else the one the desktop program
    // takes at its first start (which may copy the bundled list there).
    const std::filesystem::path& DataDir();
    // The session on the data file, its warnings said on standard error;
    // nullptr when there is no data file to work on.
    Session* Load();
    const LoadResult& loaded() const { return loaded_; }

private:
    Args args_;
    std::optional<std::string> dataOption_;
    std::optional<std::filesystem::path> dataDir_;
    std::istream& in_;
    std::ostream& out_;
    std::ostream& err_;
    StringTable strings_;
    LoadResult loaded_;
    std::optional<Session> session_;
};

}  // namespace flexin::cli
