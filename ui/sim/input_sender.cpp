#include "ui/sim/input_sender.h"

#include <algorithm>

namespace sim {

template <class Read>
ui::InputSender::InputOutcome InputSender::Send(ui::WindowHandle taker, Read read) {
  if (state_.faults.input_fails) return InputOutcome::Refused;
  unsigned held = 0;
  for (unsigned i = 0; i < 8; ++i) {
    const auto& down = state_.keyboard.Down;
    if (std::find(down.begin(), down.end(), ui::kModifierKeys[i]) != down.end()) held |= 1u << i;
  }
  const ui::ModifierLift lift = ui::LiftModifiers(held);
  for (const ui::KeyEvent& event : lift.Before) Apply(event);
  read();
  for (const ui::KeyEvent& event : lift.After) Apply(event);
  return Reading(taker);
}

ui::InputSender::InputOutcome InputSender::Click(ui::WindowHandle taker, ui::Point screen,
                                                 ui::MouseButton button, int count) {
  return Send(taker, [&] {
    state_.recorded.clicks.push_back({screen, button, count, Held()});
    if (state_.after_click) state_.after_click();
  });
}

bool InputSender::CanType(ui::WindowHandle taker, std::uint32_t character) {
  return !state_.Window(taker).Console || (character >= 0x20 && character < 0x7F) ||
         character == '\t' || character == '\r' || character == '\n';
}

ui::InputSender::InputOutcome InputSender::TypeCharacter(ui::WindowHandle taker,
                                                         std::uint32_t character) {
  if (!CanType(taker, character)) return InputOutcome::Refused;
  return Send(taker, [&] {
    state_.recorded.typed.push_back({state_.Foreground(), character, Held()});
    if (state_.after_typed) state_.after_typed();
  });
}

ui::InputSender::InputOutcome InputSender::PressKey(ui::WindowHandle taker,
                                                    const ui::KeyStroke& key) {
  return Send(taker, [&] {
    std::vector<ui::KeyCode> named;
    if (key.Ctrl) named.push_back(ui::kKeyLeftCtrl);
    if (key.Alt) named.push_back(ui::kKeyLeftAlt);
    if (key.Shift) named.push_back(ui::kKeyLeftShift);
    if (key.Win) named.push_back(ui::kKeyLeftWin);
    for (const ui::KeyCode modifier : named) Apply({modifier, false});
    Apply({key.Key, false});
    ui::KeyStroke read = Held();
    read.Key = key.Key;
    state_.recorded.typed.push_back({state_.Foreground(), 0, read});
    Apply({key.Key, true});
    for (auto it = named.rbegin(); it != named.rend(); ++it) Apply({*it, true});
    if (state_.after_typed) state_.after_typed();
  });
}

void InputSender::Apply(const ui::KeyEvent& event) {
  Keyboard& keyboard = state_.keyboard;
  const auto down = std::find(keyboard.Down.begin(), keyboard.Down.end(), event.Key);
  if (!event.Up) {
    if (down == keyboard.Down.end()) keyboard.Down.push_back(event.Key);
    keyboard.LastDown = event.Key;
    return;
  }
  if (down != keyboard.Down.end()) keyboard.Down.erase(down);
  if (ui::OpensAMenu(event.Key) && keyboard.LastDown == event.Key) ++state_.recorded.menus_opened;
}

ui::KeyStroke InputSender::Held() const {
  const auto down = [&](ui::KeyCode left, ui::KeyCode right) {
    const auto& keys = state_.keyboard.Down;
    return std::find(keys.begin(), keys.end(), left) != keys.end() ||
           std::find(keys.begin(), keys.end(), right) != keys.end();
  };
  ui::KeyStroke held;
  held.Ctrl = down(ui::kKeyLeftCtrl, ui::kKeyRightCtrl);
  held.Alt = down(ui::kKeyLeftAlt, ui::kKeyRightAlt);
  held.Shift = down(ui::kKeyLeftShift, ui::kKeyRightShift);
  held.Win = down(ui::kKeyLeftWin, ui::kKeyRightWin);
  return held;
}

ui::InputSender::InputOutcome InputSender::Reading(ui::WindowHandle taker) const {
  const TargetWindow& window = state_.Window(taker);
  if (!state_.Open(window) || !state_.Visible(window)) return InputOutcome::TakerGone;
  return window.Hung ? InputOutcome::NotAnswering : InputOutcome::Taken;
}

}  // namespace sim
