#include "ui/sim/input.h"

namespace sim {

namespace {

ui::ShiftState Held(ui::MouseButton button) {
  switch (button) {
    case ui::MouseButton::Left:
      return ui::ssLeft;
    case ui::MouseButton::Right:
      return ui::ssRight;
    case ui::MouseButton::Middle:
      return ui::ssMiddle;
  }
  return 0;
}

Input Mouse(Input::Kind kind, std::int32_t x, std::int32_t y, ui::MouseButton button,
            ui::ShiftState shift, Input::Control over = Input::Control::Image) {
  Input input;
  input.What = kind;
  input.X = x;
  input.Y = y;
  input.Button = button;
  input.Shift = shift;
  input.Over = over;
  return input;
}

// An input that is its kind alone.
Input OfKind(Input::Kind kind) {
  Input input;
  input.What = kind;
  return input;
}

// The middle of the label strip, in its own coordinates, for a strip of any width.
constexpr std::int32_t kLabelX = 100;
constexpr std::int32_t kLabelY = 6;

}  // namespace

Input Key(ui::KeyCode key, ui::ShiftState shift) {
  Input input;
  input.What = Input::Kind::Key;
  input.Key = key;
  input.Shift = shift;
  return input;
}

Input Press(std::int32_t x, std::int32_t y, ui::MouseButton button) {
  return Mouse(Input::Kind::MouseDown, x, y, button, Held(button));
}

Input Move(std::int32_t x, std::int32_t y, ui::ShiftState shift) {
  return Mouse(Input::Kind::MouseMove, x, y, ui::MouseButton::Left, shift);
}

Input Release(std::int32_t x, std::int32_t y, ui::MouseButton button) {
  return Mouse(Input::Kind::MouseUp, x, y, button, 0);
}

std::vector<Input> Drag(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                        ui::MouseButton button) {
  return {Press(x1, y1, button), Move(x2, y2, Held(button)), Release(x2, y2, button)};
}

Input PressLabel(ui::MouseButton button) {
  return Mouse(Input::Kind::MouseDown, kLabelX, kLabelY, button, Held(button),
               Input::Control::Label);
}

Input ReleaseLabel(ui::MouseButton button) {
  return Mouse(Input::Kind::MouseUp, kLabelX, kLabelY, button, 0, Input::Control::Label);
}

Input ClickLabel(ui::MouseButton button) {
  return Mouse(Input::Kind::Click, kLabelX, kLabelY, button, 0, Input::Control::Label);
}

Input ClickButton() { return OfKind(Input::Kind::ButtonClick); }
Input CloseRequest() { return OfKind(Input::Kind::CloseRequest); }
Input Quit() { return OfKind(Input::Kind::Quit); }
Input TakeMouse() { return OfKind(Input::Kind::MouseTaken); }

Input Check(std::function<void()> look) {
  Input input;
  input.What = Input::Kind::Check;
  input.Look = std::move(look);
  return input;
}

}  // namespace sim
