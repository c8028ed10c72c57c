// Finding the region file's window again, and where its region is on the screen now.
#pragma once

#include <cstdint>
#include <string>

#include "ui/console.h"
#include "ui/window_system.h"
#include "zonepick-find/click_point.h"
#include "zonepick-find/output_format.h"
#include "zonepick-find/region.h"

struct FindRequest {
  std::string IdentityLine;  // the region file's first line
  bool First = false;        // several windows: the one in front
  int WaitMs = 0;            // as the script gave it, for the message
};

// The one window the file names, looking again until the run's deadline (console milliseconds:
// --wait is one time for the whole run); throws Failure (kNoWindow, kSeveralWindows) when there is
// none or, without --first, more than one, and at once (kNoWindow) when the file names no window.
ui::WindowHandle FindTheWindow(ui::Console& console, ui::WindowSystem& windows,
                               const FindRequest& request, std::int64_t deadline_ms);

// The region of the window on the screen as the window stands now, and the point of it a click
// goes to.
FoundRegion Locate(ui::WindowSystem& windows, ui::WindowHandle window, const Region& region,
                   const PointOffset& at);
