// Real input on the real desktop, through SendInput.
#pragma once

#include "ui/input_sender.h"

namespace win32 {

class InputSender : public ui::InputSender {
 public:
  bool Click(ui::Point screen, ui::MouseButton button, int clicks) override;
  // Each waits until the taker's thread has read the input it sent.
  bool TypeCharacter(ui::WindowHandle taker, std::uint32_t character) override;
  bool PressKey(ui::WindowHandle taker, const ui::KeyStroke& key) override;
};

}  // namespace win32
