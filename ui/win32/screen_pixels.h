// The real screen's pixels, read through the desktop window's device context.
#pragma once

#include "ui/screen_pixels.h"

namespace win32 {

class ScreenPixels : public ui::ScreenPixels {
 public:
  ui::Rect ScreenArea() override;
  bool ReadScreen(const ui::Rect& area, ui::Picture& picture) override;
};

}  // namespace win32
