// The console of the real process: the wide command line split by the system's rules, standard
// output and standard error, the system's clock.
#pragma once

#include "ui/console.h"
#include "ui/win32/windows_api.h"

namespace win32 {

class Console : public ui::Console {
 public:
  explicit Console(const wchar_t* command_line = ::GetCommandLineW());

  std::vector<ui::FileName> Arguments() const override { return arguments_; }
  bool WriteOut(const std::string& text) override;
  void WriteError(const std::string& text) override;
  std::int64_t Milliseconds() override;
  void Sleep(int milliseconds) override;

 private:
  std::vector<ui::FileName> arguments_;
};

}  // namespace win32
