// What the simulated desktop is at a moment, in one place: the other programs' windows, their
// order on the screen, the window in front, the mouse cursor, the virtual clock, the faults a test
// sets and what the tools did. sim::WindowSystem, sim::WindowCapture, sim::WindowSearch,
// sim::ScreenPixels and sim::InputSender each answer their interface from it.
#pragma once

#include <algorithm>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "ui/types.h"
#include "ui/window_capture.h"
#include "ui/window_search.h"
#include "ui/window_system.h"

namespace sim {

// The process the code under test runs in, and the one other programs' windows belong to unless a
// test says otherwise.
constexpr ui::ProcessId kOwnProcess = 100;
constexpr ui::ProcessId kOtherProcess = 200;
// The integrity levels of a program run as a person is signed in, and as administrator.
constexpr std::uint32_t kMediumIntegrity = 0x2000;
constexpr std::uint32_t kHighIntegrity = 0x3000;
// The window that is the whole screen: its own pixels are the screen's.
constexpr ui::WindowHandle kDesktopWindow = ~ui::WindowHandle{0};
constexpr ui::CursorHandle kCursorHandle = 0x10003;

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
  // Its shape, as a window region holds it: rectangles from the outer rectangle's corner, outside
  // which the screen shows what lies behind it and a click reaches that. Nothing: all of it.
  std::optional<std::vector<ui::Rect>> Shape;
  ui::Color FrameColour = 0xC0C0C0;
  bool Visible = true;
  // Minimised, it shows nowhere on the screen until it is activated; it is restored that many ms
  // after the activation (MinimisedUntil, set by it), as a window's own thread restores it when it
  // comes to.
  bool Minimised = false;
  std::int64_t RestoreTakesMs = 0;
  std::int64_t MinimisedUntil = std::numeric_limits<std::int64_t>::max();
  // Above every window that is not, activated or not.
  bool Topmost = false;
  // A console window, which gets characters only as the keys of its keyboard layout: here a US
  // one, which makes printable ASCII, tab and the line breaks.
  bool Console = false;
  ui::ProcessId Process = kOtherProcess;
  // Virtual time in ms from which on the window exists; before that no call finds it.
  std::int64_t OpensAt = 0;
  // Virtual time in ms at which its thread draws what it was told to draw; until then the screen
  // shows its client area black, as a window that has just appeared.
  std::int64_t DrawnAt = 0;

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
  std::optional<ui::DpiAwareness> Awareness;
  std::optional<int> Dpi = 96;
  std::optional<int> MonitorDpi = 96;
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
};

// What a test makes the system refuse or fail.
struct Faults {
  bool no_screen_context = false;
  bool no_client_context = false;
  bool copy_fails = false;
  bool cursor_info_fails = false;
  bool icon_info_fails = false;
  // Activation restores the window but leaves the front to whichever window had it.
  bool refuses_foreground = false;
  // Real input is refused, as the system refuses a process of lower integrity.
  bool input_fails = false;
  bool read_screen_fails = false;
};

// The keys down on the keyboard, the person's and those input put down, and the one that went
// down last.
struct Keyboard {
  std::vector<ui::KeyCode> Down;
  ui::KeyCode LastDown = 0;
};

// One click given with real input, and the modifier keys held as it was read (Key 0).
struct InputClick {
  ui::Point Screen;
  ui::MouseButton Button = ui::MouseButton::Left;
  int Count = 1;
  ui::KeyStroke Modifiers = {};
  friend bool operator==(const InputClick& a, const InputClick& b) {
    return a.Screen == b.Screen && a.Button == b.Button && a.Count == b.Count &&
           a.Modifiers == b.Modifiers;
  }
};

// One character or key given with real input, and the window in front that it went to, as its
// thread read it: a key with the modifiers held then; a character with them in Key (Key 0).
struct TypedInput {
  ui::WindowHandle To = 0;
  std::uint32_t Character = 0;  // 0: a key
  ui::KeyStroke Key;
  friend bool operator==(const TypedInput& a, const TypedInput& b) {
    return a.To == b.To && a.Character == b.Character && a.Key == b.Key;
  }
};

// What the tools did to the system, for the tests to read.
struct Recorded {
  // The clicks given with real input, in order.
  std::vector<InputClick> clicks;
  // As on a real desktop, what is typed goes to the window in front when it is taken, whichever
  // window the caller expected there.
  std::vector<TypedInput> typed;
  // Alt or the Windows key went up with no other key since it went down: the window's menu or
  // the Start menu opened, and took the keys after it.
  int menus_opened = 0;
  // How many times the screen was read.
  int screen_reads = 0;
  // Device contexts handed out and not yet released.
  int open_contexts = 0;
  // Icon information handed out and not yet given back, with its mask and colour bitmaps.
  int open_icon_infos = 0;
};

inline bool Inside(const ui::Rect& r, std::int32_t x, std::int32_t y) {
  return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

class DesktopState {
 public:
  explicit DesktopState(ui::Rect screen) : screen_(screen) {}

  // --- What a test sets up
  // The newest window lies above the others.
  ui::WindowHandle AddWindow(TargetWindow window);
  TargetWindow& Window(ui::WindowHandle window) { return windows_.at(window - 1); }
  const TargetWindow& Window(ui::WindowHandle window) const { return windows_.at(window - 1); }
  void SetForeground(ui::WindowHandle window) { foreground_ = window; }
  Cursor cursor;
  std::optional<std::uint32_t> own_integrity = kMediumIntegrity;
  ui::WindowHandle console_window = 0;
  // What the person holds down is in it before the tool runs.
  Keyboard keyboard;
  // Called once each character or key was taken: a program reacting to it (one that opens a box);
  // and once a click was taken and handled (one that opens a dialog).
  std::function<void()> after_typed;
  std::function<void()> after_click;
  // Called as each screen read begins: what happens on the screen while it is read.
  std::function<void()> during_screen_read;
  Faults faults;
  Recorded recorded;

  // --- The clock
  std::int64_t Now() const { return now_; }
  void AdvanceTo(std::int64_t ms) { now_ = std::max(now_, ms); }

  // --- What the interfaces read
  const ui::Rect& Screen() const { return screen_; }
  ui::WindowHandle Foreground() const { return foreground_; }
  // Puts the window in front of the others and gives it the front.
  void Raise(ui::WindowHandle window);
  bool Open(const TargetWindow& window) const;
  // Open, visible and not minimised: on the screen.
  bool Visible(const TargetWindow& window) const;
  bool Shown(const TargetWindow& window) const;
  bool Minimised(const TargetWindow& window) const;
  // The windows in the order of the screen: the topmost ones, then the others, each the one in
  // front first.
  std::vector<ui::WindowHandle> FrontFirst() const;
  ui::Color ScreenPixel(std::int32_t x, std::int32_t y) const;
  // A window's pixel at a point of the screen, as its own device context sees it: its frame, its
  // client area, black outside.
  ui::Color OwnPixel(const TargetWindow& window, std::int32_t x, std::int32_t y) const;
  ui::Color ClientPixel(const TargetWindow& window, std::int32_t x, std::int32_t y) const;
  static const ui::Rect& Outer(const TargetWindow& window) {
    return window.Frame.IsEmpty() ? window.Client : window.Frame;
  }
  // The window shows at this point of the screen: inside its outer rectangle and its shape.
  static bool Covers(const TargetWindow& window, std::int32_t x, std::int32_t y);

 private:
  ui::Rect screen_;
  std::vector<TargetWindow> windows_;
  // The windows from the bottom to the one in front.
  std::vector<ui::WindowHandle> z_order_;
  ui::WindowHandle foreground_ = 0;
  std::int64_t now_ = 0;
};

}  // namespace sim
