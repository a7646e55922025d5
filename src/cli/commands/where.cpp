// where: the data file the other commands read, without reading it.
#include <ostream>

#include "cli/commands/commands.h"
#include "cli/text_io.h"

namespace flexin::cli {

int RunWhere(Invocation& call) {
    call.out() << PathToUtf8(call.DataDir() / "flexin.dat") << '\n';
    return 0;
}

}  // namespace flexin::cli
