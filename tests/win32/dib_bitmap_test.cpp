// The picture's bitmap: resizing keeps what stays inside, and a size without memory changes
// nothing.
#include <gtest/gtest.h>

#include "tests/win32/bitmap_pattern.h"

namespace {

using test::PaintPattern;
using test::PatternPixel;
using test::Pixels;

TEST(DibBitmapTest, PixelReadsWhatGdiDrew) {
  win32::DibBitmap bitmap;
  bitmap.Resize(3, 2);
  ::SetPixelV(bitmap.Dc(), 2, 1, RGB(0x12, 0x34, 0x56));
  // A COLORREF keeps red in its lowest byte, so RGB(0x12, 0x34, 0x56) is the number 0x563412.
  // Three different bytes make a swap of red and blue show up.
  EXPECT_EQ(bitmap.Pixel(2, 1), 0x563412u);
  EXPECT_EQ(bitmap.Pixel(0, 0), ui::clBlack);
}

TEST(DibBitmapTest, ResizeKeepsTheOverlapAndBlackensTheRest) {
  struct Case {
    int width, height;
  };
  for (const Case c : {Case{12, 9}, Case{5, 4}, Case{12, 3}, Case{4, 9}, Case{0, 6}, Case{8, 6}}) {
    win32::DibBitmap bitmap;
    bitmap.Resize(8, 6);
    PaintPattern(bitmap);
    // Width and height change in two calls, so the bitmap passes through a middle size: for 5 x 4
    // it is 5 x 6 after the first. What lies inside both sizes must survive both steps.
    bitmap.SetWidth(c.width);
    bitmap.SetHeight(c.height);
    ASSERT_EQ(bitmap.Width(), c.width);
    ASSERT_EQ(bitmap.Height(), c.height);
    for (int y = 0; y < c.height; ++y) {
      for (int x = 0; x < c.width; ++x) {
        // Going from 8 x 6 to 12 x 3 keeps rows 0 to 2 and makes columns 8 to 11 black. With width
        // 0 the inner loop never runs, and only the reported sizes are checked.
        const ui::Color expected = x < 8 && y < 6 ? PatternPixel(x, y) : ui::clBlack;
        ASSERT_EQ(bitmap.Pixel(x, y), expected)
            << c.width << "x" << c.height << " at " << x << "," << y;
      }
    }
  }
}

TEST(DibBitmapTest, SizeWithoutMemoryThrowsAndChangesNothing) {
  win32::DibBitmap bitmap;
  bitmap.Resize(7, 5);
  PaintPattern(bitmap);
  const auto before = Pixels(bitmap);
  struct Case {
    int width, height;
  };
  for (const Case c : {Case{100000, 100000}, Case{7, 0x7FFFFFFF}, Case{-1, 5}}) {
    try {
      bitmap.Resize(c.width, c.height);
      ADD_FAILURE() << c.width << "x" << c.height << " did not throw";
    } catch (const ui::Error& error) {
      const std::string text = error.what();
      const std::string size = std::to_string(c.width) + " x " + std::to_string(c.height);
      EXPECT_NE(text.find(size), std::string::npos) << text;
      EXPECT_GT(text.size(), text.find(": ") + 2) << "no reason given: " << text;
    }
    EXPECT_EQ(bitmap.Width(), 7);
    EXPECT_EQ(bitmap.Height(), 5);
    // The pixels are compared as well as the size, since a failed resize must leave the old
    // content readable too.
    EXPECT_EQ(Pixels(bitmap), before);
  }
}

TEST(DibBitmapTest, FillPaintsEveryPixel) {
  win32::DibBitmap bitmap;
  bitmap.Resize(4, 3);
  bitmap.Fill(ui::clRed);
  // 4 x 3 gives the 12 pixels expected here.
  EXPECT_EQ(Pixels(bitmap), std::vector<ui::Color>(12, ui::clRed));
}

}  // namespace
