// Modifier keys and held mouse buttons as the event handlers receive them.
#pragma once

#include <optional>

#include "ui/types.h"
#include "ui/win32/windows_api.h"

namespace win32 {

// From the keyboard state of the message being handled.
ui::ShiftState KeyShiftState();
// From a mouse message's MK_ flags; Alt is not among them and comes from the keyboard state.
ui::ShiftState MouseShiftState(WPARAM flags);

// Which button a button message is of, and whether it went down or up; nothing for other messages.
struct ButtonMessage {
  ui::MouseButton Button;
  bool Down;
};
std::optional<ButtonMessage> ReadButtonMessage(UINT message);

}  // namespace win32
