// The capture's calls against a real window of this process: its identity and its pixels, from
// the screen and from its own DC.
#include "common/capture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "common/identity_line.h"
#include "tests/win32/target_window.h"
#include "ui/win32/dib_bitmap.h"
#include "ui/win32/window_capture.h"
#include "ui/win32/window_system.h"

namespace {

using test::TargetWindow;

// Longer than the 255-character buffers the tools read through.
std::string LongTitle() {
  std::string title;
  for (int i = 0; i < 300; ++i) title += char('A' + i % 26);
  return title;
}

// One target for all: under Wine with no window manager a top-level window takes two seconds to go.
class CaptureTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { target_ = new TargetWindow(LongTitle()); }
  static void TearDownTestSuite() {
    delete target_;
    target_ = nullptr;
  }

  static ui::WindowHandle Target() { return reinterpret_cast<ui::WindowHandle>(target_->Handle()); }

  // The first pixel that differs from the target's pattern, or "" when all match.
  static std::string FirstWrongPixel(const win32::DibBitmap& bitmap) {
    for (int y = 0; y < bitmap.Height(); ++y) {
      for (int x = 0; x < bitmap.Width(); ++x) {
        if (bitmap.Pixel(x, y) != TargetWindow::Pattern(x, y)) {
          return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
        }
      }
    }
    return "";
  }

  // The window thread's drawing reaches the screen some time after it painted.
  static std::string CopyUntilRight(const std::function<bool(win32::DibBitmap&)>& copy) {
    std::string wrong;
    for (int attempt = 0; attempt < 40; ++attempt) {
      win32::DibBitmap bitmap;
      bitmap.Resize(TargetWindow::kWidth, TargetWindow::kHeight);
      if (!copy(bitmap)) return "the copy failed";
      wrong = FirstWrongPixel(bitmap);
      if (wrong.empty()) return "";
      ::Sleep(50);
    }
    return "first wrong pixel " + wrong;
  }

  static TargetWindow* target_;
  win32::WindowSystem windows_;
  win32::WindowCapture capture_;
};

TargetWindow* CaptureTest::target_ = nullptr;

TEST_F(CaptureTest, ReadsTheIdentityThroughBuffersOf255Characters) {
  EXPECT_EQ(windows_.ForegroundWindow(), Target());
  EXPECT_EQ(windows_.ClassName(Target(), 255), TargetWindow::kClassName);

  std::string sent;
  ASSERT_TRUE(windows_.SendGetText(Target(), 255, 1000, sent));
  EXPECT_EQ(sent, LongTitle().substr(0, 254));
  EXPECT_EQ(windows_.StoredWindowText(Target(), 255), LongTitle().substr(0, 254));

  const std::string image = windows_.ProcessImageFileName(Target(), 1024);
  EXPECT_EQ(image.rfind("\\Device\\", 0), 0u) << image;
  const std::string exe = "\\win32_tests.exe";
  ASSERT_GE(image.size(), exe.size()) << image;
  EXPECT_EQ(image.substr(image.size() - exe.size()), exe) << image;
}

TEST_F(CaptureTest, ProcessImageFileNameIsEmptyWhenItCannotBeRead) {
  EXPECT_EQ(windows_.ProcessImageFileName(Target(), 8), "");  // the path does not fit
  EXPECT_EQ(windows_.ProcessImageFileName(0, 1024), "");
}

TEST_F(CaptureTest, ClientRectAndScreenPositionAreTheClientArea) {
  EXPECT_EQ(windows_.ClientRect(Target()),
            (ui::Rect{0, 0, TargetWindow::kWidth, TargetWindow::kHeight}));
  EXPECT_EQ(windows_.ClientToScreen(Target(), {0, 0}),
            (ui::Point{TargetWindow::kLeft, TargetWindow::kTop}));
}

TEST_F(CaptureTest, CopiesTheClientAreaFromTheScreen) {
  const ui::Point origin = windows_.ClientToScreen(Target(), {0, 0});
  const ui::Rect area{origin.x, origin.y, origin.x + TargetWindow::kWidth,
                      origin.y + TargetWindow::kHeight};
  EXPECT_EQ(CopyUntilRight([&](win32::DibBitmap& bitmap) {
              return capture_.CopyScreen(area, bitmap) == ui::CopyResult::Copied;
            }),
            "");
}

TEST_F(CaptureTest, CopiesTheClientAreaFromTheWindowsOwnContexts) {
  using Copy =
      ui::CopyResult (win32::WindowCapture::*)(ui::WindowHandle, const ui::Rect&, ui::Bitmap&);
  const ui::Rect area{0, 0, TargetWindow::kWidth, TargetWindow::kHeight};
  for (Copy copy :
       {&win32::WindowCapture::CopyClientArea, &win32::WindowCapture::CopyClassClientArea}) {
    EXPECT_EQ(CopyUntilRight([&](win32::DibBitmap& bitmap) {
                return (capture_.*copy)(Target(), area, bitmap) == ui::CopyResult::Copied;
              }),
              "");
  }
}

// What the editions record and copy, through the real window system.
TEST_F(CaptureTest, TheEditionsCaptureGivesTheIdentityLineAndThePixels) {
  const common::WindowIdentity identity = common::ReadWindowIdentity(windows_, Target());
  EXPECT_EQ(common::IdentityLine(identity.ExeName, identity.WindowClass, identity.WindowTitle),
            std::string("win32_tests.exe|") + TargetWindow::kClassName + "|" +
                LongTitle().substr(0, 254));
  for (auto source : {common::CaptureSource::Screen, common::CaptureSource::ClientContext}) {
    EXPECT_EQ(CopyUntilRight([&](win32::DibBitmap& bitmap) {
                bitmap.Resize(1, 1);  // the capture sizes the picture itself
                common::CopyClientArea(windows_, capture_, Target(), source, bitmap);
                return bitmap.Width() == TargetWindow::kWidth &&
                       bitmap.Height() == TargetWindow::kHeight;
              }),
              "");
  }
}

TEST_F(CaptureTest, WindowContextStartsAtTheFrame) {
  const ui::Rect outer = windows_.WindowRect(Target());
  const ui::Point client = windows_.ClientToScreen(Target(), {0, 0});
  const ui::Point offset{client.x - outer.left, client.y - outer.top};
  ASSERT_GT(offset.y, 0) << "the target has a caption";
  const ui::Rect area{offset.x, offset.y, offset.x + TargetWindow::kWidth,
                      offset.y + TargetWindow::kHeight};
  EXPECT_EQ(CopyUntilRight([&](win32::DibBitmap& bitmap) {
              return capture_.CopyWholeWindow(Target(), area, bitmap) == ui::CopyResult::Copied;
            }),
            "");
}

// A copy tells whoever shows the bitmap that all of it is new.
TEST_F(CaptureTest, CopyReportsTheWholeBitmapChanged) {
  struct Listener : win32::DamageListener {
    void PictureDamaged(const ui::Rect&) override {}
    void PictureChanged() override { ++changes; }
    int changes = 0;
  } listener;
  win32::DibBitmap bitmap;
  bitmap.Resize(4, 4);
  bitmap.SetDamageListener(&listener);
  EXPECT_EQ(capture_.CopyScreen({0, 0, 4, 4}, bitmap), ui::CopyResult::Copied);
  EXPECT_EQ(listener.changes, 1);
}

}  // namespace
