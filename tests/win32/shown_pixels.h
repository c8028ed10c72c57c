// What a window shows on the screen, read from its own device context: what the person sees.
#pragma once

#include <vector>

#include "ui/types.h"
#include "ui/win32/dib_bitmap.h"
#include "ui/win32/handles.h"

namespace test {

// The pixels of the window's client area from (0, 0), row by row.
inline std::vector<ui::Color> ShownPixels(HWND window, int width, int height) {
  win32::DibBitmap copy;
  copy.Resize(width, height);
  win32::WindowDc dc(window, ::GetDC(window));
  ::BitBlt(copy.Dc(), 0, 0, width, height, dc.Get(), 0, 0, SRCCOPY);
  std::vector<ui::Color> pixels;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) pixels.push_back(copy.Pixel(x, y));
  }
  return pixels;
}

}  // namespace test
