#pragma once

#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "ui/window_system.h"

namespace sim {

class Desktop;

// The process the code under test runs in, and the one other programs' windows belong to unless a
// test says otherwise.
constexpr ui::ProcessId kOwnProcess = 100;
constexpr ui::ProcessId kOtherProcess = 200;
// The integrity levels of a program run as a person is signed in, and as administrator.
constexpr std::uint32_t kMediumIntegrity = 0x2000;
constexpr std::uint32_t kHighIntegrity = 0x3000;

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
  // The whole window on the screen, frame and caption around the client area; empty: none.
  ui::Rect Frame;
  ui::Color FrameColour = 0xC0C0C0;
  bool Visible = true;
  // Minimised, it shows nowhere on the screen until it is activated; it is restored that many ms
  // after the activation, as a window's own thread restores it when it comes to.
  bool Minimised = false;
  std::int64_t RestoreTakesMs = 0;
  std::int64_t MinimisedUntil = std::numeric_limits<std::int64_t>::max();
  // Above every window that is not, activated or not.
  bool Topmost = false;
  ui::ProcessId Process = kOtherProcess;
  // Virtual time in ms from which on the window exists; before that no call finds it.
  std::int64_t OpensAt = 0;

  // Hidden by the window manager, though visible by its style.
  bool Cloaked = false;
  // Disabled, as a window is while a box of its own waits; Owner: the window that owns this one.
  bool Enabled = true;
  ui::WindowHandle Owner = 0;
  // Nothing: its process's level cannot be read.
  std::optional<std::uint32_t> Integrity = kMediumIntegrity;

  // Virtual time in ms at which the window is destroyed; after that no call finds it.
  std::int64_t ClosesAt = std::numeric_limits<std::int64_t>::max();
  // Virtual time in ms from which on it is hidden: a window that closes is hidden a moment before
  // it is destroyed, and meanwhile the screen shows what lies behind it.
  std::int64_t HidesAt = std::numeric_limits<std::int64_t>::max();
  // Pixels that change with the virtual time; when set, they are shown instead of Paint's.
  std::function<ui::Color(std::int64_t now, std::int32_t x, std::int32_t y)> PaintAt;

  // Scaling, each as the system reports it (nothing: it cannot say). A window that does not scale
  // itself per monitor and draws at another DPI than its monitor's is stretched on the screen, and
  // its own device context holds its surface at its own DPI.
  std::optional<ui::WindowSystem::DpiAwareness> Awareness;
  std::optional<int> Dpi = 96;
  std::optional<int> MonitorDpi = 96;
};

// One click given with real input.
struct InputClick {
  ui::Point Screen;
  ui::MouseButton Button = ui::MouseButton::Left;
  int Count = 1;
  friend bool operator==(const InputClick& a, const InputClick& b) {
    return a.Screen == b.Screen && a.Button == b.Button && a.Count == b.Count;
  }
};

// The mouse cursor: where it stands and what it looks like. The screen's pixels never show it, as
// on a real screen, where the pointer is not part of what a copy of the screen gets.
struct Cursor {
  std::uint32_t Flags = ui::kCursorShowing;
  ui::Point Position;  // on the screen
  ui::Point Hotspot;   // in the image
  std::int32_t Width = 0;
  std::int32_t Height = 0;
  std::function<ui::Color(std::int32_t x, std::int32_t y)> Paint;
  bool InfoFails = false;
  bool IconInfoFails = false;
};

// One character or key given with real input, and the window in front that it went to.
struct TypedInput {
  ui::WindowHandle To = 0;
  std::uint32_t Character = 0;  // 0: a key
  ui::KeyStroke Key;
  friend bool operator==(const TypedInput& a, const TypedInput& b) {
    return a.To == b.To && a.Character == b.Character && a.Key == b.Key;
  }
};

class WindowSystem : public ui::WindowSystem {
 public:
  explicit WindowSystem(Desktop& desktop) : desktop_(desktop) {}

  // The newest window lies above the others.
  ui::WindowHandle AddWindow(TargetWindow window);
  TargetWindow& Window(ui::WindowHandle window) { return windows_.at(window - 1); }
  void SetForeground(ui::WindowHandle window) { foreground_ = window; }
  ui::Color ScreenPixel(std::int32_t x, std::int32_t y) const;

  // The window that is the whole screen: its own pixels are the screen's.
  static constexpr ui::WindowHandle kDesktopWindow = ~ui::WindowHandle{0};
  static constexpr ui::CursorHandle kCursorHandle = 0x10003;
  Cursor cursor;
  // Icon information handed out and not yet given back, with its mask and colour bitmaps.
  int open_icon_infos = 0;

  bool no_screen_context = false;
  bool no_client_context = false;
  bool copy_fails = false;
  // Activation restores the window but leaves the front to whichever window had it.
  bool refuses_foreground = false;
  // Real input is refused, as the system refuses a process of lower integrity.
  bool input_fails = false;
  // The clicks given with real input, in order.
  std::vector<InputClick> clicks;
  // Device contexts handed out and not yet released.
  int open_contexts = 0;

  ui::WindowHandle ForegroundWindow() override { return foreground_; }
  ui::WindowHandle DesktopWindow() override { return kDesktopWindow; }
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
  bool CopyToBitmap(ui::Bitmap& bitmap, ui::SourceContext& source, ui::Point origin) override;
  bool GetCursorInfo(ui::CursorInfo& info) override;
  std::unique_ptr<ui::IconInfo> GetIconInfo(ui::CursorHandle cursor) override;
  void DrawIcon(ui::Bitmap& bitmap, ui::Point at, ui::CursorHandle cursor) override;
  std::vector<ui::WindowHandle> TopLevelWindows() override;
  bool IsVisible(ui::WindowHandle window) override { return Visible(Get(window)); }
  bool IsMinimised(ui::WindowHandle window) override { return Minimised(Get(window)); }
  ui::ProcessId WindowProcessId(ui::WindowHandle window) override { return Get(window).Process; }
  ui::ProcessId OwnProcessId() override { return kOwnProcess; }
  // The simulated file system's rule: ASCII letters in either case are the same.
  bool SameFileName(const std::string& a, const std::string& b) override;
  void Activate(ui::WindowHandle window) override;
  ui::WindowHandle TopLevelWindowAt(ui::Point screen) override;
  InputOutcome Click(ui::WindowHandle taker, ui::Point screen, ui::MouseButton button,
                     int count) override;
  // Called once a click was taken and handled: a program reacting to it (one that opens a dialog).
  std::function<void()> after_click;

  // Whether a person sees a window, and whether input sent to it reaches it.
  bool IsCloaked(ui::WindowHandle window) override { return Get(window).Cloaked; }
  bool IsEnabled(ui::WindowHandle window) override { return Get(window).Enabled; }
  ui::WindowHandle EnabledOwnedWindow(ui::WindowHandle owner) override;
  std::optional<std::uint32_t> IntegrityLevel(ui::WindowHandle window) override {
    return Get(window).Integrity;
  }
  std::optional<std::uint32_t> OwnIntegrityLevel() override { return own_integrity; }
  ui::WindowHandle OwnConsoleWindow() override { return console_window; }
  std::optional<std::uint32_t> own_integrity = kMediumIntegrity;
  ui::WindowHandle console_window = 0;

  // Pictures of the screen.
  bool WindowExists(ui::WindowHandle window) override { return Open(Get(window)); }
  ui::Rect ScreenArea() override;
  bool ReadScreen(const ui::Rect& area, ui::Picture& picture) override;
  bool read_screen_fails = false;
  // Called as each screen read begins: what happens on the screen while it is read.
  std::function<void()> during_screen_read;
  // How many times the screen was read.
  int screen_reads = 0;

  // --- Scaling for the monitor.
  std::optional<DpiAwareness> WindowDpiAwareness(ui::WindowHandle window) override {
    return Get(window).Awareness;
  }
  std::optional<int> WindowDpi(ui::WindowHandle window) override { return Get(window).Dpi; }
  std::optional<int> MonitorDpi(ui::WindowHandle window) override { return Get(window).MonitorDpi; }

  // --- Typing with real input into the window in front
  // As on a real desktop, what is typed goes to the window in front when it is taken, whichever
  // window the caller expected there; input_fails refuses it. A taker that is gone or hidden
  // once the input was in (after_typed may close it) was closed by it; a taker that hangs then
  // did not read it.
  std::vector<TypedInput> typed;
  // Called once each character or key was taken: a program reacting to it (one that opens a box).
  std::function<void()> after_typed;
  InputOutcome TypeCharacter(ui::WindowHandle taker, std::uint32_t character) override;
  InputOutcome PressKey(ui::WindowHandle taker, const ui::KeyStroke& key) override;

 private:
  bool Open(const TargetWindow& window) const;
  // The windows in the order of the screen: the topmost ones, then the others, each the one in
  // front first.
  std::vector<ui::WindowHandle> FrontFirst() const;
  // Open, visible and not minimised: on the screen.
  bool Visible(const TargetWindow& window) const;
  bool Shown(const TargetWindow& window) const;
  bool Minimised(const TargetWindow& window) const;
  // After a character or key was put in: what became of it for the taker, once the program had its
  // say (after_typed), and what the taker did with input it was given.
  InputOutcome Typed(ui::WindowHandle taker);
  InputOutcome Reading(ui::WindowHandle taker) const;
  const TargetWindow& Get(ui::WindowHandle window) const { return windows_.at(window - 1); }
  // A window's pixel at a point of the screen, as its own device context sees it: its frame, its
  // client area, black outside.
  ui::Color OwnPixel(const TargetWindow& window, std::int32_t x, std::int32_t y) const;
  ui::Color ClientPixel(const TargetWindow& window, std::int32_t x, std::int32_t y) const;
  // A pixel of a device context: of the screen (window 0), of a window's client area, or of the
  // whole window.
  ui::Color ContextPixel(ui::WindowHandle window, bool whole, std::int32_t x, std::int32_t y) const;
  static const ui::Rect& Outer(const TargetWindow& window) {
    return window.Frame.IsEmpty() ? window.Client : window.Frame;
  }

  Desktop& desktop_;
  std::vector<TargetWindow> windows_;
  // The windows from the bottom to the one in front.
  std::vector<ui::WindowHandle> z_order_;
  ui::WindowHandle foreground_ = 0;
};

}  // namespace sim
