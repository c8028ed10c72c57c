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

void CopyFromClientContext(ui::WindowSystem& windows, ui::WindowHandle target, ui::Bitmap& bitmap) {
  const auto context = windows.ClientContext(target);
  const ui::Rect client = windows.ClientRect(target);
  ResizeToClientArea(bitmap, client);
  // Black rather than whatever an earlier capture left at the new size.
  if (!context || !windows.CopyToBitmap(bitmap, *context, {client.left, client.top})) {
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
