#include "zonepick-find/acting.h"

#include <cstdint>
#include <limits>
#include <string>

#include "common/window_match.h"
#include "zonepick-find/failure.h"
#include "zonepick-find/find.h"

void RequireInputReaches(ui::WindowSystem& windows, ui::WindowSearch& search,
                         const FoundRegion& found) {
  if (!search.IsEnabled(found.Window)) {
    const ui::WindowHandle box = search.EnabledOwnedWindow(found.Window);
    throw Failure{kActionFailed, box != 0
                                     ? "the window is waiting for its box \"" +
                                           common::ComparableTitle(windows, box) + "\""
                                     : std::string("the window takes no input: it is disabled")};
  }
  const auto theirs = search.IntegrityLevel(found.Window);
  const auto ours = search.OwnIntegrityLevel();
  if (theirs && ours && *theirs > *ours) {
    throw Failure{kActionFailed,
                  "the window runs as administrator: run the script as administrator to click it"};
  }
}

void ClickRegion(ui::WindowSystem& windows, ui::WindowSearch& search, ui::InputSender& input,
                 const FoundRegion& found, const FindOptions& options) {
  const std::string where =
      "(" + std::to_string(found.PointX()) + ", " + std::to_string(found.PointY()) + ")";
  const std::string at = (options.At.IsMiddle() ? "the region's centre " : "the point ") + where;
  const auto fits = [](std::int64_t value) {
    return value >= std::numeric_limits<std::int32_t>::min() &&
           value <= std::numeric_limits<std::int32_t>::max();
  };
  const ui::WindowHandle under =
      fits(found.PointX()) && fits(found.PointY())
          ? search.TopLevelWindowAt({std::int32_t(found.PointX()), std::int32_t(found.PointY())})
          : 0;
  if (under == 0) {
    throw Failure{kActionFailed, at + " is on no window"};
  }
  if (under != found.Window) {
    throw Failure{kActionFailed, "another window covers " + at + ": \"" +
                                     common::ComparableTitle(windows, under) + "\""};
  }
  RequireInputReaches(windows, search, found);
  if (!input.Click({std::int32_t(found.PointX()), std::int32_t(found.PointY())}, options.Button,
                   options.Clicks)) {
    throw Failure{kActionFailed, "Windows refused the click at " + where};
  }
}

// --- Typing

namespace {

std::string Counted(std::size_t count, const std::string& what) {
  return std::to_string(count) + " " + what + (count == 1 ? "" : "s");
}

}  // namespace

void TypeInput(ui::WindowSystem& windows, ui::WindowSearch& search, ui::InputSender& input,
               const FoundRegion& found, const FindOptions& options) {
  if (options.Input.empty()) return;
  RequireInputReaches(windows, search, found);
  std::size_t characters = 0;
  std::size_t keys = 0;
  const auto sent = [&] {
    return Counted(characters, "character") + " and " + Counted(keys, "key") + " sent";
  };
  // Each piece of input goes to the window in front when it is read; once another window took the
  // front, nothing more may go.
  const auto require_in_front = [&] {
    const ui::WindowHandle front = windows.ForegroundWindow();
    if (front == found.Window) return;
    throw Failure{kActionFailed, "typing stopped after " + sent() + ": " +
                                     (front == 0 ? std::string("no window is in front any more")
                                                 : "\"" + common::ComparableTitle(windows, front) +
                                                       "\" took the front")};
  };
  const auto refused = [&] {
    return Failure{kActionFailed, "typing stopped after " + sent() +
                                      ": Windows refused the input, or the window did not take it"};
  };
  for (const InputStep& step : options.Input) {
    if (step.IsKey) {
      require_in_front();
      if (!input.PressKey(found.Window, step.Key)) throw refused();
      ++keys;
      continue;
    }
    for (const char32_t character : step.Text) {
      require_in_front();
      if (!input.TypeCharacter(found.Window, std::uint32_t(character))) throw refused();
      ++characters;
    }
  }
}
