// capture_bench.exe screen|client|proto [REPETITIONS]
//
// The tools' own capture of the foreground window, e2e_target.exe, through the real component
// layer, each repetition into a new picture as a tool's first grab is:
//   screen  zonepick's GrabClientArea: the target's identity, then the screen's pixels at its
//           client area
//   client  zonepick-keys' GrabClientArea: the identity, then the target's own client-area DC
//   proto   zonepick-proto's CaptureWindow in mode 2: the foreground client area with the cursor
// Prints capture_ms, the median of REPETITIONS (default 5) after one not counted.
#include <cstring>
#include <functional>
#include <memory>
#include <optional>

#include "bench/win32/bench_picker.h"
#include "bench/win32/bench_target.h"
#include "bench/win32/figures.h"
#include "ui/win32/desktop.h"
#include "ui/win32/dib_bitmap.h"
#include "ui/win32/windows_api.h"
#include "zonepick-proto/main_form.h"

int main(int argc, char** argv) {
  const char* tool = argc > 1 ? argv[1] : "";
  const int repetitions = bench::IntArgument(argc, argv, 2, 5, 1);
  const HWND target = bench::ForegroundTarget();
  const SIZE size = bench::ClientSize(target);

  win32::Desktop desktop(L"capture_bench.exe");
  desktop.App().Initialize();
  std::optional<bench::BenchPicker> picker;
  std::optional<TMainForm> proto;
  std::function<void(ui::Bitmap&)> capture;
  const bool screen = std::strcmp(tool, "screen") == 0;
  if (screen || std::strcmp(tool, "client") == 0) {
    picker.emplace(desktop,
                   screen ? common::CaptureSource::Screen : common::CaptureSource::ClientContext);
    capture = [&](ui::Bitmap& picture) { picker->GrabClientArea(picture); };
  } else if (std::strcmp(tool, "proto") == 0) {
    proto.emplace(desktop);
    capture = [&](ui::Bitmap& picture) {
      proto->CaptureWindow(picture, TMainForm::kCaptureForegroundClient);
    };
  } else {
    bench::Fail("usage: capture_bench.exe screen|client|proto [REPETITIONS]");
  }

  const auto grab = [&] {
    auto picture = std::make_unique<win32::DibBitmap>();
    capture(*picture);
    return picture;
  };
  const auto check = [&](const std::unique_ptr<win32::DibBitmap>& picture) {
    if (picture->Width() != size.cx || picture->Height() != size.cy) {
      bench::Fail("the capture did not take the target's client area");
    }
  };
  bench::PrintFigure("capture_ms", bench::MedianMilliseconds(repetitions, grab, check));
  return 0;
}
