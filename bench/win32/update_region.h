// The pixels a window's next WM_PAINT repaints, as the band benchmarks count them; the rectangles
// come from win32::UpdateRects, which the floor programs paint from too.
#pragma once

#include <vector>

#include "ui/win32/region_rects.h"
#include "ui/win32/windows_api.h"

namespace bench {

inline double Pixels(const std::vector<RECT>& rects) {
  double pixels = 0;
  for (const RECT& rect : rects) {
    pixels += double(rect.right - rect.left) * double(rect.bottom - rect.top);
  }
  return pixels;
}

}  // namespace bench
