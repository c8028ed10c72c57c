// What a PNG or BMP file states of its picture ahead of its pixels, read from the bytes alone:
// enough to refuse a picture by its size before a decoder asks for the memory of its pixels, and
// to tell a file that records no DPI from one that records 96, which the system's decoders do not.
#pragma once

#include <optional>
#include <string>

#include "ui/picture.h"

namespace ui {

struct PictureHeader {
  ImageFormat Format = ImageFormat::Png;
  Size Dimensions;
  std::optional<int> Dpi;
};

// Throws NoImage: "it holds no PNG or BMP picture" for bytes that start as neither, and "its
// picture is cut short or damaged" for one whose header ends early or states no size.
PictureHeader ReadPictureHeader(const std::string& bytes);

// The DPI of a resolution in pixels per metre, as both formats record one, to the nearest whole
// DPI: 3780 per metre is 96 DPI.
int DpiOf(std::int64_t pixels_per_metre);

}  // namespace ui
