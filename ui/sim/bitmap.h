// Pixels in memory, drawn in software the way GDI draws them.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "ui/bitmap.h"

namespace sim {

class Bitmap;

class Canvas : public ui::Canvas {
 public:
  explicit Canvas(Bitmap& bitmap) : bitmap_(bitmap) {}
  void Rectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override;
  void CopyRect(const ui::Rect& dest, ui::Canvas& source, const ui::Rect& src) override;
  ui::PixelMemory Memory() override;

 private:
  void Plot(std::int32_t x, std::int32_t y, ui::Color colour, ui::PenMode mode);
  Bitmap& bitmap_;
};

class Bitmap : public ui::Bitmap {
 public:
  // A size of more than max_pixels is refused as the real system refuses a bitmap it has no
  // memory for; damaged hears of every drawn area.
  Bitmap(std::int64_t max_pixels, std::function<void(const ui::Rect&)> damaged);

  std::int32_t Width() const override { return width_; }
  std::int32_t Height() const override { return height_; }
  void SetWidth(std::int32_t width) override { Resize(width, height_); }
  void SetHeight(std::int32_t height) override { Resize(width_, height); }
  void Fill(ui::Color colour) override;
  ui::Canvas& GetCanvas() override { return canvas_; }
  ui::Color Pixel(std::int32_t x, std::int32_t y) const override;
  ui::PixelMemory Memory() override;
  void Changed() override;

  bool Contains(std::int32_t x, std::int32_t y) const {
    return x >= 0 && y >= 0 && x < width_ && y < height_;
  }
  void SetPixel(std::int32_t x, std::int32_t y, ui::Color colour);
  // The memory's pixels, row by row.
  const std::vector<std::uint32_t>& Pixels() const { return pixels_; }

 private:
  friend class Canvas;
  void Resize(std::int32_t width, std::int32_t height);
  void Damage(const ui::Rect& area) const;

  std::int64_t max_pixels_;
  std::function<void(const ui::Rect&)> damaged_;
  std::int32_t width_ = 0;
  std::int32_t height_ = 0;
  std::vector<std::uint32_t> pixels_;
  Canvas canvas_;
};

}  // namespace sim
