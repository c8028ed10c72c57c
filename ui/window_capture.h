// What the pickers' capture asks of the system beyond ui::WindowSystem: the pixels of a window or
// of the screen copied into a bitmap, the mouse cursor drawn over them, and whether the system
// stretches the window for its monitor.
// Implemented by win32::WindowCapture and sim::WindowCapture.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "ui/bitmap.h"
#include "ui/types.h"
#include "ui/window_system.h"

namespace ui {

// A cursor of the system: drawn, never owned, so nothing here destroys one.
using CursorHandle = std::uintptr_t;

// The cursor-information flags that mean the cursor is shown; other bits (suppressed by touch or
// pen input, for one) may come with it.
constexpr std::uint32_t kCursorShowing = 1;

struct CursorInfo {
  std::uint32_t Flags = 0;
  CursorHandle Cursor = 0;
  Point ScreenPos;  // where the pointer stands
};

// What the system tells of a cursor's image; it hands out a mask and a colour bitmap with it,
// which are deleted when this is destroyed.
class IconInfo {
 public:
  virtual ~IconInfo() = default;
  // The pixel of the image that stands on the pointer's position.
  virtual Point Hotspot() const = 0;
};

// How a copy went: the system gave no device context to copy from (the bitmap is then as it was),
// or the copy itself failed (the bitmap has the area's size, its pixels undefined).
enum class CopyResult { Copied, NoSource, Failed };

// Whether a window scales itself for its monitor.
enum class DpiAwareness { Unaware, SystemAware, PerMonitorAware };

class WindowCapture {
 public:
  virtual ~WindowCapture() = default;

  // The window that is the whole screen.
  virtual WindowHandle DesktopWindow() = 0;

  // Each copy makes the bitmap the area's size and copies the source's pixels there into all of
  // it, through a device context that it asks for first and gives back before it returns.
  // The screen's pixels, area in screen coordinates, with whatever covers the window.
  virtual CopyResult CopyScreen(const Rect& area, Bitmap& bitmap) = 0;
  // The window's own client-area device context, area in client coordinates.
  virtual CopyResult CopyClientArea(WindowHandle window, const Rect& area, Bitmap& bitmap) = 0;
  // The client-area device context as the window's class sets it up. CopyClientArea asks for one
  // without the class's settings, which the system may refuse for a window of the calling thread.
  virtual CopyResult CopyClassClientArea(WindowHandle window, const Rect& area, Bitmap& bitmap) = 0;
  // The device context of the whole window, frame and caption included, with (0, 0) at the
  // window's top-left corner.
  virtual CopyResult CopyWholeWindow(WindowHandle window, const Rect& area, Bitmap& bitmap) = 0;

  // The cursor as the system shows it now; false when it cannot be asked.
  virtual bool GetCursorInfo(CursorInfo& info) = 0;
  // Null when the cursor's image cannot be read.
  virtual std::unique_ptr<IconInfo> GetIconInfo(CursorHandle cursor) = 0;
  // Draws the cursor's image with its top-left corner at the bitmap pixel at; only the part that
  // lies on the bitmap shows, and nothing where the image cannot be read.
  virtual void DrawIcon(Bitmap& bitmap, Point at, CursorHandle cursor) = 0;

  // --- Scaling for the monitor; each is nothing where the system cannot say (older systems).
  virtual std::optional<DpiAwareness> WindowDpiAwareness(WindowHandle window) = 0;
  // The DPI of the monitor the window is on (the nearest, when it is on none).
  virtual std::optional<int> MonitorDpi(WindowHandle window) = 0;
};

}  // namespace ui
