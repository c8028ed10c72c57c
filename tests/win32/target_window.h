// A top-level window on a thread of its own, painted with a known pattern: a capture's target.
#pragma once

#include <string>

#include "ui/types.h"
#include "ui/win32/handles.h"

namespace test {

class TargetWindow {
 public:
  static constexpr char kClassName[] = "ZonepickTestTarget";
  static constexpr int kWidth = 160;
  static constexpr int kHeight = 120;
  // Where the client area's top-left corner is put on the screen.
  static constexpr int kLeft = 230;
  static constexpr int kTop = 170;

  // Returns once the window is shown, painted and the foreground window.
  explicit TargetWindow(const std::string& title);
  ~TargetWindow();
  TargetWindow(const TargetWindow&) = delete;
  TargetWindow& operator=(const TargetWindow&) = delete;

  HWND Handle() const { return window_; }
  // The colour the window paints at a client pixel, 0x00BBGGRR.
  static ui::Color Pattern(int x, int y);

 private:
  static DWORD WINAPI ThreadMain(void* self);

  std::string title_;
  win32::KernelHandle ready_;
  HWND window_ = nullptr;
  DWORD thread_id_ = 0;
  win32::KernelHandle thread_;
};

}  // namespace test
