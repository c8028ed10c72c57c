#include "ui/outline.h"

#include <algorithm>

namespace ui {

std::array<Rect, 4> OutlineStrips(std::int32_t x1, std::int32_t y1, std::int32_t x2,
                                  std::int32_t y2, int pen_width) {
  const Rect r{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
  if (r.IsEmpty()) return {};
  // A one-pixel pen changes exactly the outermost rows and columns of the rectangle.
  if (pen_width <= 1) {
    return {Rect{r.left, r.top, r.right, r.top + 1}, Rect{r.left, r.bottom - 1, r.right, r.bottom},
            Rect{r.left, r.top, r.left + 1, r.bottom}, Rect{r.right - 1, r.top, r.right, r.bottom}};
  }
  // A wide pen straddles the line; one pixel more on each side covers rounding in either backend.
  const std::int32_t w = pen_width / 2 + 1;
  return {Rect{r.left - w, r.top - w, r.right + w, r.top + w},
          Rect{r.left - w, r.bottom - 1 - w, r.right + w, r.bottom - 1 + w},
          Rect{r.left - w, r.top - w, r.left + w, r.bottom + w},
          Rect{r.right - 1 - w, r.top - w, r.right - 1 + w, r.bottom + w}};
}

}  // namespace ui
