#include "ui/win32/screen_pixels.h"

#include "ui/win32/dib_section.h"
#include "ui/win32/handles.h"

namespace win32 {

ui::Rect ScreenPixels::ScreenArea() {
  const int left = ::GetSystemMetrics(SM_XVIRTUALSCREEN);
  const int top = ::GetSystemMetrics(SM_YVIRTUALSCREEN);
  return {left, top, left + ::GetSystemMetrics(SM_CXVIRTUALSCREEN),
          top + ::GetSystemMetrics(SM_CYVIRTUALSCREEN)};
}

bool ScreenPixels::ReadScreen(const ui::Rect& area, ui::Picture& picture) {
  const HWND desktop = ::GetDesktopWindow();
  const WindowDc screen(desktop, ::GetDC(desktop));
  if (!screen.Get()) return false;
  picture.Reuse(area.Width(), area.Height());
  // A picture's rows are a 24-bit section's.
  return CopyDcToRows(screen.Get(), {area.left, area.top}, area.Width(), area.Height(), 24,
                      picture.Bytes.data(), picture.Stride());
}

}  // namespace win32
