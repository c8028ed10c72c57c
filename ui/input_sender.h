// Real input, as the mouse and the keyboard give it: zonepick-find's click and typing.
// Implemented by win32::InputSender and sim::InputSender.
#pragma once

#include <cstdint>

#include "ui/types.h"
#include "ui/window_system.h"

namespace ui {

class InputSender {
 public:
  virtual ~InputSender() = default;

  // Moves the pointer to the screen point and clicks the button there once, or twice for a double
  // click, as the mouse would; false when the system did not take all of it.
  virtual bool Click(Point screen, MouseButton button, int clicks) = 0;

  // --- Typing into the window in front
  // Each call types one thing and then waits until the thread of taker (the window the caller
  // expects in front) has taken it, since input still queued goes to whichever window is in front
  // when it is read. False when the system refused the input or the thread did not take it.
  // The character as itself, whatever the keyboard layout; a code point beyond 16 bits too.
  virtual bool TypeCharacter(WindowHandle taker, std::uint32_t character) = 0;
  // The key pressed and released with its modifiers held around it.
  virtual bool PressKey(WindowHandle taker, const KeyStroke& key) = 0;
};

}  // namespace ui
