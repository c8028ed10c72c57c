// The real desktop's top-level windows as a script looks for them, and bringing one to the front.
#pragma once

#include "ui/window_search.h"

namespace win32 {

class WindowSearch : public ui::WindowSearch {
 public:
  std::vector<ui::WindowHandle> TopLevelWindows() override;
  bool IsVisible(ui::WindowHandle window) override;
  bool IsMinimised(ui::WindowHandle window) override;
  bool IsCloaked(ui::WindowHandle window) override;
  bool WindowExists(ui::WindowHandle window) override;
  ui::ProcessId WindowProcessId(ui::WindowHandle window) override;
  ui::ProcessId OwnProcessId() override;
  ui::WindowHandle OwnConsoleWindow() override;
  bool SameFileName(const std::string& a, const std::string& b) override;
  bool IsEnabled(ui::WindowHandle window) override;
  ui::WindowHandle EnabledOwnedWindow(ui::WindowHandle owner) override;
  std::optional<std::uint32_t> IntegrityLevel(ui::WindowHandle window) override;
  std::optional<std::uint32_t> OwnIntegrityLevel() override;
  ui::WindowHandle TopLevelWindowAt(ui::Point screen) override;
  bool ShapeMeets(ui::WindowHandle window, const ui::Rect& area) override;
  bool HasPendingPaint(ui::WindowHandle window) override;
  void Activate(ui::WindowHandle window) override;
};

}  // namespace win32
