// At least how many pixels miss at each position, from counts alone: a reference with n pixels in
// a box of colours misses at least n - k of them where the area under it holds only k pixels
// within the tolerance of that box. Counted over sliding windows, a few operations a position
// reject most positions of a search that allows many misses without reading their pixels.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "ui/picture.h"
#include "zonepick-find/colour_range.h"

class ColourCountBound {
 public:
  // Counts the reference's most crowded boxes; none when they cannot tell more than limit misses.
  ColourCountBound(const ui::Picture& area, const ui::MaskedPicture& reference, int tolerance,
                   std::size_t limit);

  bool Tells() const { return !boxes_.empty(); }

  // For each position of row y, at least how many counted pixels miss there. Rows are asked for
  // in order from 0, each once.
  const std::vector<std::size_t>& Row(std::int32_t y);

 private:
  struct Box {
    ColourRange near;                   // the area's colours that can match a pixel of the box
    std::size_t wanted;                 // the reference's counted pixels in the box
    std::vector<std::int32_t> columns;  // per column of the area, such colours in the window's rows
  };
  void Add(Box& box, std::int32_t area_row, std::int32_t sign) const;

  const ui::Picture& area_;
  const std::int32_t width_, height_;
  std::vector<Box> boxes_;
  std::vector<std::int64_t> sums_;
  std::vector<std::size_t> row_;
};
