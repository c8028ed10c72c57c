// What a window's next WM_PAINT repaints, as the band benchmarks count it and the floor programs
// paint it.
#pragma once

#include <vector>

#include "ui/win32/handles.h"
#include "ui/win32/region_rects.h"
#include "ui/win32/windows_api.h"

namespace bench {

// For a moved band: strips far apart, not their bounding box.
inline std::vector<RECT> UpdateRects(HWND window) {
  win32::GdiObject<HRGN> region(::CreateRectRgn(0, 0, 0, 0));
  if (!region.Valid() || ::GetUpdateRgn(window, region.Get(), FALSE) == ERROR) return {};
  return win32::RegionRects(region.Get());
}

inline double Pixels(const std::vector<RECT>& rects) {
  double pixels = 0;
  for (const RECT& rect : rects) {
    pixels += double(rect.right - rect.left) * double(rect.bottom - rect.top);
  }
  return pixels;
}

}  // namespace bench
