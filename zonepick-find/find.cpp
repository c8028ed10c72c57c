/*
 * Runs one search from command line to exit code. Find parses the options, reads the region file,
 * looks for the window it names and activates that window if asked. Only then does it turn the
 * region's client coordinates into screen ones, since restoring a window can move its client area.
 * A click comes before the output line, so a failed click leaves standard output empty. The steps
 * report the ends they foresee by throwing Failure, which RunFind turns into an error line and an
 * exit code.
 */
#include "zonepick-find/find.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "common/region_file.h"
#include "common/window_match.h"
#include "zonepick-find/options.h"
#include "zonepick-find/output_format.h"

namespace {

// An end of the run other than success: its exit code and the line for standard error.
struct Failure {
  // A FindExitCode value, returned unchanged by RunFind.
  int code;
  std::string message;
};

common::RegionFile ReadRegionFile(ui::FileSystem& files, const ui::FileName& name) {
  std::string text;
  try {
    // One byte more than the limit is asked for, so a text that is too long can be told from one
    // exactly at the limit.
    text = files.Read(name.Exact, common::kRegionFileMaxBytes + 1);
  } catch (const ui::InOutError& error) {
    throw Failure{kBadInput, "cannot read \"" + name.Shown + "\": " + error.Reason()};
  }
  try {
    return common::ParseRegionFile(text);
  } catch (const common::BadRegionFile& error) {
    throw Failure{kBadInput, "\"" + name.Shown + "\" is no region file: line " +
                                 std::to_string(error.Line()) + ": " + error.what()};
  }
}

// Looks until a window matches or the wait is over.
std::vector<ui::WindowHandle> LookFor(ui::Console& console, ui::WindowSystem& windows,
                                      const common::WindowQuery& query, int wait_ms) {
  // With a wait of 250 ms and quick searches, the looks come at about 0, 100, 200 and 250 ms: the
  // last sleep is cut to the 50 ms left.
  const std::int64_t deadline = console.Milliseconds() + wait_ms;
  for (;;) {
    std::vector<ui::WindowHandle> found = common::FindWindows(windows, query);
    const std::int64_t left = deadline - console.Milliseconds();
    // The time is tested after the search, so a wait of 0 still gets one look and the last sleep
    // is followed by another. An empty result means the time ran out.
    if (!found.empty() || left <= 0) return found;
    console.Sleep(int(std::min<std::int64_t>(left, kLookAgainMs)));
  }
}

ui::WindowHandle TheWindow(ui::Console& console, ui::WindowSystem& windows,
                           const common::RegionFile& region, const FindOptions& options) {
  // The identity line must be one ParseIdentityLine accepts, because its result is dereferenced
  // directly.
  const std::vector<ui::WindowHandle> found =
      LookFor(console, windows, *common::ParseIdentityLine(region.IdentityLine), options.WaitMs);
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
  // Either the single match or, with --first, the first of several; that is the window in front as
  // long as FindWindows lists that one first.
  return found.front();
}

void Activate(ui::Console& console, ui::WindowSystem& windows, ui::WindowHandle window) {
  windows.Activate(window);
  // The system may finish bringing a window to the front a little later, and a window that does
  // not answer is neither restored nor brought there.
  for (int waited = 0; windows.ForegroundWindow() != window || windows.IsMinimised(window);
       waited += kLookAgainMs) {
    // Only the sleeps are counted: after ten of 100 ms, waited is 1000 and the loop gives up. The
    // loop condition is tested before this, so a window that comes up during the tenth sleep still
    // passes.
    if (waited >= kActivationPatienceMs) {
      throw Failure{kActionFailed, "Windows did not bring the window to the front"};
    }
    console.Sleep(kLookAgainMs);
  }
}

FoundRegion Locate(ui::WindowSystem& windows, ui::WindowHandle window,
                   const common::RegionFile& region) {
  FoundRegion found;
  found.ClientOrigin = windows.ClientToScreen(window, {0, 0});
  // Widened before the addition: an origin of 100 plus a Left of 2147483647 would overflow 32
  // bits.
  found.X = std::int64_t{found.ClientOrigin.x} + region.Left;
  found.Y = std::int64_t{found.ClientOrigin.y} + region.Top;
  found.Width = region.Width;
  found.Height = region.Height;
  found.Window = window;
  found.Process = windows.WindowProcessId(window);
  found.Title = common::ComparableTitle(windows, window);
  return found;
}

void Click(ui::WindowSystem& windows, const FoundRegion& found, const FindOptions& options) {
  const std::string at =
      "(" + std::to_string(found.CentreX()) + ", " + std::to_string(found.CentreY()) + ")";
  // The centre is a 64-bit value but a screen point takes 32 bits. Cast unchecked, a far-off
  // centre could wrap round to a point that is on some window.
  const auto fits = [](std::int64_t value) {
    return value >= std::numeric_limits<std::int32_t>::min() &&
           value <= std::numeric_limits<std::int32_t>::max();
  };
  const ui::WindowHandle under =
      fits(found.CentreX()) && fits(found.CentreY())
          ? windows.TopLevelWindowAt({std::int32_t(found.CentreX()), std::int32_t(found.CentreY())})
          : 0;
  // A centre outside the 32-bit range ends here too, which is why the casts for the click below
  // lose nothing.
  if (under == 0) {
    throw Failure{kActionFailed, "the region's centre " + at + " is on no window"};
  }
  // A click lands on whatever is topmost at that point, so the window there must be the one found.
  if (under != found.Window) {
    throw Failure{kActionFailed, "another window covers the region's centre " + at + ": \"" +
                                     common::ComparableTitle(windows, under) + "\""};
  }
  if (!windows.Click({std::int32_t(found.CentreX()), std::int32_t(found.CentreY())}, options.Button,
                     options.Clicks)) {
    throw Failure{kActionFailed, "Windows refused the click at " + at};
  }
}

int Find(ui::Console& console, ui::WindowSystem& windows, ui::FileSystem& files) {
  FindOptions options;
  try {
    options = ParseFindOptions(console.Arguments());
  } catch (const BadCommandLine& error) {
    throw Failure{kBadInput, std::string(error.what()) + " (zonepick-find --help tells more)"};
  }
  if (options.Help) {
    console.WriteOut(FindUsage());
    return kFound;
  }
  const common::RegionFile region = ReadRegionFile(files, options.File);
  const ui::WindowHandle window = TheWindow(console, windows, region, options);
  // A click needs the window in front, so --click activates even without --activate.
  if (options.Activate || options.Click) {
    Activate(console, windows, window);
  } else if (windows.IsMinimised(window)) {
    throw Failure{kActionFailed, "the window is minimised; --activate restores it"};
  }
  const FoundRegion found = Locate(windows, window, region);
  if (options.Click) Click(windows, found, options);
  console.WriteOut(FormatOutput(options.Format, found) + "\r\n");
  return kFound;
}

}  // namespace

int RunFind(ui::Console& console, ui::WindowSystem& windows, ui::FileSystem& files) {
  try {
    // Failure does not derive from std::exception, so it needs its own handler; other standard
    // exceptions end with kActionFailed.
    return Find(console, windows, files);
  } catch (const Failure& failure) {
    console.WriteError("zonepick-find: " + failure.message + "\r\n");
    return failure.code;
  } catch (const std::exception& error) {
    console.WriteError("zonepick-find: " + std::string(error.what()) + "\r\n");
    return kActionFailed;
  }
}
