// The pickers' capture on the simulated desktop: copies of the screen and of the windows' own
// device contexts from its state, and its cursor; the faults it is set to fail with.
#pragma once

#include <memory>

#include "ui/sim/desktop_state.h"
#include "ui/window_capture.h"

namespace sim {

class WindowCapture : public ui::WindowCapture {
 public:
  explicit WindowCapture(DesktopState& state) : state_(state) {}

  ui::WindowHandle DesktopWindow() override { return kDesktopWindow; }
  ui::CopyResult CopyScreen(const ui::Rect& area, ui::Bitmap& bitmap) override;
  ui::CopyResult CopyClientArea(ui::WindowHandle window, const ui::Rect& area,
                                ui::Bitmap& bitmap) override;
  // The same device context as CopyClientArea's.
  ui::CopyResult CopyClassClientArea(ui::WindowHandle window, const ui::Rect& area,
                                     ui::Bitmap& bitmap) override {
    return CopyClientArea(window, area, bitmap);
  }
  ui::CopyResult CopyWholeWindow(ui::WindowHandle window, const ui::Rect& area,
                                 ui::Bitmap& bitmap) override;
  bool GetCursorInfo(ui::CursorInfo& info) override;
  std::unique_ptr<ui::IconInfo> GetIconInfo(ui::CursorHandle cursor) override;
  void DrawIcon(ui::Bitmap& bitmap, ui::Point at, ui::CursorHandle cursor) override;
  std::optional<ui::DpiAwareness> WindowDpiAwareness(ui::WindowHandle window) override {
    return state_.Window(window).Awareness;
  }
  std::optional<int> MonitorDpi(ui::WindowHandle window) override {
    return state_.Window(window).MonitorDpi;
  }

 private:
  // What a device context holds: the screen, a window's client area, or the whole window.
  enum class Source { Screen, ClientArea, WholeWindow };
  ui::CopyResult Copy(Source source, ui::WindowHandle window, const ui::Rect& area,
                      ui::Bitmap& bitmap);
  // A pixel of a device context, at a point of its own coordinates.
  ui::Color ContextPixel(Source source, ui::WindowHandle window, std::int32_t x,
                         std::int32_t y) const;

  DesktopState& state_;
};

}  // namespace sim
