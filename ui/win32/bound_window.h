// A window of one of our own classes, tied to the C++ object that handles its messages.
#pragma once

#include "ui/win32/windows_api.h"

namespace win32 {

class App;

// Where CreateWindowEx puts a window; CW_USEDEFAULT is allowed for overlapped windows.
struct WindowPlace {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

class BoundWindow {
 public:
  BoundWindow(const BoundWindow&) = delete;
  BoundWindow& operator=(const BoundWindow&) = delete;

  // Null once the window is destroyed.
  HWND Handle() const { return handle_; }
  App& OwnerApp() const { return app_; }

  // The object behind a window of our classes; null for any other window.
  static BoundWindow* FromHandle(HWND window);

 protected:
  explicit BoundWindow(App& app) : app_(app) {}
  ~BoundWindow() = default;

  // Registers the class the first time; the class style is fixed by that first call.
  static void RegisterWindowClass(const char* class_name, UINT class_style);
  // Throws ui::Error when the system refuses the window.
  void CreateHandle(const char* class_name, DWORD ex_style, DWORD style, const WindowPlace& place,
                    HWND parent, const char* text);
  // Derived destructors call this first, while their message handlers still exist.
  void DestroyHandle();

  // Runs inside the window procedure; whatever it throws goes to the application's error box.
  virtual LRESULT HandleMessage(UINT message, WPARAM w_param, LPARAM l_param) = 0;
  LRESULT Default(UINT message, WPARAM w_param, LPARAM l_param) {
    return ::DefWindowProcA(handle_, message, w_param, l_param);
  }

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM w_param, LPARAM l_param);

  App& app_;
  HWND handle_ = nullptr;
};

}  // namespace win32
