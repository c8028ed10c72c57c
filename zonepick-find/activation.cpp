#include "zonepick-find/activation.h"

#include "zonepick-find/failure.h"
#include "zonepick-find/polling.h"

void BringToFront(ui::Console& console, ui::WindowSystem& windows, ui::WindowSearch& search,
                  ui::WindowHandle window, std::int64_t deadline_ms) {
  search.Activate(window);
  // The system may finish bringing a window to the front a little later, and a window that does
  // not answer is neither restored nor brought there.
  if (!PollUntil(console, deadline_ms, [&] {
        return windows.ForegroundWindow() == window && !search.IsMinimised(window);
      })) {
    throw Failure{kActionFailed, "Windows did not bring the window to the front"};
  }
}

void RequireShown(ui::WindowSearch& search, ui::WindowHandle window) {
  if (search.IsMinimised(window)) {
    throw Failure{kActionFailed, "the window is minimised; --activate restores it"};
  }
}
