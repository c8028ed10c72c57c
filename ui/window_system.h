// The window system calls of a capture: who the target is and where its pixels come from.
// Implemented by win32::WindowSystem and sim::WindowSystem.
#pragma once

#include <memory>
#include <string>

#include "ui/bitmap.h"
#include "ui/types.h"

namespace ui {

// A top-level window of any process; 0 is none.
using WindowHandle = std::uintptr_t;

// A device context to copy pixels from; released when destroyed.
class SourceContext {
 public:
  virtual ~SourceContext() = default;
};

class WindowSystem {
 public:
  virtual ~WindowSystem() = default;

  virtual WindowHandle ForegroundWindow() = 0;

  // Each text is read through a buffer of buffer_size characters, the terminating NUL included.
  // The image path of the window's process in the kernel's device form; empty when unreadable.
  virtual std::string ProcessImageFileName(WindowHandle window, int buffer_size) = 0;
  virtual std::string ClassName(WindowHandle window, int buffer_size) = 0;
  // Asks the window itself for its text; false when it does not answer within timeout_ms.
  virtual bool SendGetText(WindowHandle window, int buffer_size, int timeout_ms, std::string& text) = 0;
  // The text the system keeps for the window, read without asking the window.
  virtual std::string StoredWindowText(WindowHandle window, int buffer_size) = 0;

  virtual Rect ClientRect(WindowHandle window) = 0;
  virtual Point ClientToScreen(WindowHandle window, Point point) = 0;

  // The screen's device context; null when the system gives none.
  virtual std::unique_ptr<SourceContext> ScreenContext() = 0;
  // The window's own client-area device context; null when the system gives none.
  virtual std::unique_ptr<SourceContext> ClientContext(WindowHandle window) = 0;
  // Copies the source's pixels from origin on into all of the bitmap; false when the copy failed.
  virtual bool CopyToBitmap(Bitmap& bitmap, SourceContext& source, Point origin) = 0;
};

}  // namespace ui
