// Pictures to and from the bytes of PNG and BMP files. Implemented by win32::Imaging, through the
// system's imaging component, and by sim::Imaging, which keeps them in memory. Apart from the
// window system, so the programs that never read or write a picture file carry none of it.
#pragma once

#include <optional>
#include <string>

#include "ui/picture.h"

namespace ui {

// A picture as its file holds it.
struct DecodedPicture {
  MaskedPicture Picture;
  // The DPI the file records, to the nearest whole one; none when it records none, or records
  // only the shape of its pixels.
  std::optional<int> Dpi;
};

class Imaging {
 public:
  virtual ~Imaging() = default;
  // The picture as a file's bytes, recording the DPI given (a PNG's pHYs chunk, a BMP's pixels per
  // metre) or none; throws ui::Error with the system's reason.
  virtual std::string Encode(const Picture& picture, ImageFormat format,
                             std::optional<int> dpi) = 0;
  // A PNG or BMP file's bytes as a picture, every kind a person may hand over: palette, grey and
  // colour, 1 to 16 bits a sample, with alpha or a transparent colour. Throws TooLargeImage for a
  // picture wider or taller than limit, from its size alone, and NoImage for bytes that hold no
  // picture or a cut or damaged one.
  virtual DecodedPicture Decode(const std::string& bytes, Size limit) = 0;
};

}  // namespace ui
