// ui::Color to the COLORREF GDI draws with.
#pragma once

#include "ui/types.h"
#include "ui/win32/windows_api.h"

namespace win32 {

// A colour with its top byte set names a system colour by index (clBtnFace and the like).
inline COLORREF ToColorRef(ui::Color colour) {
  return (colour & 0xFF000000u) ? ::GetSysColor(static_cast<int>(colour & 0xFFu)) : colour;
}

}  // namespace win32
