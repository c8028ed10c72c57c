// Calls that older systems (and Wine) lack, in one table: each is declared once from it with the
// type the system's headers give it, looked up once, at its first use, from the system's folder
// only (never a library beside the program or in the current folder), and never imported, so that
// the programs still start where they are missing, and no library is loaded before one of its calls
// is needed.
// tests/package/check_executables.sh reads the functions' names from the table's lines to check
// that no program imports one of them: keep one CALL(library, function, type) a line. The type is
// spelt out, since the headers of the oldest system the programs run on do not declare them.
#pragma once

// clang-format off
#include "ui/win32/windows_api.h"
#include <dwmapi.h>
// clang-format on

// MONITOR_DPI_TYPE is an int: its header declares it for Windows 8.1 and later only.
#define ZP_LATE_BOUND_CALLS(CALL)                                                                  \
  CALL(user32, GetWindowDpiAwarenessContext, DPI_AWARENESS_CONTEXT(WINAPI*)(HWND))                 \
  CALL(user32, GetAwarenessFromDpiAwarenessContext, DPI_AWARENESS(WINAPI*)(DPI_AWARENESS_CONTEXT)) \
  CALL(user32, SetThreadDpiAwarenessContext,                                                       \
       DPI_AWARENESS_CONTEXT(WINAPI*)(DPI_AWARENESS_CONTEXT))                                      \
  CALL(user32, GetDpiForWindow, UINT(WINAPI*)(HWND))                                               \
  CALL(shcore, GetDpiForMonitor, HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*))                    \
  CALL(dwmapi, DwmGetWindowAttribute, HRESULT(WINAPI*)(HWND, DWORD, PVOID, DWORD))

// win32::late::GetDpiForWindow() and the like: the function of that name, or null where the system
// lacks it (or its library). The library stays loaded while the program runs.
namespace win32::late {
#define ZP_DECLARE_LATE_BOUND(library, function, ...) \
  using function##Call = __VA_ARGS__;                 \
  function##Call function();
ZP_LATE_BOUND_CALLS(ZP_DECLARE_LATE_BOUND)
#undef ZP_DECLARE_LATE_BOUND
}  // namespace win32::late
