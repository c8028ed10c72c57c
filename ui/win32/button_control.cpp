#include "ui/win32/button_control.h"

#include "ui/win32/form_window.h"
#include "ui/win32/system_error.h"

namespace win32 {

ButtonControl::ButtonControl(FormWindow& form, const ui::ButtonSettings& settings)
    : form_(form),
      window_(::CreateWindowExA(0, "BUTTON", settings.Caption.c_str(),
                                WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0, 0, 0, 0,
                                form.Handle(), nullptr, ::GetModuleHandleA(nullptr), nullptr)),
      align_(settings.Align),
      height_(settings.Height) {
  if (!window_) ThrowSystemError(::GetLastError(), "Cannot create a button");
  ::SendMessageA(window_, WM_SETFONT, reinterpret_cast<WPARAM>(form.Font()), FALSE);
  // First in the tab order.
  ::SetWindowPos(window_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

int ButtonControl::AlignedHeight() const { return form_.Scale(height_); }

void ButtonControl::FormFontChanged() {
  ::SendMessageA(window_, WM_SETFONT, reinterpret_cast<WPARAM>(form_.Font()), TRUE);
}

void ButtonControl::Notify(WORD code) {
  if (code == BN_CLICKED && OnClick) OnClick();
}

}  // namespace win32
