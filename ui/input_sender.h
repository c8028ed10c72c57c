// Real input, as the mouse and the keyboard give it: zonepick-find's click and typing. Each piece
// of input is read with the modifiers it names alone: those the person holds as it is sent are
// lifted around it (ui/modifier_lift.h).
// Implemented by win32::InputSender and sim::InputSender.
#pragma once

#include <cstdint>

#include "ui/types.h"
#include "ui/window_system.h"

namespace ui {

class InputSender {
 public:
  virtual ~InputSender() = default;

  // How one piece of real input went: a click, a character or a key.
  enum class InputOutcome {
    Taken,         // taker's thread read it
    Refused,       // the system took none of it in
    TakerGone,     // put in, and then taker was destroyed or hidden, as the input may close it
    NotAnswering,  // put in, but taker's thread did not read it within the time limit
  };

  // Moves the pointer to the screen point and clicks the button there once, or twice for a double
  // click, as the mouse would; then waits as typing does until the thread of taker (the window
  // under the point) has taken the click, and until its program has handled it and waits for input
  // again, so that a window the click opens is there when the call is back.
  virtual InputOutcome Click(WindowHandle taker, Point screen, MouseButton button, int clicks) = 0;

  // --- Typing into the window in front
  // Each call types one thing and then waits until the thread of taker (the window the caller
  // expects in front) has taken it, since input still queued goes to whichever window is in front
  // when it is read.
  // The character as itself, whatever the keyboard layout; a code point beyond 16 bits too. A
  // console window reads keys and makes its characters from them by its keyboard layout, so there
  // the character goes as the key that makes it, and one that no key makes cannot go (Refused).
  virtual InputOutcome TypeCharacter(WindowHandle taker, std::uint32_t character) = 0;
  // Whether TypeCharacter can type the character into the window: false only for a console window
  // whose keyboard layout makes it with no key.
  virtual bool CanType(WindowHandle taker, std::uint32_t character) = 0;
  // The key pressed and released with its modifiers held around it.
  virtual InputOutcome PressKey(WindowHandle taker, const KeyStroke& key) = 0;
};

}  // namespace ui
