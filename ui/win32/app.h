// The application object of a tool: command line, message loop, boxes and the error box.
#pragma once

#include <exception>
#include <string>
#include <vector>

#include "ui/application.h"
#include "ui/win32/windows_api.h"

namespace win32 {

class FormWindow;

class App : public ui::Application {
 public:
  // The command line as the system keeps it, in wide characters, so no argument loses a character.
  explicit App(const wchar_t* command_line = ::GetCommandLineW());
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  void Initialize() override;
  int ParamCount() const override { return int(arguments_.size()) - 1; }
  std::string ParamStr(int index) const override;
  ui::FileName ParamFileName(int index) const override;

  void Run(ui::Form& main_form) override;
  // Only a flag: a box shown afterwards must still run its own modal loop.
  void Terminate() override { terminated_ = true; }
  bool Terminated() const override { return terminated_; }
  void ProcessMessages() override;
  void Sleep(int milliseconds) override;

  void MessageBox(const std::string& text, const std::string& caption, bool topmost) override;
  std::string InputBox(const std::string& caption, const std::string& prompt,
                       const std::string& default_text,
                       const ui::InputBoxOptions& options) override;
  void HandleException(const std::exception& error) override;

  // For the catch (...) of every window and dialog procedure: no exception may unwind through
  // the system's frames, so one the error box itself throws ends the process.
  void HandleCurrentException() noexcept;

  // The first form made is the main form: it owns the boxes, and closing it ends the run.
  void AddForm(FormWindow& form);
  void RemoveForm(const FormWindow& form);
  bool IsMainForm(const FormWindow& form) const { return &form == main_form_; }

 private:
  // Readies the desktop for a modal box and gives its owner: the visible main form, or none (a box
  // owned by a hidden window could stay hidden with it). No window of ours may keep the mouse
  // captured meanwhile, or the box's buttons could not be clicked; the box keeps the front a moment
  // (FormWindow::HoldFront).
  HWND PrepareBox() const;
  // After a box: true when a quit message ended it rather than the person. A modal loop that meets
  // WM_QUIT ends and posts it again, and the box then answers as if OK had been chosen.
  static bool EndedByQuit();

  // In UTF-8, split by the system's rules; index 0 is the program as it was started.
  std::vector<std::string> arguments_;
  bool terminated_ = false;
  FormWindow* main_form_ = nullptr;
};

}  // namespace win32
