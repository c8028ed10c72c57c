// Pictures to and from the bytes of PNG and BMP files. Implemented by win32::Imaging, through the
// system's imaging component, and by sim::Imaging, which keeps them in memory. Apart from the
// window system, so the programs that never read or write a picture file carry none of it.
#pragma once

#include <string>

#include "ui/picture.h"

namespace ui {

class Imaging {
 public:
  virtual ~Imaging() = default;
  // The picture as a file's bytes; throws ui::Error with the system's reason.
  virtual std::string Encode(const Picture& picture, ImageFormat format) = 0;
  // A PNG or BMP file's bytes as a picture; throws NoImage.
  virtual Picture Decode(const std::string& bytes) = 0;
};

}  // namespace ui
