#include "ui/pixel_memory.h"

#include <algorithm>
#include <cstring>

namespace ui {

Rect CopyPixels(const PixelMemory& to, const Rect& dest, const PixelMemory& from, const Rect& src) {
  // In 64 bits: the rectangles may lie anywhere, and their distances need not fit in 32.
  using Wide = std::int64_t;
  const Wide width = std::min(Wide{dest.right} - dest.left, Wide{src.right} - src.left);
  const Wide height = std::min(Wide{dest.bottom} - dest.top, Wide{src.bottom} - src.top);
  // The columns of the copy that land on to, and among them those that come from inside from.
  const Wide first = std::max<Wide>(0, -Wide{dest.left});
  const Wide end = std::min(width, Wide{to.Width} - dest.left);
  if (width <= 0 || height <= 0) return {};
  const Rect covered{dest.left, dest.top, std::int32_t(dest.left + width),
                     std::int32_t(dest.top + height)};
  if (first >= end) return covered;
  const Wide read_first = std::clamp(-Wide{src.left}, first, end);
  const Wide read_end = std::clamp(Wide{from.Width} - src.left, read_first, end);
  // Rows in the order that reads each source row before the copy writes over it.
  const bool upwards = to.Bits == from.Bits && dest.top > src.top;
  for (Wide i = 0; i < height; ++i) {
    const Wide row = upwards ? height - 1 - i : i;
    const Wide y = dest.top + row;
    if (y < 0 || y >= to.Height) continue;
    std::uint32_t* const out = to.Row(std::int32_t(y)) + (dest.left + first);
    const Wide source_y = src.top + row;
    const bool row_inside = source_y >= 0 && source_y < from.Height && read_first < read_end;
    if (row_inside) {
      // Moved before the black goes in beside it, which may lie where these pixels were.
      std::memmove(out + (read_first - first),
                   from.Row(std::int32_t(source_y)) + (src.left + read_first),
                   std::size_t(read_end - read_first) * sizeof(std::uint32_t));
      std::fill(out, out + (read_first - first), 0u);
      std::fill(out + (read_end - first), out + (end - first), 0u);
    } else {
      std::fill(out, out + (end - first), 0u);
    }
  }
  return covered;
}

}  // namespace ui
