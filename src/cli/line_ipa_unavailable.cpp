/*
 * Refuses pronunciation at construction, so Of, needed only for linking, is never reached.
 */
#include "cli/arguments.h"
#include "cli/line_ipa.h"

namespace flexin::cli {

struct LineIpa::Reader {};

LineIpa::LineIpa() { throw UsageError("pronunciation not available in this build"); }
LineIpa::~LineIpa() = default;

std::string LineIpa::Of(std::string_view) { return {}; }

}  // namespace flexin::cli
