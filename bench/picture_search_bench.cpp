// picture_search_bench AREA.ppm X Y WIDTH HEIGHT [REPETITIONS]
//
// zonepick-find's picture search, the code it ships, on a screenshot of real programs (a binary
// PPM file) with the reference cut from it at X, Y, WIDTH x HEIGHT, which must occur there once:
//   search_exact_ms      the exact search
//   search_tolerance_ms  each channel within 16
//   search_misses_ms     within 16, and 2% of the reference's pixels (rounded down) beyond it
//   search_worst_ms      a field of one colour the area's size and a reference of that colour
//                        with one other pixel, its last: nothing matches, the nearest is found
//   search_uniform_ms    a reference of one colour over a field of it: every position matches,
//                        all the places kept (as --all keeps them)
//   memcmp_ms            the floor: one pass over the area's bytes, a memcmp with a copy of them
//   added_kb             the most memory one of these searches added at its peak
//   inputs_kb            the area's and the reference's pixels
// Times are the median of REPETITIONS (default 5) after one not counted. Exits 2 when a search
// does not find what it should, or the file holds no picture.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <new>
#include <string>

#include "bench/figures.h"
#include "zonepick-find/picture_search.h"

// Every allocation counted, so that the memory a search adds is measured, not guessed.
namespace {

std::size_t g_allocated = 0;
std::size_t g_peak = 0;
constexpr std::size_t kHeader = alignof(std::max_align_t);

}  // namespace

void* operator new(std::size_t size) {
  void* block = std::malloc(size + kHeader);
  if (!block) throw std::bad_alloc();
  *static_cast<std::size_t*>(block) = size;
  g_allocated += size;
  g_peak = std::max(g_peak, g_allocated);
  return static_cast<char*>(block) + kHeader;
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* pointer) noexcept {
  if (!pointer) return;
  char* block = static_cast<char*>(pointer) - kHeader;
  g_allocated -= *reinterpret_cast<std::size_t*>(block);
  std::free(block);
}
void operator delete[](void* pointer) noexcept { operator delete(pointer); }
void operator delete(void* pointer, std::size_t) noexcept { operator delete(pointer); }
void operator delete[](void* pointer, std::size_t) noexcept { operator delete(pointer); }

namespace {

constexpr ui::Color kField = 0xC0C0C0;

// A binary PPM (P6, 8 bits a channel), as ImageMagick writes it.
ui::Picture ReadPpm(const char* name) {
  std::ifstream in(name, std::ios::binary);
  std::string magic;
  int width = 0, height = 0, most = 0;
  if (!(in >> magic >> width >> height >> most) || magic != "P6" || most != 255 || width <= 0 ||
      height <= 0) {
    bench::Fail("the area's file is no binary PPM of 8-bit channels");
  }
  in.get();
  const std::string rgb((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (rgb.size() < std::size_t(width) * std::size_t(height) * 3)
    bench::Fail("the PPM is cut short");
  ui::Picture picture;
  picture.Resize(width, height);
  for (std::int32_t y = 0; y < height; ++y) {
    const char* from = rgb.data() + std::size_t(y) * std::size_t(width) * 3;
    std::uint8_t* to = picture.Row(y);
    for (std::int32_t x = 0; x < width; ++x, from += 3, to += 3) {
      to[0] = std::uint8_t(from[2]);
      to[1] = std::uint8_t(from[1]);
      to[2] = std::uint8_t(from[0]);
    }
  }
  return picture;
}

ui::Picture Cut(const ui::Picture& from, std::int32_t x, std::int32_t y, std::int32_t width,
                std::int32_t height) {
  ui::Picture cut;
  cut.Resize(width, height);
  for (std::int32_t row = 0; row < height; ++row) {
    std::memcpy(cut.Row(row), from.Row(y + row) + std::size_t(x) * 3, std::size_t(width) * 3);
  }
  return cut;
}

ui::Picture Field(ui::Color colour, std::int32_t width, std::int32_t height) {
  ui::Picture field;
  field.Resize(width, height);
  for (std::int32_t y = 0; y < height; ++y) {
    for (std::int32_t x = 0; x < width; ++x) field.SetPixel(x, y, colour);
  }
  return field;
}

std::size_t g_most_added = 0;

// One search timed, after one more run that measures the memory it adds.
template <class Check>
void TimeSearch(const char* figure, int repetitions, const ui::Picture& area,
                const ui::MaskedPicture& reference, const Likeness& likeness, std::size_t keep,
                Check check) {
  const std::size_t before = g_allocated;
  g_peak = before;
  check(SearchPicture(area, reference, likeness, keep));
  g_most_added = std::max(g_most_added, g_peak - before);
  bench::PrintFigure(
      figure,
      bench::MedianMilliseconds(
          repetitions, [&] { return SearchPicture(area, reference, likeness, keep); }, check));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 6) bench::Fail("usage: picture_search_bench AREA.ppm X Y WIDTH HEIGHT [REPETITIONS]");
  const ui::Picture area = ReadPpm(argv[1]);
  const int x = bench::IntArgument(argc, argv, 2, 0, 0);
  const int y = bench::IntArgument(argc, argv, 3, 0, 0);
  const int width = bench::IntArgument(argc, argv, 4, 0, 1);
  const int height = bench::IntArgument(argc, argv, 5, 0, 1);
  const int repetitions = bench::IntArgument(argc, argv, 6, 5, 1);
  if (x + width > area.Width || y + height > area.Height) bench::Fail("the reference lies outside");
  const ui::MaskedPicture reference{Cut(area, x, y, width, height), {}};
  const std::int64_t counted = std::int64_t(width) * height;
  constexpr std::size_t kKeep = 2;

  const auto once_at_its_place = [&](const SearchResult& result) {
    if (result.Count != 1 || result.Places.empty() || result.Places[0].X != x ||
        result.Places[0].Y != y) {
      bench::Fail("the reference is not found once, where it was cut");
    }
  };
  TimeSearch("search_exact_ms", repetitions, area, reference, {0, 0}, kKeep, once_at_its_place);
  TimeSearch("search_tolerance_ms", repetitions, area, reference, {16, 0}, kKeep,
             once_at_its_place);
  TimeSearch("search_misses_ms", repetitions, area, reference, {16, counted * 2 / 100}, kKeep,
             once_at_its_place);

  const ui::Picture field = Field(kField, area.Width, area.Height);
  ui::MaskedPicture odd_one{Field(kField, width, height), {}};
  odd_one.Pixels.SetPixel(width - 1, height - 1, ui::clBlack);
  TimeSearch("search_worst_ms", repetitions, field, odd_one, {0, 0}, kKeep,
             [](const SearchResult& result) {
               if (result.Count != 0 || !result.Nearest || result.Nearest->X != 0 ||
                   result.Nearest->Y != 0 || result.Nearest->Misses != 1) {
                 bench::Fail("the odd pixel's reference is not nearest at the top-left corner");
               }
             });
  const ui::MaskedPicture plain{Field(kField, width, height), {}};
  const std::int64_t tiles = std::int64_t(area.Width / width) * (area.Height / height);
  TimeSearch("search_uniform_ms", repetitions, field, plain, {0, 0}, 1000,
             [&](const SearchResult& result) {
               if (result.Count != tiles) bench::Fail("the plain reference does not tile the area");
             });

  const std::vector<std::uint8_t> copy = area.Bytes;
  bench::PrintFigure(
      "memcmp_ms",
      bench::MedianMilliseconds(
          repetitions, [&] { return std::memcmp(area.Bytes.data(), copy.data(), copy.size()); },
          [](int difference) {
            if (difference != 0) bench::Fail("the copy differs");
          }));
  bench::PrintFigure("added_kb", double(g_most_added) / 1024);
  bench::PrintFigure("inputs_kb", double(area.Bytes.size() + reference.Pixels.Bytes.size()) / 1024);
  return 0;
}
