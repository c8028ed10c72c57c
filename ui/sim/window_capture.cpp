#include "ui/sim/window_capture.h"

namespace sim {

namespace {

// Lent for one copy and given back when it goes, as a device context is.
class ContextInUse {
 public:
  explicit ContextInUse(int& open) : open_(open) { ++open_; }
  ~ContextInUse() { --open_; }
  ContextInUse(const ContextInUse&) = delete;
  ContextInUse& operator=(const ContextInUse&) = delete;

 private:
  int& open_;
};

class SimIconInfo : public ui::IconInfo {
 public:
  SimIconInfo(int& open, ui::Point hotspot) : open_(open), hotspot_(hotspot) { ++open_; }
  ~SimIconInfo() override { --open_; }
  SimIconInfo(const SimIconInfo&) = delete;
  SimIconInfo& operator=(const SimIconInfo&) = delete;
  ui::Point Hotspot() const override { return hotspot_; }

 private:
  int& open_;
  ui::Point hotspot_;
};

}  // namespace

ui::CopyResult WindowCapture::CopyScreen(const ui::Rect& area, ui::Bitmap& bitmap) {
  if (state_.faults.no_screen_context) return ui::CopyResult::NoSource;
  return Copy(Source::Screen, 0, area, bitmap);
}

ui::CopyResult WindowCapture::CopyClientArea(ui::WindowHandle window, const ui::Rect& area,
                                             ui::Bitmap& bitmap) {
  if (state_.faults.no_client_context) return ui::CopyResult::NoSource;
  return Copy(Source::ClientArea, window, area, bitmap);
}

ui::CopyResult WindowCapture::CopyWholeWindow(ui::WindowHandle window, const ui::Rect& area,
                                              ui::Bitmap& bitmap) {
  return Copy(Source::WholeWindow, window, area, bitmap);
}

ui::CopyResult WindowCapture::Copy(Source source, ui::WindowHandle window, const ui::Rect& area,
                                   ui::Bitmap& bitmap) {
  const ContextInUse context(state_.recorded.open_contexts);
  bitmap.SetWidth(area.Width());
  bitmap.SetHeight(area.Height());
  if (state_.faults.copy_fails) {
    bitmap.Changed();
    return ui::CopyResult::Failed;
  }
  const ui::PixelMemory pixels = bitmap.Memory();
  for (std::int32_t y = 0; y < pixels.Height; ++y) {
    std::uint32_t* const row = pixels.Row(y);
    for (std::int32_t x = 0; x < pixels.Width; ++x) {
      row[x] = ui::PixelOf(ContextPixel(source, window, area.left + x, area.top + y));
    }
  }
  bitmap.Changed();
  return ui::CopyResult::Copied;
}

ui::Color WindowCapture::ContextPixel(Source source, ui::WindowHandle window, std::int32_t x,
                                      std::int32_t y) const {
  if (source == Source::Screen) return state_.ScreenPixel(x, y);
  const ui::Rect& screen = state_.Screen();
  if (window == kDesktopWindow) return state_.ScreenPixel(screen.left + x, screen.top + y);
  const TargetWindow& target = state_.Window(window);
  const ui::Rect& outer = DesktopState::Outer(target);
  if (source == Source::WholeWindow) return state_.OwnPixel(target, outer.left + x, outer.top + y);
  // A client-area context ends at the client area, or at the smaller surface of a window the
  // system stretches, whose pixel stands for several of the screen's.
  const ui::Rect& c = target.Client;
  const bool stretched = target.Awareness &&
                         *target.Awareness != ui::DpiAwareness::PerMonitorAware && target.Dpi &&
                         target.MonitorDpi && *target.Dpi != *target.MonitorDpi;
  if (!stretched) {
    return Inside({0, 0, c.Width(), c.Height()}, x, y) ? state_.ClientPixel(target, x, y)
                                                       : ui::clBlack;
  }
  const auto to_screen = [&](std::int32_t v) {
    return static_cast<std::int32_t>(std::int64_t{v} * *target.MonitorDpi / *target.Dpi);
  };
  const auto to_surface = [&](std::int32_t v) {
    return static_cast<std::int32_t>(std::int64_t{v} * *target.Dpi / *target.MonitorDpi);
  };
  if (!Inside({0, 0, to_surface(c.Width()), to_surface(c.Height())}, x, y)) return ui::clBlack;
  return state_.ClientPixel(target, to_screen(x), to_screen(y));
}

bool WindowCapture::GetCursorInfo(ui::CursorInfo& info) {
  if (state_.faults.cursor_info_fails) return false;
  info.Flags = state_.cursor.Flags;
  info.Cursor = kCursorHandle;
  info.ScreenPos = state_.cursor.Position;
  return true;
}

std::unique_ptr<ui::IconInfo> WindowCapture::GetIconInfo(ui::CursorHandle handle) {
  if (handle != kCursorHandle || state_.faults.icon_info_fails) return nullptr;
  return std::make_unique<SimIconInfo>(state_.recorded.open_icon_infos, state_.cursor.Hotspot);
}

void WindowCapture::DrawIcon(ui::Bitmap& bitmap, ui::Point at, ui::CursorHandle handle) {
  if (handle != kCursorHandle || state_.faults.icon_info_fails) return;
  const Cursor& cursor = state_.cursor;
  const ui::PixelMemory pixels = bitmap.Memory();
  for (std::int32_t y = 0; y < cursor.Height; ++y) {
    for (std::int32_t x = 0; x < cursor.Width; ++x) {
      if (pixels.Contains(at.x + x, at.y + y)) {
        pixels.Row(at.y + y)[at.x + x] = ui::PixelOf(cursor.Paint(x, y));
      }
    }
  }
  bitmap.Changed();
}

}  // namespace sim
