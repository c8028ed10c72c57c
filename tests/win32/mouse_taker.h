// A window that takes the mouse capture from the windows of its thread, as another window or the
// system may take it in the middle of a drag.
#pragma once

#include "ui/win32/handles.h"

namespace test {

class MouseTaker {
 public:
  // On the thread whose capture it is to take.
  MouseTaker() {
    WNDCLASSA window_class{};
    window_class.lpfnWndProc = &Proc;
    window_class.hInstance = ::GetModuleHandleA(nullptr);
    window_class.lpszClassName = kClassName;
    ::RegisterClassA(&window_class);  // fails harmlessly for the second one of the run
    window_.Reset(::CreateWindowExA(0, kClassName, "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr,
                                    ::GetModuleHandleA(nullptr), nullptr));
  }
  MouseTaker(const MouseTaker&) = delete;
  MouseTaker& operator=(const MouseTaker&) = delete;

  // From any thread: the capture changes when the window's thread handles its messages next.
  void TakeSoon() const { ::PostMessageA(window_.Get(), WM_APP, 0, 0); }
  // On the window's thread.
  void TakeNow() const { ::SetCapture(window_.Get()); }

 private:
  static constexpr char kClassName[] = "ZonepickTestMouseTaker";
  static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM w_param, LPARAM l_param) {
    if (message == WM_APP) ::SetCapture(window);
    return ::DefWindowProcA(window, message, w_param, l_param);
  }

  win32::OwnedWindow window_;
};

}  // namespace test
