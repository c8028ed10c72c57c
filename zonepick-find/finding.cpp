#include "zonepick-find/finding.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "common/window_match.h"
#include "zonepick-find/failure.h"
#include "zonepick-find/find.h"

namespace {

// Looks until a window matches or the run's deadline has passed.
std::vector<ui::WindowHandle> LookFor(ui::Console& console, ui::WindowSystem& windows,
                                      ui::WindowSearch& search, const common::WindowQuery& query,
                                      std::int64_t deadline) {
  for (;;) {
    std::vector<ui::WindowHandle> found = common::FindWindows(windows, search, query);
    const std::int64_t left = deadline - console.Milliseconds();
    if (!found.empty() || left <= 0) return found;
    console.Sleep(int(std::min<std::int64_t>(left, kLookAgainMs)));
  }
}

}  // namespace

ui::WindowHandle FindTheWindow(ui::Console& console, ui::WindowSystem& windows,
                               ui::WindowSearch& search, const common::RegionFile& region,
                               const FindOptions& options, std::int64_t deadline_ms) {
  // What a picker writes when no window was in front: no window has an empty class, so waiting
  // could never find one.
  if (region.IdentityLine == "||") {
    throw Failure{kNoWindow,
                  "the region file names no window: no window was in front when it was picked"};
  }
  const std::vector<ui::WindowHandle> found = LookFor(
      console, windows, search, *common::ParseIdentityLine(region.IdentityLine), deadline_ms);
  const std::string named = "\"" + region.IdentityLine + "\"";
  if (found.empty()) {
    throw Failure{
        kNoWindow,
        "no window matches " + named +
            (options.WaitMs > 0 ? " (waited " + std::to_string(options.WaitMs) + " ms)" : "")};
  }
  if (found.size() > 1 && !options.First) {
    throw Failure{kSeveralWindows, std::to_string(found.size()) + " windows match " + named +
                                       "; --first takes the one in front"};
  }
  return found.front();
}

FoundRegion Locate(ui::WindowSystem& windows, ui::WindowSearch& search, ui::WindowHandle window,
                   const common::RegionFile& region) {
  FoundRegion found;
  found.ClientOrigin = windows.ClientToScreen(window, {0, 0});
  found.X = std::int64_t{found.ClientOrigin.x} + region.Left;
  found.Y = std::int64_t{found.ClientOrigin.y} + region.Top;
  found.Width = region.Width;
  found.Height = region.Height;
  found.Window = window;
  found.Process = search.WindowProcessId(window);
  found.Title = common::ComparableTitle(windows, window);
  return found;
}
