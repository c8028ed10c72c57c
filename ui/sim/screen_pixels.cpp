#include "ui/sim/screen_pixels.h"

namespace sim {

bool ScreenPixels::ReadScreen(const ui::Rect& area, ui::Picture& picture) {
  ++state_.recorded.screen_reads;
  if (state_.during_screen_read) state_.during_screen_read();
  if (state_.faults.read_screen_fails) return false;
  picture.Reuse(area.Width(), area.Height());
  for (std::int32_t y = 0; y < area.Height(); ++y) {
    for (std::int32_t x = 0; x < area.Width(); ++x) {
      picture.SetPixel(x, y, state_.ScreenPixel(area.left + x, area.top + y));
    }
  }
  return true;
}

}  // namespace sim
