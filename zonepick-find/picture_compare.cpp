#include "zonepick-find/picture_compare.h"

#include <cstring>

bool LooksAlike(const ui::Picture& a, const ui::Picture& b, int tolerance) {
  if (a.Width != b.Width || a.Height != b.Height) return false;
  const std::size_t row_bytes = std::size_t(a.Width) * 3;
  for (std::int32_t y = 0; y < a.Height; ++y) {
    const std::uint8_t* p = a.Row(y);
    const std::uint8_t* q = b.Row(y);
    // Most rows of a look are equal byte for byte, and memcmp tells that fastest.
    if (std::memcmp(p, q, row_bytes) == 0) continue;
    if (tolerance == 0) return false;
    for (std::size_t i = 0; i < row_bytes; ++i) {
      const int difference = int(p[i]) - int(q[i]);
      if (difference > tolerance || -difference > tolerance) return false;
    }
  }
  return true;
}
