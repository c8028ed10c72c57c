#include "zonepick-find/acting.h"

#include <cstdint>
#include <limits>
#include <string>

#include "common/window_match.h"
#include "zonepick-find/failure.h"
#include "zonepick-find/find.h"

void RequireInputReaches(ui::WindowSystem& windows, const FoundRegion& found) {
  if (!windows.IsEnabled(found.Window)) {
    const ui::WindowHandle box = windows.EnabledOwnedWindow(found.Window);
    throw Failure{kActionFailed, box != 0
                                     ? "the window is waiting for its box \"" +
                                           common::ComparableTitle(windows, box) + "\""
                                     : std::string("the window takes no input: it is disabled")};
  }
  const auto theirs = windows.IntegrityLevel(found.Window);
  const auto ours = windows.OwnIntegrityLevel();
  if (theirs && ours && *theirs > *ours) {
    throw Failure{kActionFailed,
                  "the window runs as administrator: run the script as administrator to click it"};
  }
}

void ClickRegion(ui::WindowSystem& windows, const FoundRegion& found, const FindOptions& options) {
  const std::string at =
      "(" + std::to_string(found.CentreX()) + ", " + std::to_string(found.CentreY()) + ")";
  const auto fits = [](std::int64_t value) {
    return value >= std::numeric_limits<std::int32_t>::min() &&
           value <= std::numeric_limits<std::int32_t>::max();
  };
  const ui::WindowHandle under =
      fits(found.CentreX()) && fits(found.CentreY())
          ? windows.TopLevelWindowAt({std::int32_t(found.CentreX()), std::int32_t(found.CentreY())})
          : 0;
  if (under == 0) {
    throw Failure{kActionFailed, "the region's centre " + at + " is on no window"};
  }
  if (under != found.Window) {
    throw Failure{kActionFailed, "another window covers the region's centre " + at + ": \"" +
                                     common::ComparableTitle(windows, under) + "\""};
  }
  RequireInputReaches(windows, found);
  if (!windows.Click({std::int32_t(found.CentreX()), std::int32_t(found.CentreY())}, options.Button,
                     options.Clicks)) {
    throw Failure{kActionFailed, "Windows refused the click at " + at};
  }
}
