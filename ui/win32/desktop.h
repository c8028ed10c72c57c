// The real desktop a tool runs on.
#pragma once

#include "ui/desktop.h"
#include "ui/win32/app.h"
#include "ui/win32/file_system.h"
#include "ui/win32/window_capture.h"
#include "ui/win32/window_search.h"
#include "ui/win32/window_system.h"

namespace win32 {

class Desktop : public ui::Desktop {
 public:
  explicit Desktop(const wchar_t* command_line = ::GetCommandLineW()) : app_(command_line) {}

  ui::Application& App() override { return app_; }
  ui::WindowSystem& Windows() override { return windows_; }
  ui::WindowCapture& Capture() override { return capture_; }
  ui::WindowSearch& Search() override { return search_; }
  ui::FileSystem& Files() override { return files_; }
  std::unique_ptr<ui::Form> CreateForm(const ui::FormSettings& settings) override;
  ui::Rect ScreenRect() override;

 private:
  win32::App app_;
  WindowSystem windows_;
  WindowCapture capture_;
  WindowSearch search_;
  FileSystem files_;
};

}  // namespace win32
