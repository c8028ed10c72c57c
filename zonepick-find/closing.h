// Waiting until the window found has gone: closed, or hidden as a window is that closes.
#pragma once

#include <cstdint>

#include "ui/console.h"
#include "ui/window_search.h"

// Looks every kLookAgainMs until the window is destroyed or hidden, by deadline_ms; throws Failure
// (kLookNotReached) when it is still there then. wait_ms is --wait as the script gave it.
void WaitUntilClosed(ui::Console& console, ui::WindowSearch& search, ui::WindowHandle window,
                     std::int64_t deadline_ms, int wait_ms);
