// hung_window.exe EVENT_NAME
//
// Shows a window titled "Zonepick hung window", sets the named event, then stops handling
// messages for 60 s: a window that does not answer, in a process of its own, as a real target
// that hangs would be.
#include <cstdlib>

#include "ui/win32/handles.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  if (__argc < 2) return 2;
  WNDCLASSA window_class{};
  window_class.lpfnWndProc = ::DefWindowProcA;
  window_class.hInstance = instance;
  window_class.lpszClassName = "ZonepickHungWindow";
  ::RegisterClassA(&window_class);
  const HWND window =
      ::CreateWindowExA(0, "ZonepickHungWindow", "Zonepick hung window", WS_OVERLAPPEDWINDOW, 10,
                        10, 200, 100, nullptr, nullptr, instance, nullptr);
  if (!window) return 3;
  ::ShowWindow(window, SW_SHOWNOACTIVATE);
  MSG message;
  while (::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessageA(&message);
  const win32::KernelHandle ready(::OpenEventA(EVENT_MODIFY_STATE, FALSE, __argv[1]));
  if (!ready.Valid()) return 4;
  ::SetEvent(ready.Get());
  ::Sleep(60000);
  return 0;
}
