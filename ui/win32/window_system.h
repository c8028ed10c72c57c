// Who a window of the real desktop is and where.
#pragma once

#include "ui/win32/windows_api.h"
#include "ui/window_system.h"

namespace win32 {

inline HWND ToHwnd(ui::WindowHandle window) { return reinterpret_cast<HWND>(window); }
inline ui::WindowHandle FromHwnd(HWND window) { return reinterpret_cast<ui::WindowHandle>(window); }

class WindowSystem : public ui::WindowSystem {
 public:
  ui::WindowHandle ForegroundWindow() override;
  std::string ProcessImageFileName(ui::WindowHandle window, int buffer_size) override;
  std::string ClassName(ui::WindowHandle window, int buffer_size) override;
  bool SendGetText(ui::WindowHandle window, int buffer_size, int timeout_ms,
                   std::string& text) override;
  std::string StoredWindowText(ui::WindowHandle window, int buffer_size) override;
  ui::Rect ClientRect(ui::WindowHandle window) override;
  ui::Point ClientToScreen(ui::WindowHandle window, ui::Point point) override;
  ui::Rect WindowRect(ui::WindowHandle window) override;
  std::optional<int> WindowDpi(ui::WindowHandle window) override;
};

}  // namespace win32
