// The rubber band and the copies: drawing twice in NotXor mode gives every pixel back, a drawing
// damages no more and no less than it changed, and overlapping copies read the source as it was.
#include <gtest/gtest.h>

#include <vector>

#include "tests/win32/bitmap_pattern.h"

namespace {

using test::PaintPattern;
using test::PatternPixel;
using test::Pixels;

constexpr int kWidth = 64;
constexpr int kHeight = 48;

// Collects what the bitmap reports while a test draws. Partial damage accumulates as rectangles in
// the order reported, and a whole-picture change only sets a flag, so a test can tell the two
// apart.
struct DamageLog : win32::DamageListener {
  void PictureDamaged(const ui::Rect& area) override { areas.push_back(area); }
  void PictureChanged() override { whole = true; }
  // Rectangles are half-open: one from 5 to 40 covers x = 5 to 39. After a whole-picture report
  // each position counts as covered, even one outside the bitmap.
  bool Covers(int x, int y) const {
    if (whole) return true;
    for (const ui::Rect& r : areas) {
      if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) return true;
    }
    return false;
  }
  std::vector<ui::Rect> areas;
  bool whole = false;
};

class CanvasTest : public ::testing::Test {
 protected:
  CanvasTest() {
    bitmap_.Resize(kWidth, kHeight);
    PaintPattern(bitmap_);
    // Attached only after the resize and the pattern, so the log starts without anything the setup
    // might report.
    bitmap_.SetDamageListener(&damage_);
    ui::Canvas& canvas = bitmap_.GetCanvas();
    canvas.Pen.Width = 1;
    canvas.Pen.Style = ui::PenStyle::DashDotDot;
    canvas.Pen.Mode = ui::PenMode::NotXor;
    canvas.Pen.Color = ui::clBlue;
    canvas.Brush = ui::BrushStyle::Clear;
  }

  win32::DibBitmap bitmap_;
  DamageLog damage_;
};

// The far corner is exclusive, so x2 = x1 + 1 gives one column of pixels and x2 = x1 gives none.
struct Corners {
  int x1, y1, x2, y2;
  bool changes;  // whether a first drawing changes any pixel
};

// NotXor stores NOT (pen XOR pixel), which is its own inverse. Where a pen byte is 0x00, a pixel
// byte of 37 becomes 218 and then 37 again; where it is 0xFF, the byte stays as it is.
TEST_F(CanvasTest, NotXorBandDrawnTwiceRestoresEveryPixel) {
  const std::vector<ui::Color> original = Pixels(bitmap_);
  for (const Corners& c : {Corners{5, 5, 40, 30, true},        // ordinary
                           Corners{40, 30, 5, 5, true},        // corners reversed
                           Corners{40, 5, 5, 30, true},        // one axis reversed
                           Corners{10, 3, 11, 40, true},       // one pixel wide
                           Corners{3, 10, 50, 11, true},       // one pixel high
                           Corners{10, 3, 10, 40, false},      // no width
                           Corners{3, 10, 50, 10, false},      // no height
                           Corners{-10, -8, 20, 15, true},     // over the top-left edge
                           Corners{50, 40, 90, 70, true},      // over the bottom-right edge
                           Corners{-5, -5, 70, 60, false}}) {  // all four sides outside
    SCOPED_TRACE(::testing::Message() << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2);
    // Assigning a fresh value empties the log in place, so the pointer the bitmap holds as its
    // listener stays valid.
    damage_ = DamageLog{};
    bitmap_.GetCanvas().Rectangle(c.x1, c.y1, c.x2, c.y2);
    const std::vector<ui::Color> drawn = Pixels(bitmap_);
    EXPECT_EQ(drawn != original, c.changes);
    // A whole-picture report would make Covers accept each pixel and leave the loop below proving
    // nothing.
    EXPECT_FALSE(damage_.whole);
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        // Pixels are stored row by row, so (5, 2) is at 2 * 64 + 5 = 133. Only changed pixels must
        // be covered; damaged pixels that kept their colour, such as the pen's gaps, are allowed.
        if (drawn[y * kWidth + x] != original[y * kWidth + x]) {
          ASSERT_TRUE(damage_.Covers(x, y))
              << "changed pixel outside the damage: " << x << "," << y;
        }
      }
    }
    // The same corners in the same order erase the band. The next row starts from this bitmap
    // without repainting it, so a leftover pixel has to stop the test here.
    bitmap_.GetCanvas().Rectangle(c.x1, c.y1, c.x2, c.y2);
    ASSERT_EQ(Pixels(bitmap_), original);
  }
}

TEST_F(CanvasTest, RectangleWithCoincidentCornersChangesNothing) {
  const std::vector<ui::Color> original = Pixels(bitmap_);
  bitmap_.GetCanvas().Rectangle(20, 20, 20, 20);
  EXPECT_EQ(Pixels(bitmap_), original);
  EXPECT_TRUE(damage_.areas.empty());
}

TEST_F(CanvasTest, StyledPenLeavesItsGapsAlone) {
  const std::vector<ui::Color> original = Pixels(bitmap_);
  // One pixel high, so the outline is the single row y = 2 from x = 2 to 59, 58 pixels in all.
  bitmap_.GetCanvas().Rectangle(2, 2, 60, 3);
  int changed = 0;
  for (int x = 2; x < 60; ++x) changed += bitmap_.Pixel(x, 2) != original[2 * kWidth + x];
  EXPECT_GT(changed, 0);
  EXPECT_LT(changed, 58) << "a dash-dot-dot line has gaps";
}

TEST_F(CanvasTest, CopyModeSolidPenDrawsItsColour) {
  ui::Canvas& canvas = bitmap_.GetCanvas();
  canvas.Pen.Style = ui::PenStyle::Solid;
  canvas.Pen.Mode = ui::PenMode::Copy;
  canvas.Pen.Color = ui::clRed;
  canvas.Rectangle(4, 4, 20, 12);
  EXPECT_EQ(bitmap_.Pixel(4, 4), ui::clRed);
  EXPECT_EQ(bitmap_.Pixel(19, 11), ui::clRed);
  EXPECT_EQ(bitmap_.Pixel(20, 12), PatternPixel(20, 12)) << "the right and bottom edges lie inside";
  EXPECT_EQ(bitmap_.Pixel(10, 8), PatternPixel(10, 8)) << "a clear brush leaves the inside";
}

TEST_F(CanvasTest, CopyRectWithinOneBitmapReadsTheSourceAsItWas) {
  struct Copy {
    ui::Rect dest;
    ui::Rect src;
  };
  // All but the last pair overlap, shifted by 2 to 4 pixels. In the first, a plain left-to-right
  // copy would write x = 13 from 10 and later read that new value for x = 16, where the old one is
  // expected.
  for (const Copy& c : {Copy{{13, 10, 43, 30}, {10, 10, 40, 30}},   // right
                        Copy{{7, 10, 37, 30}, {10, 10, 40, 30}},    // left
                        Copy{{10, 14, 40, 34}, {10, 10, 40, 30}},   // down
                        Copy{{10, 6, 40, 26}, {10, 10, 40, 30}},    // up
                        Copy{{12, 12, 42, 32}, {10, 10, 40, 30}},   // down right
                        Copy{{8, 8, 38, 28}, {10, 10, 40, 30}},     // up left
                        Copy{{0, 0, 20, 20}, {30, 20, 50, 40}}}) {  // apart
    SCOPED_TRACE(::testing::Message() << "to " << c.dest.left << "," << c.dest.top);
    // The previous row left its copy in the bitmap, so the pattern is painted again, and the log
    // is emptied after that.
    PaintPattern(bitmap_);
    damage_ = DamageLog{};
    const std::vector<ui::Color> snapshot = Pixels(bitmap_);
    bitmap_.GetCanvas().CopyRect(c.dest, bitmap_.GetCanvas(), c.src);
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        const bool inside =
            x >= c.dest.left && x < c.dest.right && y >= c.dest.top && y < c.dest.bottom;
        // Inside the destination a pixel is traced back to its source: in the first row x = 13
        // comes from 13 - 13 + 10 = 10. Outside, it must equal itself, which catches stray writes.
        const int from_x = inside ? x - c.dest.left + c.src.left : x;
        const int from_y = inside ? y - c.dest.top + c.src.top : y;
        ASSERT_EQ(bitmap_.Pixel(x, y), snapshot[from_y * kWidth + from_x]) << x << "," << y;
      }
    }
    ASSERT_EQ(damage_.areas.size(), 1u);
    EXPECT_EQ(damage_.areas[0], c.dest);
  }
}

TEST_F(CanvasTest, CopyRectFromAnotherBitmap) {
  win32::DibBitmap other;
  other.Resize(10, 10);
  other.Fill(ui::clYellow);
  // Both rectangles are 3 by 4, so the last pixel written is (3, 5); x = 4 and y = 6 are the first
  // column and row to keep the pattern.
  bitmap_.GetCanvas().CopyRect({1, 2, 4, 6}, other.GetCanvas(), {5, 5, 8, 9});
  EXPECT_EQ(bitmap_.Pixel(1, 2), ui::clYellow);
  EXPECT_EQ(bitmap_.Pixel(3, 5), ui::clYellow);
  EXPECT_EQ(bitmap_.Pixel(4, 5), PatternPixel(4, 5));
  EXPECT_EQ(bitmap_.Pixel(1, 6), PatternPixel(1, 6));
}

}  // namespace
