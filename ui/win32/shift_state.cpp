/*
 * Turns the system's key and button state into the shift bits and button events that handlers
 * take. KeyShiftState reads its six bits from GetKeyState, while MouseShiftState takes five from
 * the message's own flags. ReadButtonMessage is a plain lookup that keeps no state.
 */
#include "ui/win32/shift_state.h"

namespace win32 {
namespace {

// GetKeyState sets the top bit of its SHORT while the key is held, making it negative. The lowest
// bit is the toggle, so a test for nonzero could report a released key as down.
bool Down(int virtual_key) { return ::GetKeyState(virtual_key) < 0; }

}  // namespace

ui::ShiftState KeyShiftState() {
  ui::ShiftState shift = 0;
  if (Down(VK_SHIFT)) shift |= ui::ssShift;
  if (Down(VK_MENU)) shift |= ui::ssAlt;
  if (Down(VK_CONTROL)) shift |= ui::ssCtrl;
  if (Down(VK_LBUTTON)) shift |= ui::ssLeft;
  if (Down(VK_RBUTTON)) shift |= ui::ssRight;
  if (Down(VK_MBUTTON)) shift |= ui::ssMiddle;
  return shift;
}

std::optional<ButtonMessage> ReadButtonMessage(UINT message) {
  switch (message) {
    case WM_LBUTTONDOWN:
      return ButtonMessage{ui::MouseButton::Left, true};
    case WM_RBUTTONDOWN:
      return ButtonMessage{ui::MouseButton::Right, true};
    case WM_MBUTTONDOWN:
      return ButtonMessage{ui::MouseButton::Middle, true};
    case WM_LBUTTONUP:
      return ButtonMessage{ui::MouseButton::Left, false};
    case WM_RBUTTONUP:
      return ButtonMessage{ui::MouseButton::Right, false};
    case WM_MBUTTONUP:
      return ButtonMessage{ui::MouseButton::Middle, false};
    default:
      return std::nullopt;
  }
}

ui::ShiftState MouseShiftState(WPARAM flags) {
  ui::ShiftState shift = 0;
  if (flags & MK_SHIFT) shift |= ui::ssShift;
  if (Down(VK_MENU)) shift |= ui::ssAlt;
  if (flags & MK_CONTROL) shift |= ui::ssCtrl;
  if (flags & MK_LBUTTON) shift |= ui::ssLeft;
  if (flags & MK_RBUTTON) shift |= ui::ssRight;
  if (flags & MK_MBUTTON) shift |= ui::ssMiddle;
  return shift;
}

}  // namespace win32
