#include "ui/win32/dpi.h"

#include "ui/dpi.h"
#include "ui/win32/handles.h"
#include "ui/win32/late_bound.h"

namespace win32 {

std::optional<ui::DpiAwareness> WindowDpiAwareness(HWND window) {
  using Awareness = ui::DpiAwareness;
  const auto context_of = late::GetWindowDpiAwarenessContext();
  const auto awareness_of = late::GetAwarenessFromDpiAwarenessContext();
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
  const auto dpi_of = late::GetDpiForWindow();
  if (!dpi_of) return std::nullopt;
  const UINT dpi = dpi_of(window);
  if (dpi == 0) return std::nullopt;  // no window
  return int(dpi);
}

std::optional<int> MonitorDpi(HWND window) {
  const auto dpi_of = late::GetDpiForMonitor();
  if (!dpi_of || !::IsWindow(window)) return std::nullopt;
  UINT x = 0;
  UINT y = 0;
  // MDT_EFFECTIVE_DPI, 0: the one the system scales for, as settings show it.
  constexpr int kEffectiveDpi = 0;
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
