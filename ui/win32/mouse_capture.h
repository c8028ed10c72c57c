// A control's mouse gesture with the system's mouse capture held for it, so the release reaches the
// control wherever the pointer goes.
#pragma once

#include "ui/mouse_gesture.h"
#include "ui/win32/windows_api.h"

namespace win32 {

class CapturedGesture {
 public:
  bool Press(HWND control, ui::MouseButton button) {
    if (!gesture_.Press(button)) return false;
    ::SetCapture(control);
    return true;
  }
  bool Move(ui::ShiftState shift) const { return gesture_.Move(shift); }
  bool Active() const { return gesture_.Active(); }
  // Gives the capture back before the caller reports the release, so whatever the release's handler
  // opens (a box) gets the mouse.
  bool Release(ui::MouseButton button) {
    if (!gesture_.Release(button)) return false;
    ::ReleaseCapture();
    return true;
  }
  // From WM_CAPTURECHANGED.
  void CaptureChanged(HWND control, HWND new_owner) {
    if (new_owner != control) gesture_.CaptureLost();
  }

 private:
  ui::MouseGesture gesture_;
};

}  // namespace win32
