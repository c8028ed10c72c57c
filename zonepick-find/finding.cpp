#include "zonepick-find/finding.h"

#include <string>
#include <vector>

#include "common/window_match.h"
#include "zonepick-find/failure.h"
#include "zonepick-find/polling.h"

ui::WindowHandle FindTheWindow(ui::Console& console, ui::WindowSystem& windows,
                               const FindRequest& request, std::int64_t deadline_ms) {
  // What a picker writes when no window was in front: no window has an empty class, so waiting
  // could never find one.
  if (request.IdentityLine == "||") {
    throw Failure{kNoWindow,
                  "the region file names no window: no window was in front when it was picked"};
  }
  const common::WindowQuery query = *common::ParseIdentityLine(request.IdentityLine);
  std::vector<ui::WindowHandle> found;
  PollUntil(console, deadline_ms, [&] {
    found = common::FindWindows(windows, query);
    return !found.empty();
  });
  const std::string named = "\"" + request.IdentityLine + "\"";
  if (found.empty()) {
    throw Failure{
        kNoWindow,
        "no window matches " + named +
            (request.WaitMs > 0 ? " (waited " + std::to_string(request.WaitMs) + " ms)" : "")};
  }
  if (found.size() > 1 && !request.First) {
    throw Failure{kSeveralWindows, std::to_string(found.size()) + " windows match " + named +
                                       "; --first takes the one in front"};
  }
  return found.front();
}

FoundRegion Locate(ui::WindowSystem& windows, ui::WindowHandle window, const Region& region,
                   const PointOffset& at) {
  FoundRegion found;
  found.ClientOrigin = windows.ClientToScreen(window, {0, 0});
  found.X = found.ClientOrigin.x + region.Left;
  found.Y = found.ClientOrigin.y + region.Top;
  found.Width = region.Width;
  found.Height = region.Height;
  found.Window = window;
  found.Process = windows.WindowProcessId(window);
  found.Title = common::ComparableTitle(windows, window);
  found.AtX = at.X;
  found.AtY = at.Y;
  return found;
}
