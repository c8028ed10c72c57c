#include "ui/sim/window_system.h"

#include "ui/sim/bitmap.h"
#include "ui/sim/desktop.h"

namespace sim {

namespace {

constexpr ui::Color kDesktopColour = 0x404040;

// As the A functions deliver text: as much as fits before the terminating NUL.
std::string Fit(const std::string& text, int buffer_size) {
  return buffer_size > 0 ? text.substr(0, static_cast<std::size_t>(buffer_size - 1)) : std::string();
}

class Context : public ui::SourceContext {
 public:
  Context(int& open, ui::WindowHandle window) : open_(open), window_(window) { ++open_; }
  ~Context() override { --open_; }
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;
  // 0: the screen.
  ui::WindowHandle Window() const { return window_; }

 private:
  int& open_;
  ui::WindowHandle window_;
};

}  // namespace

ui::WindowHandle WindowSystem::AddWindow(TargetWindow window) {
  windows_.push_back(std::move(window));
  return windows_.size();
}

ui::Color WindowSystem::ScreenPixel(std::int32_t x, std::int32_t y) const {
  for (auto it = windows_.rbegin(); it != windows_.rend(); ++it) {
    const ui::Rect& c = it->Client;
    if (x >= c.left && x < c.right && y >= c.top && y < c.bottom) return it->Paint(x - c.left, y - c.top);
  }
  return kDesktopColour;
}

std::string WindowSystem::ProcessImageFileName(ui::WindowHandle window, int buffer_size) {
  const std::string& path = Get(window).ImagePath;
  // A path that does not fit makes the call fail, which leaves nothing to read.
  return static_cast<int>(path.size()) < buffer_size ? path : std::string();
}

std::string WindowSystem::ClassName(ui::WindowHandle window, int buffer_size) {
  return Fit(Get(window).ClassName, buffer_size);
}

bool WindowSystem::SendGetText(ui::WindowHandle window, int buffer_size, int timeout_ms, std::string& text) {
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

std::unique_ptr<ui::SourceContext> WindowSystem::ScreenContext() {
  if (no_screen_context) return nullptr;
  return std::make_unique<Context>(open_contexts, 0);
}

std::unique_ptr<ui::SourceContext> WindowSystem::ClientContext(ui::WindowHandle window) {
  if (no_client_context) return nullptr;
  return std::make_unique<Context>(open_contexts, window);
}

bool WindowSystem::CopyToBitmap(ui::Bitmap& bitmap, ui::SourceContext& source, ui::Point origin) {
  if (copy_fails) return false;
  auto& pixels = static_cast<Bitmap&>(bitmap);
  const ui::WindowHandle window = static_cast<Context&>(source).Window();
  for (std::int32_t y = 0; y < pixels.Height(); ++y) {
    for (std::int32_t x = 0; x < pixels.Width(); ++x) {
      const std::int32_t sx = origin.x + x, sy = origin.y + y;
      if (window == 0) {
        pixels.SetPixel(x, y, ScreenPixel(sx, sy));
      } else {
        const ui::Rect& c = Get(window).Client;
        const bool inside = sx >= 0 && sy >= 0 && sx < c.Width() && sy < c.Height();
        pixels.SetPixel(x, y, inside ? Get(window).Paint(sx, sy) : ui::clBlack);
      }
    }
  }
  return true;
}

}  // namespace sim
