// GDI drawing on a DibBitmap; every drawing tells the bitmap's listener which pixels it changed.
#pragma once

#include "ui/bitmap.h"
#include "ui/win32/handles.h"

namespace win32 {

class DibBitmap;

class DibCanvas : public ui::Canvas {
 public:
  explicit DibCanvas(DibBitmap& bitmap) : bitmap_(bitmap) {}
  DibCanvas(const DibCanvas&) = delete;
  DibCanvas& operator=(const DibCanvas&) = delete;

  void Rectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override;
  void CopyRect(const ui::Rect& dest, ui::Canvas& source, const ui::Rect& src) override;
  ui::PixelMemory Memory() override;

 private:
  // The pen of the last drawing, kept for the next one with the same settings: a band move draws
  // twice with one pen.
  HPEN PenFor(const ui::Pen& pen);

  DibBitmap& bitmap_;
  GdiObject<HPEN> pen_;
  ui::Pen pen_settings_;
};

}  // namespace win32
