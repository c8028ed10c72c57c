// Bringing the window found to the front, or making sure a script can see it where it stands.
#pragma once

#include <cstdint>

#include "ui/console.h"
#include "ui/window_search.h"
#include "ui/window_system.h"

// Restores and activates the window and waits until the system shows it in front, by deadline_ms
// on the console's clock; throws Failure (kActionFailed) when it does not come there.
void BringToFront(ui::Console& console, ui::WindowSystem& windows, ui::WindowSearch& search,
                  ui::WindowHandle window, std::int64_t deadline_ms);

// Without an activation: throws Failure (kActionFailed) when the window is minimised, since its
// region is then nowhere on the screen.
void RequireShown(ui::WindowSearch& search, ui::WindowHandle window);
