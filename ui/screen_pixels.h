// The pixels of the screen as a person sees them, for zonepick-find's looks (their files are
// ui::Imaging's).
// Implemented by win32::ScreenPixels and sim::ScreenPixels.
#pragma once

#include "ui/picture.h"
#include "ui/types.h"

namespace ui {

class ScreenPixels {
 public:
  virtual ~ScreenPixels() = default;

  // The screens' pixels together, which reach from this rectangle's corner over its size.
  virtual Rect ScreenArea() = 0;
  // The pixels shown in the area, which lies inside ScreenArea, in the picture's own memory when it
  // has the area's size already; false when the system gave none.
  virtual bool ReadScreen(const Rect& area, Picture& picture) = 0;
};

}  // namespace ui
