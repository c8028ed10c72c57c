#include "ui/win32/dib_canvas.h"

#include <algorithm>

#include "ui/outline.h"
#include "ui/win32/colors.h"
#include "ui/win32/dib_bitmap.h"
#include "ui/win32/system_error.h"

namespace win32 {

HPEN DibCanvas::PenFor(const ui::Pen& pen) {
  if (pen_.Valid() && pen.Style == pen_settings_.Style && pen.Width == pen_settings_.Width &&
      pen.Color == pen_settings_.Color) {
    return pen_.Get();
  }
  GdiObject<HPEN> made(::CreatePen(pen.Style == ui::PenStyle::DashDotDot ? PS_DASHDOTDOT : PS_SOLID,
                                   pen.Width, ToColorRef(pen.Color)));
  if (!made.Valid()) ThrowSystemError(::GetLastError(), "Cannot make a pen");
  pen_ = std::move(made);
  pen_settings_ = pen;
  return pen_.Get();
}

void DibCanvas::Rectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
  HDC dc = bitmap_.Dc();
  SelectedObject use_pen(dc, PenFor(Pen));
  SelectedObject use_brush(
      dc, ::GetStockObject(Brush == ui::BrushStyle::Clear ? NULL_BRUSH : WHITE_BRUSH));
  ::SetROP2(dc, Pen.Mode == ui::PenMode::NotXor ? R2_NOTXORPEN : R2_COPYPEN);
  // The gaps of a styled pen keep the pixels below.
  ::SetBkMode(dc, TRANSPARENT);
  ::Rectangle(dc, x1, y1, x2, y2);

  if (Brush == ui::BrushStyle::Solid) {
    const std::int32_t w = std::max(Pen.Width, 1) / 2 + 1;
    bitmap_.Damage(
        {std::min(x1, x2) - w, std::min(y1, y2) - w, std::max(x1, x2) + w, std::max(y1, y2) + w});
  } else {
    for (const ui::Rect& strip : ui::OutlineStrips(x1, y1, x2, y2, Pen.Width)) {
      if (!strip.IsEmpty()) bitmap_.Damage(strip);
    }
  }
}

void DibCanvas::CopyRect(const ui::Rect& dest, ui::Canvas& source, const ui::Rect& src) {
  const ui::Rect copied = ui::CopyPixels(bitmap_.Memory(), dest, source.Memory(), src);
  if (!copied.IsEmpty()) bitmap_.Damage(copied);
}

ui::PixelMemory DibCanvas::Memory() { return bitmap_.Memory(); }

}  // namespace win32
