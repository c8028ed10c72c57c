// What the system says about DPI scaling. Each call it needs is missing on older systems, and some
// in Wine, so they are looked up when first asked; nothing comes back where the system cannot say.
#pragma once

#include <optional>

#include "ui/win32/windows_api.h"
#include "ui/window_capture.h"

namespace win32 {

std::optional<ui::DpiAwareness> WindowDpiAwareness(HWND window);
std::optional<int> WindowDpi(HWND window);
std::optional<int> MonitorDpi(HWND window);

// The DPI a window of this program draws its sizes at: its own, or where the system cannot say the
// system's one DPI, which is then the only one there is.
int DrawingDpi(HWND window);

}  // namespace win32
