// The console of a program run on the simulated desktop: its arguments as the test gives them, its
// output kept for the test to read, and the desktop's virtual clock.
#pragma once

#include <string>
#include <vector>

#include "ui/console.h"

namespace sim {

class Desktop;

class Console : public ui::Console {
 public:
  // command_line[0] is the program; the arguments read the same in both forms.
  Console(Desktop& desktop, std::vector<std::string> command_line);

  std::vector<ui::FileName> Arguments() const override { return arguments_; }
  bool WriteOut(const std::string& text) override {
    if (out_fails) return false;
    out += text;
    return true;
  }
  void WriteError(const std::string& text) override { error += text; }
  std::int64_t Milliseconds() override;
  void Sleep(int milliseconds) override;

  // An argument whose code-page text differs from what the script gave.
  void SetArgument(std::size_t index, ui::FileName argument) { arguments_.at(index) = argument; }

  std::string out;
  std::string error;
  // Standard output takes nothing, as a full disk.
  bool out_fails = false;

 private:
  Desktop& desktop_;
  std::vector<ui::FileName> arguments_;
};

}  // namespace sim
