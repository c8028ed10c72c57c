#include "ui/win32/dib_section.h"

#include <algorithm>
#include <climits>
#include <cstring>

namespace win32 {
namespace {

// The most of the source a copy holds at once. Its section stays small whatever the area, instead
// of a second picture of the area's size, and a band stays in the processor's cache from the copy
// into it to the copy out of it: a 3840 x 2160 capture took 26 ms through bands of 256 KB under
// Wine, 45 ms in one piece and 54 ms in one piece copied out afterwards.
constexpr std::size_t kBandBytes = 256 * 1024;

// Each row to a multiple of four bytes.
std::size_t RowBytes(std::int32_t width, int bits_per_pixel) {
  return (std::size_t(width) * std::size_t(bits_per_pixel) / 8 + 3) & ~std::size_t{3};
}

}  // namespace

DibSection MakeDibSection(std::int32_t width, std::int32_t height, int bits_per_pixel) {
  DibSection section;
  if (width <= 0 || height <= 0) {
    ::SetLastError(ERROR_INVALID_PARAMETER);
    return section;
  }
  section.Stride = RowBytes(width, bits_per_pixel);
  // GDI keeps a DIB's byte count in 32-bit signed arithmetic.
  if (std::uint64_t{section.Stride} * std::uint64_t(height) > INT_MAX) {
    ::SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return section;
  }
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // top-down: row 0 first in memory
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = WORD(bits_per_pixel);
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  section.Bitmap.Reset(::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  if (section.Bitmap.Valid()) section.Bits = static_cast<std::uint8_t*>(bits);
  return section;
}

bool CopyDcToRows(HDC source, ui::Point origin, std::int32_t width, std::int32_t height,
                  int bits_per_pixel, std::uint8_t* rows, std::size_t stride) {
  if (width <= 0 || height <= 0) return true;
  const std::size_t row_bytes = RowBytes(width, bits_per_pixel);
  const std::int32_t band =
      std::int32_t(std::clamp<std::size_t>(kBandBytes / row_bytes, 1, std::size_t(height)));
  const DibSection section = MakeDibSection(width, band, bits_per_pixel);
  const MemoryDc memory(::CreateCompatibleDC(nullptr));
  if (!section.Bitmap.Valid() || !memory.Valid()) return false;
  const SelectedObject selected(memory.Get(), section.Bitmap.Get());
  const std::size_t pixel_bytes = std::size_t(width) * std::size_t(bits_per_pixel) / 8;
  for (std::int32_t top = 0; top < height; top += band) {
    const std::int32_t count = std::min(band, height - top);
    if (!::BitBlt(memory.Get(), 0, 0, width, count, source, origin.x, origin.y + top, SRCCOPY)) {
      return false;
    }
    ::GdiFlush();
    for (std::int32_t y = 0; y < count; ++y) {
      std::memcpy(rows + stride * std::size_t(top + y),
                  section.Bits + section.Stride * std::size_t(y), pixel_bytes);
    }
  }
  return true;
}

}  // namespace win32
