// What the system says about a window's scaling, and a form that follows the DPI of its monitor:
// its font, the controls along its bottom and the loupe grow with it, and at 96 DPI stay as
// designed.
#include "ui/win32/dpi.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "tests/win32/bitmap_pattern.h"
#include "tests/win32/shown_pixels.h"
#include "tests/win32/thread_dpi_awareness.h"
#include "ui/dpi.h"
#include "ui/drag_aids.h"
#include "ui/win32/dib_bitmap.h"
#include "ui/win32/form_window.h"

namespace {

using Awareness = ui::DpiAwareness;

int ScreenDpi() {
  win32::WindowDc screen(nullptr, ::GetDC(nullptr));
  return ::GetDeviceCaps(screen.Get(), LOGPIXELSY);
}

// A window made while the thread runs in the awareness: the window keeps it for its life.
class WindowMadeAs {
 public:
  explicit WindowMadeAs(DPI_AWARENESS_CONTEXT awareness) {
    const test::ThreadDpiAwareness in(awareness);
    window_ = ::CreateWindowExA(0, "STATIC", "scaled", WS_POPUP, 10, 10, 200, 100, nullptr, nullptr,
                                ::GetModuleHandleA(nullptr), nullptr);
  }
  ~WindowMadeAs() { ::DestroyWindow(window_); }
  WindowMadeAs(const WindowMadeAs&) = delete;
  WindowMadeAs& operator=(const WindowMadeAs&) = delete;
  HWND Get() const { return window_; }

 private:
  HWND window_ = nullptr;
};

TEST(DpiTest, EachWindowSaysWhetherItScalesItselfAndAtWhichDpi) {
  const struct {
    DPI_AWARENESS_CONTEXT context;
    Awareness expected;
  } cases[] = {{DPI_AWARENESS_CONTEXT_UNAWARE, Awareness::Unaware},
               {DPI_AWARENESS_CONTEXT_SYSTEM_AWARE, Awareness::SystemAware},
               {DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE, Awareness::PerMonitorAware},
               {DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2, Awareness::PerMonitorAware}};
  const int screen_dpi = ScreenDpi();
  for (const auto& c : cases) {
    const WindowMadeAs window(c.context);
    ASSERT_TRUE(window.Get());
    EXPECT_EQ(win32::WindowDpiAwareness(window.Get()), c.expected) << int(c.expected);
    // Wine's monitors are at the one DPI of its settings, which is also what an unaware window
    // is told.
    EXPECT_EQ(win32::WindowDpi(window.Get()), screen_dpi) << int(c.expected);
    EXPECT_EQ(win32::MonitorDpi(window.Get()), screen_dpi) << int(c.expected);
    EXPECT_EQ(win32::DrawingDpi(window.Get()), screen_dpi) << int(c.expected);
  }
  // A window that is gone gives nothing to decide on.
  HWND gone = nullptr;
  {
    const WindowMadeAs window(DPI_AWARENESS_CONTEXT_UNAWARE);
    gone = window.Get();
  }
  EXPECT_EQ(win32::WindowDpiAwareness(gone), std::nullopt);
  EXPECT_EQ(win32::WindowDpi(gone), std::nullopt);
  EXPECT_EQ(win32::MonitorDpi(gone), std::nullopt);
}

constexpr int kClientWidth = 500;
constexpr int kClientHeight = 400;
constexpr int kButtonHeight = 33;

class ScaledFormTest : public ::testing::Test {
 protected:
  ScaledFormTest() : form_(Initialized(app_), Settings()), image_(form_.AddImage({})) {
    form_.AddLabel({ui::Align::Bottom, "Label", ui::clYellow});
    form_.AddButton({ui::Align::Bottom, kButtonHeight, "Grab"});
    auto& picture = static_cast<win32::DibBitmap&>(image_.PictureBitmap());
    picture.Resize(kClientWidth, kClientHeight);
    test::PaintPattern(picture);
    form_.Show();
    Settle();
  }
  static win32::App& Initialized(win32::App& app) {
    app.Initialize();
    return app;
  }
  static ui::FormSettings Settings() {
    ui::FormSettings settings;
    settings.Caption = "Zonepick scaled form test";
    settings.Designed = ui::DesignedPlace{{50, 40}, kClientWidth, kClientHeight};
    return settings;
  }
  void Settle() {
    for (int i = 0; i < 5; ++i) {
      ::Sleep(30);
      app_.ProcessMessages();
    }
  }
  HWND Child(const char* class_name) const {
    return ::FindWindowExA(form_.Handle(), nullptr, class_name, nullptr);
  }
  static int Height(HWND window) {
    RECT r{};
    ::GetClientRect(window, &r);
    return r.bottom;
  }
  // As the system tells a form that it moved to a monitor of another DPI: where it should stand.
  void MoveToMonitorOf(int dpi) {
    RECT place{};
    ::GetWindowRect(form_.Handle(), &place);
    ::SendMessageA(form_.Handle(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
                   reinterpret_cast<LPARAM>(&place));
    Settle();
  }
  static LONG FontHeight(HFONT font) {
    LOGFONTA described{};
    ::GetObjectA(font, sizeof(described), &described);
    return described.lfHeight;
  }

  win32::App app_;
  win32::FormWindow form_;
  ui::Image& image_;
};

TEST_F(ScaledFormTest, TheFontAndTheBottomControlsFollowTheMonitorsDpi) {
  ASSERT_EQ(form_.Dpi(), ScreenDpi());
  ASSERT_EQ(form_.Dpi(), 96) << "Wine's settings are not at 96 DPI";
  const int line_at_96 = form_.TextHeight();
  struct Step {
    int dpi;
    LONG font_height;
    int button_height;
  } steps[] = {{144, -17, 50}, {120, -14, 41}, {96, -11, kButtonHeight}};
  for (const Step& step : steps) {
    MoveToMonitorOf(step.dpi);
    EXPECT_EQ(form_.Dpi(), step.dpi);
    EXPECT_EQ(FontHeight(form_.Font()), step.font_height) << step.dpi;
    const HWND button = Child("Button");
    EXPECT_EQ(reinterpret_cast<HFONT>(::SendMessageA(button, WM_GETFONT, 0, 0)), form_.Font())
        << step.dpi;
    EXPECT_EQ(Height(button), step.button_height) << step.dpi;
    EXPECT_EQ(Height(Child("ZonepickLabel")), form_.TextHeight()) << step.dpi;
    EXPECT_EQ(Height(Child("ZonepickImage")),
              kClientHeight - form_.TextHeight() - step.button_height)
        << step.dpi;
  }
  EXPECT_EQ(form_.TextHeight(), line_at_96);
  MoveToMonitorOf(144);
  EXPECT_GE(form_.TextHeight() * 2, line_at_96 * 3 - 2);
}

// The loupe's magnified pixels are squares of the monitor's size for one: 12 screen pixels at 144
// DPI, each still the picture pixel around the pointer.
TEST_F(ScaledFormTest, TheLoupeMagnifiesByTheMonitorsScale) {
  MoveToMonitorOf(144);
  const HWND image = Child("ZonepickImage");
  const int height = Height(image);
  ::SendMessageA(image, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(100, 80));
  ::SendMessageA(image, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(140, 90));
  Settle();
  const std::vector<ui::Color> shown = test::ShownPixels(image, kClientWidth, height);
  const ui::DragAidsSizes sizes = ui::DragAidsSizesAt(144);
  const ui::Rect loupe =
      ui::LayOutDragAids({100, 80}, {140, 90}, {kClientWidth, height}, {90, 30}, sizes).Loupe;
  ASSERT_EQ(sizes.LoupeZoom, 12);
  const int half = ui::kLoupePixels / 2;
  for (const int offset : {-7, -3, 5, 7}) {
    for (const int inside : {0, 11}) {
      const int x = loupe.left + 1 + (half + offset) * sizes.LoupeZoom + inside;
      const int y = loupe.top + 1 + (half - offset) * sizes.LoupeZoom + (11 - inside);
      EXPECT_EQ(shown[size_t(y) * kClientWidth + size_t(x)],
                test::PatternPixel(140 + offset, 90 - offset))
          << offset << " " << inside;
    }
  }
  ::SendMessageA(image, WM_LBUTTONUP, 0, MAKELPARAM(140, 90));
}

}  // namespace
