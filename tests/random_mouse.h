// Random mouse input over a picture for the property tests, as a real mouse gives it: presses of
// buttons that are up, releases of buttons that are down, moves that report the buttons held, of
// any button, anywhere the system can report (16-bit positions), mostly near the picture; and, if
// asked for, now and then the mouse taken from the picture (a box opens, another window captures
// it) while the buttons stay as they are.
#pragma once

#include "tests/property.h"
#include "ui/sim/input.h"

namespace property {

class RandomMouse {
 public:
  // far: now and then a position far beyond the picture, as far as the system reports.
  RandomMouse(Random& random, std::int32_t width, std::int32_t height, bool far = true,
              bool taken = false)
      : random_(random), width_(width), height_(height), far_(far), taken_(taken) {}

  sim::Input Next() {
    if (taken_ && random_.OneIn(12)) return sim::TakeMouse();
    const std::int32_t x = Position(width_), y = Position(height_);
    const auto button = static_cast<ui::MouseButton>(random_.Between(0, 2));
    const ui::ShiftState bit = ui::ssLeft << static_cast<int>(button);
    switch (random_.Between(0, 3)) {
      case 0:
        if (held_ & bit) break;
        held_ |= bit;
        return sim::Press(x, y, button);
      case 1:
        if (!(held_ & bit)) break;
        held_ &= ~bit;
        return sim::Release(x, y, button);
      default:
        break;
    }
    return sim::Move(x, y, held_);
  }
  // Every button is up again: whatever a drag drew must be gone.
  bool AllUp() const { return held_ == 0; }

 private:
  std::int32_t Position(std::int32_t size) {
    return far_ && random_.OneIn(8)
               ? static_cast<std::int32_t>(random_.Between(-32768, 32767))
               : static_cast<std::int32_t>(random_.Between(-size / 2, size * 3 / 2));
  }

  Random& random_;
  std::int32_t width_;
  std::int32_t height_;
  bool far_;
  bool taken_;
  ui::ShiftState held_ = 0;
};

}  // namespace property
