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
// console show the UTF-8 the program writes. Where the system gives a
// closed stream's number to the next file opened (POSIX), a standard stream
// the caller closed is held by a placeholder that fails every write: no
// answer or message lands in a data file.
void PrepareStandardStreams();

// Whether standard output goes to a regular file (not a pipe, terminal or device).
bool StandardOutputIsRegularFile();

// The running program's file, empty when the system does not say.
std::filesystem::path ProgramFile();

}  // namespace flexin::cli
