// The pickers' capture on the real desktop: the screen's and the windows' device contexts copied
// into a bitmap's memory, the cursor, and the DPI calls older systems lack.
#pragma once

#include "ui/win32/windows_api.h"
#include "ui/window_capture.h"

namespace win32 {

class WindowCapture : public ui::WindowCapture {
 public:
  ui::WindowHandle DesktopWindow() override;
  ui::CopyResult CopyScreen(const ui::Rect& area, ui::Bitmap& bitmap) override;
  ui::CopyResult CopyClientArea(ui::WindowHandle window, const ui::Rect& area,
                                ui::Bitmap& bitmap) override;
  ui::CopyResult CopyClassClientArea(ui::WindowHandle window, const ui::Rect& area,
                                     ui::Bitmap& bitmap) override;
  ui::CopyResult CopyWholeWindow(ui::WindowHandle window, const ui::Rect& area,
                                 ui::Bitmap& bitmap) override;
  bool GetCursorInfo(ui::CursorInfo& info) override;
  std::unique_ptr<ui::IconInfo> GetIconInfo(ui::CursorHandle cursor) override;
  // Draws on a copy of the pixels under the cursor, which then goes back into the bitmap.
  void DrawIcon(ui::Bitmap& bitmap, ui::Point at, ui::CursorHandle cursor) override;
  std::optional<ui::DpiAwareness> WindowDpiAwareness(ui::WindowHandle window) override;
  std::optional<int> MonitorDpi(ui::WindowHandle window) override;
};

}  // namespace win32
