// A picture in plain Win32: a 32-bit DIB selected into a memory DC. The floor programs draw on it,
// show it and capture into it; the least a capture can be is BareCapture: a device context, a DIB
// of the area's size and one BitBlt.
#pragma once

#include <memory>

#include "ui/win32/handles.h"
#include "ui/win32/windows_api.h"

namespace bench {

struct BarePicture {
  // Declared before the DC, so the DC, deleted first, no longer holds it when it is deleted.
  win32::GdiObject<HBITMAP> dib;
  win32::MemoryDc dc;
};

// Null when the system gave no memory for it.
inline std::unique_ptr<BarePicture> MakeBarePicture(SIZE size) {
  auto picture = std::make_unique<BarePicture>();
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = size.cx;
  info.bmiHeader.biHeight = -size.cy;  // top-down, as the tools' pictures are
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  picture->dib.Reset(::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  picture->dc.Reset(::CreateCompatibleDC(nullptr));
  if (!picture->dib.Valid() || !picture->dc.Valid()) return nullptr;
  ::SelectObject(picture->dc.Get(), picture->dib.Get());
  return picture;
}

// Copies size pixels from origin on in the window's DC, or the screen's for nullptr. Null when the
// system gave no DC or no memory, or the copy failed.
inline std::unique_ptr<BarePicture> BareCapture(HWND window, POINT origin, SIZE size) {
  const win32::WindowDc source(window, ::GetDC(window));
  if (!source.Get()) return nullptr;
  auto picture = MakeBarePicture(size);
  if (!picture || !::BitBlt(picture->dc.Get(), 0, 0, size.cx, size.cy, source.Get(), origin.x,
                            origin.y, SRCCOPY)) {
    return nullptr;
  }
  return picture;
}

}  // namespace bench
