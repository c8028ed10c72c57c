// The window the capture and memory benchmarks copy: tests/e2e's e2e_target.exe, which
// tools/bench.py starts at the size being measured.
#pragma once

#include "bench/win32/figures.h"
#include "ui/win32/windows_api.h"

namespace bench {

// Brings the target to the front, as the person does before a grab, and returns it.
inline HWND ForegroundTarget() {
  const HWND target = ::FindWindowA("ZonepickE2ETarget", nullptr);
  if (!target) Fail("no e2e_target.exe window to capture");
  ::SetForegroundWindow(target);
  if (::GetForegroundWindow() != target) Fail("cannot bring e2e_target.exe to the front");
  return target;
}

inline SIZE ClientSize(HWND window) {
  RECT client{};
  ::GetClientRect(window, &client);
  return {client.right, client.bottom};
}

}  // namespace bench
