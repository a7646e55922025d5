/*
 * Reads the command line in two passes: ParseLeadingArgs takes the options before the command and
 * finds the command's index, then ParseArgs sorts the words behind it by that command's syntax.
 * Errors leave both as UsageError. Help is a request value in the first pass and a thrown
 * HelpRequest in the second.
 */
#include "cli/arguments.h"

namespace flexin::cli {
namespace {

bool IsHelp(std::string_view a) { return a == "--help" || a == "-h"; }

}  // namespace

LeadingArgs ParseLeadingArgs(const std::vector<std::string>& args) {
    LeadingArgs leading;
    std::size_t i = 0;
    // A lone "-" is too short to count as an option here, so it ends the loop and is taken as the
    // command's name.
    while (i < args.size() && args[i].size() > 1 && args[i][0] == '-') {
        if (IsHelp(args[i])) {
            leading.request = LeadingArgs::Request::Help;
            return leading;
        }
        if (args[i] == "--version") {
            leading.request = LeadingArgs::Request::Version;
            return leading;
        }
        if (args[i] == "--data") {
            if (i + 1 >= args.size()) throw UsageError("--data needs a folder");
            leading.dataDir = args[i + 1];
            i += 2;
            continue;
        }
        // The word after "--" is the command even if it begins with a dash.
        if (args[i] == "--") {
            ++i;
            break;
        }
        throw UsageError("unknown option: " + args[i]);
    }
    if (i >= args.size()) throw UsageError("no command given");
    leading.command = i;
    return leading;
}

bool Args::Flag(std::string_view name) const {
    for (const auto& f : flags)
        if (f == name) return true;
    return false;
}

std::optional<std::string> Args::Option(std::string_view name) const {
    std::optional<std::string> v;
    // Runs to the end without stopping, so that a later value replaces an earlier one.
    for (const auto& [k, val] : options)
        if (k == name) v = val;
    return v;
}

Args ParseArgs(std::string_view command, const Syntax& syntax, const std::vector<std::string>& args, std::size_t from) {
    Args out;
    bool optionsEnded = false;
    for (std::size_t i = from; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (optionsEnded) {
            out.positional.push_back(a);
            continue;
        }
        if (a == "--") {
            optionsEnded = true;
            continue;
        }
        const OptionSpec* known = nullptr;
        for (const OptionSpec& option : syntax.options)
            if (a == option.name) known = &option;
        if (known && !known->takesValue) {
            out.flags.push_back(a);
            continue;
        }
        if (known) {
            if (i + 1 >= args.size()) throw UsageError(a + " needs a value");
            out.options.emplace_back(a, args[++i]);
            continue;
        }
        // Tested after the command's own options, so a "--help" that follows an option with a
        // value is that value and asks for nothing.
        if (IsHelp(a)) throw HelpRequest{};
        // Only two dashes make an unknown option: "-er" becomes a positional, "--er" is refused.
        if (a.size() > 1 && a.rfind("--", 0) == 0) throw UsageError("unknown option: " + a);
        out.positional.push_back(a);
    }
    // Counted after the loop, so --help still wins over too many or missing positionals.
    if (out.positional.size() > syntax.maxPositional) throw UsageError("too many arguments");
    if (!syntax.required.empty() && out.positional.empty())
        throw UsageError(std::string(command) + " needs " + std::string(syntax.required));
    return out;
}

}  // namespace flexin::cli
