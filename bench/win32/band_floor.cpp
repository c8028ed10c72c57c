// band_floor.exe [WIDTH HEIGHT [MOVES [ROUNDS]]]
//
// The floor of a band move under Wine: band_bench.exe's drag over the same picture in a bare window
// of that size, in plain Win32 with nothing of ours between it and the system. One inverting
// dash-dot-dot pen made once draws the outline twice on a DIB; then either exactly the pixels the
// two outlines touch are repainted (outline_*) or the whole window is (whole_*).
#include <optional>

#include "bench/win32/band_drag.h"
#include "bench/win32/picture_window.h"
#include "ui/win32/windows_api.h"

namespace {

struct Way {
  const char* name;
  bool whole;
};

const Way kWays[] = {{"outline", false}, {"whole", true}};

// The pixels a one-pixel outline between two corners touches; the right and bottom edges lie one
// pixel inside, as GDI draws them.
void InvalidateOutline(HWND window, POINT a, POINT b) {
  const LONG left = std::min(a.x, b.x), right = std::max(a.x, b.x);
  const LONG top = std::min(a.y, b.y), bottom = std::max(a.y, b.y);
  if (left == right || top == bottom) return;
  const RECT strips[] = {{left, top, right, top + 1},
                         {left, bottom - 1, right, bottom},
                         {left, top, left + 1, bottom},
                         {right - 1, top, right, bottom}};
  for (const RECT& strip : strips) ::InvalidateRect(window, &strip, FALSE);
}

class BandOnWindow {
 public:
  explicit BandOnWindow(const bench::BandDrag& drag)
      : drag_(drag),
        pen_(::CreatePen(PS_DASHDOTDOT, 1, RGB(0, 0, 255))),
        picture_(bench::MakeBarePicture({drag.width, drag.height})) {
    if (!picture_ || !pen_.Valid()) bench::Fail("no memory for the picture");
    const HDC dc = picture_->dc.Get();
    bench::PaintStripes(dc, drag.width, drag.height);
    ::SelectObject(dc, pen_.Get());
    ::SelectObject(dc, ::GetStockObject(NULL_BRUSH));
    ::SetROP2(dc, R2_NOTXORPEN);
    ::SetBkMode(dc, TRANSPARENT);

    window_.emplace(*picture_, SIZE{drag.width, drag.height}, "Zonepick band floor");
    window_->OnDragMove = [this](POINT to) { Move(to); };
  }

  // One drag of WM_MOUSEMOVE messages, as band_bench.exe sends them.
  double Drag(const Way& way, double* pixels = nullptr) {
    way_ = &way;
    start_ = end_ = drag_.Start();
    const double begin = bench::Milliseconds();
    for (int move = 1; move <= drag_.moves; ++move) {
      const POINT to = drag_.End(move);
      ::SendMessageA(window_->Handle(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(to.x, to.y));
      if (pixels) *pixels += bench::Pixels(win32::UpdateRects(window_->Handle()));
      bench::PictureWindow::HandleMessages();
    }
    const double per_move = (bench::Milliseconds() - begin) / drag_.moves;
    Outline(start_, end_);
    InvalidateOutline(window_->Handle(), start_, end_);
    bench::PictureWindow::HandleMessages();
    return per_move;
  }

 private:
  // The old outline drawn again erases it; then the new one.
  void Move(POINT to) {
    Outline(start_, end_);
    Outline(start_, to);
    if (way_->whole) {
      ::InvalidateRect(window_->Handle(), nullptr, FALSE);
    } else {
      InvalidateOutline(window_->Handle(), start_, end_);
      InvalidateOutline(window_->Handle(), start_, to);
    }
    end_ = to;
  }

  void Outline(POINT a, POINT b) { ::Rectangle(picture_->dc.Get(), a.x, a.y, b.x, b.y); }

  bench::BandDrag drag_;
  // Made once and selected for good: the least a band needs. Declared before the picture, whose DC
  // is deleted first and so no longer holds it when it goes.
  win32::GdiObject<HPEN> pen_;
  std::unique_ptr<bench::BarePicture> picture_;
  std::optional<bench::PictureWindow> window_;
  const Way* way_ = nullptr;
  POINT start_{};
  POINT end_{};
};

}  // namespace

int main(int argc, char** argv) { return bench::MeasureBand<BandOnWindow>(argc, argv, kWays); }
