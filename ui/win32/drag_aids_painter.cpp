#include "ui/win32/drag_aids_painter.h"

#include <algorithm>

#include "ui/dpi.h"
#include "ui/win32/handles.h"

namespace win32 {
namespace {

constexpr int kReadoutMarginX = 4;
constexpr int kReadoutMarginY = 2;

RECT ToRect(const ui::Rect& r) { return {r.left, r.top, r.right, r.bottom}; }

// A one-pixel frame in the inverse of what lies below, so it shows on any picture.
void InvertFrame(HDC dc, const RECT& r) {
  const int width = r.right - r.left;
  const int height = r.bottom - r.top;
  ::PatBlt(dc, r.left, r.top, width, 1, DSTINVERT);
  ::PatBlt(dc, r.left, r.bottom - 1, width, 1, DSTINVERT);
  ::PatBlt(dc, r.left, r.top + 1, 1, height - 2, DSTINVERT);
  ::PatBlt(dc, r.right - 1, r.top + 1, 1, height - 2, DSTINVERT);
}

void PaintLoupe(HDC dc, const ui::DragAidsLayout& aids, const DibBitmap* picture,
                HBRUSH background) {
  const RECT frame = ToRect(aids.Loupe);
  ::FillRect(dc, &frame, static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH)));
  const RECT inside{frame.left + 1, frame.top + 1, frame.right - 1, frame.bottom - 1};
  ::FillRect(dc, &inside, background);
  // The part of the pixels around the pointer that lies on the picture, each a square.
  const int half = ui::kLoupePixels / 2;
  const int zoom = aids.LoupeZoom;
  const ui::Point first{aids.Pointer.x - half, aids.Pointer.y - half};
  if (picture) {
    const RECT source{std::max(first.x, 0), std::max(first.y, 0),
                      std::min(first.x + ui::kLoupePixels, picture->Width()),
                      std::min(first.y + ui::kLoupePixels, picture->Height())};
    if (source.left < source.right && source.top < source.bottom) {
      ::SetStretchBltMode(dc, COLORONCOLOR);
      ::StretchBlt(dc, inside.left + (source.left - first.x) * zoom,
                   inside.top + (source.top - first.y) * zoom, (source.right - source.left) * zoom,
                   (source.bottom - source.top) * zoom, picture->Dc(), source.left, source.top,
                   source.right - source.left, source.bottom - source.top, SRCCOPY);
    }
  }
  const int cell = half * zoom;
  InvertFrame(dc, {inside.left + cell, inside.top + cell, inside.left + cell + zoom,
                   inside.top + cell + zoom});
}

void PaintReadout(HDC dc, const ui::DragAidsLayout& aids, HFONT font) {
  RECT box = ToRect(aids.Readout);
  ::FillRect(dc, &box, ::GetSysColorBrush(COLOR_INFOBK));
  ::FrameRect(dc, &box, static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH)));
  SelectedObject use_font(dc, font);
  ::SetBkMode(dc, TRANSPARENT);
  ::SetTextColor(dc, ::GetSysColor(COLOR_INFOTEXT));
  ::DrawTextA(dc, aids.ReadoutText.c_str(), int(aids.ReadoutText.size()), &box,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

}  // namespace

ui::Size MeasureReadout(HWND control, HFONT font, int dpi, const std::string& text) {
  WindowDc dc(control, ::GetDC(control));
  SelectedObject use_font(dc.Get(), font);
  SIZE extent{};
  ::GetTextExtentPoint32A(dc.Get(), text.c_str(), int(text.size()), &extent);
  return {extent.cx + 2 * (ui::ScaleToDpi(kReadoutMarginX, dpi) + 1),
          extent.cy + 2 * (ui::ScaleToDpi(kReadoutMarginY, dpi) + 1)};
}

void PaintDragAids(HDC dc, const ui::DragAidsLayout& aids, const DibBitmap* picture,
                   HBRUSH background, HFONT font) {
  PaintLoupe(dc, aids, picture, background);
  PaintReadout(dc, aids, font);
}

}  // namespace win32
