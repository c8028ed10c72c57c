// Real input on the simulated desktop: recorded, and what is typed goes to the window in front when
// it is taken, whichever window the caller expected there.
#pragma once

#include "ui/input_sender.h"
#include "ui/sim/desktop_state.h"

namespace sim {

class InputSender : public ui::InputSender {
 public:
  explicit InputSender(DesktopState& state) : state_(state) {}

  bool Click(ui::Point screen, ui::MouseButton button, int count) override;
  bool TypeCharacter(ui::WindowHandle taker, std::uint32_t character) override;
  bool PressKey(ui::WindowHandle taker, const ui::KeyStroke& key) override;

 private:
  bool Typed(const TypedInput& input);

  DesktopState& state_;
};

}  // namespace sim
