#include "zonepick-find/region_pixels.h"

#include <cstdint>

#include "common/window_match.h"

namespace {

struct Area {
  std::int64_t left, top, right, bottom;
  bool Inside(const ui::Rect& r) const {
    return left >= r.left && top >= r.top && right <= r.right && bottom <= r.bottom;
  }
};

}  // namespace

RegionLook LookAtRegion(ui::WindowSystem& windows, ui::WindowSearch& search,
                        ui::ScreenPixels& screen, ui::WindowHandle window, const Region& region,
                        ui::Picture earlier) {
  RegionLook look;
  look.Pixels = std::move(earlier);
  // A window that closes is hidden a moment before it is gone: the screen then shows what lies
  // behind it, no look of its region.
  const auto shown = [&] { return search.IsVisible(window) && !search.IsMinimised(window); };
  if (!shown()) {
    look.Result = RegionLook::Outcome::Hidden;
    return look;
  }
  const ui::Point origin = windows.ClientToScreen(window, {0, 0});
  const Area area{origin.x + region.Left, origin.y + region.Top,
                  origin.x + region.Left + region.Width, origin.y + region.Top + region.Height};
  const ui::Rect client = windows.ClientRect(window);
  if (!area.Inside(
          ui::Rect{origin.x, origin.y, origin.x + client.Width(), origin.y + client.Height()})) {
    look.Result = RegionLook::Outcome::OutsideWindow;
    return look;
  }
  if (!area.Inside(screen.ScreenArea())) {
    look.Result = RegionLook::Outcome::OffScreen;
    return look;
  }
  const ui::Rect on_screen{std::int32_t(area.left), std::int32_t(area.top),
                           std::int32_t(area.right), std::int32_t(area.bottom)};
  // Any window in front of ours whose shape lies over the region hides some of it, whatever it
  // shows there; a cloaked one shows nothing.
  for (const ui::WindowHandle other : search.TopLevelWindows()) {
    if (other == window) break;
    if (search.IsVisible(other) && !search.IsMinimised(other) && !search.IsCloaked(other) &&
        search.ShapeMeets(other, on_screen)) {
      look.Result = RegionLook::Outcome::Covered;
      look.CoveredBy = common::ComparableTitle(windows, other);
      return look;
    }
  }
  // Until the window has drawn itself, the screen shows what lay there before.
  if (search.HasPendingPaint(window)) {
    look.Result = RegionLook::Outcome::NotDrawn;
    return look;
  }
  if (!screen.ReadScreen(on_screen, look.Pixels)) {
    look.Result = RegionLook::Outcome::Unreadable;
  } else if (!shown()) {
    // Hidden while the screen was read, it may be gone from the pixels already.
    look.Result = RegionLook::Outcome::Hidden;
  }
  return look;
}

std::string UnseenReason(const RegionLook& look, bool brought_to_front) {
  switch (look.Result) {
    case RegionLook::Outcome::Covered:
      return "another window covers the region: \"" + look.CoveredBy + "\"" +
             (brought_to_front ? "" : " (--activate brings it to the front)");
    case RegionLook::Outcome::Hidden:
      return "the window is hidden or minimised";
    case RegionLook::Outcome::OffScreen:
      return "part of the region lies off the screen";
    case RegionLook::Outcome::OutsideWindow:
      return "part of the region lies outside the window's client area";
    case RegionLook::Outcome::NotDrawn:
      return "the window has not drawn itself yet";
    case RegionLook::Outcome::Unreadable:
      return "Windows gave no pixels of the screen";
    case RegionLook::Outcome::Seen:
      break;
  }
  return "";
}
