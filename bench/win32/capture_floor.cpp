// capture_floor.exe screen|window [REPETITIONS]
//
// The floor of a capture: BareCapture of the foreground window's (e2e_target.exe's) client area,
// from the screen's DC at its place (screen) or from the window's own DC (window), each repetition
// into a new DIB, as capture_bench.exe's are. Prints capture_ms, the median of REPETITIONS
// (default 5) after one not counted.
#include <cstring>

#include "bench/win32/bare_picture.h"
#include "bench/win32/bench_target.h"
#include "bench/win32/figures.h"
#include "ui/win32/windows_api.h"

int main(int argc, char** argv) {
  const char* source = argc > 1 ? argv[1] : "";
  const int repetitions = bench::IntArgument(argc, argv, 2, 5, 1);
  const HWND target = bench::ForegroundTarget();
  const SIZE size = bench::ClientSize(target);
  HWND window = target;
  POINT origin{0, 0};
  if (std::strcmp(source, "screen") == 0) {
    window = nullptr;
    ::ClientToScreen(target, &origin);
  } else if (std::strcmp(source, "window") != 0) {
    bench::Fail("usage: capture_floor.exe screen|window [REPETITIONS]");
  }

  const auto capture = [&] { return bench::BareCapture(window, origin, size); };
  const auto check = [](const std::unique_ptr<bench::BarePicture>& picture) {
    if (!picture) bench::Fail("the bare capture failed");
  };
  bench::PrintFigure("capture_ms", bench::MedianMilliseconds(repetitions, capture, check));
  return 0;
}
