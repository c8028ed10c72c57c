// The prototype's form on the real desktop: the drag aids show only while a release would select,
// and a drag whose mouse is taken leaves the capture as it was, for the next drag to crop cleanly.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "tests/win32/mouse_taker.h"
#include "tests/win32/shown_pixels.h"
#include "tests/win32/target_window.h"
#include "ui/win32/desktop.h"
#include "ui/win32/form_window.h"
#include "zonepick-proto/main_form.h"

namespace {

// Where the drags below and their aids lie.
constexpr int kWidth = 320;
constexpr int kHeight = 260;

class ProtoFormTest : public ::testing::Test {
 protected:
  // Without a file argument: a selection writes nothing and shows no box, and still crops.
  ProtoFormTest() : desktop_(L"zonepick-proto.exe") {
    desktop_.App().Initialize();
    form_ = std::make_unique<TMainForm>(desktop_);
    window_ = &dynamic_cast<win32::FormWindow&>(form_->Window());
    window_->Show();
    picture_ = ::FindWindowExA(window_->Handle(), nullptr, "ZonepickImage", nullptr);
    button_ = ::FindWindowExA(window_->Handle(), nullptr, "Button", nullptr);
    Settle();
  }

  void Settle() {
    for (int i = 0; i < 5; ++i) {
      ::Sleep(30);
      desktop_.App().ProcessMessages();
    }
  }
  std::vector<ui::Color> Shown() { return test::ShownPixels(picture_, kWidth, kHeight); }
  void Mouse(UINT message, WPARAM buttons, int x, int y) {
    ::SendMessageA(picture_, message, buttons, MAKELPARAM(x, y));
    Settle();
  }
  void PressAndMove() {
    Mouse(WM_LBUTTONDOWN, MK_LBUTTON, 10, 10);
    Mouse(WM_MOUSEMOVE, MK_LBUTTON, 100, 80);
  }
  void Grab() {
    ::SendMessageA(window_->Handle(), WM_COMMAND, MAKEWPARAM(::GetDlgCtrlID(button_), BN_CLICKED),
                   reinterpret_cast<LPARAM>(button_));
    Settle();
  }

  win32::Desktop desktop_;
  std::unique_ptr<TMainForm> form_;
  win32::FormWindow* window_ = nullptr;
  HWND picture_ = nullptr;
  HWND button_ = nullptr;
};

TEST_F(ProtoFormTest, AidsOnlyAfterAGrabAndATakenMouseLeavesTheCaptureToCrop) {
  const test::TargetWindow target("Zonepick proto target");
  test::MouseTaker taker;

  const std::vector<ui::Color> empty = Shown();
  PressAndMove();
  EXPECT_EQ(Shown(), empty) << "no aids before a grab";
  Mouse(WM_LBUTTONUP, 0, 100, 80);

  ::SetForegroundWindow(target.Handle());
  Grab();  // five seconds
  const std::vector<ui::Color> captured = Shown();
  ASSERT_NE(captured, empty);

  PressAndMove();
  EXPECT_NE(Shown(), captured) << "the band and the aids during the drag";
  taker.TakeNow();
  Settle();
  EXPECT_EQ(Shown(), captured) << "the band and the aids are gone";
  Mouse(WM_LBUTTONUP, 0, 100, 80);
  EXPECT_EQ(Shown(), captured) << "the release neither crops nor draws";

  PressAndMove();
  EXPECT_NE(Shown(), captured) << "still grabbed: the next drag shows its aids";
  Mouse(WM_LBUTTONUP, 0, 100, 80);
  const std::vector<ui::Color> cropped = Shown();
  for (int y = 0; y < 70; ++y) {
    for (int x = 0; x < 90; ++x) {
      ASSERT_EQ(cropped[size_t(y) * kWidth + size_t(x)],
                captured[size_t(y + 10) * kWidth + size_t(x + 10)])
          << x << "," << y << ": the crop is the capture, without a trace of the band";
    }
  }

  PressAndMove();
  EXPECT_EQ(Shown(), cropped) << "no aids after the crop, until the next grab";
  Mouse(WM_LBUTTONUP, 0, 100, 80);
}

}  // namespace
