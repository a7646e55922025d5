// The handlers of the command table, one file each.
#pragma once

#include "cli/invocation.h"

namespace flexin::cli {

int RunConjugate(Invocation& call);
int RunForms(Invocation& call);
int RunReverse(Invocation& call);
int RunList(Invocation& call);
int RunResave(Invocation& call);
int RunWhere(Invocation& call);
int RunCheck(Invocation& call);

}  // namespace flexin::cli
