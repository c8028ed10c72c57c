// The hint of a control: a tooltip that watches the control's window and shows the text in full.
#pragma once

#include <string>

#include "ui/win32/handles.h"

namespace win32 {

class Tooltip {
 public:
  explicit Tooltip(HWND control);
  Tooltip(const Tooltip&) = delete;
  Tooltip& operator=(const Tooltip&) = delete;

  void SetText(const std::string& text);
  // The control's mouse messages, handed on by the control itself: a tooltip that subclasses the
  // control instead costs every message of the control a lookup (server calls under Wine).
  void Relay(UINT message, WPARAM w_param, LPARAM l_param);
  // Takes the tip off the screen if it is showing.
  void Hide();

 private:
  // Given by pointer, so a text of any length is copied whole (a TTN_GETDISPINFO buffer holds 80).
  TOOLINFOA Info();

  HWND control_;
  // Owned by no window: a form that owns a popup does not always become stay-on-top (Wine moves
  // the popup instead), so the tip is a window of its own that goes with this object.
  OwnedWindow tip_;
  std::string text_;
};

}  // namespace win32
