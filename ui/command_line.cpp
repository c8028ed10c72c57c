#include "ui/command_line.h"

#include <algorithm>

namespace ui {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The program is taken as the system found it: within quotes or up to the first white space or
// control character, and a backslash means nothing there.
std::string_view::size_type ReadProgram(std::string_view line, std::string& program) {
  std::string_view::size_type at = 0;
  if (!line.empty() && line[0] == '"') {
    const auto closing = line.find('"', 1);
    program =
        line.substr(1, closing == std::string_view::npos ? std::string_view::npos : closing - 1);
    return closing == std::string_view::npos ? line.size() : closing + 1;
  }
  while (at < line.size() && static_cast<unsigned char>(line[at]) > ' ') ++at;
  program = line.substr(0, at);
  return at;
}

}  // namespace

std::vector<std::string> SplitCommandLine(std::string_view line) {
  std::vector<std::string> arguments(1);
  auto at = ReadProgram(line, arguments[0]);
  while (at < line.size() && IsBlank(line[at])) ++at;
  while (at < line.size()) {
    std::string argument;
    bool quoted = false;
    for (; at < line.size() && (quoted || !IsBlank(line[at])); ++at) {
      if (line[at] == '\\') {
        const auto after = std::min(line.find_first_not_of('\\', at), line.size());
        const auto backslashes = after - at;
        if (after == line.size() || line[after] != '"') {
          argument.append(backslashes, '\\');
          at = after - 1;
          continue;
        }
        // Backslashes before a quote escape each other, and an odd one out makes it literal.
        argument.append(backslashes / 2, '\\');
        at = after;
        if (backslashes % 2 == 1) {
          argument += '"';
          continue;
        }
      }
      if (line[at] != '"') {
        argument += line[at];
      } else if (quoted && at + 1 < line.size() && line[at + 1] == '"') {
        // Two quotes within quotes give one and end the quoted part.
        argument += '"';
        ++at;
        quoted = false;
      } else {
        quoted = !quoted;
      }
    }
    arguments.push_back(std::move(argument));
    while (at < line.size() && IsBlank(line[at])) ++at;
  }
  return arguments;
}

}  // namespace ui
