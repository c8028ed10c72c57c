#include "common/capture.h"

namespace common {

namespace {

// The client area's pixels on the screen.
ui::Rect OnScreen(ui::WindowSystem& windows, ui::WindowHandle target, const ui::Rect& client) {
  const ui::Point origin = windows.ClientToScreen(target, {client.left, client.top});
  return {origin.x, origin.y, origin.x + client.Width(), origin.y + client.Height()};
}

void CopyFromScreen(ui::WindowSystem& windows, ui::WindowCapture& capture, ui::WindowHandle target,
                    ui::Bitmap& bitmap) {
  const ui::Rect client = windows.ClientRect(target);
  if (capture.CopyScreen(OnScreen(windows, target, client), bitmap) == ui::CopyResult::NoSource) {
    throw ZPException("hdcSrc returned nil");
  }
}

// A window that does not scale itself for its monitor and draws at another DPI than the monitor's
// is stretched by the system. What its own device context then holds depends on the Windows
// version, and may be its surface at its own DPI, while its client rectangle is in the monitor's
// physical pixels: only the screen shows it at the size the region is read in. Where the system
// cannot say, the window is taken to scale itself.
bool StretchedBySystem(ui::WindowSystem& windows, ui::WindowCapture& capture,
                       ui::WindowHandle target) {
  const auto awareness = capture.WindowDpiAwareness(target);
  if (!awareness || *awareness == ui::DpiAwareness::PerMonitorAware) return false;
  const auto dpi = windows.WindowDpi(target);
  const auto monitor_dpi = capture.MonitorDpi(target);
  return dpi && monitor_dpi && *dpi != *monitor_dpi;
}

void CopyFromClientContext(ui::WindowSystem& windows, ui::WindowCapture& capture,
                           ui::WindowHandle target, ui::Bitmap& bitmap) {
  const ui::Rect client = windows.ClientRect(target);
  const ui::CopyResult copied = StretchedBySystem(windows, capture, target)
                                    ? capture.CopyScreen(OnScreen(windows, target, client), bitmap)
                                    : capture.CopyClientArea(target, client, bitmap);
  if (copied == ui::CopyResult::Copied) return;
  // Black rather than whatever an earlier capture left at the new size.
  bitmap.SetWidth(client.Width());
  bitmap.SetHeight(client.Height());
  bitmap.Fill(ui::clBlack);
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

void CopyClientArea(ui::WindowSystem& windows, ui::WindowCapture& capture, ui::WindowHandle target,
                    CaptureSource source, ui::Bitmap& bitmap) {
  if (source == CaptureSource::Screen) {
    CopyFromScreen(windows, capture, target, bitmap);
  } else {
    CopyFromClientContext(windows, capture, target, bitmap);
  }
}

}  // namespace common
