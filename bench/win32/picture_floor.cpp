// picture_floor.exe
//
// The floor of a tool's memory: a plain Win32 program that holds the picture a grab gives, a
// BareCapture of the foreground window's (e2e_target.exe's) client area, and shows it on a popup as
// large as the screen, as the tools' forms do, until it is ended.
#include "bench/win32/bare_picture.h"
#include "bench/win32/bench_target.h"
#include "bench/win32/picture_window.h"
#include "ui/win32/windows_api.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  const HWND target = bench::ForegroundTarget();
  POINT origin{0, 0};
  ::ClientToScreen(target, &origin);
  const auto picture = bench::BareCapture(nullptr, origin, bench::ClientSize(target));
  if (!picture) bench::Fail("the bare capture failed");
  const bench::PictureWindow window(
      *picture, {::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)},
      "Zonepick picture floor");
  MSG message;
  while (::GetMessageA(&message, nullptr, 0, 0) > 0) ::DispatchMessageA(&message);
  return 0;
}
