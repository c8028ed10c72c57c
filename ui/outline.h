// The pixels a rectangle outline touches, as four strips: what a drawing of the band changes.
#pragma once

#include <array>

#include "ui/types.h"

namespace ui {

// Corners in any order; the strips are empty for a rectangle without width or height.
std::array<Rect, 4> OutlineStrips(std::int32_t x1, std::int32_t y1, std::int32_t x2,
                                  std::int32_t y2, int pen_width);

}  // namespace ui
