// The region's pixels as a person sees them now, or why they cannot be seen.
#pragma once

#include <string>

#include "ui/picture.h"
#include "ui/screen_pixels.h"
#include "ui/window_search.h"
#include "ui/window_system.h"
#include "zonepick-find/region.h"

struct RegionLook {
  enum class Outcome { Seen, Hidden, Covered, OffScreen, OutsideWindow, NotDrawn, Unreadable };
  Outcome Result = Outcome::Seen;
  ui::Picture Pixels;     // when Seen
  std::string CoveredBy;  // when Covered: the covering window's title
};

// Where the region stands on the screen as the window stands now, and its pixels when no other
// window lies over any part of it, all of it is on the screen and on the window's client area,
// and the window has drawn what it was told to; the pixels go into the memory of an earlier look
// given, when it has the region's size.
RegionLook LookAtRegion(ui::WindowSystem& windows, ui::WindowSearch& search,
                        ui::ScreenPixels& screen, ui::WindowHandle window, const Region& region,
                        ui::Picture earlier = {});

// Why a look saw nothing, for a message: "another window covers the region: ..." and the like;
// for a window that was not brought to the front, a cover comes with the option that would.
std::string UnseenReason(const RegionLook& look, bool brought_to_front);
