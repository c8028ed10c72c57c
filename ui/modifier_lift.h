// Input that means only what it names, whatever modifier keys the person holds while it is sent: a
// script that a hotkey started may run with Ctrl or Alt still down, and a key, a character or a
// click read with them is another one (Ctrl+Tab, a menu's letter, a Shift+click).
// Used by win32::InputSender and the simulated desktop alike.
#pragma once

#include "ui/types.h"

namespace ui {

// The modifier keys, left and right apart, as the keyboard holds them (Windows' virtual keys); in
// kModifierKeys the Alt and Windows keys come last.
constexpr KeyCode kKeyLeftShift = 0xA0;
constexpr KeyCode kKeyRightShift = 0xA1;
constexpr KeyCode kKeyLeftCtrl = 0xA2;
constexpr KeyCode kKeyRightCtrl = 0xA3;
constexpr KeyCode kKeyLeftAlt = 0xA4;
constexpr KeyCode kKeyRightAlt = 0xA5;
constexpr KeyCode kKeyLeftWin = 0x5B;
constexpr KeyCode kKeyRightWin = 0x5C;
inline constexpr KeyCode kModifierKeys[] = {kKeyLeftCtrl,   kKeyRightCtrl, kKeyLeftShift,
                                            kKeyRightShift, kKeyLeftAlt,   kKeyRightAlt,
                                            kKeyLeftWin,    kKeyRightWin};

// Alt going up with no other key since it went down opens the window's menu, the Windows key the
// Start menu.
inline bool OpensAMenu(KeyCode key) {
  return key == kKeyLeftAlt || key == kKeyRightAlt || key == kKeyLeftWin || key == kKeyRightWin;
}

struct KeyEvent {
  KeyCode Key = 0;
  bool Up = false;
};

// At most a press or a release of each modifier key, and a tap.
struct KeyEvents {
  KeyEvent Events[10];
  int Count = 0;
  void Add(KeyCode key, bool up) { Events[Count++] = {key, up}; }
  const KeyEvent* begin() const { return Events; }
  const KeyEvent* end() const { return Events + Count; }
};

// What goes right before one piece of input and right after it, in the same batch so that no key
// of the person's comes between: the modifiers held (bit i: kModifierKeys[i] is down) go up before
// it and down again after it, for the person who still holds them. Alt and the Windows key never
// go up or end the batch as the last key down: a tap of Ctrl comes between, so that no menu opens
// then or when the person lets them go.
struct ModifierLift {
  KeyEvents Before;
  KeyEvents After;
};
ModifierLift LiftModifiers(unsigned held);

}  // namespace ui
