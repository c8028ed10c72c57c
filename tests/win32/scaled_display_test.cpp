// On a display Wine scales to 144 DPI (a prefix of its own: tools/wine-env.py --dpi 144): a form
// draws at the monitor's DPI from its first show, and the window system tells a window that does
// not scale itself from one that does, as the capture's choice of source needs.
#include <gtest/gtest.h>

#include "tests/win32/thread_dpi_awareness.h"
#include "ui/dpi.h"
#include "ui/win32/dpi.h"
#include "ui/win32/form_window.h"
#include "ui/win32/handles.h"
#include "ui/win32/window_capture.h"
#include "ui/win32/window_system.h"

namespace {

constexpr int kScaledDpi = 144;

int ScreenDpi() {
  win32::WindowDc screen(nullptr, ::GetDC(nullptr));
  return ::GetDeviceCaps(screen.Get(), LOGPIXELSY);
}

int LineHeightOf(HFONT font) {
  win32::WindowDc screen(nullptr, ::GetDC(nullptr));
  win32::SelectedObject use_font(screen.Get(), font);
  TEXTMETRICA metrics{};
  ::GetTextMetricsA(screen.Get(), &metrics);
  return metrics.tmHeight;
}

int ClientHeight(HWND window) {
  RECT r{};
  ::GetClientRect(window, &r);
  return r.bottom;
}

class ScaledDisplayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(ScreenDpi(), kScaledDpi) << "run in a prefix scaled to 144 DPI";
  }
};

TEST_F(ScaledDisplayTest, AFormDrawsAtTheMonitorsDpiFromTheStart) {
  win32::App app;
  app.Initialize();
  ui::FormSettings settings;
  settings.Caption = "Zonepick scaled display test";
  settings.Designed = ui::DesignedPlace{{50, 40}, 500, 400};
  win32::FormWindow form(app, settings);
  form.AddImage({});
  form.AddLabel({ui::Align::Bottom, "Label", ui::clYellow});
  form.AddButton({ui::Align::Bottom, 33, "Grab"});
  form.Show();
  app.ProcessMessages();

  EXPECT_EQ(form.Dpi(), kScaledDpi);
  LOGFONTA font{};
  ::GetObjectA(form.Font(), sizeof(font), &font);
  EXPECT_EQ(font.lfHeight, -17);
  const win32::GdiObject<HFONT> designed(
      ::CreateFontA(-11, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                    OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                    DEFAULT_PITCH | FF_DONTCARE, settings.Font.Name.c_str()));
  EXPECT_GE(form.TextHeight() * 2, LineHeightOf(designed.Get()) * 3 - 2)
      << "the text is not half as large again as at 96 DPI";
  EXPECT_EQ(ClientHeight(::FindWindowExA(form.Handle(), nullptr, "ZonepickLabel", nullptr)),
            form.TextHeight());
  EXPECT_EQ(ClientHeight(::FindWindowExA(form.Handle(), nullptr, "Button", nullptr)), 50);
}

// A window made while its thread runs in an awareness, shown, so that it is on a monitor.
class WindowMadeAs {
 public:
  explicit WindowMadeAs(DPI_AWARENESS_CONTEXT awareness) {
    const test::ThreadDpiAwareness in(awareness);
    window_ = ::CreateWindowExA(0, "STATIC", "scaled", WS_POPUP | WS_VISIBLE, 10, 10, 200, 100,
                                nullptr, nullptr, ::GetModuleHandleA(nullptr), nullptr);
  }
  ~WindowMadeAs() { ::DestroyWindow(window_); }
  WindowMadeAs(const WindowMadeAs&) = delete;
  WindowMadeAs& operator=(const WindowMadeAs&) = delete;
  ui::WindowHandle Get() const { return reinterpret_cast<ui::WindowHandle>(window_); }

 private:
  HWND window_ = nullptr;
};

// What the capture decides on: an unaware window draws at 96 DPI on the 144-DPI monitor, so the
// system stretches it; a per-monitor aware one draws at its monitor's DPI.
TEST_F(ScaledDisplayTest, TheWindowSystemTellsAStretchedWindowFromOneThatScalesItself) {
  using Awareness = ui::DpiAwareness;
  win32::WindowSystem windows;
  win32::WindowCapture capture;
  const WindowMadeAs unaware(DPI_AWARENESS_CONTEXT_UNAWARE);
  EXPECT_EQ(capture.WindowDpiAwareness(unaware.Get()), Awareness::Unaware);
  EXPECT_EQ(windows.WindowDpi(unaware.Get()), ui::kDesignDpi);
  EXPECT_EQ(capture.MonitorDpi(unaware.Get()), kScaledDpi);
  const WindowMadeAs aware(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
  EXPECT_EQ(capture.WindowDpiAwareness(aware.Get()), Awareness::PerMonitorAware);
  EXPECT_EQ(windows.WindowDpi(aware.Get()), kScaledDpi);
  EXPECT_EQ(capture.MonitorDpi(aware.Get()), kScaledDpi);
}

}  // namespace
