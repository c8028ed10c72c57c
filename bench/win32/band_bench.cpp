// band_bench.exe [WIDTH HEIGHT [MOVES [ROUNDS]]]
//
// The rubber band of the tools' picker form over a WIDTH x HEIGHT picture (default 3840 x 2160),
// in the form sized like a screen of that size: real mouse messages to the picture control, the
// form's own handlers, the component layer's drawing and Wine's paint cycle. For each way of
// repainting below it prints per move NAME_ms, the median of ROUNDS drags of MOVES moves, and
// NAME_px, the pixels repainted; band_floor.exe prints the same names for plain Win32.
#include <functional>
#include <optional>

#include "bench/win32/band_drag.h"
#include "bench/win32/bench_picker.h"
#include "bench/win32/figures.h"
#include "bench/win32/update_region.h"
#include "ui/win32/desktop.h"
#include "ui/win32/dib_bitmap.h"
#include "ui/win32/image_control.h"
#include "ui/win32/windows_api.h"

namespace {

// What a move repaints. tools/bench.py puts each NAME beside the floor's figure of the same name
// or, for a way of drawing the floor has no counterpart for, beside another entry here.
struct Repaint {
  const char* name;
  bool drag_aids;
  std::function<void(ui::Image&)> after_move;
};

// As the tools do: the outline's strips and the drag aids; the strips alone, beside the bare band
// and to show what the aids cost; the whole control, for contrast.
const Repaint kRepaints[] = {
    {"outline", true, [](ui::Image&) {}},
    {"no_aids", false, [](ui::Image&) {}},
    {"whole", false, [](ui::Image& picture) { picture.PictureBitmap().Changed(); }},
};

class BandOnPicker {
 public:
  explicit BandOnPicker(const bench::BandDrag& drag)
      : drag_(drag), desktop_(L"band_bench.exe"), app_(desktop_.App()) {
    app_.Initialize();
    picker_.emplace(desktop_, common::CaptureSource::Screen);
    auto& picture = static_cast<win32::DibBitmap&>(picker_->Picture().PictureBitmap());
    picture.Resize(drag.width, drag.height);
    bench::PaintStripes(picture.Dc(), drag.width, drag.height);
    picture.Changed();
    picker_->Window().Show();
    picker_->Window().SetBounds({0, 0, drag.width, drag.height});
    app_.ProcessMessages();
    control_ = dynamic_cast<win32::ImageControl&>(picker_->Picture()).ControlWindow();
    RECT client{};
    ::GetClientRect(control_, &client);
    if (client.right != drag.width || client.bottom != drag.height) {
      bench::Fail("the picture control did not take the picture's size");
    }
  }

  // One drag; returns milliseconds per move, and adds to pixels what each move repaints.
  double Drag(const Repaint& repaint, double* pixels = nullptr) {
    picker_->Picture().SetDragAids(repaint.drag_aids);
    Send(WM_LBUTTONDOWN, MK_LBUTTON, drag_.Start());
    app_.ProcessMessages();
    const double begin = bench::Milliseconds();
    for (int move = 1; move <= drag_.moves; ++move) {
      Send(WM_MOUSEMOVE, MK_LBUTTON, drag_.End(move));
      repaint.after_move(picker_->Picture());
      if (pixels) *pixels += bench::Pixels(win32::UpdateRects(control_));
      app_.ProcessMessages();
    }
    const double per_move = (bench::Milliseconds() - begin) / drag_.moves;
    Send(WM_LBUTTONUP, 0, drag_.End(drag_.moves));
    app_.ProcessMessages();
    return per_move;
  }

 private:
  void Send(UINT message, WPARAM keys, POINT at) {
    ::SendMessageA(control_, message, keys, MAKELPARAM(at.x, at.y));
  }

  bench::BandDrag drag_;
  win32::Desktop desktop_;
  ui::Application& app_;
  std::optional<bench::BenchPicker> picker_;
  HWND control_ = nullptr;
};

}  // namespace

int main(int argc, char** argv) { return bench::MeasureBand<BandOnPicker>(argc, argv, kRepaints); }
