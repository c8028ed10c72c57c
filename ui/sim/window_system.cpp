#include "ui/sim/window_system.h"

#include <algorithm>
#include <cctype>

#include "ui/sim/bitmap.h"
#include "ui/sim/desktop.h"

namespace sim {

namespace {

constexpr ui::Color kDesktopColour = 0x404040;

// As the A functions deliver text: as much as fits before the terminating NUL.
std::string Fit(const std::string& text, int buffer_size) {
  return buffer_size > 0 ? text.substr(0, static_cast<std::size_t>(buffer_size - 1))
                         : std::string();
}

class Context : public ui::SourceContext {
 public:
  enum class Area { Client, Whole };
  Context(int& open, ui::WindowHandle window, Area area = Area::Client)
      : open_(open), window_(window), area_(area) {
    ++open_;
  }
  ~Context() override { --open_; }
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;
  // 0: the screen.
  ui::WindowHandle Window() const { return window_; }
  Area Covers() const { return area_; }

 private:
  int& open_;
  ui::WindowHandle window_;
  Area area_;
};

class SimIconInfo : public ui::IconInfo {
 public:
  SimIconInfo(int& open, ui::Point hotspot) : open_(open), hotspot_(hotspot) { ++open_; }
  ~SimIconInfo() override { --open_; }
  SimIconInfo(const SimIconInfo&) = delete;
  SimIconInfo& operator=(const SimIconInfo&) = delete;
  ui::Point Hotspot() const override { return hotspot_; }

 private:
  int& open_;
  ui::Point hotspot_;
};

bool Inside(const ui::Rect& r, std::int32_t x, std::int32_t y) {
  return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

}  // namespace

ui::WindowHandle WindowSystem::AddWindow(TargetWindow window) {
  windows_.push_back(std::move(window));
  z_order_.push_back(windows_.size());
  return windows_.size();
}

bool WindowSystem::Open(const TargetWindow& window) const {
  return window.OpensAt <= desktop_.Now() && desktop_.Now() < window.ClosesAt;
}

bool WindowSystem::Visible(const TargetWindow& window) const {
  return window.Visible && desktop_.Now() < window.HidesAt;
}

bool WindowSystem::Minimised(const TargetWindow& window) const {
  return window.Minimised && desktop_.Now() < window.MinimisedUntil;
}

bool WindowSystem::Shown(const TargetWindow& window) const {
  return Open(window) && Visible(window) && !Minimised(window);
}

std::vector<ui::WindowHandle> WindowSystem::FrontFirst() const {
  std::vector<ui::WindowHandle> order;
  for (const bool topmost : {true, false}) {
    for (auto it = z_order_.rbegin(); it != z_order_.rend(); ++it) {
      if (Get(*it).Topmost == topmost) order.push_back(*it);
    }
  }
  return order;
}

ui::Color WindowSystem::ScreenPixel(std::int32_t x, std::int32_t y) const {
  for (const ui::WindowHandle handle : FrontFirst()) {
    const TargetWindow& window = Get(handle);
    // The window manager draws a cloaked window nowhere on the screen.
    if (!Shown(window) || window.Cloaked) continue;
    if (Inside(window.Client, x, y) || Inside(window.Frame, x, y)) return OwnPixel(window, x, y);
  }
  return kDesktopColour;
}

ui::Color WindowSystem::ClientPixel(const TargetWindow& window, std::int32_t x,
                                    std::int32_t y) const {
  return window.PaintAt ? window.PaintAt(desktop_.Now(), x, y) : window.Paint(x, y);
}

ui::Color WindowSystem::OwnPixel(const TargetWindow& window, std::int32_t x, std::int32_t y) const {
  const ui::Rect& c = window.Client;
  if (Inside(c, x, y)) return ClientPixel(window, x - c.left, y - c.top);
  return Inside(window.Frame, x, y) ? window.FrameColour : ui::clBlack;
}

std::string WindowSystem::ProcessImageFileName(ui::WindowHandle window, int buffer_size) {
  const std::string& path = Get(window).ImagePath;
  // A path that does not fit makes the call fail, which leaves nothing to read.
  return static_cast<int>(path.size()) < buffer_size ? path : std::string();
}

std::string WindowSystem::ClassName(ui::WindowHandle window, int buffer_size) {
  return Fit(Get(window).ClassName, buffer_size);
}

bool WindowSystem::SendGetText(ui::WindowHandle window, int buffer_size, int timeout_ms,
                               std::string& text) {
  if (Get(window).Hung) {
    desktop_.AdvanceTo(desktop_.Now() + timeout_ms);
    return false;
  }
  text = Fit(Get(window).Title, buffer_size);
  return true;
}

std::string WindowSystem::StoredWindowText(ui::WindowHandle window, int buffer_size) {
  const TargetWindow& target = Get(window);
  return Fit(target.StoredTitle.value_or(target.Title), buffer_size);
}

ui::Rect WindowSystem::ClientRect(ui::WindowHandle window) {
  const ui::Rect& client = Get(window).Client;
  return {0, 0, client.Width(), client.Height()};
}

ui::Point WindowSystem::ClientToScreen(ui::WindowHandle window, ui::Point point) {
  const ui::Rect& client = Get(window).Client;
  return {point.x + client.left, point.y + client.top};
}

ui::Rect WindowSystem::WindowRect(ui::WindowHandle window) {
  return window == kDesktopWindow ? desktop_.Screen() : Outer(Get(window));
}

std::unique_ptr<ui::SourceContext> WindowSystem::ScreenContext() {
  if (no_screen_context) return nullptr;
  return std::make_unique<Context>(open_contexts, 0);
}

std::unique_ptr<ui::SourceContext> WindowSystem::ClientContext(ui::WindowHandle window) {
  if (no_client_context) return nullptr;
  return std::make_unique<Context>(open_contexts, window);
}

std::unique_ptr<ui::SourceContext> WindowSystem::ClassClientContext(ui::WindowHandle window) {
  return ClientContext(window);
}

std::unique_ptr<ui::SourceContext> WindowSystem::WindowContext(ui::WindowHandle window) {
  return std::make_unique<Context>(open_contexts, window, Context::Area::Whole);
}

bool WindowSystem::CopyToBitmap(ui::Bitmap& bitmap, ui::SourceContext& source, ui::Point origin) {
  if (copy_fails) return false;
  auto& pixels = static_cast<Bitmap&>(bitmap);
  const auto& context = static_cast<Context&>(source);
  const bool whole = context.Covers() == Context::Area::Whole;
  for (std::int32_t y = 0; y < pixels.Height(); ++y) {
    for (std::int32_t x = 0; x < pixels.Width(); ++x) {
      pixels.SetPixel(x, y, ContextPixel(context.Window(), whole, origin.x + x, origin.y + y));
    }
  }
  return true;
}

ui::Color WindowSystem::ContextPixel(ui::WindowHandle window, bool whole, std::int32_t x,
                                     std::int32_t y) const {
  if (window == 0) return ScreenPixel(x, y);
  const ui::Rect& screen = desktop_.Screen();
  if (window == kDesktopWindow) return ScreenPixel(screen.left + x, screen.top + y);
  const TargetWindow& target = Get(window);
  if (whole) return OwnPixel(target, Outer(target).left + x, Outer(target).top + y);
  // A client-area context ends at the client area, or at the smaller surface of a window the
  // system stretches, whose pixel stands for several of the screen's.
  const ui::Rect& c = target.Client;
  const bool stretched = target.Awareness && *target.Awareness != DpiAwareness::PerMonitorAware &&
                         target.Dpi && target.MonitorDpi && *target.Dpi != *target.MonitorDpi;
  if (!stretched) {
    return Inside({0, 0, c.Width(), c.Height()}, x, y) ? ClientPixel(target, x, y) : ui::clBlack;
  }
  const auto to_screen = [&](std::int32_t v) {
    return static_cast<std::int32_t>(std::int64_t{v} * *target.MonitorDpi / *target.Dpi);
  };
  const auto to_surface = [&](std::int32_t v) {
    return static_cast<std::int32_t>(std::int64_t{v} * *target.Dpi / *target.MonitorDpi);
  };
  if (!Inside({0, 0, to_surface(c.Width()), to_surface(c.Height())}, x, y)) return ui::clBlack;
  return ClientPixel(target, to_screen(x), to_screen(y));
}

bool WindowSystem::GetCursorInfo(ui::CursorInfo& info) {
  if (cursor.InfoFails) return false;
  info.Flags = cursor.Flags;
  info.Cursor = kCursorHandle;
  info.ScreenPos = cursor.Position;
  return true;
}

std::unique_ptr<ui::IconInfo> WindowSystem::GetIconInfo(ui::CursorHandle handle) {
  if (handle != kCursorHandle || cursor.IconInfoFails) return nullptr;
  return std::make_unique<SimIconInfo>(open_icon_infos, cursor.Hotspot);
}

void WindowSystem::DrawIcon(ui::Bitmap& bitmap, ui::Point at, ui::CursorHandle handle) {
  if (handle != kCursorHandle) return;
  auto& pixels = static_cast<Bitmap&>(bitmap);
  for (std::int32_t y = 0; y < cursor.Height; ++y) {
    for (std::int32_t x = 0; x < cursor.Width; ++x) {
      pixels.SetPixel(at.x + x, at.y + y, cursor.Paint(x, y));
    }
  }
  pixels.Changed();
}

std::vector<ui::WindowHandle> WindowSystem::TopLevelWindows() {
  std::vector<ui::WindowHandle> open;
  for (const ui::WindowHandle window : FrontFirst()) {
    if (Open(Get(window))) open.push_back(window);
  }
  return open;
}

bool WindowSystem::SameFileName(const std::string& a, const std::string& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

void WindowSystem::Activate(ui::WindowHandle window) {
  // A window that does not answer takes no part: it stays as it is, and is not brought forward.
  if (Get(window).Hung) return;
  TargetWindow& target = Window(window);
  if (Minimised(target)) target.MinimisedUntil = desktop_.Now() + target.RestoreTakesMs;
  if (refuses_foreground) return;
  z_order_.erase(std::find(z_order_.begin(), z_order_.end(), window));
  z_order_.push_back(window);
  foreground_ = window;
}

ui::WindowHandle WindowSystem::TopLevelWindowAt(ui::Point screen) {
  for (const ui::WindowHandle handle : FrontFirst()) {
    const TargetWindow& window = Get(handle);
    if (Shown(window) && Inside(Outer(window), screen.x, screen.y)) return handle;
  }
  return 0;
}

ui::WindowSystem::InputOutcome WindowSystem::Click(ui::WindowHandle taker, ui::Point screen,
                                                   ui::MouseButton button, int count) {
  if (input_fails) return InputOutcome::Refused;
  clicks.push_back({screen, button, count});
  if (after_click) after_click();
  return Reading(taker);
}

ui::WindowHandle WindowSystem::EnabledOwnedWindow(ui::WindowHandle owner) {
  for (const ui::WindowHandle handle : FrontFirst()) {
    const TargetWindow& window = Get(handle);
    if (window.Owner == owner && Open(window) && Visible(window) && window.Enabled) return handle;
  }
  return 0;
}

ui::Rect WindowSystem::ScreenArea() { return desktop_.Screen(); }

bool WindowSystem::ReadScreen(const ui::Rect& area, ui::Picture& picture) {
  ++screen_reads;
  if (during_screen_read) during_screen_read();
  if (read_screen_fails) return false;
  picture.Reuse(area.Width(), area.Height());
  for (std::int32_t y = 0; y < area.Height(); ++y) {
    for (std::int32_t x = 0; x < area.Width(); ++x) {
      picture.SetPixel(x, y, ScreenPixel(area.left + x, area.top + y));
    }
  }
  return true;
}

// --- Typing with real input into the window in front

ui::WindowSystem::InputOutcome WindowSystem::TypeCharacter(ui::WindowHandle taker,
                                                           std::uint32_t character) {
  if (input_fails) return InputOutcome::Refused;
  typed.push_back({foreground_, character, {}});
  return Typed(taker);
}

ui::WindowSystem::InputOutcome WindowSystem::Typed(ui::WindowHandle taker) {
  if (after_typed) after_typed();
  return Reading(taker);
}

ui::WindowSystem::InputOutcome WindowSystem::Reading(ui::WindowHandle taker) const {
  if (!Open(Get(taker)) || !Visible(Get(taker))) return InputOutcome::TakerGone;
  return Get(taker).Hung ? InputOutcome::NotAnswering : InputOutcome::Taken;
}

ui::WindowSystem::InputOutcome WindowSystem::PressKey(ui::WindowHandle taker,
                                                      const ui::KeyStroke& key) {
  if (input_fails) return InputOutcome::Refused;
  typed.push_back({foreground_, 0, key});
  return Typed(taker);
}

}  // namespace sim
