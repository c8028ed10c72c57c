// Where the drag aids go and what the readout says, anywhere on a picture, at its edges and
// corners.
#include "ui/drag_aids.h"

#include <gtest/gtest.h>

#include "ui/dpi.h"

namespace ui {
void PrintTo(const Point& p, std::ostream* out) { *out << p.x << "," << p.y; }
void PrintTo(const Rect& r, std::ostream* out) {
  *out << r.left << "," << r.top << " to " << r.right << "," << r.bottom;
}
}  // namespace ui

namespace {

using ui::Point;
using ui::Rect;

bool Contains(const Rect& r, Point p) {
  return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}
bool Inside(const Rect& r, ui::Size visible) {
  return r.left >= 0 && r.top >= 0 && r.right <= visible.width && r.bottom <= visible.height;
}
bool Overlap(const Rect& a, const Rect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

TEST(DragAidsTest, TheReadoutSaysWhatAReleaseThereWouldWrite) {
  EXPECT_EQ(ui::ReadoutText({10, 20}, {110, 70}), "10, 20  100 x 50");
  EXPECT_EQ(ui::ReadoutText({110, 70}, {10, 20}), "10, 20  100 x 50");
  EXPECT_EQ(ui::ReadoutText({110, 20}, {10, 70}), "10, 20  100 x 50");
  EXPECT_EQ(ui::ReadoutText({5, 5}, {5, 5}), "5, 5  0 x 0");
  EXPECT_EQ(ui::ReadoutText({-30, -40}, {900, 700}), "-30, -40  930 x 740");
  EXPECT_EQ(ui::ReadoutText({INT32_MIN, 0}, {INT32_MAX, 1}), "-2147483648, 0  4294967295 x 1");
}

TEST(DragAidsTest, TheLoupeStandsBesideThePointerOnTheBandsFarSideAndTurnsAtTheEdges) {
  const ui::Size visible{1000, 700};
  const ui::Size readout{100, 19};
  const int side = ui::kLoupeSide;
  const int gap = ui::kAidGap;
  struct Case {
    Point press, pointer;
    Point loupe_corner;  // top-left
  } cases[] = {
      {{100, 100}, {300, 200}, {300 + gap, 200 + gap}},                // down right: beyond
      {{400, 300}, {200, 200}, {200 - gap - side, 200 - gap - side}},  // up left: beyond
      {{100, 100}, {990, 200}, {990 - gap - side, 200 + gap}},         // at the right edge
      {{100, 100}, {300, 690}, {300 + gap, 690 - gap - side}},         // at the bottom edge
      {{100, 100}, {995, 695}, {995 - gap - side, 695 - gap - side}},  // in the corner
      {{300, 300}, {5, 5}, {5 + gap, 5 + gap}},                        // in the opposite corner
  };
  for (const auto& c : cases) {
    const Rect loupe = ui::LayOutDragAids(c.press, c.pointer, visible, readout).Loupe;
    EXPECT_EQ((Point{loupe.left, loupe.top}), c.loupe_corner) << c.pointer.x << "," << c.pointer.y;
    EXPECT_EQ(loupe.Width(), side);
    EXPECT_EQ(loupe.Height(), side);
  }
}

// Everywhere on the picture, off it, and in a picture too small for the loupe, at 96 DPI and on
// scaled monitors: the loupe never hides the pointer, the readout stays in view and hides neither
// the pointer nor the loupe.
TEST(DragAidsTest, NeitherAidHidesThePointerAndBothStayInView) {
  for (const int dpi : {96, 144, 192}) {
    const ui::DragAidsSizes sizes = ui::DragAidsSizesAt(dpi);
    const ui::Size readout{ui::ScaleToDpi(100, dpi), ui::ScaleToDpi(19, dpi)};
    for (const ui::Size visible : {ui::Size{1000, 700}, ui::Size{300, 300}, ui::Size{120, 90}}) {
      const bool room = visible.width >= 2 * (sizes.LoupeSide + sizes.Gap) &&
                        visible.height >= 2 * (sizes.LoupeSide + sizes.Gap);
      const bool fits = readout.width <= visible.width && readout.height <= visible.height;
      for (const Point press : {Point{0, 0}, Point{visible.width / 2, visible.height / 2},
                                Point{visible.width - 1, visible.height - 1}, Point{-50, 40}}) {
        for (int x = -40; x <= visible.width + 40; x += 13) {
          for (int y = -40; y <= visible.height + 40; y += 11) {
            const ui::DragAidsLayout aids =
                ui::LayOutDragAids(press, {x, y}, visible, readout, sizes);
            const std::string where = std::to_string(dpi) + " DPI, " +
                                      std::to_string(visible.width) + " wide, press " +
                                      std::to_string(press.x) + "," + std::to_string(press.y) +
                                      ", pointer " + std::to_string(x) + "," + std::to_string(y);
            ASSERT_FALSE(Contains(aids.Loupe, {x, y})) << where;
            if (room) {
              ASSERT_TRUE(Inside(aids.Loupe, visible)) << where;
              ASSERT_FALSE(Contains(aids.Readout, {x, y})) << where;
              ASSERT_FALSE(Overlap(aids.Readout, aids.Loupe)) << where;
            }
            if (fits) {
              ASSERT_TRUE(Inside(aids.Readout, visible)) << where;
            }
          }
        }
      }
    }
  }
}

// A designed size at a DPI is rounded as the system's MulDiv rounds, halves away from zero, so the
// font's height and the controls' sizes come out as the system's own scaled sizes do.
TEST(DragAidsTest, DesignedSizesScaleWithTheDpiAndStayAsDesignedAt96) {
  struct Case {
    std::int32_t designed;
    int dpi;
    std::int32_t scaled;
  } cases[] = {{-11, 96, -11}, {-11, 144, -17}, {-11, 120, -14}, {33, 144, 50},
               {13, 144, 20},  {13, 120, 16},   {16, 192, 32},   {7, 0, 7}};
  for (const Case& c : cases) {
    EXPECT_EQ(ui::ScaleToDpi(c.designed, c.dpi), c.scaled) << c.designed << " at " << c.dpi;
  }
}

// The loupe shows the same 15 pixels at every DPI, each magnified pixel and the gaps growing with
// the text; its frame stays one pixel. A DPI the system could not tell keeps the designed sizes.
TEST(DragAidsTest, TheLoupeAndTheGapsGrowWithTheDpi) {
  struct Case {
    int dpi;
    std::int32_t zoom, side, gap;
  } cases[] = {{96, 8, 122, 16},   {120, 10, 152, 20}, {144, 12, 182, 24},
               {192, 16, 242, 32}, {72, 6, 92, 12},    {0, 8, 122, 16}};
  for (const Case& c : cases) {
    const ui::DragAidsSizes sizes = ui::DragAidsSizesAt(c.dpi);
    EXPECT_EQ(sizes.LoupeZoom, c.zoom) << c.dpi;
    EXPECT_EQ(sizes.LoupeSide, c.side) << c.dpi;
    EXPECT_EQ(sizes.Gap, c.gap) << c.dpi;
    const ui::DragAidsLayout aids =
        ui::LayOutDragAids({100, 100}, {300, 200}, {1000, 700}, {80, 20}, sizes);
    EXPECT_EQ(aids.LoupeZoom, c.zoom) << c.dpi;
    EXPECT_EQ(aids.Loupe,
              (Rect{300 + c.gap, 200 + c.gap, 300 + c.gap + c.side, 200 + c.gap + c.side}))
        << c.dpi;
    EXPECT_EQ(aids.Readout.bottom, 100 - c.gap / 4) << c.dpi;
  }
}

TEST(DragAidsTest, EachStepNamesWhereTheAidsWereAndWhereTheyAre) {
  ui::DragAids aids([](const std::string& text) {
    return ui::Size{static_cast<std::int32_t>(text.size()) * 6, 19};
  });
  EXPECT_TRUE(aids.Follow({5, 5}, {800, 600}).empty()) << "nothing before a press";
  const std::vector<Rect> shown = aids.Start({100, 100}, {800, 600});
  ASSERT_TRUE(aids.Shown());
  EXPECT_EQ(shown, (std::vector<Rect>{aids.Shown()->Readout, aids.Shown()->Loupe}));
  const ui::DragAidsLayout before = *aids.Shown();
  const std::vector<Rect> moved = aids.Follow({150, 130}, {800, 600});
  EXPECT_EQ(moved, (std::vector<Rect>{before.Readout, before.Loupe, aids.Shown()->Readout,
                                      aids.Shown()->Loupe}));
  EXPECT_EQ(aids.Shown()->ReadoutText, "100, 100  50 x 30");
  const ui::DragAidsLayout last = *aids.Shown();
  EXPECT_EQ(aids.Stop(), (std::vector<Rect>{last.Readout, last.Loupe}));
  EXPECT_FALSE(aids.Shown());
  EXPECT_TRUE(aids.Stop().empty());
}

}  // namespace
