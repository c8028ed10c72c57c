#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ui/window_system.h"

namespace sim {

class Desktop;

// A top-level window of another program on the simulated screen.
struct TargetWindow {
  std::string ImagePath;  // device form; empty: the process cannot be opened
  std::string ClassName;
  std::string Title;
  // What the system keeps as the caption, when the window answers otherwise than it.
  std::optional<std::string> StoredTitle;
  bool Hung = false;  // never answers a message
  ui::Rect Client;    // the client area's place on the screen
  // The client area's pixels, by client position.
  std::function<ui::Color(std::int32_t x, std::int32_t y)> Paint;
};

class WindowSystem : public ui::WindowSystem {
 public:
  explicit WindowSystem(Desktop& desktop) : desktop_(desktop) {}

  // The newest window lies above the others.
  ui::WindowHandle AddWindow(TargetWindow window);
  void SetForeground(ui::WindowHandle window) { foreground_ = window; }
  ui::Color ScreenPixel(std::int32_t x, std::int32_t y) const;

  bool no_screen_context = false;
  bool no_client_context = false;
  bool copy_fails = false;
  // Device contexts handed out and not yet released.
  int open_contexts = 0;

  ui::WindowHandle ForegroundWindow() override { return foreground_; }
  std::string ProcessImageFileName(ui::WindowHandle window, int buffer_size) override;
  std::string ClassName(ui::WindowHandle window, int buffer_size) override;
  bool SendGetText(ui::WindowHandle window, int buffer_size, int timeout_ms, std::string& text) override;
  std::string StoredWindowText(ui::WindowHandle window, int buffer_size) override;
  ui::Rect ClientRect(ui::WindowHandle window) override;
  ui::Point ClientToScreen(ui::WindowHandle window, ui::Point point) override;
  std::unique_ptr<ui::SourceContext> ScreenContext() override;
  std::unique_ptr<ui::SourceContext> ClientContext(ui::WindowHandle window) override;
  bool CopyToBitmap(ui::Bitmap& bitmap, ui::SourceContext& source, ui::Point origin) override;

 private:
  const TargetWindow& Get(ui::WindowHandle window) const { return windows_.at(window - 1); }

  Desktop& desktop_;
  std::vector<TargetWindow> windows_;
  ui::WindowHandle foreground_ = 0;
};

}  // namespace sim
