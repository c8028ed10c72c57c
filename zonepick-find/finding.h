// Finding the region file's window again, and where its region is on the screen now.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "common/window_match.h"
#include "ui/console.h"
#include "ui/window_search.h"
#include "ui/window_system.h"
#include "zonepick-find/click_point.h"
#include "zonepick-find/output_format.h"
#include "zonepick-find/region.h"

struct FindRequest {
  std::string IdentityLine;  // the region file's first line
  bool First = false;        // several windows: the one in front
  int WaitMs = 0;            // as the script gave it, for the message
  // What the script asks beyond the file: a title rule in place of the file's, and a process.
  common::WindowQuery::TitleRule TitleRule = common::WindowQuery::TitleRule::Begins;
  std::optional<std::string> Title;  // in place of the file's title
  std::optional<ui::ProcessId> Process;
};

// The one window the file names, looking again until the run's deadline (console milliseconds:
// --wait is one time for the whole run); throws Failure (kNoWindow, kSeveralWindows) when there is
// none or, without --first, more than one, and at once (kNoWindow) when the file names no window.
ui::WindowHandle FindTheWindow(ui::Console& console, ui::WindowSystem& windows,
                               ui::WindowSearch& search, const FindRequest& request,
                               std::int64_t deadline_ms);

// The one window the file names now, if any: one look, for a wait until it has gone. Throws as
// FindTheWindow does for several windows and a file that names none.
std::optional<ui::WindowHandle> FindIfOpen(ui::WindowSystem& windows, ui::WindowSearch& search,
                                           const FindRequest& request);

// The region of the window on the screen as the window stands now, and the point of it a click
// goes to.
FoundRegion Locate(ui::WindowSystem& windows, ui::WindowSearch& search, ui::WindowHandle window,
                   const Region& region, const PointOffset& at);
