#include "ui/sim/imaging.h"

#include <cstdio>
#include <cstring>

namespace sim {

// A tag, a blank, the width and height, a line break, then the picture's bytes as they are.
std::string Imaging::Encode(const ui::Picture& picture, ui::ImageFormat format) {
  if (encode_fails) throw ui::Error("the imaging component failed");
  return std::string(format == ui::ImageFormat::Png ? kPngTag : kBmpTag) + " " +
         std::to_string(picture.Width) + " " + std::to_string(picture.Height) + "\n" +
         std::string(picture.Bytes.begin(), picture.Bytes.end());
}

ui::Picture Imaging::Decode(const std::string& bytes) {
  const auto line_end = bytes.find('\n');
  const std::string head = bytes.substr(0, line_end);
  unsigned width = 0;
  unsigned height = 0;
  char tag[8] = {};
  ui::Picture picture;
  if (line_end == std::string::npos ||
      std::sscanf(head.c_str(), "%7s %u %u", tag, &width, &height) != 3 ||
      (std::strcmp(tag, kPngTag) != 0 && std::strcmp(tag, kBmpTag) != 0)) {
    throw ui::NoImage("it holds no PNG or BMP picture");
  }
  if (bytes.size() - line_end - 1 != ui::Picture::StrideFor(std::int32_t(width)) * height) {
    throw ui::NoImage("its picture is cut short");
  }
  picture.Resize(std::int32_t(width), std::int32_t(height));
  std::memcpy(picture.Bytes.data(), bytes.data() + line_end + 1, picture.Bytes.size());
  return picture;
}

}  // namespace sim
