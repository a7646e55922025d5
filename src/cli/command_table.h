// flexin-cli's commands, one row each: the table parses a command's
// arguments, runs its handler and writes --help, so that a new command is a
// row and a handler.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "cli/arguments.h"
#include "cli/invocation.h"

namespace flexin::cli {

struct Command {
    std::string_view name;
    Syntax syntax;
    // Returns the exit status; throws UsageError before any output.
    int (*run)(Invocation&);
    // Its part of --help: the synopsis, then what it does.
    std::string_view usage;
};

std::span<const Command> Commands();
// nullptr for no command of that name.
const Command* FindCommand(std::string_view name);

// The whole --help text, every command's part in table order.
std::string Usage();

}  // namespace flexin::cli
