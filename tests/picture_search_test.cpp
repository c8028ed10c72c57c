// The picture search on small drawn pictures: what matches, what becomes a place, in which order,
// and the nearest candidate when nothing matches.
#include "zonepick-find/picture_search.h"

#include <gtest/gtest.h>

#include <map>

#include "tests/picture_fixtures.h"

namespace {

constexpr ui::Color kMaskedPaint = 0xFF00FF;

// One character a pixel: '.' white, '#' black, 'a' 10 and 'b' 40 from black in every channel,
// 'r' red, 'g' green, 'y' yellow; '?' does not count (and is painted a colour nothing else has).
ui::MaskedPicture Drawn(const std::vector<std::string>& rows) {
  static const std::map<char, ui::Color> colours{
      {'.', ui::clWhite}, {'#', ui::clBlack}, {'a', 0x0A0A0A},     {'b', 0x282828},
      {'r', ui::clRed},   {'g', 0x00C000},    {'y', ui::clYellow}, {'?', kMaskedPaint}};
  ui::MaskedPicture drawn;
  const auto width = std::int32_t(rows.empty() ? 0 : rows[0].size());
  drawn.Pixels.Resize(width, std::int32_t(rows.size()));
  bool masked = false;
  for (std::int32_t y = 0; y < drawn.Pixels.Height; ++y) {
    for (std::int32_t x = 0; x < width; ++x) {
      const char c = rows[std::size_t(y)][std::size_t(x)];
      drawn.Pixels.SetPixel(x, y, colours.at(c));
      drawn.Counted.push_back(c != '?');
      masked = masked || c == '?';
    }
  }
  if (!masked) drawn.Counted.clear();
  return drawn;
}

struct Case {
  const char* what;
  std::vector<std::string> area;
  std::vector<std::string> reference;
  Likeness likeness;
  std::int64_t count;
  std::vector<Place> places;
  std::optional<Place> nearest;
  std::size_t keep = 10;
};

const std::vector<std::string> kOnce{
    "......",
    "..#r..",
    "..g#..",
    "......",
};
const std::vector<std::string> kSquare{"#r", "g#"};
// The same with the black pixel at (2, 1) as 'a' or 'b'.
const std::vector<std::string> kNearShade{"......", "..ar..", "..g#..", "......"};
const std::vector<std::string> kFarShade{"......", "..br..", "..g#..", "......"};

const Case kCases[] = {
    {"exact, once", kOnce, kSquare, {}, 1, {{2, 1, 0, 0}}, {}},
    {"a shade within the tolerance", kNearShade, kSquare, {10, 0}, 1, {{2, 1, 0, 10}}, {}},
    {"a shade one past the tolerance: the nearest",
     kNearShade,
     kSquare,
     {9, 0},
     0,
     {},
     Place{2, 1, 1, 10}},
    {"a miss allowed", kFarShade, kSquare, {0, 1}, 1, {{2, 1, 1, 40}}, {}},
    {"a shade beyond the tolerance is a miss",
     kFarShade,
     kSquare,
     {10, 0},
     0,
     {},
     Place{2, 1, 1, 40}},
    {"a pixel that does not count matches anything",
     {"......", "..#r..", "..y#.."},
     {"#r", "?#"},
     {},
     1,
     {{2, 1, 0, 0}},
     {}},
    {"a pixel that does not count has no difference",
     {"..br..", "..y#.."},
     {"#r", "?#"},
     {30, 0},
     0,
     {},
     Place{2, 0, 1, 40}},
    {"2% of 100 counted pixels: 2 misses",
     {"##########", "##########", "##########", "##########", "#####r####", "##########",
      "#######r##", "##########", "##########", "##########"},
     {"##########", "##########", "##########", "##########", "##########", "##########",
      "##########", "##########", "##########", "##########"},
     {0, 100 * 2 / 100},
     1,
     {{0, 0, 2, 255}},
     {}},
    {"as large as the area", {"#r", "g#"}, kSquare, {}, 1, {{0, 0, 0, 0}}, {}},
    {"as large as the area, one pixel off", {"#r", "gr"}, kSquare, {}, 0, {}, Place{0, 0, 1, 255}},
    {"as large as the area, most pixels off: no candidate came near",
     {"..", ".#"},
     kSquare,
     {},
     0,
     {},
     {}},
    {"wider than the area", {"#r", "g#"}, {"#r.", "g#."}, {255, 0}, 0, {}, {}},
    {"taller than the area", {"#r", "g#"}, {"#r", "g#", ".."}, {255, 0}, 0, {}, {}},
    {"no pixels", {"#r", "g#"}, {}, {}, 0, {}, {}},
    {"several places in reading order",
     {"#r..#r", "......", "..#r.."},
     {"#r"},
     {},
     3,
     {{0, 0, 0, 0}, {4, 0, 0, 0}, {2, 2, 0, 0}},
     {}},
    {"more places than kept: all are counted",
     {"#r..#r", "......", "..#r.."},
     {"#r"},
     {},
     3,
     {{0, 0, 0, 0}, {4, 0, 0, 0}},
     {},
     2},
    {"overlapping matches alike: the first in reading order",
     {"####"},
     {"##"},
     {},
     2,
     {{0, 0, 0, 0}, {2, 0, 0, 0}},
     {}},
    {"a later match with no misses wins over an earlier one",
     {".####."},
     {"###"},
     {0, 1},
     1,
     {{1, 0, 0, 0}},
     {}},
    {"a later match with fewer misses wins over an earlier one",
     {"..#.##"},
     {"###"},
     {0, 2},
     1,
     {{2, 0, 1, 255}},
     {}},
    {"a match that overlaps only matches that are no place is one",
     {"###.##"},
     {"##"},
     {0, 1},
     3,
     {{0, 0, 0, 0}, {2, 0, 1, 255}, {4, 0, 0, 0}},
     {}},
    {"a match in a later row with fewer misses wins",
     {"#.#", "###", "###"},
     {"##", "##"},
     {0, 1},
     1,
     {{0, 1, 0, 0}},
     {}},
    {"the nearest: the fewest misses, the first of equals",
     {"#.#."},
     {"##"},
     {},
     0,
     {},
     Place{0, 0, 1, 255}},
    {"more than half the pixels off: no candidate came near", {"...."}, {"##"}, {}, 0, {}, {}},
    {"a reference counting one pixel: half of it is none", {"...."}, {"#?"}, {}, 0, {}, {}},
};

TEST(PictureSearch, FindsThePlacesAndTheNearestCandidate) {
  for (const Case& c : kCases) {
    const ui::MaskedPicture area = Drawn(c.area);
    const SearchResult result = SearchPicture(area.Pixels, Drawn(c.reference), c.likeness, c.keep);
    EXPECT_EQ(result.Count, c.count) << c.what << ": " << result;
    EXPECT_EQ(result.Places, c.places) << c.what << ": " << result;
    EXPECT_EQ(result.Nearest, c.nearest) << c.what << ": " << result;
  }
}

// A pattern of its own planted at each corner, each edge's middle and the middle of the area.
TEST(PictureSearch, FindsTheReferenceAtEveryEdgeAndCorner) {
  const ui::MaskedPicture reference = Drawn({"#ry", "g#r"});
  constexpr std::int32_t kWidth = 9, kHeight = 7;
  for (const std::int32_t x : {0, (kWidth - 3) / 2, kWidth - 3}) {
    for (const std::int32_t y : {0, (kHeight - 2) / 2, kHeight - 2}) {
      ui::Picture area = fixtures::Plain(ui::clWhite, kWidth, kHeight);
      for (std::int32_t dy = 0; dy < 2; ++dy) {
        for (std::int32_t dx = 0; dx < 3; ++dx) {
          area.SetPixel(x + dx, y + dy, reference.Pixels.Pixel(dx, dy));
        }
      }
      const SearchResult result = SearchPicture(area, reference, {}, 10);
      EXPECT_EQ(result.Count, 1) << "at " << x << ", " << y << ": " << result;
      EXPECT_EQ(result.Places, (std::vector<Place>{{x, y, 0, 0}})) << "at " << x << ", " << y;
    }
  }
}

// Every position matches: the places tile the area, and those they cover are never tested, so a
// screen of them takes no longer than one pass.
TEST(PictureSearch, OneColourOverOneColourTilesTheArea) {
  const ui::Picture area = fixtures::Plain(0x336699, 1920, 1080);
  const std::vector<Place> first{{0, 0, 0, 0}, {100, 0, 0, 0}, {200, 0, 0, 0}};
  for (const auto& [what, reference] :
       {std::pair{"one colour", fixtures::Unmasked(fixtures::Plain(0x336699, 100, 40))},
        std::pair{"every pixel masked", ui::MaskedPicture{fixtures::Plain(ui::clRed, 100, 40),
                                                          std::vector<bool>(100 * 40, false)}}}) {
    const SearchResult result = SearchPicture(area, reference, {}, 3);
    EXPECT_EQ(result.Count, (1920 / 100) * (1080 / 40)) << what;
    EXPECT_EQ(result.Places, first) << what;
    EXPECT_FALSE(result.Nearest) << what;
  }
}

}  // namespace
