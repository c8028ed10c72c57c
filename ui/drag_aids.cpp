#include "ui/drag_aids.h"

#include <algorithm>
#include <cstdlib>

#include "ui/dpi.h"

namespace ui {

namespace {

Rect At(std::int32_t left, std::int32_t top, Size size) {
  return {left, top, left + size.width, top + size.height};
}

bool Inside(const Rect& r, Size visible) {
  return r.left >= 0 && r.top >= 0 && r.right <= visible.width && r.bottom <= visible.height;
}

bool Contains(const Rect& r, Point p) {
  // Right and bottom are exclusive: a point at x = r.right is outside.
  return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

bool Overlap(const Rect& a, const Rect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Moved the least distance that puts it inside; where the visible area is smaller, its top-left
// corner stays visible.
Rect ClampInto(Rect r, Size visible) {
  const std::int32_t dx = std::max(0, std::min(r.left, visible.width - r.Width())) - r.left;
  const std::int32_t dy = std::max(0, std::min(r.top, visible.height - r.Height())) - r.top;
  return {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
}

// +1 when the pointer lies right of (or below) the press, else -1: the band's far side.
std::int32_t Away(std::int32_t press, std::int32_t pointer) { return pointer >= press ? 1 : -1; }

Rect PlaceLoupe(Point press, Point pointer, Size visible, const DragAidsSizes& sizes) {
  const std::int32_t loupe = sizes.LoupeSide;
  const std::int32_t gap = sizes.Gap;
  const Size side{loupe, loupe};
  const std::int32_t ax = Away(press.x, pointer.x);
  const std::int32_t ay = Away(press.y, pointer.y);
  const auto beside = [&](std::int32_t sx, std::int32_t sy) {
    return At(sx > 0 ? pointer.x + gap : pointer.x - gap - loupe,
              sy > 0 ? pointer.y + gap : pointer.y - gap - loupe, side);
  };
  const Rect preferred[] = {beside(ax, ay), beside(-ax, ay), beside(ax, -ay), beside(-ax, -ay)};
  for (const Rect& r : preferred) {
    if (Inside(r, visible)) return r;
  }
  // No corner has room: inside as far as it goes, but never under the pointer.
  const Rect clamped = ClampInto(preferred[0], visible);
  return Contains(clamped, pointer) ? preferred[0] : clamped;
}

Rect PlaceReadout(Point press, Point pointer, Size visible, Size box, const Rect& loupe,
                  std::int32_t gap) {
  const std::int32_t small_gap = gap / 4;
  const Rect band{std::min(press.x, pointer.x), std::min(press.y, pointer.y),
                  std::max(press.x, pointer.x), std::max(press.y, pointer.y)};
  const std::int32_t left = press.x <= pointer.x ? band.left : band.right - box.width;
  const std::int32_t above = band.top - small_gap - box.height;
  const std::int32_t below = band.bottom + small_gap;
  const bool press_on_top = press.y <= pointer.y;
  // At the band's press corner first; where the edges push it onto the loupe, against the loupe.
  const Rect preferred[] = {At(left, press_on_top ? above : below, box),
                            At(left, press_on_top ? below : above, box),
                            At(loupe.left, loupe.bottom + small_gap, box),
                            At(loupe.left, loupe.top - small_gap - box.height, box),
                            At(loupe.right + small_gap, loupe.top, box),
                            At(loupe.left - small_gap - box.width, loupe.top, box)};
  for (const Rect& r : preferred) {
    const Rect shown = ClampInto(r, visible);
    if (!Overlap(shown, loupe) && !Contains(shown, pointer)) return shown;
  }
  return ClampInto(preferred[0], visible);
}

}  // namespace

std::string ReadoutText(Point press, Point pointer) {
  const auto extent = [](std::int32_t a, std::int32_t b) {
    // Widened to 64 bits before subtracting, so coordinates far apart cannot overflow.
    return std::to_string(std::llabs(std::int64_t{b} - a));
  };
  return std::to_string(std::min(press.x, pointer.x)) + ", " +
         std::to_string(std::min(press.y, pointer.y)) + "  " + extent(press.x, pointer.x) + " x " +
         extent(press.y, pointer.y);
}

DragAidsSizes DragAidsSizesAt(int dpi) {
  DragAidsSizes sizes;
  sizes.LoupeZoom = std::max(1, ScaleToDpi(kLoupeZoom, dpi));
  sizes.LoupeSide = kLoupePixels * sizes.LoupeZoom + (kLoupeSide - kLoupePixels * kLoupeZoom);
  sizes.Gap = ScaleToDpi(kAidGap, dpi);
  return sizes;
}

DragAidsLayout LayOutDragAids(Point press, Point pointer, Size visible, Size readout,
                              const DragAidsSizes& sizes) {
  DragAidsLayout layout;
  layout.ReadoutText = ReadoutText(press, pointer);
  layout.Loupe = PlaceLoupe(press, pointer, visible, sizes);
  layout.Readout = PlaceReadout(press, pointer, visible, readout, layout.Loupe, sizes.Gap);
  layout.Pointer = pointer;
  layout.LoupeZoom = sizes.LoupeZoom;
  return layout;
}

std::vector<Rect> DragAids::Start(Point press, Size visible) {
  if (!enabled_) return {};
  press_ = press;
  return ShowAt(press, visible);
}

std::vector<Rect> DragAids::Follow(Point pointer, Size visible) {
  // Asks shown_ and not enabled_, so aids switched off in mid-drag keep following until Stop.
  if (!shown_) return {};
  return ShowAt(pointer, visible);
}

std::vector<Rect> DragAids::Stop() {
  if (!shown_) return {};
  // Copied out first, because the reset destroys the layout that holds them.
  std::vector<Rect> gone{shown_->Readout, shown_->Loupe};
  shown_.reset();
  return gone;
}

std::vector<Rect> DragAids::ShowAt(Point pointer, Size visible) {
  std::vector<Rect> changed = Stop();
  DragAidsLayout layout =
      LayOutDragAids(press_, pointer, visible, measure_readout_(ReadoutText(press_, pointer)),
                     DragAidsSizesAt(dpi_ ? dpi_() : kDesignDpi));
  changed.push_back(layout.Readout);
  changed.push_back(layout.Loupe);
  shown_ = std::move(layout);
  return changed;
}

}  // namespace ui
