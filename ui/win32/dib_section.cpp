#include "ui/win32/dib_section.h"

#include <climits>
#include <cstring>

namespace win32 {

DibSection MakeDibSection(std::int32_t width, std::int32_t height, int bits_per_pixel) {
  DibSection section;
  if (width <= 0 || height <= 0) {
    ::SetLastError(ERROR_INVALID_PARAMETER);
    return section;
  }
  section.Stride = (std::size_t(width) * std::size_t(bits_per_pixel) / 8 + 3) & ~std::size_t{3};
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
  const DibSection section = MakeDibSection(width, height, bits_per_pixel);
  const MemoryDc memory(::CreateCompatibleDC(nullptr));
  if (!section.Bitmap.Valid() || !memory.Valid()) return false;
  {
    const SelectedObject selected(memory.Get(), section.Bitmap.Get());
    if (!::BitBlt(memory.Get(), 0, 0, width, height, source, origin.x, origin.y, SRCCOPY)) {
      return false;
    }
  }
  ::GdiFlush();
  const std::size_t pixel_bytes = std::size_t(width) * std::size_t(bits_per_pixel) / 8;
  for (std::int32_t y = 0; y < height; ++y) {
    std::memcpy(rows + stride * std::size_t(y), section.Bits + section.Stride * std::size_t(y),
                pixel_bytes);
  }
  return true;
}

}  // namespace win32
