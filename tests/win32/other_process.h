// A program of ours started in a process of its own, as a real target window lives in another
// program, ended when the test is over.
#pragma once

#include <string>

#include "ui/win32/handles.h"
#include "ui/win32/text.h"
#include "ui/window_system.h"

namespace test {

// A path relative to the folder of the running test program.
inline std::string BesideThisProgram(const std::string& relative) {
  std::string path(MAX_PATH, '\0');
  path.resize(::GetModuleFileNameA(nullptr, path.data(), DWORD(path.size())));
  return path.substr(0, path.find_last_of('\\') + 1) + relative;
}

class OtherProcess {
 public:
  // The command line in UTF-8, so it may hold any character; returns once the program shows a
  // top-level window, or after ten seconds without one.
  explicit OtherProcess(const std::string& command_line) {
    std::wstring command = win32::FromUtf8(command_line);
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION started{};
    if (!::CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                          &startup, &started)) {
      return;
    }
    process_.Reset(started.hProcess);
    const win32::KernelHandle thread(started.hThread);
    id_ = started.dwProcessId;
    for (int attempt = 0; attempt < 500 && !window_; ++attempt) {
      ::EnumWindows(&TakeShownWindow, reinterpret_cast<LPARAM>(this));
      if (!window_) ::Sleep(20);
    }
  }
  ~OtherProcess() {
    if (!process_.Valid()) return;
    ::TerminateProcess(process_.Get(), 0);
    ::WaitForSingleObject(process_.Get(), 10000);
  }
  OtherProcess(const OtherProcess&) = delete;
  OtherProcess& operator=(const OtherProcess&) = delete;

  HWND Window() const { return window_; }
  ui::WindowHandle Handle() const { return reinterpret_cast<ui::WindowHandle>(window_); }

 private:
  static BOOL CALLBACK TakeShownWindow(HWND window, LPARAM self_address) {
    auto& self = *reinterpret_cast<OtherProcess*>(self_address);
    DWORD owner = 0;
    ::GetWindowThreadProcessId(window, &owner);
    if (owner != self.id_ || !::IsWindowVisible(window)) return TRUE;
    self.window_ = window;
    return FALSE;
  }

  win32::KernelHandle process_;
  DWORD id_ = 0;
  HWND window_ = nullptr;
};

// e2e_target.exe, built beside the tests, with its client area at (left, top); the options go
// before the title.
inline std::string TargetCommand(const std::string& options, const std::string& title, int left,
                                 int top, int width, int height) {
  return "\"" + BesideThisProgram("..\\e2e\\e2e_target.exe") + "\" " + options + " \"" + title +
         "\" " + std::to_string(left) + " " + std::to_string(top) + " " + std::to_string(width) +
         " " + std::to_string(height);
}

}  // namespace test
