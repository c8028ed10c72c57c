// Real input on the real desktop, through SendInput.
#pragma once

#include "ui/input_sender.h"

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
};

}  // namespace win32
