#include "ui/sim/desktop_state.h"

namespace sim {

namespace {

constexpr ui::Color kDesktopColour = 0x404040;

}  // namespace

ui::WindowHandle DesktopState::AddWindow(TargetWindow window) {
  windows_.push_back(std::move(window));
  z_order_.push_back(windows_.size());
  return windows_.size();
}

void DesktopState::Raise(ui::WindowHandle window) {
  z_order_.erase(std::find(z_order_.begin(), z_order_.end(), window));
  z_order_.push_back(window);
  foreground_ = window;
}

bool DesktopState::Open(const TargetWindow& window) const {
  return window.OpensAt <= now_ && now_ < window.ClosesAt;
}

bool DesktopState::Visible(const TargetWindow& window) const {
  return window.Visible && now_ < window.HidesAt;
}

bool DesktopState::Shown(const TargetWindow& window) const {
  return Open(window) && Visible(window) && !Minimised(window);
}

bool DesktopState::Minimised(const TargetWindow& window) const {
  return window.Minimised && now_ < window.MinimisedUntil;
}

std::vector<ui::WindowHandle> DesktopState::FrontFirst() const {
  std::vector<ui::WindowHandle> order;
  for (const bool topmost : {true, false}) {
    for (auto it = z_order_.rbegin(); it != z_order_.rend(); ++it) {
      if (Window(*it).Topmost == topmost) order.push_back(*it);
    }
  }
  return order;
}

ui::Color DesktopState::ScreenPixel(std::int32_t x, std::int32_t y) const {
  for (const ui::WindowHandle handle : FrontFirst()) {
    const TargetWindow& window = Window(handle);
    // The window manager draws a cloaked window nowhere on the screen.
    if (!Shown(window) || window.Cloaked) continue;
    if (Covers(window, x, y)) return OwnPixel(window, x, y);
  }
  return kDesktopColour;
}

bool DesktopState::Covers(const TargetWindow& window, std::int32_t x, std::int32_t y) {
  const ui::Rect& outer = Outer(window);
  if (!Inside(outer, x, y)) return false;
  if (!window.Shape) return true;
  return std::any_of(window.Shape->begin(), window.Shape->end(), [&](const ui::Rect& part) {
    return Inside(part, x - outer.left, y - outer.top);
  });
}

ui::Color DesktopState::ClientPixel(const TargetWindow& window, std::int32_t x,
                                    std::int32_t y) const {
  return window.PaintAt ? window.PaintAt(now_, x, y) : window.Paint(x, y);
}

ui::Color DesktopState::OwnPixel(const TargetWindow& window, std::int32_t x, std::int32_t y) const {
  const ui::Rect& c = window.Client;
  if (Inside(c, x, y)) {
    return now_ < window.DrawnAt ? ui::clBlack : ClientPixel(window, x - c.left, y - c.top);
  }
  return Inside(window.Frame, x, y) ? window.FrameColour : ui::clBlack;
}

}  // namespace sim
