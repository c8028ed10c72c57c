#include "zonepick-find/colour_count_bound.h"

#include <algorithm>
#include <numeric>

namespace {

// The boxes are the eight halves of the colour cube: a picture of text and controls fills two or
// three of them (its ground and its ink), and a reference of many colours still fills each with
// enough to tell.
constexpr int kBits = 1;

}  // namespace

ColourCountBound::ColourCountBound(const ui::Picture& area, const ui::MaskedPicture& reference,
                                   int tolerance, std::size_t limit)
    : area_(area), width_(reference.Pixels.Width), height_(reference.Pixels.Height) {
  const std::vector<std::uint32_t> counts = ColourBoxCounts(reference, kBits);
  std::size_t told = 0;
  for (std::size_t box = 0; box < counts.size(); ++box) {
    if (counts[box] == 0) continue;
    boxes_.push_back({ColourRange::OfBox(box, tolerance, kBits), counts[box],
                      std::vector<std::int32_t>(std::size_t(area.Width), 0)});
    told += counts[box];
  }
  if (told <= limit) boxes_.clear();
  sums_.resize(std::size_t(area.Width) + 1);
  row_.resize(std::size_t(area.Width - width_ + 1));
}

void ColourCountBound::Add(Box& box, std::int32_t area_row, std::int32_t sign) const {
  const std::uint8_t* pixel = area_.Row(area_row);
  for (std::int32_t& column : box.columns) {
    column += box.near.Holds(pixel) ? sign : 0;
    pixel += 3;
  }
}

const std::vector<std::size_t>& ColourCountBound::Row(std::int32_t y) {
  std::fill(row_.begin(), row_.end(), std::size_t{0});
  for (Box& box : boxes_) {
    if (y == 0) {
      for (std::int32_t dy = 0; dy < height_; ++dy) Add(box, dy, 1);
    } else {
      Add(box, y - 1, -1);
      Add(box, y + height_ - 1, 1);
    }
    // Sums from the left edge, so that each window's count is one difference.
    std::partial_sum(box.columns.begin(), box.columns.end(), sums_.begin() + 1);
    const std::int64_t* from = sums_.data();
    const std::int64_t* to = from + width_;
    const auto wanted = std::int64_t(box.wanted);
    for (std::size_t x = 0; x < row_.size(); ++x) {
      row_[x] += std::size_t(std::max<std::int64_t>(0, wanted - (to[x] - from[x])));
    }
  }
  return row_;
}
