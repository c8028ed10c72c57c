// Waiting until the region looks as asked: like a picture, changed, or still; or until a picture
// shows in it, or has gone from it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "ui/console.h"
#include "ui/picture.h"
#include "ui/screen_pixels.h"
#include "ui/window_search.h"
#include "ui/window_system.h"
#include "zonepick-find/picture_search.h"
#include "zonepick-find/reference_image.h"
#include "zonepick-find/region.h"

struct LookRequest {
  enum class Until { Looks, Changes, Still, Found, Gone };
  Until Wait = Until::Looks;
  // Looks: the picture the region is to look like; Found and Gone: the one searched for in it.
  Reference Picture;
  Likeness Alike;  // the tolerance for every compare; the misses for one with the picture
  // Found: how many of the places to keep (the first in reading order); Anywhere: the region is
  // the whole client area, for the message.
  std::size_t Keep = 2;
  bool Anywhere = false;
  int StillMs = 0;              // Still: how long
  int WaitMs = 0;               // as the script gave it, for the message
  bool BroughtToFront = false;  // a covered look then needs no hint that --activate would help
  // The region as it looked right before the stage before this one acted on it, when this stage
  // watches the same region of the same window, and when that look was taken (console ms):
  // Changes compares with it, and Still counts from it, so a change the act made at once is seen.
  std::optional<ui::Picture> Before;
  std::int64_t BeforeAt = 0;
};

struct LookOutcome {
  bool Reached = false;
  // The last look that saw the region, if any did.
  std::optional<ui::Picture> Last;
  // When not reached, what the script is told.
  std::string Message;
  // Found: the places of the look that ended the wait, in the region.
  SearchResult Search;
};

// Waits until the window has drawn what it was told to draw (it may have just appeared, or been
// restored or brought to the front), or until the clock reaches deadline_ms; a look sees nothing
// before that. One that never draws, as one that hangs, is left to the look, which says so.
void WaitUntilDrawn(ui::Console& console, ui::WindowSearch& search, ui::WindowHandle window,
                    std::int64_t deadline_ms);

// Looks every kLookAgainMs until the look asked for comes or the clock reaches deadline_ms, with
// one look when the deadline has passed already. A look another window covers (or that is off the
// screen, or of a window that has not drawn itself yet) sees nothing and is passed over. Throws
// Failure (kNoWindow) when the window closes.
LookOutcome WaitForLook(ui::Console& console, ui::WindowSystem& windows, ui::WindowSearch& search,
                        ui::ScreenPixels& screen, ui::WindowHandle window, const Region& region,
                        const LookRequest& request, std::int64_t deadline_ms);
