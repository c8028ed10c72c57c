// Neutral value types of the component layer: no platform type ever appears above ui/win32.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace ui {

struct Point {
  std::int32_t x = 0;
  std::int32_t y = 0;
  friend bool operator==(Point a, Point b) { return a.x == b.x && a.y == b.y; }
};

struct Size {
  std::int32_t width = 0;
  std::int32_t height = 0;
};

struct Rect {
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t right = 0;
  std::int32_t bottom = 0;
  std::int32_t Width() const { return right - left; }
  std::int32_t Height() const { return bottom - top; }
  bool IsEmpty() const { return right <= left || bottom <= top; }
  friend bool operator==(const Rect& a, const Rect& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
  }
};

// 0x00BBGGRR: red in the low byte, as GDI's COLORREF holds a colour.
using Color = std::uint32_t;
constexpr Color clBlack = 0x000000;
constexpr Color clWhite = 0xFFFFFF;
constexpr Color clRed = 0x0000FF;
constexpr Color clBlue = 0xFF0000;
constexpr Color clYellow = 0x00FFFF;
// Colours with the top byte set name a system colour by its index (face of buttons, window text).
constexpr Color clBtnFace = 0xFF00000F;
constexpr Color clWindowText = 0xFF000008;

// Windows virtual-key codes, the values scripts and the key handlers compare with.
using KeyCode = std::uint16_t;
constexpr KeyCode kKeyF7 = 118;
constexpr KeyCode kKeyF8 = 119;
constexpr KeyCode kKeyF9 = 120;
constexpr KeyCode kKeyLeft = 37;
constexpr KeyCode kKeyUp = 38;
constexpr KeyCode kKeyRight = 39;
constexpr KeyCode kKeyDown = 40;

// A key pressed with the modifiers held around it.
struct KeyStroke {
  KeyCode Key = 0;
  bool Ctrl = false;
  bool Alt = false;
  bool Shift = false;
  bool Win = false;
  friend bool operator==(const KeyStroke& a, const KeyStroke& b) {
    return a.Key == b.Key && a.Ctrl == b.Ctrl && a.Alt == b.Alt && a.Shift == b.Shift &&
           a.Win == b.Win;
  }
};

enum class MouseButton { Left = 0, Right = 1, Middle = 2 };

// Modifier keys and held mouse buttons at the time of an event.
using ShiftState = unsigned;
constexpr ShiftState ssShift = 1u << 0;
constexpr ShiftState ssAlt = 1u << 1;
constexpr ShiftState ssCtrl = 1u << 2;
constexpr ShiftState ssLeft = 1u << 3;
constexpr ShiftState ssRight = 1u << 4;
constexpr ShiftState ssMiddle = 1u << 5;

enum class CloseAction { None = 0, Hide = 1, Free = 2 };

// An error that escapes an event handler reaches the application's error box with this text.
class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Leaves an event handler without an error box, when a modal box ended unanswered because the tool
// is ending (the form that owned it was closed, or a quit message came): nothing after the box may
// happen any more.
struct Abandoned {};

}  // namespace ui
