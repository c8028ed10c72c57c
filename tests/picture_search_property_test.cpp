// The picture search against the plainest search there is, on seeded random pictures with copies
// of the reference planted in them: every position, every pixel, then the overlap rule by brute
// force. Both must give the same places, count and nearest candidate.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "tests/picture_fixtures.h"
#include "tests/property.h"
#include "zonepick-find/picture_search.h"

namespace {

SearchResult NaiveSearch(const ui::Picture& area, const ui::MaskedPicture& reference,
                         const Likeness& likeness, std::size_t keep) {
  const ui::Picture& pixels = reference.Pixels;
  SearchResult result;
  if (pixels.Width <= 0 || pixels.Height <= 0 || pixels.Width > area.Width ||
      pixels.Height > area.Height) {
    return result;
  }
  std::int64_t counted = 0;
  std::vector<Place> positions;
  for (std::int32_t y = 0; y + pixels.Height <= area.Height; ++y) {
    for (std::int32_t x = 0; x + pixels.Width <= area.Width; ++x) {
      Place place{x, y, 0, 0};
      counted = 0;
      for (std::int32_t dy = 0; dy < pixels.Height; ++dy) {
        for (std::int32_t dx = 0; dx < pixels.Width; ++dx) {
          if (!reference.Counts(dx, dy)) continue;
          ++counted;
          const ui::Color a = area.Pixel(x + dx, y + dy), b = pixels.Pixel(dx, dy);
          int difference = 0;
          for (int shift = 0; shift < 24; shift += 8) {
            difference =
                std::max(difference, std::abs(int(a >> shift & 0xFF) - int(b >> shift & 0xFF)));
          }
          place.MaxDifference = std::max(place.MaxDifference, difference);
          place.Misses += difference > likeness.Tolerance;
        }
      }
      positions.push_back(place);
    }
  }
  std::vector<Place> matches;
  for (const Place& place : positions) {
    if (place.Misses <= likeness.Misses) matches.push_back(place);
  }
  std::stable_sort(matches.begin(), matches.end(),
                   [](const Place& a, const Place& b) { return a.Misses < b.Misses; });
  std::vector<Place> places;
  for (const Place& match : matches) {
    const bool overlaps = std::any_of(places.begin(), places.end(), [&](const Place& place) {
      return std::abs(place.X - match.X) < pixels.Width &&
             std::abs(place.Y - match.Y) < pixels.Height;
    });
    if (!overlaps) places.push_back(match);
  }
  std::sort(places.begin(), places.end(),
            [](const Place& a, const Place& b) { return a.Y != b.Y ? a.Y < b.Y : a.X < b.X; });
  result.Count = std::int64_t(places.size());
  places.resize(std::min(places.size(), keep));
  result.Places = places;
  if (result.Count == 0) {
    const auto nearest =
        std::min_element(positions.begin(), positions.end(),
                         [](const Place& a, const Place& b) { return a.Misses < b.Misses; });
    if (nearest->Misses * 2 <= counted) result.Nearest = *nearest;
  }
  return result;
}

// Few colours, so that positions match by chance too, and shades of them.
ui::Color RandomColour(property::Random& random, int shades) {
  static const ui::Color kPalette[] = {ui::clWhite, ui::clBlack, 0x3366CC, 0x00C000};
  ui::Color colour = kPalette[random.Between(0, 3)];
  for (int shift = 0; shift < 24; shift += 8) {
    const int channel = int(colour >> shift & 0xFF);
    const int shade = std::clamp(channel + int(random.Between(-shades, shades)), 0, 255);
    colour = (colour & ~(ui::Color{0xFF} << shift)) | ui::Color(shade) << shift;
  }
  return colour;
}

// Each channel moved by up to `by`, within 0 to 255.
ui::Color Moved(property::Random& random, ui::Color colour, int by) {
  ui::Color moved = 0;
  for (int shift = 0; shift < 24; shift += 8) {
    const int channel = int(colour >> shift & 0xFF) + int(random.Between(-by, by));
    moved |= ui::Color(std::clamp(channel, 0, 255)) << shift;
  }
  return moved;
}

struct Trial {
  ui::Picture area;
  ui::MaskedPicture reference;
  Likeness likeness;
  std::size_t keep = 0;
};

Trial RandomTrial(property::Random& random) {
  Trial trial;
  const auto width = std::int32_t(random.Between(1, 24));
  const auto height = std::int32_t(random.Between(1, 20));
  const int shades = random.OneIn(2) ? 0 : int(random.Between(1, 40));
  const bool plain = random.OneIn(8);
  trial.area.Resize(width, height);
  const ui::Color ground = RandomColour(random, shades);
  for (std::int32_t y = 0; y < height; ++y) {
    for (std::int32_t x = 0; x < width; ++x) {
      trial.area.SetPixel(x, y, plain ? ground : RandomColour(random, shades));
    }
  }
  ui::Picture& pixels = trial.reference.Pixels;
  pixels.Resize(std::int32_t(random.Between(1, std::min(width + 1, 7))),
                std::int32_t(random.Between(1, std::min(height + 1, random.OneIn(4) ? 10 : 5))));
  for (std::int32_t y = 0; y < pixels.Height; ++y) {
    for (std::int32_t x = 0; x < pixels.Width; ++x) {
      pixels.SetPixel(x, y, plain ? ground : RandomColour(random, shades));
    }
  }
  const std::size_t count = std::size_t(pixels.Width) * std::size_t(pixels.Height);
  if (random.OneIn(3)) {
    const int one_in = int(random.Between(2, 4));
    for (std::size_t i = 0; i < count; ++i)
      trial.reference.Counted.push_back(!random.OneIn(one_in));
    if (random.OneIn(10)) trial.reference.Counted.assign(count, false);
  }
  trial.likeness.Tolerance = random.OneIn(3) ? 0 : int(random.Between(0, 60));
  trial.likeness.Misses = random.OneIn(2) ? 0 : random.Between(0, std::int64_t(count) / 2 + 1);
  trial.keep = random.OneIn(4) ? 1000 : std::size_t(random.Between(1, 4));
  // Copies, some overlapping, some exact, some within the tolerance, some with pixels beyond it.
  if (pixels.Width > width || pixels.Height > height) return trial;
  const int copies = int(random.Between(0, 4));
  for (int copy = 0; copy < copies; ++copy) {
    const auto at_x = std::int32_t(random.Between(0, width - pixels.Width));
    const auto at_y = std::int32_t(random.Between(0, height - pixels.Height));
    const int noise = random.OneIn(2) ? 0 : int(random.Between(0, trial.likeness.Tolerance));
    const int wrong = random.OneIn(2) ? 0 : int(random.Between(1, 3));
    for (std::int32_t y = 0; y < pixels.Height; ++y) {
      for (std::int32_t x = 0; x < pixels.Width; ++x) {
        ui::Color colour = trial.reference.Counts(x, y) ? Moved(random, pixels.Pixel(x, y), noise)
                                                        : RandomColour(random, shades);
        trial.area.SetPixel(at_x + x, at_y + y, colour);
      }
    }
    for (int i = 0; i < wrong; ++i) {
      trial.area.SetPixel(at_x + std::int32_t(random.Between(0, pixels.Width - 1)),
                          at_y + std::int32_t(random.Between(0, pixels.Height - 1)),
                          RandomColour(random, 60));
    }
  }
  return trial;
}

TEST(PictureSearchProperty, FindsWhatTheNaiveSearchFinds) {
  property::Random random;
  const int cases = property::Cases(3000);
  int found = 0, nearest = 0;
  for (int i = 0; i < cases; ++i) {
    const Trial trial = RandomTrial(random);
    const SearchResult expected =
        NaiveSearch(trial.area, trial.reference, trial.likeness, trial.keep);
    const SearchResult result =
        SearchPicture(trial.area, trial.reference, trial.likeness, trial.keep);
    const auto what = [&] {
      return "case " + std::to_string(i) + ": " + std::to_string(trial.area.Width) + "x" +
             std::to_string(trial.area.Height) + ", reference " +
             std::to_string(trial.reference.Pixels.Width) + "x" +
             std::to_string(trial.reference.Pixels.Height) + ", tolerance " +
             std::to_string(trial.likeness.Tolerance) + ", misses " +
             std::to_string(trial.likeness.Misses) + ", keep " + std::to_string(trial.keep);
    };
    ASSERT_EQ(result.Count, expected.Count)
        << what() << "\n  search: " << result << "\n  naive: " << expected;
    ASSERT_EQ(result.Places, expected.Places)
        << what() << "\n  search: " << result << "\n  naive: " << expected;
    ASSERT_EQ(result.Nearest, expected.Nearest)
        << what() << "\n  search: " << result << "\n  naive: " << expected;
    found += expected.Count > 0;
    nearest += bool(expected.Nearest);
  }
  property::Report("picture search against the naive one (" + std::to_string(found) +
                       " with places, " + std::to_string(nearest) + " with a nearest candidate)",
                   cases);
}

}  // namespace
