// Where a search that allows no misses can match, from a few rows of the area: wherever the
// reference lies, it covers one of every `period` rows of the area at each of its row classes (its
// rows r with the same r % period), so a rare pixel of each class, an anchor, looked for in those
// rows alone tells every position that can match. Each area pixel of them is read once for all
// the anchors, so most of the area is never read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "ui/picture.h"
#include "zonepick-find/colour_range.h"

class AnchorRows {
 public:
  AnchorRows(const ui::Picture& area, const ui::MaskedPicture& reference, int tolerance);

  // The columns of row y's positions whose anchor the area holds, left to right, or none when
  // its anchor cannot tell (every position of the row may match). Rows are asked for in order
  // from 0, each once.
  const std::vector<std::int32_t>* Row(std::int32_t y);

 private:
  struct Anchor {
    std::int32_t row = 0, column = 0;  // in the reference
    ColourRange near;
    // Every position passes: its rows count no pixel, or only pixels of the most crowded box.
    bool any = false;
  };
  void Look(std::int32_t area_row);
  std::uint64_t* Bits(std::int32_t y) { return bits_.data() + std::size_t(y % height_) * words_; }

  const ui::Picture& area_;
  const std::int32_t height_;
  const std::int32_t columns_, rows_;  // of positions
  std::int32_t period_ = 1;
  std::vector<Anchor> anchors_;  // one per row class
  // The anchors that can hold a colour of each box, as runs of indices into anchors_.
  std::vector<std::uint32_t> box_first_;
  std::vector<std::uint32_t> box_anchors_;
  std::int32_t looked_ = 0;  // the area rows up to here are looked at
  // Per position row still to come, one bit per column: a ring of the reference's height.
  std::size_t words_ = 0;
  std::vector<std::uint64_t> bits_;
  std::vector<std::int32_t> row_;
};
