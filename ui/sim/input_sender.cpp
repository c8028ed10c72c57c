#include "ui/sim/input_sender.h"

namespace sim {

ui::InputSender::InputOutcome InputSender::Click(ui::WindowHandle taker, ui::Point screen,
                                                 ui::MouseButton button, int count) {
  if (state_.faults.input_fails) return InputOutcome::Refused;
  state_.recorded.clicks.push_back({screen, button, count});
  if (state_.after_click) state_.after_click();
  return Reading(taker);
}

ui::InputSender::InputOutcome InputSender::TypeCharacter(ui::WindowHandle taker,
                                                         std::uint32_t character) {
  return Typed(taker, {state_.Foreground(), character, {}});
}

ui::InputSender::InputOutcome InputSender::PressKey(ui::WindowHandle taker,
                                                    const ui::KeyStroke& key) {
  return Typed(taker, {state_.Foreground(), 0, key});
}

ui::InputSender::InputOutcome InputSender::Typed(ui::WindowHandle taker, const TypedInput& input) {
  if (state_.faults.input_fails) return InputOutcome::Refused;
  state_.recorded.typed.push_back(input);
  if (state_.after_typed) state_.after_typed();
  return Reading(taker);
}

ui::InputSender::InputOutcome InputSender::Reading(ui::WindowHandle taker) const {
  const TargetWindow& window = state_.Window(taker);
  if (!state_.Open(window) || !state_.Visible(window)) return InputOutcome::TakerGone;
  return window.Hung ? InputOutcome::NotAnswering : InputOutcome::Taken;
}

}  // namespace sim
