#include "zonepick-find/activation.h"

#include "zonepick-find/failure.h"
#include "zonepick-find/find.h"

void BringToFront(ui::Console& console, ui::WindowSystem& windows, ui::WindowSearch& search,
                  ui::WindowHandle window) {
  search.Activate(window);
  // The system may finish bringing a window to the front a little later, and a window that does
  // not answer is neither restored nor brought there.
  for (int waited = 0; windows.ForegroundWindow() != window || search.IsMinimised(window);
       waited += kLookAgainMs) {
    if (waited >= kActivationPatienceMs) {
      throw Failure{kActionFailed, "Windows did not bring the window to the front"};
    }
    console.Sleep(kLookAgainMs);
  }
}

void RequireShown(ui::WindowSearch& search, ui::WindowHandle window) {
  if (search.IsMinimised(window)) {
    throw Failure{kActionFailed, "the window is minimised; --activate restores it"};
  }
}
