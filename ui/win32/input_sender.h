// Real input on the real desktop, through SendInput.
#pragma once

#include "ui/input_sender.h"
#include "ui/win32/windows_api.h"

namespace win32 {

class InputSender : public ui::InputSender {
 public:
  // Each waits until the taker's thread has read the input it sent; the click until its program
  // has handled it too.
  InputOutcome Click(ui::WindowHandle taker, ui::Point screen, ui::MouseButton button,
                     int clicks) override;
  InputOutcome TypeCharacter(ui::WindowHandle taker, std::uint32_t character) override;
  bool CanType(ui::WindowHandle taker, std::uint32_t character) override;
  InputOutcome PressKey(ui::WindowHandle taker, const ui::KeyStroke& key) override;

 private:
  // Windows' console host and Wine's: each makes a console's input of the keys its window reads by
  // the keyboard layout, where a Unicode packet's key makes nothing in Wine's, and a character
  // beyond 16 bits comes out wrong in Windows' line input. A window's class never changes, and
  // asking for another process's takes a fifth of a character's whole time under Wine: asked once
  // for the window typed into.
  bool IsConsoleWindow(HWND window);
  HWND kind_known_for_ = nullptr;
  bool console_ = false;
};

}  // namespace win32
