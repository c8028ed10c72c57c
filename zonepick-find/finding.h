// Finding the region file's window again, and where its region is on the screen now.
#pragma once

#include "common/region_file.h"
#include "ui/console.h"
#include "ui/window_system.h"
#include "zonepick-find/options.h"
#include "zonepick-find/output_format.h"

// The one window the file names, looking again until options.WaitMs is over; throws Failure
// (kNoWindow, kSeveralWindows) when there is none or, without --first, more than one, and at once
// (kNoWindow) when the file names no window.
ui::WindowHandle FindTheWindow(ui::Console& console, ui::WindowSystem& windows,
                               const common::RegionFile& region, const FindOptions& options);

// The region of the window on the screen, as the window stands now.
FoundRegion Locate(ui::WindowSystem& windows, ui::WindowHandle window,
                   const common::RegionFile& region);
