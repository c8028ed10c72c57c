#include "common/capture.h"

namespace common {

namespace {

void ResizeToClientArea(ui::Bitmap& bitmap, const ui::Rect& client) {
  bitmap.SetWidth(client.Width());
  bitmap.SetHeight(client.Height());
}

void CopyFromScreen(ui::WindowSystem& windows, ui::WindowHandle target, ui::Bitmap& bitmap) {
  const auto screen = windows.ScreenContext();
  if (!screen) throw ZPException("hdcSrc returned nil");
  const ui::Rect client = windows.ClientRect(target);
  ResizeToClientArea(bitmap, client);
  windows.CopyToBitmap(bitmap, *screen, windows.ClientToScreen(target, {client.left, client.top}));
  bitmap.Changed();
}

// A window that does not scale itself for its monitor and draws at another DPI than the monitor's
// is stretched by the system. What its own device context then holds depends on the Windows
// version, and may be its surface at its own DPI, while its client rectangle is in the monitor's
// physical pixels: only the screen shows it at the size the region is read in. Where the system
// cannot say, the window is taken to scale itself.
bool StretchedBySystem(ui::WindowSystem& windows, ui::WindowHandle target) {
  using Awareness = ui::WindowSystem::DpiAwareness;
  const auto awareness = windows.WindowDpiAwareness(target);
  if (!awareness || *awareness == Awareness::PerMonitorAware) return false;
  const auto dpi = windows.WindowDpi(target);
  const auto monitor_dpi = windows.MonitorDpi(target);
  return dpi && monitor_dpi && *dpi != *monitor_dpi;
}

void CopyFromClientContext(ui::WindowSystem& windows, ui::WindowHandle target, ui::Bitmap& bitmap) {
  const bool from_screen = StretchedBySystem(windows, target);
  const auto context = from_screen ? windows.ScreenContext() : windows.ClientContext(target);
  const ui::Rect client = windows.ClientRect(target);
  ResizeToClientArea(bitmap, client);
  const ui::Point origin{client.left, client.top};
  // Black rather than whatever an earlier capture left at the new size.
  if (!context ||
      !windows.CopyToBitmap(bitmap, *context,
                            from_screen ? windows.ClientToScreen(target, origin) : origin)) {
    bitmap.Fill(ui::clBlack);
  }
}

}  // namespace

WindowIdentity ReadWindowIdentity(ui::WindowSystem& windows, ui::WindowHandle target) {
  WindowIdentity identity;
  identity.ExeName = windows.ProcessImageFileName(target, kIdentityBufferSize);
  identity.WindowClass = windows.ClassName(target, kIdentityBufferSize);
  if (!windows.SendGetText(target, kIdentityBufferSize, kTitleTimeoutMs, identity.WindowTitle)) {
    identity.WindowTitle = windows.StoredWindowText(target, kIdentityBufferSize);
  }
  return identity;
}

void CopyClientArea(ui::WindowSystem& windows, ui::WindowHandle target, CaptureSource source,
                    ui::Bitmap& bitmap) {
  if (source == CaptureSource::Screen) {
    CopyFromScreen(windows, target, bitmap);
  } else {
    CopyFromClientContext(windows, target, bitmap);
  }
}

}  // namespace common
