// band_bench.exe [MOVES]
//
// The rubber band over a 3840 x 2160 picture in a maximised form: the time per band move (erase,
// draw, repaint) when only the damaged outline strips are repainted, and, for contrast, when the
// whole control is; the drawing alone, with no repaint, shows what the repaint adds. Prints
// figures; asserts nothing.
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "ui/win32/desktop.h"
#include "ui/win32/dib_bitmap.h"

namespace {

constexpr int kPictureWidth = 3840;
constexpr int kPictureHeight = 2160;

double Seconds() {
  static LARGE_INTEGER frequency{};
  if (!frequency.QuadPart) ::QueryPerformanceFrequency(&frequency);
  LARGE_INTEGER now;
  ::QueryPerformanceCounter(&now);
  return double(now.QuadPart) / double(frequency.QuadPart);
}

// A picture with detail everywhere, as a captured window has.
void PaintStripes(win32::DibBitmap& picture) {
  for (int x = 0; x < picture.Width(); x += 16) {
    const RECT stripe{x, 0, x + 8, picture.Height()};
    win32::GdiObject<HBRUSH> brush(::CreateSolidBrush(RGB(x & 0xFF, (x >> 4) & 0xFF, 0x80)));
    ::FillRect(picture.Dc(), &stripe, brush.Get());
  }
  picture.Changed();
}

enum class Repaint { Damaged, All };

// The band's corner dragged across the picture, one position per move.
struct Drag {
  static constexpr int kStartX = 100;
  static constexpr int kStartY = 100;
  int moves;
  int EndX(int move) const { return kStartX + (kPictureWidth - 2 * kStartX) * move / moves; }
  int EndY(int move) const { return kStartY + (kPictureHeight - 2 * kStartY) * move / moves; }
};

void SetBandPen(ui::Canvas& canvas) {
  canvas.Pen.Style = ui::PenStyle::DashDotDot;
  canvas.Pen.Mode = ui::PenMode::NotXor;
  canvas.Pen.Color = ui::clBlue;
  canvas.Brush = ui::BrushStyle::Clear;
}

// Erase and draw on a bitmap nobody shows; returns milliseconds per move.
double DrawOnly(const Drag& drag) {
  win32::DibBitmap picture;
  picture.Resize(kPictureWidth, kPictureHeight);
  PaintStripes(picture);
  ui::Canvas& canvas = picture.GetCanvas();
  SetBandPen(canvas);
  const double begin = Seconds();
  for (int move = 1; move <= drag.moves; ++move) {
    canvas.Rectangle(Drag::kStartX, Drag::kStartY, drag.EndX(move - 1), drag.EndY(move - 1));
    canvas.Rectangle(Drag::kStartX, Drag::kStartY, drag.EndX(move), drag.EndY(move));
  }
  return (Seconds() - begin) * 1000.0 / drag.moves;
}

// Erase, draw and repaint on the shown picture; returns milliseconds per move.
double MoveBand(ui::Application& app, ui::Image& image, const Drag& drag, Repaint repaint) {
  ui::Canvas& canvas = image.GetCanvas();
  ui::Bitmap& picture = image.PictureBitmap();
  canvas.Rectangle(Drag::kStartX, Drag::kStartY, drag.EndX(0), drag.EndY(0));
  app.ProcessMessages();
  const double begin = Seconds();
  for (int move = 1; move <= drag.moves; ++move) {
    canvas.Rectangle(Drag::kStartX, Drag::kStartY, drag.EndX(move - 1), drag.EndY(move - 1));
    canvas.Rectangle(Drag::kStartX, Drag::kStartY, drag.EndX(move), drag.EndY(move));
    if (repaint == Repaint::All) picture.Changed();
    app.ProcessMessages();
  }
  const double elapsed = Seconds() - begin;
  canvas.Rectangle(Drag::kStartX, Drag::kStartY, drag.EndX(drag.moves), drag.EndY(drag.moves));
  app.ProcessMessages();
  return elapsed * 1000.0 / drag.moves;
}

}  // namespace

int main(int argc, char** argv) {
  const Drag drag{argc > 1 ? std::max(1, std::atoi(argv[1])) : 300};
  win32::Desktop desktop;
  ui::Application& app = desktop.App();
  app.Initialize();
  ui::FormSettings settings;
  settings.Caption = "Zonepick band benchmark";
  settings.Border = ui::BorderStyle::None;
  settings.Maximized = true;
  settings.Color = ui::clRed;
  auto form = desktop.CreateForm(settings);
  ui::Image& image = form->AddImage({});
  auto& picture = static_cast<win32::DibBitmap&>(image.PictureBitmap());
  picture.Resize(kPictureWidth, kPictureHeight);
  PaintStripes(picture);
  form->Show();
  app.ProcessMessages();
  SetBandPen(image.GetCanvas());

  const ui::Rect shown = image.Bounds();
  std::printf("screen %d x %d, picture %d x %d, control %d x %d, %d moves\n",
              int(desktop.ScreenRect().Width()), int(desktop.ScreenRect().Height()), kPictureWidth,
              kPictureHeight, int(shown.Width()), int(shown.Height()), drag.moves);
  MoveBand(app, image, drag, Repaint::Damaged);  // warms up the first paints
  std::printf("per move, drawing on a bitmap not shown: %.3f ms\n", DrawOnly(drag));
  for (int round = 1; round <= 2; ++round) {
    std::printf("round %d, per move, damaged strips repainted: %.3f ms\n", round,
                MoveBand(app, image, drag, Repaint::Damaged));
    std::printf("round %d, per move, whole control repainted:  %.3f ms\n", round,
                MoveBand(app, image, drag, Repaint::All));
  }
  return 0;
}
