// Acting on the region with real input, as a person would.
#pragma once

#include <vector>

#include "ui/input_sender.h"
#include "ui/types.h"
#include "ui/window_search.h"
#include "ui/window_system.h"
#include "zonepick-find/input_step.h"
#include "zonepick-find/output_format.h"

struct ClickRequest {
  ui::MouseButton Button = ui::MouseButton::Left;
  int Clicks = 1;        // 2: a double click
  bool AtMiddle = true;  // the region's centre rather than a point --at named, for the message
};

// Windows takes input for a window that cannot use it, and says nothing: a disabled window drops
// it, and input for a program of a higher integrity level (one run as administrator) is thrown
// away. Every step that sends the window input, a click or keys, calls this first; it throws
// Failure (kActionFailed) naming the reason. A level the system does not tell refuses nothing:
// the input is then given as before, rather than a working script stopped on a guess.
void RequireInputReaches(ui::WindowSystem& windows, ui::WindowSearch& search,
                         const FoundRegion& found);

// Clicks the region's point (its centre, or the one --at names) as asked; throws Failure
// (kActionFailed) when the point is on no window or on another one, the window takes no input, or
// the system refused the input.
void ClickRegion(ui::WindowSystem& windows, ui::WindowSearch& search, ui::InputSender& input,
                 const FoundRegion& found, const ClickRequest& request);

// Types each --type and presses each --key in their order, one character or key at a time, each
// only while the window found is in front; throws Failure (kActionFailed) when the window takes no
// input or is a console that cannot get one of the characters, or saying how much went when
// another window took the front or the input was refused.
void TypeInput(ui::WindowSystem& windows, ui::WindowSearch& search, ui::InputSender& input,
               const FoundRegion& found, const std::vector<InputStep>& steps);
