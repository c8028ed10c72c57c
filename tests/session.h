// One run of a tool's program entry on a simulated desktop, scripted step by step.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "tests/fixtures.h"
#include "ui/program.h"

namespace fixtures {

template <class TForm>
struct Session {
  Session(const std::string& exe, std::vector<std::string> args)
      : desktop(MakeDesktop(exe, std::move(args))) {}

  Session& Then(const std::vector<sim::Input>& inputs) {
    desktop->Script(inputs);
    return *this;
  }
  Session& Then(const sim::Input& input) { return Then(std::vector<sim::Input>{input}); }
  Session& Grab() { return Then(sim::Key(ui::kKeyF7)); }
  Session& Select(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    return Then(sim::Drag(x1, y1, x2, y2));
  }
  int Go() {
    exit_code = ui::RunProgram<TForm>(*desktop);
    return exit_code;
  }
  // -1 while the tool still runs after the script.
  int Outcome() const { return desktop->StillRunning() ? -1 : exit_code; }
  // The log from the first line that starts with prefix on.
  std::vector<std::string> LogFrom(const std::string& prefix) const {
    const auto& log = desktop->Log();
    auto it = std::find_if(log.begin(), log.end(),
                           [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
    return {it, log.end()};
  }
  std::string File(const std::string& name = kRegionFile) const {
    auto it = desktop->Files().files.find(name);
    return it == desktop->Files().files.end() ? "<none>" : it->second;
  }

  std::unique_ptr<sim::Desktop> desktop;
  int exit_code = -1;
};

// One row of a tool's state table: whether a region was saved first, one input, and what follows.
struct StateCase {
  bool saved;
  sim::Input input;
  int outcome;  // the exit code, or -1 while the tool still runs
  std::string last_line;
};

// Runs each row in a session of its own, after grab and, for saved rows, a completed selection.
template <class TSession, class Grab>
void CheckStateTable(const std::vector<StateCase>& cases, Grab grab) {
  for (std::size_t row = 0; row < cases.size(); ++row) {
    const StateCase& c = cases[row];
    TSession run;
    grab(run);
    if (c.saved) run.Select(1, 1, 5, 5);
    run.Then(c.input).Go();
    EXPECT_EQ(run.Outcome(), c.outcome) << "row " << row;
    EXPECT_EQ(run.desktop->Log().back(), c.last_line) << "row " << row;
  }
}

}  // namespace fixtures
