/*
 * Sets up the band's inverting pen, erases a cancelled band by redrawing it, and orders a finished
 * drag's two ends.
 */
#include "ui/rubber_band.h"

namespace ui {

void PrepareRubberBandPen(Canvas& canvas) {
  canvas.Pen.Width = 1;
  canvas.Pen.Style = PenStyle::DashDotDot;
  canvas.Pen.Mode = PenMode::NotXor;
  canvas.Brush = BrushStyle::Clear;
  canvas.Pen.Color = clBlue;
}

void CancelRubberBand(Canvas& canvas, std::int32_t start_x, std::int32_t start_y,
                      std::int32_t& end_x, std::int32_t& end_y) {
  canvas.Rectangle(start_x, start_y, end_x, end_y);
  end_x = start_x;
  end_y = start_y;
}

void NormaliseSpan(std::int32_t& start, std::int32_t& end, std::int32_t release) {
  if (start < release) {
    end = release;
  } else {
    // With start 50 and release 20, end must take the 50 before start is overwritten.
    end = start;
    start = release;
  }
}

}  // namespace ui
