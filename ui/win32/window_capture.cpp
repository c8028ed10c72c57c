#include "ui/win32/window_capture.h"

#include <algorithm>

#include "ui/win32/dib_section.h"
#include "ui/win32/dpi.h"
#include "ui/win32/handles.h"
#include "ui/win32/window_system.h"

namespace win32 {
namespace {

enum class DcKind {
  ClassClientArea,  // GetDC: as the window's class sets it up
  ClientArea,       // GetDCEx with no flags: without the class's settings
  WholeWindow,      // GetWindowDC: frame and caption included
};

HDC LendDc(HWND window, DcKind kind) {
  switch (kind) {
    case DcKind::ClientArea:
      return ::GetDCEx(window, nullptr, 0);
    case DcKind::WholeWindow:
      return ::GetWindowDC(window);
    case DcKind::ClassClientArea:
      break;
  }
  return ::GetDC(window);
}

// The DC is asked for first, so that the bitmap is left alone when there is none, and given back
// on every way out, a failed resize included.
ui::CopyResult CopyFrom(HWND window, DcKind kind, const ui::Rect& area, ui::Bitmap& bitmap) {
  const WindowDc dc(window, LendDc(window, kind));
  if (!dc.Get()) return ui::CopyResult::NoSource;
  bitmap.SetWidth(area.Width());
  bitmap.SetHeight(area.Height());
  const ui::PixelMemory pixels = bitmap.Memory();
  const bool copied = CopyDcToRows(dc.Get(), {area.left, area.top}, pixels.Width, pixels.Height, 32,
                                   reinterpret_cast<std::uint8_t*>(pixels.Bits),
                                   std::size_t(pixels.Stride) * sizeof(std::uint32_t));
  bitmap.Changed();
  return copied ? ui::CopyResult::Copied : ui::CopyResult::Failed;
}

// A cursor's image as the system described it: the mask and colour bitmaps it made are ours.
class CursorImageInfo : public ui::IconInfo {
 public:
  explicit CursorImageInfo(const ICONINFO& info)
      : hotspot_{LONG(info.xHotspot), LONG(info.yHotspot)},
        mask_(info.hbmMask),
        colour_(info.hbmColor) {}
  ui::Point Hotspot() const override { return hotspot_; }

  // The image's size in pixels; nothing when its bitmaps cannot be read.
  std::optional<SIZE> ImageSize() const {
    // A monochrome cursor has no colour bitmap: its mask holds both of its masks, one above the
    // other.
    const bool colour = colour_.Valid();
    BITMAP bitmap{};
    if (!::GetObjectA(colour ? colour_.Get() : mask_.Get(), sizeof bitmap, &bitmap)) {
      return std::nullopt;
    }
    return SIZE{bitmap.bmWidth, colour ? bitmap.bmHeight : bitmap.bmHeight / 2};
  }

 private:
  ui::Point hotspot_;
  GdiObject<HBITMAP> mask_;
  GdiObject<HBITMAP> colour_;
};

std::unique_ptr<CursorImageInfo> CursorImage(ui::CursorHandle cursor) {
  ICONINFO info{};
  if (!::GetIconInfo(reinterpret_cast<HICON>(cursor), &info)) return nullptr;
  // Owned before anything else can fail, so the bitmaps the system made are never lost.
  CursorImageInfo owned(info);
  return std::make_unique<CursorImageInfo>(std::move(owned));
}

}  // namespace

ui::WindowHandle WindowCapture::DesktopWindow() { return FromHwnd(::GetDesktopWindow()); }

ui::CopyResult WindowCapture::CopyScreen(const ui::Rect& area, ui::Bitmap& bitmap) {
  return CopyFrom(::GetDesktopWindow(), DcKind::ClassClientArea, area, bitmap);
}

ui::CopyResult WindowCapture::CopyClientArea(ui::WindowHandle window, const ui::Rect& area,
                                             ui::Bitmap& bitmap) {
  return CopyFrom(ToHwnd(window), DcKind::ClientArea, area, bitmap);
}

ui::CopyResult WindowCapture::CopyClassClientArea(ui::WindowHandle window, const ui::Rect& area,
                                                  ui::Bitmap& bitmap) {
  return CopyFrom(ToHwnd(window), DcKind::ClassClientArea, area, bitmap);
}

ui::CopyResult WindowCapture::CopyWholeWindow(ui::WindowHandle window, const ui::Rect& area,
                                              ui::Bitmap& bitmap) {
  return CopyFrom(ToHwnd(window), DcKind::WholeWindow, area, bitmap);
}

bool WindowCapture::GetCursorInfo(ui::CursorInfo& info) {
  CURSORINFO cursor{};
  cursor.cbSize = sizeof(cursor);
  if (!::GetCursorInfo(&cursor)) return false;
  info.Flags = cursor.flags;
  info.Cursor = reinterpret_cast<ui::CursorHandle>(cursor.hCursor);
  info.ScreenPos = {cursor.ptScreenPos.x, cursor.ptScreenPos.y};
  return true;
}

std::unique_ptr<ui::IconInfo> WindowCapture::GetIconInfo(ui::CursorHandle cursor) {
  return CursorImage(cursor);
}

void WindowCapture::DrawIcon(ui::Bitmap& bitmap, ui::Point at, ui::CursorHandle cursor) {
  const std::unique_ptr<CursorImageInfo> image = CursorImage(cursor);
  const std::optional<SIZE> size = image ? image->ImageSize() : std::nullopt;
  if (!size) return;
  const ui::PixelMemory pixels = bitmap.Memory();
  const ui::Rect covered{std::max(at.x, 0), std::max(at.y, 0),
                         std::min<std::int32_t>(at.x + size->cx, pixels.Width),
                         std::min<std::int32_t>(at.y + size->cy, pixels.Height)};
  if (covered.IsEmpty()) return;
  const ui::Rect whole{0, 0, covered.Width(), covered.Height()};
  const DibSection under = MakeDibSection(whole.right, whole.bottom, 32);
  const MemoryDc dc(::CreateCompatibleDC(nullptr));
  if (!under.Bitmap.Valid() || !dc.Valid()) return;
  // The cursor's mask keeps some of the pixels below it: they have to be there when it is drawn.
  const ui::PixelMemory drawn = PixelsOf(under, whole.right, whole.bottom);
  ui::CopyPixels(drawn, whole, pixels, covered);
  {
    const SelectedObject selected(dc.Get(), under.Bitmap.Get());
    ::DrawIconEx(dc.Get(), at.x - covered.left, at.y - covered.top, reinterpret_cast<HICON>(cursor),
                 0, 0, 0, nullptr, DI_NORMAL);
  }
  ::GdiFlush();
  ui::CopyPixels(pixels, covered, drawn, whole);
  bitmap.Changed();
}

std::optional<ui::DpiAwareness> WindowCapture::WindowDpiAwareness(ui::WindowHandle window) {
  return win32::WindowDpiAwareness(ToHwnd(window));
}

std::optional<int> WindowCapture::MonitorDpi(ui::WindowHandle window) {
  return win32::MonitorDpi(ToHwnd(window));
}

}  // namespace win32
