// What the simulated person does, in order, each at a virtual time.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "ui/types.h"

namespace sim {

struct Input {
  enum class Kind {
    Key,
    MouseDown,
    MouseMove,
    MouseUp,
    Click,  // a press and its release at the same point
    ButtonClick,
    CloseRequest,
    Quit,        // a quit message posted to the tool's thread, as a program that ends others may
    MouseTaken,  // another window captures the mouse
    Check
  };
  // The control under the pointer; X and Y are in its client coordinates.
  enum class Control { Image, Label };

  Kind What = Kind::Key;
  ui::KeyCode Key = 0;
  ui::MouseButton Button = ui::MouseButton::Left;
  ui::ShiftState Shift = 0;
  Control Over = Control::Image;
  std::int32_t X = 0;
  std::int32_t Y = 0;
  // A look at the state right at this point of the script, for the test.
  std::function<void()> Look;
  // Virtual time in ms at which it arrives; before that, it waits. -1: as soon as the ones before.
  std::int64_t At = -1;
  // Arrives while a box is open, before the person dismisses it: the next box, or the one after
  // BoxesBefore more.
  bool WhileBoxOpen = false;
  int BoxesBefore = 0;

  Input ArrivingAt(std::int64_t ms) const {
    Input later = *this;
    later.At = ms;
    return later;
  }
  Input DuringBox(int boxes_before = 0) const {
    Input during = *this;
    during.WhileBoxOpen = true;
    during.BoxesBefore = boxes_before;
    return during;
  }
};

Input Key(ui::KeyCode key, ui::ShiftState shift = 0);
Input Press(std::int32_t x, std::int32_t y, ui::MouseButton button = ui::MouseButton::Left);
Input Move(std::int32_t x, std::int32_t y, ui::ShiftState shift = ui::ssLeft);
Input Release(std::int32_t x, std::int32_t y, ui::MouseButton button = ui::MouseButton::Left);
// A press, one movement with that button held, and the release.
std::vector<Input> Drag(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                        ui::MouseButton button = ui::MouseButton::Left);
// Over the middle of the label.
Input PressLabel(ui::MouseButton button);
Input ReleaseLabel(ui::MouseButton button);
Input ClickLabel(ui::MouseButton button);
Input ClickButton();
Input CloseRequest();
Input Quit();
Input TakeMouse();
Input Check(std::function<void()> look);

}  // namespace sim
