// The picture's bitmap and its canvas.
// Implemented by win32::DibBitmap (a DIB section drawn with GDI) and sim::Bitmap (pixels in
// memory); pixels go into and out of either through its memory (ui::PixelMemory), so that no code
// needs to know which of them it has.
#pragma once

#include "ui/pixel_memory.h"
#include "ui/types.h"

namespace ui {

enum class PenStyle { Solid, DashDotDot };
enum class PenMode { Copy, NotXor };
enum class BrushStyle { Solid, Clear };

struct Pen {
  int Width = 1;
  PenStyle Style = PenStyle::Solid;
  PenMode Mode = PenMode::Copy;
  ui::Color Color = clBlack;
};

class Canvas {
 public:
  virtual ~Canvas() = default;

  ui::Pen Pen;
  BrushStyle Brush = BrushStyle::Solid;  // the solid brush paints white

  // The outline (and, with a solid brush, the inside) of the rectangle between two corners given
  // in any order; the right and bottom edges lie one pixel inside the larger coordinates.
  virtual void Rectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) = 0;

  // Copies Source's pixels in Src to Dest of this canvas, one to one; Source may be this canvas
  // and the rectangles may overlap. What lies outside Source arrives black.
  virtual void CopyRect(const Rect& dest, Canvas& source, const Rect& src) = 0;

  // The pixels it draws on, with every drawing so far in them.
  virtual PixelMemory Memory() = 0;
};

class Bitmap {
 public:
  virtual ~Bitmap() = default;

  virtual std::int32_t Width() const = 0;
  virtual std::int32_t Height() const = 0;
  // A resize keeps the pixels that stay inside and throws ui::Error when the memory for the new
  // size cannot be had; the bitmap is then unchanged.
  virtual void SetWidth(std::int32_t width) = 0;
  virtual void SetHeight(std::int32_t height) = 0;
  virtual void Fill(Color colour) = 0;

  virtual Canvas& GetCanvas() = 0;
  virtual Color Pixel(std::int32_t x, std::int32_t y) const = 0;
  // Its pixels, for copies into and out of it, with every drawing so far in them; good until the
  // next resize. Who writes into them calls Changed afterwards.
  virtual PixelMemory Memory() = 0;

  // Tells whoever shows the bitmap that all of it has new content.
  virtual void Changed() = 0;
};

}  // namespace ui
