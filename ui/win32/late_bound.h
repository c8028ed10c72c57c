// Calls that older systems (and Wine) lack, in one table: each is declared once from it with the
// type the system's headers give it, looked up once, at its first use, from the system's folder
// only (never a library beside the program or in the current folder), and never imported, so that
// the programs still start where they are missing, and no library is loaded before one of its calls
// is needed.
// tests/package/check_executables.sh reads the functions' names from the table's lines to check
// that no program imports one of them: keep one CALL(library, function) a line.
#pragma once

// clang-format off
#include "ui/win32/windows_api.h"
#include <dwmapi.h>
#include <shellscalingapi.h>
// clang-format on

#define ZP_LATE_BOUND_CALLS(CALL)                   \
  CALL(user32, GetWindowDpiAwarenessContext)        \
  CALL(user32, GetAwarenessFromDpiAwarenessContext) \
  CALL(user32, GetDpiForWindow)                     \
  CALL(shcore, GetDpiForMonitor)                    \
  CALL(dwmapi, DwmGetWindowAttribute)

// win32::late::GetDpiForWindow() and the like: the function of that name, or null where the system
// lacks it (or its library). The library stays loaded while the program runs.
namespace win32::late {
#define ZP_DECLARE_LATE_BOUND(library, function) decltype(&::function) function();
ZP_LATE_BOUND_CALLS(ZP_DECLARE_LATE_BOUND)
#undef ZP_DECLARE_LATE_BOUND
}  // namespace win32::late
