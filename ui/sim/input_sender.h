// Real input on the simulated desktop: recorded, and what is typed goes to the window in front when
// it is taken, whichever window the caller expected there. A taker that is gone or hidden once the
// input was in (after_click and after_typed may close it) was closed by it; a taker that hangs then
// did not read it.
#pragma once

#include "ui/input_sender.h"
#include "ui/sim/desktop_state.h"

namespace sim {

class InputSender : public ui::InputSender {
 public:
  explicit InputSender(DesktopState& state) : state_(state) {}

  InputOutcome Click(ui::WindowHandle taker, ui::Point screen, ui::MouseButton button,
                     int count) override;
  InputOutcome TypeCharacter(ui::WindowHandle taker, std::uint32_t character) override;
  InputOutcome PressKey(ui::WindowHandle taker, const ui::KeyStroke& key) override;

 private:
  InputOutcome Typed(ui::WindowHandle taker, const TypedInput& input);
  // What the taker did with input it was given, once the program had its say.
  InputOutcome Reading(ui::WindowHandle taker) const;

  DesktopState& state_;
};

}  // namespace sim
