#include "ui/win32/front.h"

namespace win32 {
namespace {

BOOL CALLBACK TakeAnswerable(HWND window, LPARAM found_address) {
  if (::GetWindowThreadProcessId(window, nullptr) != ::GetCurrentThreadId() ||
      !::IsWindowVisible(window) || !::IsWindowEnabled(window) ||
      (::GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_TOOLWINDOW)) {
    return TRUE;
  }
  *reinterpret_cast<HWND*>(found_address) = window;
  return FALSE;
}

}  // namespace

HWND AnswerableWindow() {
  // The system lists the top-level windows from the top of the z-order down.
  HWND found = nullptr;
  ::EnumWindows(&TakeAnswerable, reinterpret_cast<LPARAM>(&found));
  return found;
}

bool OursInFront() {
  const HWND front = ::GetForegroundWindow();
  DWORD process = 0;
  return front && ::GetWindowThreadProcessId(front, &process) && process == ::GetCurrentProcessId();
}

void BringWindowToFront(HWND window) {
  ::SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  ::SetForegroundWindow(window);
}

void FocusAgain() {
  const HWND focus = ::GetFocus();
  // A press in progress holds the mouse: a button that loses the focus then lets go of its click.
  if (!focus || ::GetCapture()) return;
  ::SetFocus(nullptr);
  ::SetFocus(focus);
}

}  // namespace win32
