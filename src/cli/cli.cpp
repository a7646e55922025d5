/*
 * Carries one command line from its words to the exit status: the leading options are read, the
 * command is looked up by name, its syntax sorts the remaining words, and its function runs on the
 * resulting Invocation. Usage errors end here with status 2, write errors with 1.
 */
#include "cli/cli.h"

#include <ostream>

#include "cli/arguments.h"
#include "cli/command_table.h"
#include "cli/invocation.h"
#include "cli/text_io.h"

namespace flexin::cli {

int Run(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err) {
    try {
        const LeadingArgs leading = ParseLeadingArgs(args);
        if (leading.request == LeadingArgs::Request::Help) {
            out << Usage();
            return 0;
        }
        if (leading.request == LeadingArgs::Request::Version) {
            out << "flexin-cli " << FLEXIN_VERSION << '\n';
            return 0;
        }
        const std::string& name = args[leading.command];
        const Command* command = FindCommand(name);
        if (!command) throw UsageError("unknown command: " + name);
        Invocation call(ParseArgs(name, command->syntax, args, leading.command + 1), leading.dataDir, in, out, err);
        const int status = command->run(call);
        // The last of the output goes at the flush: it may fail as well.
        out.flush();
        CheckWritten(out);
        // Returned only once the output is known to be written: a failed write gives 1 even if the
        // command succeeded.
        return status;
    } catch (const HelpRequest&) {
        // ParseArgs throws this before the command runs, so no command output precedes the usage.
        out << Usage();
        return 0;
    } catch (const UsageError& e) {
        err << "flexin-cli: " << e.message << "\nTry 'flexin-cli --help'.\n";
        return 2;
    } catch (const WriteError& e) {
        err << "flexin-cli: write error: " << e.reason.message() << '\n';
        return 1;
    }
}

}  // namespace flexin::cli
