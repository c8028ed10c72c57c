// The one way zonepick-find waits for something: finding the window, its activation, a look.
#pragma once

#include <algorithm>
#include <cstdint>

#include "ui/console.h"
#include "zonepick-find/failure.h"

// Tries every kLookAgainMs until an attempt succeeds or the console's clock reaches deadline_ms,
// and once even when the deadline has passed already; true when an attempt succeeded. The last
// wait is cut to the deadline, so the run ends when it said it would.
template <class Attempt>
bool PollUntil(ui::Console& console, std::int64_t deadline_ms, Attempt attempt) {
  for (;;) {
    if (attempt()) return true;
    const std::int64_t left = deadline_ms - console.Milliseconds();
    if (left <= 0) return false;
    console.Sleep(int(std::min<std::int64_t>(left, kLookAgainMs)));
  }
}
