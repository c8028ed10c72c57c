// The button prototype's capture of a real window of this process: the client area's pixels, with
// the mouse cursor drawn in where the pointer stands.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/win32/target_window.h"
#include "ui/win32/desktop.h"
#include "ui/win32/dib_bitmap.h"
#include "zonepick-proto/main_form.h"

namespace {

using test::TargetWindow;

struct ShownCursor {
  HCURSOR handle = nullptr;
  POINT position{};
  POINT hotspot{};
  SIZE size{};
};

// The cursor as the system shows it now, read without the code under test.
ShownCursor CurrentCursor() {
  ShownCursor shown;
  CURSORINFO info{};
  info.cbSize = sizeof(info);
  if (!::GetCursorInfo(&info) || !info.hCursor) return shown;
  ICONINFO icon{};
  if (!::GetIconInfo(info.hCursor, &icon)) return shown;
  const win32::GdiObject<HBITMAP> mask(icon.hbmMask);
  const win32::GdiObject<HBITMAP> colour(icon.hbmColor);
  BITMAP bits{};
  ::GetObjectA(mask.Get(), sizeof(bits), &bits);
  shown.handle = info.hCursor;
  shown.position = info.ptScreenPos;
  shown.hotspot = {LONG(icon.xHotspot), LONG(icon.yHotspot)};
  // A monochrome cursor's mask holds its two images one above the other.
  shown.size = {bits.bmWidth, colour.Valid() ? bits.bmHeight : bits.bmHeight / 2};
  return shown;
}

class ProtoCaptureTest : public ::testing::Test {
 protected:
  // Puts the pointer on a pixel of the target's client area and waits until the target's cursor
  // is shown there.
  ShownCursor PointAt(int x, int y) {
    const POINT screen{TargetWindow::kLeft + x, TargetWindow::kTop + y};
    ::SetCursorPos(screen.x, screen.y);
    ShownCursor shown;
    for (int attempt = 0; attempt < 40; ++attempt) {
      shown = CurrentCursor();
      if (shown.handle && shown.position.x == screen.x && shown.position.y == screen.y) break;
      ::Sleep(50);
    }
    return shown;
  }

  // Captures the client area until every pixel off the cursor's image is the target's own (the
  // target's thread paints in its own time); returns the pixels the cursor changed, or "" and
  // none when a pixel off the cursor is wrong.
  std::string CaptureWithCursor(const ShownCursor& cursor, win32::DibBitmap& bitmap,
                                std::vector<POINT>& changed) {
    const RECT image{cursor.position.x - cursor.hotspot.x - TargetWindow::kLeft,
                     cursor.position.y - cursor.hotspot.y - TargetWindow::kTop,
                     cursor.position.x - cursor.hotspot.x - TargetWindow::kLeft + cursor.size.cx,
                     cursor.position.y - cursor.hotspot.y - TargetWindow::kTop + cursor.size.cy};
    std::string wrong;
    for (int attempt = 0; attempt < 40; ++attempt) {
      form_.CaptureWindow(bitmap, TMainForm::kCaptureForegroundClient);
      if (bitmap.Width() != TargetWindow::kWidth || bitmap.Height() != TargetWindow::kHeight) {
        return "a bitmap of " + std::to_string(bitmap.Width()) + " x " +
               std::to_string(bitmap.Height());
      }
      changed.clear();
      wrong.clear();
      for (int y = 0; y < bitmap.Height() && wrong.empty(); ++y) {
        for (int x = 0; x < bitmap.Width() && wrong.empty(); ++x) {
          if (bitmap.Pixel(x, y) == TargetWindow::Pattern(x, y)) continue;
          const POINT p{x, y};
          if (::PtInRect(&image, p)) {
            changed.push_back(p);
          } else {
            wrong = "(" + std::to_string(x) + ", " + std::to_string(y) + ") off the cursor";
          }
        }
      }
      if (wrong.empty()) return "";
      ::Sleep(50);
    }
    return wrong;
  }

  TargetWindow target_{"Zonepick prototype capture target"};
  win32::Desktop desktop_;
  TMainForm form_{desktop_};
};

TEST_F(ProtoCaptureTest, TheClientAreaComesWithTheCursorsHotspotOnThePointersPixel) {
  struct Case {
    const char* where;
    POINT pointer;              // client coordinates of the target
    std::size_t changed_least;  // pixels of the arrow that must show
  } cases[] = {
      {"inside", {50, 40}, 50},
      {"near the bottom-right corner, most of the image beyond it",
       {TargetWindow::kWidth - 3, TargetWindow::kHeight - 5},
       8},
      {"outside", {-60, -60}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    const ShownCursor cursor = PointAt(c.pointer.x, c.pointer.y);
    ASSERT_TRUE(cursor.handle) << "no cursor shown";
    win32::DibBitmap bitmap;
    std::vector<POINT> changed;
    ASSERT_EQ(CaptureWithCursor(cursor, bitmap, changed), "");
    EXPECT_GE(changed.size(), c.changed_least);
    if (c.changed_least == 0) {
      EXPECT_TRUE(changed.empty());
    } else {
      // The arrow's tip is its hotspot: the pixel the pointer stands on shows the cursor.
      EXPECT_NE(bitmap.Pixel(c.pointer.x, c.pointer.y),
                TargetWindow::Pattern(c.pointer.x, c.pointer.y));
    }
  }
}

}  // namespace
