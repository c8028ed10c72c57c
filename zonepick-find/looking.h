// Waiting until the region looks as the options ask: like a picture, changed, or still.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "common/region_file.h"
#include "ui/console.h"
#include "ui/picture.h"
#include "ui/screen_pixels.h"
#include "ui/window_search.h"
#include "ui/window_system.h"
#include "zonepick-find/options.h"

struct LookOutcome {
  bool Reached = false;
  // The last look that saw the region, if any did.
  std::optional<ui::Picture> Last;
  // When not reached, what the script is told.
  std::string Message;
};

// Looks every kLookAgainMs until the look asked for comes or the clock reaches deadline_ms, with
// one look when the deadline has passed already. A look another window covers (or that is off the
// screen) sees nothing and is passed over. Throws Failure (kNoWindow) when the window closes.
LookOutcome WaitForLook(ui::Console& console, ui::WindowSystem& windows, ui::WindowSearch& search,
                        ui::ScreenPixels& screen, ui::WindowHandle window,
                        const common::RegionFile& region, const FindOptions& options,
                        const std::optional<ui::Picture>& reference, std::int64_t deadline_ms);
