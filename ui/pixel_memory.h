// A bitmap's pixels in memory, the one form in which pixels go into and out of a bitmap of either
// backend, so that neither needs to know the other's objects.
#pragma once

#include <cstddef>
#include <cstdint>

#include "ui/types.h"

namespace ui {

// Height rows from the top down, each Stride pixels after the one before, each pixel 0x00RRGGBB:
// blue in the lowest byte, as a 32-bit device-independent bitmap holds it, so that the system's
// copies go into it unchanged.
struct PixelMemory {
  std::uint32_t* Bits = nullptr;
  std::ptrdiff_t Stride = 0;
  std::int32_t Width = 0;
  std::int32_t Height = 0;

  std::uint32_t* Row(std::int32_t y) const { return Bits + Stride * y; }
  bool Contains(std::int32_t x, std::int32_t y) const {
    return x >= 0 && y >= 0 && x < Width && y < Height;
  }
};

// A colour (0x00BBGGRR) as a pixel of the memory, and back: red and blue trade places.
constexpr std::uint32_t PixelOf(Color colour) {
  return ((colour & 0xFFu) << 16) | (colour & 0xFF00u) | ((colour >> 16) & 0xFFu);
}
constexpr Color ColorOf(std::uint32_t pixel) { return PixelOf(pixel & 0xFFFFFFu); }

// Copies the pixels of from in src to dest of to, one to one, as many as both rectangles hold: what
// lies outside from arrives black, what falls outside to is left out. from and to may be the same
// memory, the rectangles overlapping. Returns the part of dest the copy covers.
Rect CopyPixels(const PixelMemory& to, const Rect& dest, const PixelMemory& from, const Rect& src);

}  // namespace ui
