#include "zonepick-find/anchor_rows.h"

#include <algorithm>
#include <numeric>

namespace {

// Rows a class holds: more make the area rows looked at fewer, fewer give each class's anchor
// less to be chosen from (a class of blank rows of text has only the ground's colour).
constexpr std::int32_t kRowsPerClass = 2;

}  // namespace

AnchorRows::AnchorRows(const ui::Picture& area, const ui::MaskedPicture& reference, int tolerance)
    : area_(area),
      height_(reference.Pixels.Height),
      columns_(area.Width - reference.Pixels.Width + 1),
      rows_(area.Height - reference.Pixels.Height + 1),
      period_(std::max(1, height_ / kRowsPerClass)) {
  const std::vector<std::uint32_t> crowding = ColourBoxCounts(reference);
  const std::uint32_t ground = *std::max_element(crowding.begin(), crowding.end());
  anchors_.resize(std::size_t(period_));
  for (std::int32_t k = 0; k < period_; ++k) {
    Anchor& anchor = anchors_[std::size_t(k)];
    anchor.row = k;
    anchor.any = true;
    std::uint32_t rarest = 0;
    for (std::int32_t dy = k; dy < height_; dy += period_) {
      const std::uint8_t* pixel = reference.Pixels.Row(dy);
      for (std::int32_t dx = 0; dx < reference.Pixels.Width; ++dx, pixel += 3) {
        const std::uint32_t count = crowding[ColourBox(pixel)];
        if (!reference.Counts(dx, dy) || (!anchor.any && count >= rarest)) continue;
        anchor = {dy, dx, ColourRange::Around(pixel, tolerance), false};
        rarest = count;
      }
    }
    // Rows of the reference's ground alone lead to every position of the ground: they are better
    // tested one by one with its rarest pixel than looked for.
    anchor.any = anchor.any || rarest == ground;
  }
  // Each anchor under every box its colours reach into: counted, then placed.
  const auto for_each_under = [&](auto visit) {
    constexpr int drop = 8 - kShadeBits;
    for (std::uint32_t index = 0; index < anchors_.size(); ++index) {
      const Anchor& anchor = anchors_[index];
      if (anchor.any) continue;
      const auto first = [&](int channel) { return anchor.near.low[channel] >> drop; };
      const auto last = [&](int channel) {
        return (anchor.near.low[channel] + anchor.near.span[channel]) >> drop;
      };
      for (int b = first(0); b <= last(0); ++b) {
        for (int g = first(1); g <= last(1); ++g) {
          for (int r = first(2); r <= last(2); ++r) {
            visit(
                std::size_t(b) << (2 * kShadeBits) | std::size_t(g) << kShadeBits | std::size_t(r),
                index);
          }
        }
      }
    }
  };
  box_first_.assign(kColourBoxes + 1, 0);
  for_each_under([&](std::size_t box, std::uint32_t) { ++box_first_[box + 1]; });
  std::partial_sum(box_first_.begin(), box_first_.end(), box_first_.begin());
  box_anchors_.resize(box_first_.back());
  std::vector<std::uint32_t> placed(box_first_.begin(), box_first_.end() - 1);
  for_each_under(
      [&](std::size_t box, std::uint32_t index) { box_anchors_[placed[box]++] = index; });
  words_ = (std::size_t(columns_) + 63) / 64;
  bits_.assign(std::size_t(height_) * words_, 0);
}

void AnchorRows::Look(std::int32_t area_row) {
  const std::uint8_t* pixel = area_.Row(area_row);
  for (std::int32_t column = 0; column < area_.Width; ++column, pixel += 3) {
    const std::size_t box = ColourBox(pixel);
    for (std::uint32_t i = box_first_[box]; i < box_first_[box + 1]; ++i) {
      const Anchor& anchor = anchors_[box_anchors_[i]];
      const std::int32_t x = column - anchor.column, y = area_row - anchor.row;
      if (x < 0 || x >= columns_ || y < 0 || y >= rows_ || !anchor.near.Holds(pixel)) continue;
      Bits(y)[std::size_t(x) / 64] |= std::uint64_t{1} << (x % 64);
    }
  }
}

const std::vector<std::int32_t>* AnchorRows::Row(std::int32_t y) {
  // Row y's anchor lies on the area row of the class of rows ending one short of a period.
  for (const std::int32_t last = std::min(area_.Height - 1, y + height_ - 1); looked_ <= last;
       ++looked_) {
    if (looked_ % period_ == period_ - 1) Look(looked_);
  }
  if (anchors_[std::size_t((period_ - 1 - y % period_) % period_)].any) return nullptr;
  row_.clear();
  std::uint64_t* bits = Bits(y);
  for (std::size_t word = 0; word < words_; ++word) {
    if (bits[word] == 0) continue;
    for (std::int32_t bit = 0; bit < 64; ++bit) {
      if (bits[word] >> bit & 1) row_.push_back(std::int32_t(word * 64) + bit);
    }
    bits[word] = 0;
  }
  return &row_;
}
