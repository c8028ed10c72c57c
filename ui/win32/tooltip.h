// The hint of a control: a tooltip that watches the control's window and shows the text in full.
#pragma once

#include <string>

#include "ui/win32/windows_api.h"

namespace win32 {

class Tooltip {
 public:
  // The tooltip window is owned by the control's form and goes with it.
  explicit Tooltip(HWND control);
  Tooltip(const Tooltip&) = delete;
  Tooltip& operator=(const Tooltip&) = delete;

  void SetText(const std::string& text);

 private:
  // Given by pointer, so a text of any length is copied whole (a TTN_GETDISPINFO buffer holds 80).
  TOOLINFOA Info();

  HWND control_;
  HWND tip_;
  std::string text_;
};

}  // namespace win32
