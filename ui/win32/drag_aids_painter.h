// Drawing the drag aids over a picture on the screen, after the picture and never into it.
#pragma once

#include <string>

#include "ui/drag_aids.h"
#include "ui/win32/dib_bitmap.h"

namespace win32 {

// The readout's box for the text in the font: the text, a margin for the DPI and a frame.
ui::Size MeasureReadout(HWND control, HFONT font, int dpi, const std::string& text);

// picture may be null (nothing captured yet); background shows where the picture does not reach.
void PaintDragAids(HDC dc, const ui::DragAidsLayout& aids, const DibBitmap* picture,
                   HBRUSH background, HFONT font);

}  // namespace win32
