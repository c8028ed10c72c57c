// What the band benchmark of the tools and its plain-Win32 floor share: the drag they both make,
// the picture they make it over, and how they take turns and print.
#pragma once

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "bench/statistics.h"
#include "bench/win32/figures.h"
#include "ui/win32/windows_api.h"

namespace bench {

// The band's corner dragged from near the picture's top-left corner to near its bottom-right, one
// position per move, so the outline grows from small to nearly the whole picture.
struct BandDrag {
  int width;
  int height;
  int moves;

  int Inset() const { return std::min(width, height) / 10; }
  POINT Start() const { return {Inset(), Inset()}; }
  POINT End(int move) const {
    return {Inset() + (width - 2 * Inset()) * move / moves,
            Inset() + (height - 2 * Inset()) * move / moves};
  }
};

// Stripes of many colours: a picture with detail everywhere, as a captured window has.
inline void PaintStripes(HDC dc, int width, int height) {
  ::SelectObject(dc, ::GetStockObject(DC_BRUSH));
  for (int x = 0; x < width; x += 16) {
    ::SetDCBrushColor(dc, RGB(x & 0xFF, (x >> 4) & 0xFF, 0x80));
    ::PatBlt(dc, x, 0, 8, height, PATCOPY);
  }
}

// band_bench.exe's and band_floor.exe's whole run: from the command line [WIDTH HEIGHT [MOVES
// [ROUNDS]]] (default 3840 x 2160, 100 moves, 5 rounds) makes Band(drag), then drags with every way
// of repainting, ROUNDS each, taking turns so that a machine slowing down weighs on all alike, and
// prints NAME_ms, the median time per move, and NAME_px, the pixels a move repaints. The first
// drag of each way paints for the first time: it counts the pixels and is not timed.
// Band::Drag(way, pixels) makes one drag, returns its milliseconds per move and, given pixels, adds
// to it what each move repaints.
template <class Band, class Way, std::size_t kWays>
int MeasureBand(int argc, char** argv, const Way (&ways)[kWays]) {
  const BandDrag drag{IntArgument(argc, argv, 1, 3840, 64), IntArgument(argc, argv, 2, 2160, 64),
                      IntArgument(argc, argv, 3, 100, 1)};
  const int rounds = IntArgument(argc, argv, 4, 5, 1);
  Band band(drag);
  std::vector<double> pixels(kWays);
  for (std::size_t way = 0; way < kWays; ++way) band.Drag(ways[way], &pixels[way]);
  std::vector<std::vector<double>> per_move(kWays);
  for (int round = 0; round < rounds; ++round) {
    for (std::size_t way = 0; way < kWays; ++way) per_move[way].push_back(band.Drag(ways[way]));
  }
  for (std::size_t way = 0; way < kWays; ++way) {
    const std::string name = ways[way].name;
    PrintFigure((name + "_ms").c_str(), Median(per_move[way]));
    PrintFigure((name + "_px").c_str(), pixels[way] / drag.moves);
  }
  return 0;
}

}  // namespace bench
