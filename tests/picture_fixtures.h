// Pictures for the search's tests, and how its results print when a check fails.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "ui/picture.h"
#include "zonepick-find/picture_search.h"

namespace fixtures {

inline ui::Picture Plain(ui::Color colour, std::int32_t width, std::int32_t height) {
  ui::Picture picture;
  picture.Resize(width, height);
  for (std::int32_t y = 0; y < height; ++y) {
    for (std::int32_t x = 0; x < width; ++x) picture.SetPixel(x, y, colour);
  }
  return picture;
}

inline ui::MaskedPicture Unmasked(ui::Picture pixels) { return {std::move(pixels), {}}; }

}  // namespace fixtures

inline bool operator==(const Place& a, const Place& b) {
  return a.X == b.X && a.Y == b.Y && a.Misses == b.Misses && a.MaxDifference == b.MaxDifference;
}

inline std::ostream& operator<<(std::ostream& out, const Place& place) {
  return out << "(" << place.X << ", " << place.Y << ": " << place.Misses << " missed, at most "
             << place.MaxDifference << " apart)";
}

inline std::ostream& operator<<(std::ostream& out, const SearchResult& result) {
  out << result.Count << " place(s):";
  for (const Place& place : result.Places) out << " " << place;
  if (result.Nearest) out << "; nearest " << *result.Nearest;
  return out;
}
