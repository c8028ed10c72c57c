// Real input on the simulated desktop: recorded, and what is typed goes to the window in front when
// it is taken, whichever window the caller expected there, read with the modifier keys down then.
// The modifiers the person holds are lifted around each piece of input as win32::InputSender
// lifts them. A taker that is gone or hidden once the input was in (after_click and after_typed
// may close it) was closed by it; a taker that hangs then did not read it.
#pragma once

#include "ui/input_sender.h"
#include "ui/modifier_lift.h"
#include "ui/sim/desktop_state.h"

namespace sim {

class InputSender : public ui::InputSender {
 public:
  explicit InputSender(DesktopState& state) : state_(state) {}

  InputOutcome Click(ui::WindowHandle taker, ui::Point screen, ui::MouseButton button,
                     int count) override;
  InputOutcome TypeCharacter(ui::WindowHandle taker, std::uint32_t character) override;
  bool CanType(ui::WindowHandle taker, std::uint32_t character) override;
  InputOutcome PressKey(ui::WindowHandle taker, const ui::KeyStroke& key) override;

 private:
  // Sends one piece of input, which read records what its taker read, with the modifiers held
  // lifted around it.
  template <class Read>
  InputOutcome Send(ui::WindowHandle taker, Read read);
  void Apply(const ui::KeyEvent& event);
  // The modifier keys down now, as a window reads them (Key 0).
  ui::KeyStroke Held() const;
  // What the taker did with input it was given, once the program had its say.
  InputOutcome Reading(ui::WindowHandle taker) const;

  DesktopState& state_;
};

}  // namespace sim
