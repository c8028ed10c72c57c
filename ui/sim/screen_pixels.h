// The simulated screen's pixels as a person sees them, from the desktop's state.
#pragma once

#include "ui/screen_pixels.h"
#include "ui/sim/desktop_state.h"

namespace sim {

class ScreenPixels : public ui::ScreenPixels {
 public:
  explicit ScreenPixels(DesktopState& state) : state_(state) {}

  ui::Rect ScreenArea() override { return state_.Screen(); }
  // Counted in the recorded screen reads, refused ones too.
  bool ReadScreen(const ui::Rect& area, ui::Picture& picture) override;

 private:
  DesktopState& state_;
};

}  // namespace sim
