// A picture of a part of the screen held in memory, and the two file formats it is written in.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "ui/types.h"

namespace ui {

// Rows from the top down, each pixel blue, green, red, one byte each; every row starts at a
// multiple of four bytes, as a 24-bit device-independent bitmap lays them out, so the system's
// pixels are taken over with one copy.
struct Picture {
  std::int32_t Width = 0;
  std::int32_t Height = 0;
  std::vector<std::uint8_t> Bytes;

  static std::size_t StrideFor(std::int32_t width) {
    return (std::size_t(width) * 3 + 3) & ~std::size_t{3};
  }
  std::size_t Stride() const { return StrideFor(Width); }
  void Resize(std::int32_t width, std::int32_t height) {
    Width = width;
    Height = height;
    Bytes.assign(Stride() * std::size_t(height), 0);
  }
  // Room for a picture of that size that is about to be overwritten whole: the memory it has when
  // the size is the same, so a wait that looks again and again asks for no new memory.
  void Reuse(std::int32_t width, std::int32_t height) {
    if (width != Width || height != Height ||
        Bytes.size() != StrideFor(width) * std::size_t(height)) {
      Resize(width, height);
    }
  }
  const std::uint8_t* Row(std::int32_t y) const { return Bytes.data() + Stride() * std::size_t(y); }
  std::uint8_t* Row(std::int32_t y) { return Bytes.data() + Stride() * std::size_t(y); }
  Color Pixel(std::int32_t x, std::int32_t y) const {
    const std::uint8_t* p = Row(y) + std::size_t(x) * 3;
    return Color(p[2]) | Color(p[1]) << 8 | Color(p[0]) << 16;
  }
  void SetPixel(std::int32_t x, std::int32_t y, Color colour) {
    std::uint8_t* p = Row(y) + std::size_t(x) * 3;
    p[0] = std::uint8_t(colour >> 16);
    p[1] = std::uint8_t(colour >> 8);
    p[2] = std::uint8_t(colour);
  }
  // The part of it from (x, y) on, of that size, which lies inside it.
  Picture Part(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height) const {
    Picture part;
    part.Resize(width, height);
    for (std::int32_t row = 0; row < height; ++row) {
      std::memcpy(part.Row(row), Row(y + row) + std::size_t(x) * 3, std::size_t(width) * 3);
    }
    return part;
  }
};

// A picture and which of its pixels count: one that was fully transparent in its file stands for
// anything (a caret that blinks, a number that changes, a background that shows through).
struct MaskedPicture {
  Picture Pixels;
  // One per pixel, row by row from the top; empty when every pixel counts.
  std::vector<bool> Counted;
  bool Counts(std::int32_t x, std::int32_t y) const {
    return Counted.empty() || Counted[std::size_t(y) * std::size_t(Pixels.Width) + std::size_t(x)];
  }
  std::int64_t CountedPixels() const {
    if (Counted.empty()) return std::int64_t{Pixels.Width} * Pixels.Height;
    std::int64_t counted = 0;
    for (const bool counts : Counted) counted += counts;
    return counted;
  }
};

enum class ImageFormat { Png, Bmp };

// Bytes that hold no picture the system can read; the message says why, as "it holds ...".
class NoImage : public Error {
 public:
  using Error::Error;
};

// A picture wider or taller than the limit its reader gave, refused by the size its file states,
// before any memory for its pixels is asked for.
class TooLargeImage : public NoImage {
 public:
  TooLargeImage(Size size, Size limit) : NoImage(Message(size, limit)), size_(size) {}
  Size PictureSize() const { return size_; }

 private:
  static std::string Message(Size size, Size limit) {
    char text[96];
    std::snprintf(text, sizeof(text), "its picture is %ld x %ld pixels, more than %ld x %ld",
                  long(size.width), long(size.height), long(limit.width), long(limit.height));
    return text;
  }

  Size size_;
};

}  // namespace ui
