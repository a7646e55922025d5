// What the command line, the standard streams and the program's own place
// need from the system, one implementation per system (console_posix.cpp,
// console_windows.cpp).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace flexin::cli {

// The program's arguments after its name, as UTF-8.
std::vector<std::string> Utf8Arguments(int argc, char** argv);

// Makes the standard streams carry bytes unchanged (no LF to CR LF) and a
// console show the UTF-8 the program writes.
void PrepareStandardStreams();

// The running program's file, empty when the system does not say.
std::filesystem::path ProgramFile();

}  // namespace flexin::cli
