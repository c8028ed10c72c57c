// The colours a pixel of the search may take: each channel within a range, told by one unsigned
// compare a channel; and the boxes of colours the search counts a reference's pixels in.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "ui/picture.h"

struct ColourRange {
  std::uint8_t low[3] = {};
  std::uint8_t span[3] = {};  // the highest value less the lowest

  // The colours within tolerance of the pixel's (blue, green, red).
  static ColourRange Around(const std::uint8_t* pixel, int tolerance);
  // The colours within tolerance of any colour in the box (of ColourBox with those bits).
  static ColourRange OfBox(std::size_t box, int tolerance, int bits);

  bool Holds(const std::uint8_t* pixel) const {
    return std::uint8_t(pixel[0] - low[0]) <= span[0] &&
           std::uint8_t(pixel[1] - low[1]) <= span[1] && std::uint8_t(pixel[2] - low[2]) <= span[2];
  }
};

// Boxes 16 values to a side, so that shades the tolerance joins mostly fall in one; boxes of other
// sizes have other bits a channel.
constexpr int kShadeBits = 4;
constexpr std::size_t kColourBoxes = std::size_t{1} << (3 * kShadeBits);

inline std::size_t ColourBox(const std::uint8_t* pixel, int bits = kShadeBits) {
  const int drop = 8 - bits;
  return std::size_t(pixel[0] >> drop) << (2 * bits) | std::size_t(pixel[1] >> drop) << bits |
         std::size_t(pixel[2] >> drop);
}

// How many of the reference's counted pixels fall in each box.
std::vector<std::uint32_t> ColourBoxCounts(const ui::MaskedPicture& reference,
                                           int bits = kShadeBits);

// Calls visit(dx, dy, pixel) for each counted pixel of the reference in reading order.
template <class Visit>
void ForEachCounted(const ui::MaskedPicture& reference, Visit visit) {
  const ui::Picture& pixels = reference.Pixels;
  for (std::int32_t dy = 0; dy < pixels.Height; ++dy) {
    const std::uint8_t* pixel = pixels.Row(dy);
    for (std::int32_t dx = 0; dx < pixels.Width; ++dx, pixel += 3) {
      if (reference.Counts(dx, dy)) visit(dx, dy, pixel);
    }
  }
}
