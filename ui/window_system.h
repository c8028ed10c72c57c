// What both the pickers and zonepick-find ask of a window: who it is (its process's image, its
// class, its title), where it is on the screen, and the DPI it draws at. What only one of them
// asks is an interface of its own: ui::WindowCapture (the pickers' capture), ui::WindowSearch (the
// windows a script looks for), ui::ScreenPixels (the screen read) and ui::InputSender (input).
// Implemented by win32::WindowSystem and sim::WindowSystem.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "ui/types.h"

namespace ui {

// A top-level window of any process; 0 is none.
using WindowHandle = std::uintptr_t;

class WindowSystem {
 public:
  virtual ~WindowSystem() = default;

  virtual WindowHandle ForegroundWindow() = 0;

  // Each text is read through a buffer of buffer_size characters, the terminating NUL included.
  // The image path of the window's process in the kernel's device form; empty when unreadable.
  virtual std::string ProcessImageFileName(WindowHandle window, int buffer_size) = 0;
  virtual std::string ClassName(WindowHandle window, int buffer_size) = 0;
  // Asks the window itself for its text; false when it does not answer within timeout_ms.
  virtual bool SendGetText(WindowHandle window, int buffer_size, int timeout_ms,
                           std::string& text) = 0;
  // The text the system keeps for the window, read without sending the window any message, so a
  // window that hangs cannot hold the caller up; in the code page's text, as the window's answer to
  // WM_GETTEXT would come (characters outside it as look-alikes).
  virtual std::string StoredWindowText(WindowHandle window, int buffer_size) = 0;

  virtual Rect ClientRect(WindowHandle window) = 0;
  virtual Point ClientToScreen(WindowHandle window, Point point) = 0;
  // The window's outer rectangle on the screen, frame and caption included.
  virtual Rect WindowRect(WindowHandle window) = 0;
  // The DPI the window draws at; nothing where the system cannot say (older systems).
  virtual std::optional<int> WindowDpi(WindowHandle window) = 0;
};

}  // namespace ui
