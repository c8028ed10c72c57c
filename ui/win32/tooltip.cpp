/*
 * Runs a tooltip window for one control. The constructor creates it and registers the control as
 * its tool; from then on Relay feeds it mouse messages and SetText replaces its text. Info
 * describes the tool afresh from control_ and text_ for both registration and update, so the two
 * name the same tool.
 */
#include "ui/win32/tooltip.h"

#include "ui/win32/system_error.h"

namespace win32 {

Tooltip::Tooltip(HWND control)
    : control_(control),
      tip_(::CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr,
                             WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT, CW_USEDEFAULT,
                             CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr,
                             ::GetModuleHandleA(nullptr), nullptr)) {
  if (!tip_.Valid()) ThrowSystemError(::GetLastError(), "Cannot create a tooltip");
  TOOLINFOA info = Info();
  ::SendMessageA(tip_.Get(), TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&info));
}

void Tooltip::SetText(const std::string& text) {
  // Stored before Info runs, because Info hands out a pointer into text_.
  text_ = text;
  TOOLINFOA info = Info();
  ::SendMessageA(tip_.Get(), TTM_UPDATETIPTEXTA, 0, reinterpret_cast<LPARAM>(&info));
}

void Tooltip::Relay(UINT message, WPARAM w_param, LPARAM l_param) {
  MSG relayed{};
  relayed.hwnd = control_;
  relayed.message = message;
  relayed.wParam = w_param;
  relayed.lParam = l_param;
  ::SendMessageA(tip_.Get(), TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&relayed));
}

void Tooltip::Hide() {
  ::SendMessageA(tip_.Get(), TTM_POP, 0, 0);
  // Whatever the tip thinks of its own state, its window must be off the screen.
  ::ShowWindow(tip_.Get(), SW_HIDE);
}

TOOLINFOA Tooltip::Info() {
  TOOLINFOA info{};
  // The size every version of the common controls accepts.
  info.cbSize = TTTOOLINFOA_V2_SIZE;
  // With this flag uId is a window handle and the tool is that whole window, so no rectangle is
  // given.
  info.uFlags = TTF_IDISHWND;
  info.hwnd = ::GetParent(control_);
  info.uId = reinterpret_cast<UINT_PTR>(control_);
  info.lpszText = text_.data();
  return info;
}

}  // namespace win32
