// The window system calls of a capture and of finding a window again, on the real desktop.
#pragma once

#include "ui/win32/handles.h"
#include "ui/window_system.h"

namespace win32 {

// A DC lent by the system for a window, given back for that same window. It is asked for inside the
// constructor, once the object's memory is had, so no failure in between can lose it.
class DcSource : public ui::SourceContext {
 public:
  enum class Kind {
    ClassClientArea,  // GetDC: as the window's class sets it up
    ClientArea,       // GetDCEx with no flags: without the class's settings
    WholeWindow,      // GetWindowDC: frame and caption included
  };
  DcSource(HWND window, Kind kind) : dc_(window, Acquire(window, kind)) {}
  HDC Dc() const { return dc_.Get(); }

 private:
  static HDC Acquire(HWND window, Kind kind) {
    switch (kind) {
      case Kind::ClientArea:
        return ::GetDCEx(window, nullptr, 0);
      case Kind::WholeWindow:
        return ::GetWindowDC(window);
      case Kind::ClassClientArea:
        break;
    }
    return ::GetDC(window);
  }

  WindowDc dc_;
};

// A cursor's image as the system described it: the mask and colour bitmaps it made are ours.
class CursorImageInfo : public ui::IconInfo {
 public:
  explicit CursorImageInfo(const ICONINFO& info)
      : hotspot_{LONG(info.xHotspot), LONG(info.yHotspot)},
        mask_(info.hbmMask),
        colour_(info.hbmColor) {}
  ui::Point Hotspot() const override { return hotspot_; }

 private:
  ui::Point hotspot_;
  GdiObject<HBITMAP> mask_;
  GdiObject<HBITMAP> colour_;
};

class WindowSystem : public ui::WindowSystem {
 public:
  ui::WindowHandle ForegroundWindow() override;
  ui::WindowHandle DesktopWindow() override;
  std::string ProcessImageFileName(ui::WindowHandle window, int buffer_size) override;
  std::string ClassName(ui::WindowHandle window, int buffer_size) override;
  bool SendGetText(ui::WindowHandle window, int buffer_size, int timeout_ms,
                   std::string& text) override;
  std::string StoredWindowText(ui::WindowHandle window, int buffer_size) override;
  ui::Rect ClientRect(ui::WindowHandle window) override;
  ui::Point ClientToScreen(ui::WindowHandle window, ui::Point point) override;
  ui::Rect WindowRect(ui::WindowHandle window) override;
  std::unique_ptr<ui::SourceContext> ScreenContext() override;
  std::unique_ptr<ui::SourceContext> ClientContext(ui::WindowHandle window) override;
  std::unique_ptr<ui::SourceContext> ClassClientContext(ui::WindowHandle window) override;
  std::unique_ptr<ui::SourceContext> WindowContext(ui::WindowHandle window) override;
  // The bitmap must be a DibBitmap and the source one of this system's contexts.
  bool CopyToBitmap(ui::Bitmap& bitmap, ui::SourceContext& source, ui::Point origin) override;
  bool GetCursorInfo(ui::CursorInfo& info) override;
  std::unique_ptr<ui::IconInfo> GetIconInfo(ui::CursorHandle cursor) override;
  void DrawIcon(ui::Bitmap& bitmap, ui::Point at, ui::CursorHandle cursor) override;
  std::vector<ui::WindowHandle> TopLevelWindows() override;
  bool IsVisible(ui::WindowHandle window) override;
  bool IsMinimised(ui::WindowHandle window) override;
  ui::ProcessId WindowProcessId(ui::WindowHandle window) override;
  ui::ProcessId OwnProcessId() override;
  bool SameFileName(const std::string& a, const std::string& b) override;
  void Activate(ui::WindowHandle window) override;
  ui::WindowHandle TopLevelWindowAt(ui::Point screen) override;
  InputOutcome Click(ui::WindowHandle taker, ui::Point screen, ui::MouseButton button,
                     int clicks) override;

  // Whether a person sees a window, and whether input sent to it reaches it.
  bool IsCloaked(ui::WindowHandle window) override;
  bool IsEnabled(ui::WindowHandle window) override;
  ui::WindowHandle EnabledOwnedWindow(ui::WindowHandle owner) override;
  std::optional<std::uint32_t> IntegrityLevel(ui::WindowHandle window) override;
  std::optional<std::uint32_t> OwnIntegrityLevel() override;
  ui::WindowHandle OwnConsoleWindow() override;

  // Pictures of the screen.
  bool WindowExists(ui::WindowHandle window) override;
  ui::Rect ScreenArea() override;
  bool ReadScreen(const ui::Rect& area, ui::Picture& picture) override;

  // --- Scaling for the monitor.
  std::optional<DpiAwareness> WindowDpiAwareness(ui::WindowHandle window) override;
  std::optional<int> WindowDpi(ui::WindowHandle window) override;
  std::optional<int> MonitorDpi(ui::WindowHandle window) override;

  // --- Real input into the window in front (typed_input.cpp)
  InputOutcome TypeCharacter(ui::WindowHandle taker, std::uint32_t character) override;
  InputOutcome PressKey(ui::WindowHandle taker, const ui::KeyStroke& key) override;
};

}  // namespace win32
