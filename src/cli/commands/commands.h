// The handlers of the command table, one file each.
#pragma once

#include <string>
#include <string_view>

#include "cli/invocation.h"
#include "engine/engine.h"
#include "engine/explain.h"

namespace flexin::cli {

int RunConjugate(Invocation& call);
int RunForms(Invocation& call);
int RunReverse(Invocation& call);
int RunList(Invocation& call);
int RunResave(Invocation& call);
int RunWhere(Invocation& call);
int RunCheck(Invocation& call);
int RunDrill(Invocation& call);
int RunSheet(Invocation& call);

// Shared by the commands that take --mode or name persons (UTF-8).
Mode ParseMode(const std::string& text);
std::string_view ModeName(Mode mode);
// «3rd singular», «masculine»; empty for a line of no person.
std::string_view PersonName(Person person);

}  // namespace flexin::cli
