// Top-down device-independent bitmaps: memory the program reads and writes, which GDI draws on and
// copies into once the section is selected into a memory DC. The picture's bitmap lives in one, and
// both copies of the screen (the pickers' capture and zonepick-find's looks) go through one.
#pragma once

#include <cstddef>
#include <cstdint>

#include "ui/pixel_memory.h"
#include "ui/types.h"
#include "ui/win32/handles.h"

namespace win32 {

struct DibSection {
  GdiObject<HBITMAP> Bitmap;
  std::uint8_t* Bits = nullptr;
  // Bytes from one row to the next: a multiple of four.
  std::size_t Stride = 0;
};

// Rows of 24-bit (blue, green, red) or 32-bit pixels. Bitmap is null when the system gives none;
// GetLastError then says why (ERROR_NOT_ENOUGH_MEMORY too for a size GDI cannot count the bytes
// of).
DibSection MakeDibSection(std::int32_t width, std::int32_t height, int bits_per_pixel);

// A 32-bit section's pixels, for a section of that size (none for an empty one).
inline ui::PixelMemory PixelsOf(const DibSection& section, std::int32_t width,
                                std::int32_t height) {
  return {reinterpret_cast<std::uint32_t*>(section.Bits), width, width, height};
}

// Copies width x height pixels of the DC from origin on into rows of pixels of that depth, stride
// bytes apart, band by band through a small section of its own; false when the system gave no
// section or a copy failed.
bool CopyDcToRows(HDC source, ui::Point origin, std::int32_t width, std::int32_t height,
                  int bits_per_pixel, std::uint8_t* rows, std::size_t stride);

}  // namespace win32
