// look_bench.exe look|save [REPETITIONS]
// look_bench.exe find REPETITIONS ARGUMENTS...
//
// zonepick-find's steps on the whole client area of the foreground window, e2e_target.exe, through
// the real component layer:
//   look  one look as a wait takes it: the region read from the screen where no other window
//         covers it, and compared with the picture it should show; the same pixels, so that every
//         row is compared
//   save  --save-image: a look, the PNG through the imaging component, and the file written all
//         or nothing, into the system's folder for temporary files
//   find  the whole run of zonepick-find with ARGUMENTS (--find REF --anywhere FILE, say) in this
//         process, its system parts made anew each time as its entry point makes them: all the
//         program does but start a process; its line is dropped, and a run that ends with
//         another code than 0 fails the benchmark
// Prints look_ms, save_ms or find_ms, the median of REPETITIONS (default 5) after one not counted.
#include <cstring>
#include <optional>
#include <string>

#include "bench/win32/bench_target.h"
#include "bench/win32/figures.h"
#include "ui/win32/console.h"
#include "ui/win32/console_system.h"
#include "ui/win32/file_system.h"
#include "ui/win32/imaging.h"
#include "ui/win32/screen_pixels.h"
#include "ui/win32/text.h"
#include "ui/win32/window_search.h"
#include "ui/win32/window_system.h"
#include "zonepick-find/failure.h"
#include "zonepick-find/picture_compare.h"
#include "zonepick-find/region_pixels.h"
#include "zonepick-find/saving.h"

namespace {

std::string TemporaryPng() {
  char folder[MAX_PATH + 1] = {};
  if (!::GetTempPathA(sizeof folder, folder)) bench::Fail("no folder for temporary files");
  return std::string(folder) + "look_bench.png";
}

// The run's console with the run's own command line; its line is dropped, not printed among the
// figures.
class QuietConsole : public win32::Console {
 public:
  using win32::Console::Console;
  bool WriteOut(const std::string&) override { return true; }
};

// One run of zonepick-find, the program's own, as its entry point makes it; the exit code.
int RunFindOnce(const std::wstring& command_line) {
  QuietConsole console(command_line.c_str());
  return win32::ConsoleSystem().Run(console);
}

}  // namespace

int main(int argc, char** argv) {
  const char* step = argc > 1 ? argv[1] : "";
  const int repetitions = bench::IntArgument(argc, argv, 2, 5, 1);
  const HWND target = bench::ForegroundTarget();
  const SIZE size = bench::ClientSize(target);
  win32::WindowSystem windows;
  win32::WindowSearch search;
  win32::ScreenPixels screen;
  const auto window = reinterpret_cast<ui::WindowHandle>(target);
  const Region region{0, 0, size.cx, size.cy};

  try {
    if (std::strcmp(step, "look") == 0) {
      RegionLook first = LookAtRegion(windows, search, screen, window, region);
      if (first.Result != RegionLook::Outcome::Seen) bench::Fail("the region cannot be seen");
      const ui::Picture expected = std::move(first.Pixels);
      // As a wait looks again: into the memory of the look before.
      ui::Picture earlier;
      const auto look = [&] {
        RegionLook now = LookAtRegion(windows, search, screen, window, region, std::move(earlier));
        const bool alike =
            now.Result == RegionLook::Outcome::Seen && LooksAlike(now.Pixels, expected, 0);
        earlier = std::move(now.Pixels);
        return alike;
      };
      const auto check = [](bool alike) {
        if (!alike) bench::Fail("the look differed from the region's picture");
      };
      bench::PrintFigure("look_ms", bench::MedianMilliseconds(repetitions, look, check));
    } else if (std::strcmp(step, "save") == 0) {
      win32::Imaging images;
      win32::FileSystem files;
      const std::string name = TemporaryPng();
      const SaveRequest request{{name, name}, true};
      const auto save = [&] {
        SaveRegionImage(windows, search, screen, images, files, window, region, request,
                        std::nullopt);
        return files.Find(name).has_value();
      };
      const auto check = [](bool saved) {
        if (!saved) bench::Fail("no picture was saved");
      };
      bench::PrintFigure("save_ms", bench::MedianMilliseconds(repetitions, save, check));
      files.Remove(name);
    } else if (std::strcmp(step, "find") == 0 && argc > 3) {
      const std::wstring command_line =
          win32::FromAnsi("zonepick-find " + bench::QuotedCommandLine(argc, argv, 3));
      const auto find = [&] { return RunFindOnce(command_line); };
      const auto check = [](int code) {
        if (code != kFound) bench::Fail("zonepick-find did not end with 0");
      };
      bench::PrintFigure("find_ms", bench::MedianMilliseconds(repetitions, find, check));
    } else {
      bench::Fail(
          "usage: look_bench.exe look|save [REPETITIONS], look_bench.exe find REPETITIONS "
          "ARGUMENTS...");
    }
  } catch (const Failure& failure) {
    bench::Fail(failure.message.c_str());
  }
  return 0;
}
