// A program's command line split into arguments by the rules every Windows program's runtime
// follows, kept in our own code so a tool need not load the shell's library for one call.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ui {

// The command line in UTF-8 (its delimiters are all ASCII, so no character is cut). Index 0 is the
// program as it was started, never missing, even from an empty line.
std::vector<std::string> SplitCommandLine(std::string_view line);

}  // namespace ui
