// The rectangles a region is made of; BeginPaint's rcPaint is only their bounding box, which for a
// moved band is nearly the whole picture.
#pragma once

#include <vector>

#include "ui/win32/handles.h"
#include "ui/win32/windows_api.h"

namespace win32 {

inline std::vector<RECT> RegionRects(HRGN region) {
  const DWORD size = ::GetRegionData(region, 0, nullptr);
  if (!size) return {};
  std::vector<RGNDATA> data(size / sizeof(RGNDATA) + 1);
  if (!::GetRegionData(region, size, data.data())) return {};
  const RECT* first = reinterpret_cast<const RECT*>(data[0].Buffer);
  return std::vector<RECT>(first, first + data[0].rdh.nCount);
}

// What the window's next WM_PAINT repaints, read before BeginPaint validates it: for a moved band,
// strips far apart. Empty when nothing is to be repainted or the system could not tell.
inline std::vector<RECT> UpdateRects(HWND window) {
  GdiObject<HRGN> region(::CreateRectRgn(0, 0, 0, 0));
  if (!region.Valid() || ::GetUpdateRgn(window, region.Get(), FALSE) == ERROR) return {};
  return RegionRects(region.Get());
}

}  // namespace win32
