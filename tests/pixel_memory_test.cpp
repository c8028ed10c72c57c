// The one copy of pixels in memory both backends' canvases and copies use, against the plain rule
// pixel by pixel: one to one, what lies outside the source black, what falls outside the
// destination left out, and a copy within one memory reading every pixel before it is written.
#include "ui/pixel_memory.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <vector>

namespace {

constexpr std::int32_t kWidth = 9;
constexpr std::int32_t kHeight = 7;

struct Pixels {
  Pixels(std::int32_t width, std::int32_t height, std::uint32_t base)
      : width(width), height(height), bits(std::size_t(width) * height) {
    for (std::size_t i = 0; i < bits.size(); ++i) bits[i] = base + std::uint32_t(i);
  }
  ui::PixelMemory Memory() { return {bits.data(), width, width, height}; }
  std::int32_t width, height;
  std::vector<std::uint32_t> bits;
};

// Every pixel of to as the rule has it, from a snapshot of from taken before the copy.
std::vector<std::uint32_t> Expected(const Pixels& to, const ui::Rect& dest, const Pixels& from,
                                    const ui::Rect& src) {
  const std::int64_t width =
      std::min(std::int64_t{dest.right} - dest.left, std::int64_t{src.right} - src.left);
  const std::int64_t height =
      std::min(std::int64_t{dest.bottom} - dest.top, std::int64_t{src.bottom} - src.top);
  std::vector<std::uint32_t> expected = to.bits;
  for (std::int32_t y = 0; y < to.height; ++y) {
    for (std::int32_t x = 0; x < to.width; ++x) {
      const std::int64_t column = std::int64_t{x} - dest.left;
      const std::int64_t row = std::int64_t{y} - dest.top;
      if (column < 0 || row < 0 || column >= width || row >= height) continue;
      const std::int64_t source_x = src.left + column;
      const std::int64_t source_y = src.top + row;
      const bool inside =
          source_x >= 0 && source_y >= 0 && source_x < from.width && source_y < from.height;
      expected[std::size_t(y) * to.width + x] =
          inside ? from.bits[std::size_t(source_y) * from.width + std::size_t(source_x)] : 0u;
    }
  }
  return expected;
}

struct Copy {
  const char* what;
  ui::Rect dest, src;
};

const Copy kCopies[] = {
    {"inside, apart", {0, 0, 3, 2}, {5, 4, 8, 6}},
    {"the same place", {1, 1, 6, 5}, {1, 1, 6, 5}},
    {"right, overlapping", {3, 1, 9, 5}, {1, 1, 7, 5}},
    {"left, overlapping", {0, 1, 6, 5}, {2, 1, 8, 5}},
    {"down, overlapping", {1, 3, 7, 7}, {1, 1, 7, 5}},
    {"up, overlapping", {1, 0, 7, 4}, {1, 2, 7, 6}},
    {"down right, overlapping", {2, 2, 9, 7}, {0, 0, 7, 5}},
    {"up left, overlapping", {0, 0, 7, 5}, {2, 2, 9, 7}},
    {"the source reaching out on every side", {0, 0, 9, 7}, {-2, -3, 7, 4}},
    {"the source beyond the bottom right", {0, 0, 9, 7}, {4, 3, 13, 10}},
    {"the source wholly outside", {2, 2, 5, 5}, {20, 20, 23, 23}},
    {"the destination reaching out on every side", {-3, -2, 12, 9}, {0, 0, 15, 11}},
    {"the destination wholly outside", {10, 0, 13, 3}, {0, 0, 3, 3}},
    {"the smaller of the two sizes", {0, 0, 8, 2}, {1, 1, 4, 6}},
    {"empty", {3, 3, 3, 6}, {0, 0, 4, 4}},
    {"turned around", {4, 4, 1, 1}, {0, 0, 3, 3}},
    {"at the ends of 32 bits", {INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX}, {-2, -1, 5, 5}},
    {"a source at the ends of 32 bits", {0, 0, 9, 7}, {INT32_MIN, 0, INT32_MIN + 9, 7}},
};

TEST(CopyPixels, WithinOneMemoryEachPixelIsReadBeforeItIsWritten) {
  for (const Copy& c : kCopies) {
    Pixels pixels(kWidth, kHeight, 0x100);
    const std::vector<std::uint32_t> expected = Expected(pixels, c.dest, pixels, c.src);
    ui::CopyPixels(pixels.Memory(), c.dest, pixels.Memory(), c.src);
    EXPECT_EQ(pixels.bits, expected) << c.what;
  }
}

TEST(CopyPixels, FromAnotherMemoryOfAnotherSize) {
  for (const Copy& c : kCopies) {
    Pixels to(kWidth, kHeight, 0x100);
    Pixels from(5, 4, 0x900);
    const std::vector<std::uint32_t> expected = Expected(to, c.dest, from, c.src);
    ui::CopyPixels(to.Memory(), c.dest, from.Memory(), c.src);
    EXPECT_EQ(to.bits, expected) << c.what;
  }
}

// What a canvas tells its display it changed.
TEST(CopyPixels, SaysWhichPartOfTheDestinationTheCopyCovers) {
  Pixels pixels(kWidth, kHeight, 0x100);
  EXPECT_EQ(ui::CopyPixels(pixels.Memory(), {1, 2, 8, 4}, pixels.Memory(), {0, 0, 3, 6}),
            (ui::Rect{1, 2, 4, 4}));
  EXPECT_EQ(ui::CopyPixels(pixels.Memory(), {-3, -2, 2, 2}, pixels.Memory(), {0, 0, 9, 9}),
            (ui::Rect{-3, -2, 2, 2}));
  EXPECT_TRUE(
      ui::CopyPixels(pixels.Memory(), {3, 3, 3, 6}, pixels.Memory(), {0, 0, 4, 4}).IsEmpty());
}

}  // namespace
