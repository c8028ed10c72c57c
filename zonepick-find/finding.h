// Finding the region file's window again, and where its region is on the screen now.
#pragma once

#include <cstdint>

#include "common/region_file.h"
#include "ui/console.h"
#include "ui/window_search.h"
#include "ui/window_system.h"
#include "zonepick-find/options.h"
#include "zonepick-find/output_format.h"

// The one window the file names, looking again until the run's deadline (console milliseconds:
// --wait is one time for the whole run); throws Failure (kNoWindow, kSeveralWindows) when there is
// none or, without --first, more than one, and at once (kNoWindow) when the file names no window.
ui::WindowHandle FindTheWindow(ui::Console& console, ui::WindowSystem& windows,
                               ui::WindowSearch& search, const common::RegionFile& region,
                               const FindOptions& options, std::int64_t deadline_ms);

// The region of the window on the screen, as the window stands now.
FoundRegion Locate(ui::WindowSystem& windows, ui::WindowSearch& search, ui::WindowHandle window,
                   const common::RegionFile& region);
