// What the command line and the standard streams need from the system, one
// implementation per system (console_posix.cpp, console_windows.cpp).
#pragma once

#include <string>
#include <vector>

namespace flexin::cli {

// The program's arguments after its name, as UTF-8.
std::vector<std::string> Utf8Arguments(int argc, char** argv);

// Makes the standard streams carry bytes unchanged (no LF to CR LF) and a
// console show the UTF-8 the program writes.
void PrepareStandardStreams();

}  // namespace flexin::cli
