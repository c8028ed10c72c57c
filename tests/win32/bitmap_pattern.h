// A bitmap whose every pixel differs from its neighbours, so a wrong copy or a stray pixel shows.
#pragma once

#include <vector>

#include "ui/win32/dib_bitmap.h"

namespace test {

inline ui::Color PatternPixel(int x, int y) {
  return ((x * 37 + y * 11) & 0xFF) | (((x * 5 + y * 29) & 0xFF) << 8) |
         (((x * 13 + y * 7 + 64) & 0xFF) << 16);
}

// Drawn through GDI, as any picture is, so the test does not depend on the bitmap's own writing.
inline void PaintPattern(win32::DibBitmap& bitmap) {
  for (int y = 0; y < bitmap.Height(); ++y) {
    for (int x = 0; x < bitmap.Width(); ++x) ::SetPixelV(bitmap.Dc(), x, y, PatternPixel(x, y));
  }
}

// Every pixel, row by row.
inline std::vector<ui::Color> Pixels(const win32::DibBitmap& bitmap) {
  std::vector<ui::Color> pixels;
  for (int y = 0; y < bitmap.Height(); ++y) {
    for (int x = 0; x < bitmap.Width(); ++x) pixels.push_back(bitmap.Pixel(x, y));
  }
  return pixels;
}

}  // namespace test
