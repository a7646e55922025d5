// flexin --sheet: a worksheet written to a PDF or HTML file without any
// window, for scripts and machines without a display:
//   flexin --sheet --verbs parler,finir --windows "INDICATIF Présent" [--blank] [--answers]
//          [--data DIR] --pdf FILE|--html FILE
#pragma once

namespace flexin {

// Whether the arguments ask for a sheet: "--sheet" among them.
bool AsksForSheet(int argc, char* argv[]);

// Writes the sheet before any window is made; runs on the offscreen
// platform unless QT_QPA_PLATFORM names another. Returns the exit status:
// 0 written, 1 the data, a verb or the file failed, 2 a usage error; the
// reason goes to standard error.
int RunSheetCommand(int argc, char* argv[]);

}  // namespace flexin
