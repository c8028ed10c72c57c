#include "ui/sim/console.h"

#include "ui/sim/desktop.h"

namespace sim {

Console::Console(Desktop& desktop, std::vector<std::string> command_line) : desktop_(desktop) {
  for (auto& argument : command_line) arguments_.push_back({argument, argument});
}

std::int64_t Console::Milliseconds() { return desktop_.Now(); }

void Console::Sleep(int milliseconds) { desktop_.AdvanceTo(desktop_.Now() + milliseconds); }

}  // namespace sim
