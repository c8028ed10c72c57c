// The arrow keys move the mouse pointer over an active form by one pixel, ten with Shift, so that a
// drag can end on the exact pixel: the pointer's moves reach the controls as the mouse's do.
// Used by win32::FormWindow and the simulated desktop alike.
#pragma once

#include <optional>

#include "ui/types.h"

namespace ui {

constexpr std::int32_t kPointerStep = 1;
constexpr std::int32_t kPointerShiftStep = 10;

// How far the key moves the pointer; nothing for a key that is not an arrow.
inline std::optional<Point> PointerStep(KeyCode key, ShiftState shift) {
  const std::int32_t step = (shift & ssShift) ? kPointerShiftStep : kPointerStep;
  switch (key) {
    case kKeyLeft:
      return Point{-step, 0};
    case kKeyRight:
      return Point{step, 0};
    case kKeyUp:
      return Point{0, -step};
    case kKeyDown:
      return Point{0, step};
    default:
      return std::nullopt;
  }
}

}  // namespace ui
