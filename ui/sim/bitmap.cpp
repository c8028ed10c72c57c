#include "ui/sim/bitmap.h"

#include <algorithm>
#include <string>

#include "ui/outline.h"

namespace sim {

namespace {

// On and off runs of a dash-dot-dot line, in pixels.
constexpr bool kDashDotDot[] = {1, 1, 1, 1, 1, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};

}  // namespace

Bitmap::Bitmap(std::int64_t max_pixels, std::function<void(const ui::Rect&)> damaged)
    : max_pixels_(max_pixels), damaged_(std::move(damaged)), canvas_(*this) {}

void Bitmap::Resize(std::int32_t width, std::int32_t height) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  if (std::int64_t{width} * height > max_pixels_) {
    throw ui::Error("Not enough memory for a picture of " + std::to_string(width) + " x " +
                    std::to_string(height) + " pixels");
  }
  std::vector<std::uint32_t> resized(static_cast<std::size_t>(width) * height, 0);
  const ui::Rect kept{0, 0, std::min(width, width_), std::min(height, height_)};
  ui::CopyPixels({resized.data(), width, width, height}, kept, Memory(), kept);
  pixels_.swap(resized);
  width_ = width;
  height_ = height;
  Changed();
}

void Bitmap::Fill(ui::Color colour) {
  std::fill(pixels_.begin(), pixels_.end(), ui::PixelOf(colour));
  Changed();
}

ui::Color Bitmap::Pixel(std::int32_t x, std::int32_t y) const {
  return Contains(x, y) ? ui::ColorOf(pixels_[static_cast<std::size_t>(y) * width_ + x])
                        : ui::clBlack;
}

void Bitmap::SetPixel(std::int32_t x, std::int32_t y, ui::Color colour) {
  if (Contains(x, y)) pixels_[static_cast<std::size_t>(y) * width_ + x] = ui::PixelOf(colour);
}

ui::PixelMemory Bitmap::Memory() { return {pixels_.data(), width_, width_, height_}; }

void Bitmap::Changed() { Damage({0, 0, width_, height_}); }

void Bitmap::Damage(const ui::Rect& area) const {
  if (damaged_ && !area.IsEmpty()) damaged_(area);
}

void Canvas::Plot(std::int32_t x, std::int32_t y, ui::Color colour, ui::PenMode mode) {
  if (!bitmap_.Contains(x, y)) return;
  const ui::Color old = bitmap_.Pixel(x, y);
  bitmap_.SetPixel(x, y, mode == ui::PenMode::Copy ? colour : ~(old ^ colour) & 0xFFFFFF);
}

void Canvas::Rectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
  const std::int32_t left = std::min(x1, x2), right = std::max(x1, x2);
  const std::int32_t top = std::min(y1, y2), bottom = std::max(y1, y2);
  if (right <= left || bottom <= top) return;
  if (Brush == ui::BrushStyle::Solid) {
    for (std::int32_t y = top + 1; y < bottom - 1; ++y)
      for (std::int32_t x = left + 1; x < right - 1; ++x) Plot(x, y, ui::clWhite, Pen.Mode);
  }
  // Walk the outline once around, each pixel once, so the pattern runs on from edge to edge.
  std::vector<ui::Point> outline;
  for (std::int32_t x = left; x < right; ++x) outline.push_back({x, top});
  for (std::int32_t y = top + 1; y < bottom; ++y) outline.push_back({right - 1, y});
  if (bottom - 1 > top)
    for (std::int32_t x = right - 2; x >= left; --x) outline.push_back({x, bottom - 1});
  if (right - 1 > left)
    for (std::int32_t y = bottom - 2; y > top; --y) outline.push_back({left, y});
  const std::size_t period = sizeof kDashDotDot / sizeof kDashDotDot[0];
  for (std::size_t i = 0; i < outline.size(); ++i) {
    if (Pen.Style == ui::PenStyle::DashDotDot && !kDashDotDot[i % period]) continue;
    Plot(outline[i].x, outline[i].y, Pen.Color, Pen.Mode);
  }
  if (Brush == ui::BrushStyle::Solid) {
    bitmap_.Damage({left, top, right, bottom});
  } else {
    for (const ui::Rect& strip : ui::OutlineStrips(left, top, right, bottom, Pen.Width))
      bitmap_.Damage(strip);
  }
}

void Canvas::CopyRect(const ui::Rect& dest, ui::Canvas& source, const ui::Rect& src) {
  bitmap_.Damage(ui::CopyPixels(bitmap_.Memory(), dest, source.Memory(), src));
}

ui::PixelMemory Canvas::Memory() { return bitmap_.Memory(); }

}  // namespace sim
