// The command line's words: the options before the command, and each
// command's options and positionals as its row of the command table
// describes them.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace flexin::cli {

// Ends the program with status 2 and the message on standard error.
class UsageError {
public:
    explicit UsageError(std::string m) : message(std::move(m)) {}
    std::string message;
};

// --help after the command: the usage, as before it.
struct HelpRequest {};

// What comes before the command.
struct LeadingArgs {
    enum class Request { Command, Help, Version };
    Request request = Request::Command;
    std::optional<std::string> dataDir;  // --data
    std::size_t command = 0;             // where the command's name is
};
LeadingArgs ParseLeadingArgs(const std::vector<std::string>& args);

struct OptionSpec {
    std::string_view name;
    bool takesValue = false;
};

// What a command accepts after its name.
struct Syntax {
    std::span<const OptionSpec> options;
    std::size_t maxPositional = 0;
    // What the command cannot do without, as its message names it ("a
    // VERB"); empty when every positional may be left out.
    std::string_view required;
};

// Arguments after the command: options with a value, flags, and positionals.
struct Args {
    std::vector<std::string> positional;
    std::vector<std::pair<std::string, std::string>> options;
    std::vector<std::string> flags;

    bool Flag(std::string_view name) const;
    // The last value given, when the option was given.
    std::optional<std::string> Option(std::string_view name) const;
};

// The arguments from `from` on, for `command` of this syntax; "--" ends the
// options. Throws UsageError, or HelpRequest for --help among them.
Args ParseArgs(std::string_view command, const Syntax& syntax, const std::vector<std::string>& args, std::size_t from);

}  // namespace flexin::cli
