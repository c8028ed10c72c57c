#include "ui/win32/dpi.h"

#include "ui/dpi.h"
#include "ui/win32/handles.h"
#include "ui/win32/late_bound.h"

namespace win32 {
namespace {

using GetWindowDpiAwarenessContextCall = DPI_AWARENESS_CONTEXT(WINAPI*)(HWND);
using GetAwarenessFromDpiAwarenessContextCall = DPI_AWARENESS(WINAPI*)(DPI_AWARENESS_CONTEXT);
using GetDpiForWindowCall = UINT(WINAPI*)(HWND);
using GetDpiForMonitorCall = HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*);

// MDT_EFFECTIVE_DPI: the DPI the system scales for, as settings show it.
constexpr int kEffectiveDpi = 0;

HMODULE User32() { return ::GetModuleHandleA("user32.dll"); }

HMODULE Shcore() {
  static const Module shcore(SystemLibrary("shcore.dll"));
  return shcore.Get();
}

}  // namespace

std::optional<ui::WindowSystem::DpiAwareness> WindowDpiAwareness(HWND window) {
  using Awareness = ui::WindowSystem::DpiAwareness;
  static const auto context_of =
      LateBound<GetWindowDpiAwarenessContextCall>(User32(), "GetWindowDpiAwarenessContext");
  static const auto awareness_of = LateBound<GetAwarenessFromDpiAwarenessContextCall>(
      User32(), "GetAwarenessFromDpiAwarenessContext");
  if (!context_of || !awareness_of) return std::nullopt;
  const DPI_AWARENESS_CONTEXT context = context_of(window);
  if (!context) return std::nullopt;
  switch (awareness_of(context)) {
    case DPI_AWARENESS_UNAWARE:
      return Awareness::Unaware;
    case DPI_AWARENESS_SYSTEM_AWARE:
      return Awareness::SystemAware;
    case DPI_AWARENESS_PER_MONITOR_AWARE:
      return Awareness::PerMonitorAware;
    default:
      return std::nullopt;
  }
}

std::optional<int> WindowDpi(HWND window) {
  static const auto dpi_of = LateBound<GetDpiForWindowCall>(User32(), "GetDpiForWindow");
  if (!dpi_of) return std::nullopt;
  const UINT dpi = dpi_of(window);
  if (dpi == 0) return std::nullopt;  // no window
  return int(dpi);
}

std::optional<int> MonitorDpi(HWND window) {
  static const auto dpi_of = LateBound<GetDpiForMonitorCall>(Shcore(), "GetDpiForMonitor");
  if (!dpi_of || !::IsWindow(window)) return std::nullopt;
  UINT x = 0;
  UINT y = 0;
  if (FAILED(
          dpi_of(::MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), kEffectiveDpi, &x, &y)) ||
      y == 0) {
    return std::nullopt;
  }
  return int(y);
}

int DrawingDpi(HWND window) {
  if (const auto dpi = WindowDpi(window)) return *dpi;
  WindowDc screen(nullptr, ::GetDC(nullptr));
  const int dpi = screen.Get() ? ::GetDeviceCaps(screen.Get(), LOGPIXELSY) : 0;
  return dpi > 0 ? dpi : ui::kDesignDpi;
}

}  // namespace win32
