#include "ui/sim/window_system.h"

namespace sim {

namespace {

// As the A functions deliver text: as much as fits before the terminating NUL.
std::string Fit(const std::string& text, int buffer_size) {
  return buffer_size > 0 ? text.substr(0, static_cast<std::size_t>(buffer_size - 1))
                         : std::string();
}

}  // namespace

std::string WindowSystem::ProcessImageFileName(ui::WindowHandle window, int buffer_size) {
  const std::string& path = state_.Window(window).ImagePath;
  // A path that does not fit makes the call fail, which leaves nothing to read.
  return static_cast<int>(path.size()) < buffer_size ? path : std::string();
}

std::string WindowSystem::ClassName(ui::WindowHandle window, int buffer_size) {
  return Fit(state_.Window(window).ClassName, buffer_size);
}

bool WindowSystem::SendGetText(ui::WindowHandle window, int buffer_size, int timeout_ms,
                               std::string& text) {
  if (state_.Window(window).Hung) {
    state_.AdvanceTo(state_.Now() + timeout_ms);
    return false;
  }
  text = Fit(state_.Window(window).Title, buffer_size);
  return true;
}

std::string WindowSystem::StoredWindowText(ui::WindowHandle window, int buffer_size) {
  const TargetWindow& target = state_.Window(window);
  return Fit(target.StoredTitle.value_or(target.Title), buffer_size);
}

ui::Rect WindowSystem::ClientRect(ui::WindowHandle window) {
  const ui::Rect& client = state_.Window(window).Client;
  return {0, 0, client.Width(), client.Height()};
}

ui::Point WindowSystem::ClientToScreen(ui::WindowHandle window, ui::Point point) {
  // A window that is gone maps nothing: the point stays as it was given.
  if (!state_.Open(state_.Window(window))) return point;
  const ui::Rect& client = state_.Window(window).Client;
  return {point.x + client.left, point.y + client.top};
}

ui::Rect WindowSystem::WindowRect(ui::WindowHandle window) {
  return window == kDesktopWindow ? state_.Screen() : DesktopState::Outer(state_.Window(window));
}

}  // namespace sim
