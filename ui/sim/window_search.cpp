#include "ui/sim/window_search.h"

#include <algorithm>
#include <cctype>

namespace sim {

std::vector<ui::WindowHandle> WindowSearch::TopLevelWindows() {
  std::vector<ui::WindowHandle> open;
  for (const ui::WindowHandle window : state_.FrontFirst()) {
    if (state_.Open(state_.Window(window))) open.push_back(window);
  }
  return open;
}

bool WindowSearch::SameFileName(const std::string& a, const std::string& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

ui::WindowHandle WindowSearch::EnabledOwnedWindow(ui::WindowHandle owner) {
  for (const ui::WindowHandle handle : state_.FrontFirst()) {
    const TargetWindow& window = state_.Window(handle);
    if (window.Owner == owner && state_.Open(window) && state_.Visible(window) && window.Enabled) {
      return handle;
    }
  }
  return 0;
}

ui::WindowHandle WindowSearch::TopLevelWindowAt(ui::Point screen) {
  for (const ui::WindowHandle handle : state_.FrontFirst()) {
    const TargetWindow& window = state_.Window(handle);
    if (state_.Shown(window) && DesktopState::Covers(window, screen.x, screen.y)) {
      return handle;
    }
  }
  return 0;
}

bool WindowSearch::ShapeMeets(ui::WindowHandle window, const ui::Rect& area) {
  const TargetWindow& target = state_.Window(window);
  for (std::int32_t y = area.top; y < area.bottom; ++y) {
    for (std::int32_t x = area.left; x < area.right; ++x) {
      if (DesktopState::Covers(target, x, y)) return true;
    }
  }
  return false;
}

void WindowSearch::Activate(ui::WindowHandle window) {
  TargetWindow& target = state_.Window(window);
  if (target.Hung) return;
  if (state_.Minimised(target)) target.MinimisedUntil = state_.Now() + target.RestoreTakesMs;
  if (state_.faults.refuses_foreground) return;
  state_.Raise(window);
}

}  // namespace sim
