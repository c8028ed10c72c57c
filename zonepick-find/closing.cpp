#include "zonepick-find/closing.h"

#include <string>

#include "zonepick-find/failure.h"
#include "zonepick-find/polling.h"

void WaitUntilClosed(ui::Console& console, ui::WindowSearch& search, ui::WindowHandle window,
                     std::int64_t deadline_ms, int wait_ms) {
  // A window that closes is hidden first, and may be kept hidden a while before it is destroyed:
  // to the person it has gone.
  if (!PollUntil(console, deadline_ms,
                 [&] { return !search.WindowExists(window) || !search.IsVisible(window); })) {
    throw Failure{kLookNotReached, "the window did not close" +
                                       (wait_ms > 0 ? " (waited " + std::to_string(wait_ms) + " ms)"
                                                    : std::string())};
  }
}
