/*
 * Hands the UTF-8 arguments and the standard streams to Run, whose result becomes the exit code.
 */
#include <iostream>

#include "cli/cli.h"
#include "cli/console.h"

int main(int argc, char** argv) {
    flexin::cli::PrepareStandardStreams();
    std::ios::sync_with_stdio(false);
    return flexin::cli::Run(flexin::cli::Utf8Arguments(argc, argv), std::cin, std::cout, std::cerr);
}
