// The windows of the simulated desktop as a script looks for them, from its state.
#pragma once

#include "ui/sim/desktop_state.h"
#include "ui/window_search.h"

namespace sim {

class WindowSearch : public ui::WindowSearch {
 public:
  explicit WindowSearch(DesktopState& state) : state_(state) {}

  std::vector<ui::WindowHandle> TopLevelWindows() override;
  bool IsVisible(ui::WindowHandle window) override { return state_.Visible(state_.Window(window)); }
  bool IsMinimised(ui::WindowHandle window) override {
    return state_.Minimised(state_.Window(window));
  }
  bool IsCloaked(ui::WindowHandle window) override { return state_.Window(window).Cloaked; }
  bool WindowExists(ui::WindowHandle window) override { return state_.Open(state_.Window(window)); }
  ui::ProcessId WindowProcessId(ui::WindowHandle window) override {
    return state_.Window(window).Process;
  }
  ui::ProcessId OwnProcessId() override { return kOwnProcess; }
  ui::WindowHandle OwnConsoleWindow() override { return state_.console_window; }
  // The simulated file system's rule: ASCII letters in either case are the same.
  bool SameFileName(const std::string& a, const std::string& b) override;
  bool IsEnabled(ui::WindowHandle window) override { return state_.Window(window).Enabled; }
  ui::WindowHandle EnabledOwnedWindow(ui::WindowHandle owner) override;
  std::optional<std::uint32_t> IntegrityLevel(ui::WindowHandle window) override {
    return state_.Window(window).Integrity;
  }
  std::optional<std::uint32_t> OwnIntegrityLevel() override { return state_.own_integrity; }
  ui::WindowHandle TopLevelWindowAt(ui::Point screen) override;
  bool ShapeMeets(ui::WindowHandle window, const ui::Rect& area) override;
  bool HasPendingPaint(ui::WindowHandle window) override {
    return state_.Now() < state_.Window(window).DrawnAt;
  }
  // A window that does not answer takes no part: it stays as it is, and is not brought forward.
  void Activate(ui::WindowHandle window) override;

 private:
  DesktopState& state_;
};

}  // namespace sim
