// Pictures through the system's imaging component and the screen, as zonepick-find reads and
// saves them.
#include "ui/win32/imaging.h"

#include <gtest/gtest.h>

#include <cstring>

#include "tests/win32/target_window.h"
#include "ui/win32/screen_pixels.h"

namespace {

using test::TargetWindow;

// Every channel of every pixel differs from its neighbours', so a swapped channel, a lost row or a
// shifted column shows.
ui::Picture Pattern(std::int32_t width, std::int32_t height) {
  ui::Picture picture;
  picture.Resize(width, height);
  for (std::int32_t y = 0; y < height; ++y)
    for (std::int32_t x = 0; x < width; ++x)
      picture.SetPixel(x, y,
                       ui::Color((x * 37 + y * 11) & 0xFF) |
                           ui::Color((x * 5 + y * 71 + 9) & 0xFF) << 8 |
                           ui::Color((x * 13 + y * 3 + 200) & 0xFF) << 16);
  return picture;
}

void ExpectSamePixels(const ui::Picture& a, const ui::Picture& b, const std::string& what) {
  ASSERT_EQ(a.Width, b.Width) << what;
  ASSERT_EQ(a.Height, b.Height) << what;
  for (std::int32_t y = 0; y < a.Height; ++y) {
    ASSERT_EQ(std::memcmp(a.Row(y), b.Row(y), std::size_t(a.Width) * 3), 0) << what << " row " << y;
  }
}

// Widths whose rows need 0 to 3 bytes of padding, in both formats.
TEST(Imaging, PngAndBmpKeepEveryPixel) {
  win32::Imaging imaging;
  struct Format {
    ui::ImageFormat format;
    std::string starts;
  } formats[] = {{ui::ImageFormat::Png, "\x89PNG\r\n"}, {ui::ImageFormat::Bmp, "BM"}};
  for (const auto& f : formats) {
    for (const std::int32_t width : {1, 2, 3, 4, 101}) {
      const ui::Picture picture = Pattern(width, 7);
      const std::string what = f.starts.substr(0, 2) + " " + std::to_string(width);
      const std::string bytes = imaging.Encode(picture, f.format);
      EXPECT_EQ(bytes.substr(0, f.starts.size()), f.starts) << what;
      ExpectSamePixels(imaging.Decode(bytes), picture, what);
    }
  }
}

TEST(Imaging, BytesThatHoldNoPngOrBmpAreNoImage) {
  win32::Imaging imaging;
  const std::string png = imaging.Encode(Pattern(40, 30), ui::ImageFormat::Png);
  const std::string cases[] = {"", "not a picture", "GIF89a\x01\x00\x01\x00\x00\x00\x00;",
                               png.substr(0, png.size() / 2)};
  for (const std::string& bytes : cases) {
    EXPECT_THROW(imaging.Decode(bytes), ui::NoImage) << bytes.size();
  }
}

// The screen's pixels where the target stands, not the window's own, and the corner where it is.
TEST(Imaging, ReadScreenGivesWhatThePersonSees) {
  const TargetWindow target("Screen read target");
  win32::ScreenPixels pixels;
  const ui::Rect screen = pixels.ScreenArea();
  EXPECT_LE(screen.left, TargetWindow::kLeft);
  EXPECT_GE(screen.right, TargetWindow::kLeft + TargetWindow::kWidth);
  ui::Picture picture;
  const ui::Rect area{TargetWindow::kLeft + 10, TargetWindow::kTop + 5, TargetWindow::kLeft + 43,
                      TargetWindow::kTop + 25};
  ASSERT_TRUE(pixels.ReadScreen(area, picture));
  ASSERT_EQ(picture.Width, 33);
  ASSERT_EQ(picture.Height, 20);
  for (std::int32_t y = 0; y < picture.Height; ++y)
    for (std::int32_t x = 0; x < picture.Width; ++x)
      ASSERT_EQ(picture.Pixel(x, y), TargetWindow::Pattern(x + 10, y + 5)) << x << "," << y;
}

}  // namespace
