#include "zonepick-find/colour_range.h"

#include <algorithm>

namespace {

ColourRange Between(const int low[3], const int high[3], int tolerance) {
  ColourRange range;
  for (int channel = 0; channel < 3; ++channel) {
    const int from = std::max(0, low[channel] - tolerance);
    const int to = std::min(255, high[channel] + tolerance);
    range.low[channel] = std::uint8_t(from);
    range.span[channel] = std::uint8_t(to - from);
  }
  return range;
}

}  // namespace

ColourRange ColourRange::Around(const std::uint8_t* pixel, int tolerance) {
  const int value[3] = {pixel[0], pixel[1], pixel[2]};
  return Between(value, value, tolerance);
}

ColourRange ColourRange::OfBox(std::size_t box, int tolerance, int bits) {
  const int drop = 8 - bits;
  const std::size_t mask = (std::size_t{1} << bits) - 1;
  int low[3], high[3];
  for (int channel = 0; channel < 3; ++channel) {
    low[channel] = int(box >> ((2 - channel) * bits) & mask) << drop;
    high[channel] = low[channel] + (1 << drop) - 1;
  }
  return Between(low, high, tolerance);
}

std::vector<std::uint32_t> ColourBoxCounts(const ui::MaskedPicture& reference, int bits) {
  std::vector<std::uint32_t> counts(std::size_t{1} << (3 * bits), 0);
  ForEachCounted(reference, [&](std::int32_t, std::int32_t, const std::uint8_t* pixel) {
    ++counts[ColourBox(pixel, bits)];
  });
  return counts;
}
