// A region of a window's client area, in client coordinates: the region file's rectangle, or the
// place where a search found its picture. 64 bits: a file may hold any 32-bit numbers, and the
// client area's origin adds to them.
#pragma once

#include <cstdint>

#include "common/region_file.h"

struct Region {
  std::int64_t Left = 0;
  std::int64_t Top = 0;
  std::int64_t Width = 0;
  std::int64_t Height = 0;

  static Region Of(const common::RegionFile& file) {
    return {file.Left, file.Top, file.Width, file.Height};
  }
  bool operator==(const Region& other) const {
    return Left == other.Left && Top == other.Top && Width == other.Width && Height == other.Height;
  }
};
