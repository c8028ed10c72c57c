#pragma once

#include <deque>
#include <string>
#include <vector>

#include "ui/application.h"
#include "ui/sim/input.h"

namespace sim {

class Desktop;

class App : public ui::Application {
 public:
  App(Desktop& desktop, std::vector<std::string> command_line)
      : desktop_(desktop), command_line_(std::move(command_line)) {}

  void Initialize() override {}
  int ParamCount() const override { return static_cast<int>(command_line_.size()) - 1; }
  std::string ParamStr(int index) const override;
  ui::FileName ParamFileName(int index) const override;
  // The arguments as the script gave them, where the system's code page changes some characters of
  // the command line's text; index 0 is the executable.
  void SetExactCommandLine(std::vector<std::string> exact) {
    exact_command_line_ = std::move(exact);
  }
  void Run(ui::Form& main_form) override;
  void Terminate() override;
  bool Terminated() const override { return terminated_; }
  void ProcessMessages() override;
  void Sleep(int milliseconds) override;
  void MessageBox(const std::string& text, const std::string& caption, bool topmost) override;
  std::string InputBox(const std::string& caption, const std::string& prompt,
                       const std::string& default_text,
                       const ui::InputBoxOptions& options) override;
  void HandleException(const std::exception& error) override;

  void Script(const std::vector<Input>& inputs) {
    inputs_.insert(inputs_.end(), inputs.begin(), inputs.end());
  }
  bool ProcessEnded() const { return process_ended_; }

 private:
  void Dispatch(const Input& input);
  void Mouse(Input::Kind kind, const Input& input);
  bool Due(const Input& input) const;
  bool BoxOwned() const;
  void OpenBox();
  bool WhileBoxOpen(bool owned);

  Desktop& desktop_;
  std::vector<std::string> command_line_;
  std::vector<std::string> exact_command_line_;
  std::deque<Input> inputs_;
  // Where the pointer stands and which buttons are down, for the arrow keys that move it.
  Input pointer_;
  ui::ShiftState held_ = 0;
  bool terminated_ = false;
  bool process_ended_ = false;
};

}  // namespace sim
