// Who a window of the simulated desktop is and where, from its state.
#pragma once

#include "ui/sim/desktop_state.h"
#include "ui/window_system.h"

namespace sim {

class WindowSystem : public ui::WindowSystem {
 public:
  explicit WindowSystem(DesktopState& state) : state_(state) {}

  ui::WindowHandle ForegroundWindow() override { return state_.Foreground(); }
  std::string ProcessImageFileName(ui::WindowHandle window, int buffer_size) override;
  std::string ClassName(ui::WindowHandle window, int buffer_size) override;
  // A hung window costs the caller the whole time limit on the virtual clock.
  bool SendGetText(ui::WindowHandle window, int buffer_size, int timeout_ms,
                   std::string& text) override;
  std::string StoredWindowText(ui::WindowHandle window, int buffer_size) override;
  ui::Rect ClientRect(ui::WindowHandle window) override;
  ui::Point ClientToScreen(ui::WindowHandle window, ui::Point point) override;
  ui::Rect WindowRect(ui::WindowHandle window) override;
  std::optional<int> WindowDpi(ui::WindowHandle window) override {
    return state_.Window(window).Dpi;
  }

 private:
  DesktopState& state_;
};

}  // namespace sim
