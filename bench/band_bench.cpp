// How much the rubber band costs on a 3840 x 2160 capture: time per pointer movement and the
// pixels the picture's control has to repaint, against a repaint of the whole picture.
#include <chrono>
#include <cstdio>

#include "ui/program.h"
#include "ui/sim/desktop.h"
#include "zonepick/main_form.h"

int main() {
  const ui::Rect screen{0, 0, 3840, 2160};
  sim::Desktop desktop({"zonepick.exe", "region.txt"}, screen);
  sim::TargetWindow target;
  target.ClassName = "Big";
  target.Client = screen;
  target.Paint = [](std::int32_t x, std::int32_t y) {
    return static_cast<ui::Color>(x * 31 + y * 17);
  };
  desktop.State().SetForeground(desktop.State().AddWindow(target));

  constexpr int kMoves = 2000;
  std::vector<sim::Input> script{sim::Key(ui::kKeyF7), sim::Press(100, 100)};
  for (int i = 0; i < kMoves; ++i) script.push_back(sim::Move(200 + i, 150 + i / 2));
  std::int64_t repainted_before = 0;
  std::chrono::steady_clock::time_point start;
  script.insert(script.begin() + 2, sim::Check([&] {
                  repainted_before = desktop.repainted_pixels;
                  start = std::chrono::steady_clock::now();
                }));
  double seconds = 0;
  std::int64_t repainted = 0;
  script.push_back(sim::Check([&] {
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    repainted = desktop.repainted_pixels - repainted_before;
  }));
  desktop.Script(script);
  ui::RunProgram<TMainForm>(desktop);

  const double picture = double(screen.Width()) * screen.Height();
  std::printf("band moves on a %dx%d picture: %d\n", screen.Width(), screen.Height(), kMoves);
  std::printf("time per move (erase + draw, software canvas): %.1f us\n", seconds * 1e6 / kMoves);
  std::printf("pixels repainted per move: %.0f (whole picture: %.0f, %.2f%%)\n",
              double(repainted) / kMoves, picture, 100.0 * repainted / kMoves / picture);
  return 0;
}
