#include "ui/sim/input_sender.h"

namespace sim {

bool InputSender::Click(ui::Point screen, ui::MouseButton button, int count) {
  if (state_.faults.input_fails) return false;
  state_.recorded.clicks.push_back({screen, button, count});
  return true;
}

bool InputSender::TypeCharacter(ui::WindowHandle, std::uint32_t character) {
  return Typed({state_.Foreground(), character, {}});
}

bool InputSender::PressKey(ui::WindowHandle, const ui::KeyStroke& key) {
  return Typed({state_.Foreground(), 0, key});
}

bool InputSender::Typed(const TypedInput& input) {
  if (state_.faults.input_fails) return false;
  state_.recorded.typed.push_back(input);
  if (state_.after_typed) state_.after_typed();
  return true;
}

}  // namespace sim
