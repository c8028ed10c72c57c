// refuse_bench.exe FILE
//
// A reference picture larger than the screen, read and refused through the component layer as
// zonepick-find reads a reference: the file's bytes, within zonepick-find's 256 MB, then the
// picture refused by its size with the screen's size as the limit. Prints refuse_mb: the most
// memory the process held meanwhile (its working set), above what it held before.
#include <string>

#include "bench/win32/figures.h"
#include "bench/win32/process_memory.h"
#include "ui/win32/file_system.h"
#include "ui/win32/imaging.h"

int main(int argc, char** argv) {
  if (argc != 2) bench::Fail("usage: refuse_bench.exe FILE");
  win32::FileSystem files;
  win32::Imaging images;
  const ui::Size screen{::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)};
  bool refused = false;
  const double megabytes = bench::PeakMegabytesOf([&] {
    try {
      images.Decode(files.Read(argv[1], std::size_t{256} << 20), screen);
    } catch (const ui::TooLargeImage&) {
      refused = true;
    }
  });
  if (!refused) bench::Fail("the picture was not refused as larger than the screen");
  bench::PrintFigure("refuse_mb", megabytes);
  return 0;
}
