// What the Windows benchmarks add to what every benchmark shares (bench/figures.h): the command
// line of a program they start.
#pragma once

#include <string>

#include "bench/figures.h"
#include "ui/win32/windows_api.h"

namespace bench {

// The arguments from first on, each in quotes, as one command line for a program to start.
inline std::string QuotedCommandLine(int argc, char** argv, int first) {
  std::string command_line;
  for (int i = first; i < argc; ++i) {
    if (i > first) command_line += ' ';
    command_line += '"' + std::string(argv[i]) + '"';
  }
  return command_line;
}

}  // namespace bench
