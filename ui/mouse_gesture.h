// Which of the mouse's presses, moves and releases belong to a control, by the rule of Windows
// controls: a press on the control starts a gesture and captures the mouse for it until the release
// of that button, wherever the pointer goes. Presses of other buttons meanwhile, and moves and
// releases of a press that began elsewhere, are not the control's.
// Used by win32::ImageControl, win32::LabelControl and the simulated desktop's controls alike.
#pragma once

#include "ui/types.h"

namespace ui {

class MouseGesture {
 public:
  // True when the press starts the control's gesture: the control captures the mouse.
  bool Press(MouseButton button) {
    if (active_) return false;
    active_ = true;
    button_ = button;
    return true;
  }
  // True when the move is the control's: one of its gesture, or one with no button held.
  bool Move(ShiftState shift) const {
    return active_ || (shift & (ssLeft | ssRight | ssMiddle)) == 0;
  }
  // True when the release ends the control's gesture: the control gives the capture back.
  bool Release(MouseButton button) {
    if (!active_ || button != button_) return false;
    active_ = false;
    return true;
  }
  // Another window took the mouse: no release of this gesture will come.
  void CaptureLost() { active_ = false; }
  bool Active() const { return active_; }

 private:
  bool active_ = false;
  MouseButton button_ = MouseButton::Left;
};

}  // namespace ui
