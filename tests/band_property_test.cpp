// Any mouse input over the main tool's picture, the mouse now and then taken from it: whenever
// every button is up again, and whenever the mouse was taken, the picture is exactly the capture,
// and a written region is normalised and complete.
#include <gtest/gtest.h>

#include "tests/fixtures.h"
#include "tests/random_mouse.h"
#include "tests/session.h"
#include "zonepick/main_form.h"

namespace {

constexpr std::int32_t kWidth = 64;
constexpr std::int32_t kHeight = 48;

// Width and height of a written region file, 0 when none was written.
std::pair<long long, long long> Extent(const std::string& file) {
  if (file == "<none>") return {0, 0};
  const auto lines = fixtures::CrLfLines(file);
  if (!lines || lines->size() != 6) return {-1, -1};
  return {std::stoll((*lines)[4]), std::stoll((*lines)[5])};
}

TEST(BandProperty, EveryReleaseAndLossLeavesThePictureAsCapturedAndTheRegionNormalised) {
  property::Random random;
  const int cases = property::Cases(2000);
  int releases = 0;
  for (int i = 0; i < cases; ++i) {
    fixtures::Session<TMainForm> run("zonepick.exe", {fixtures::kRegionFile});
    run.desktop->State().SetForeground(run.desktop->State().AddWindow(
        fixtures::Target("small", {10, 10, 10 + kWidth, 10 + kHeight})));
    run.Grab();
    property::RandomMouse mouse(random, kWidth, kHeight, /*far=*/true, /*taken=*/true);
    const int steps = static_cast<int>(random.Between(1, 40));
    for (int step = 0; step < steps; ++step) {
      const sim::Input input = mouse.Next();
      run.Then(input);
      const bool all_up = input.What == sim::Input::Kind::MouseUp && mouse.AllUp();
      if (!all_up && input.What != sim::Input::Kind::MouseTaken) continue;
      run.Then(sim::Check([&run, &releases, i, step] {
        ++releases;
        const auto& picture = *run.desktop->Picture();
        for (std::int32_t y = 0; y < kHeight; ++y) {
          for (std::int32_t x = 0; x < kWidth; ++x) {
            ASSERT_EQ(picture.Pixel(x, y), fixtures::TargetPixel(x, y))
                << "case " << i << " step " << step << " at " << x << "," << y;
          }
        }
        const auto [width, height] = Extent(run.File());
        ASSERT_TRUE((width == 0 && height == 0) || (width > 0 && height > 0))
            << "case " << i << " step " << step << ": " << width << " x " << height;
      }));
    }
    run.Go();
    ASSERT_TRUE(run.desktop->StillRunning()) << "case " << i;
  }
  property::Report("band over the picture (" + std::to_string(releases) + " releases and losses)",
                   cases);
}

}  // namespace
