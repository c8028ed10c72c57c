#include "zonepick-find/activation.h"

#include "zonepick-find/failure.h"

void BringToFront(ui::Console& console, ui::WindowSystem& windows, ui::WindowHandle window) {
  windows.Activate(window);
  // The system may finish bringing a window to the front a little later, and a window that does
  // not answer is neither restored nor brought there.
  for (int waited = 0; windows.ForegroundWindow() != window || windows.IsMinimised(window);
       waited += kLookAgainMs) {
    if (waited >= kActivationPatienceMs) {
      throw Failure{kActionFailed, "Windows did not bring the window to the front"};
    }
    console.Sleep(kLookAgainMs);
  }
}

void RequireShown(ui::WindowSystem& windows, ui::WindowHandle window) {
  if (windows.IsMinimised(window)) {
    throw Failure{kActionFailed, "the window is minimised; --activate restores it"};
  }
}
