#include "ui/sim/imaging.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace sim {

// A line "TAG WIDTH HEIGHT DPI MASKED" (DPI "-" for none, MASKED 1 when a mask follows), then the
// picture's bytes as they are, then, when masked, one byte a pixel: 1 where it counts.
std::string Imaging::FileBytes(const ui::MaskedPicture& picture, ui::ImageFormat format,
                               std::optional<int> dpi) {
  const ui::Picture& pixels = picture.Pixels;
  std::string bytes = std::string(format == ui::ImageFormat::Png ? kPngTag : kBmpTag) + " " +
                      std::to_string(pixels.Width) + " " + std::to_string(pixels.Height) + " " +
                      (dpi ? std::to_string(*dpi) : "-") + " " +
                      (picture.Counted.empty() ? "0" : "1") + "\n" +
                      std::string(pixels.Bytes.begin(), pixels.Bytes.end());
  for (const bool counts : picture.Counted) bytes += char(counts ? 1 : 0);
  return bytes;
}

std::string Imaging::Encode(const ui::Picture& picture, ui::ImageFormat format,
                            std::optional<int> dpi) {
  if (encode_fails) throw ui::Error("the imaging component failed");
  return FileBytes({picture, {}}, format, dpi);
}

ui::DecodedPicture Imaging::Decode(const std::string& bytes, ui::Size limit) {
  const auto line_end = bytes.find('\n');
  const std::string head = bytes.substr(0, line_end);
  unsigned width = 0;
  unsigned height = 0;
  char tag[8] = {};
  char dpi[12] = {};
  int masked = 0;
  if (line_end == std::string::npos ||
      std::sscanf(head.c_str(), "%7s %u %u %11s %d", tag, &width, &height, dpi, &masked) != 5 ||
      (std::strcmp(tag, kPngTag) != 0 && std::strcmp(tag, kBmpTag) != 0)) {
    throw ui::NoImage("it holds no PNG or BMP picture");
  }
  const ui::Size size{std::int32_t(width), std::int32_t(height)};
  if (size.width > limit.width || size.height > limit.height) throw ui::TooLargeImage(size, limit);
  const std::size_t pixel_bytes = ui::Picture::StrideFor(size.width) * height;
  const std::size_t mask_bytes = masked ? std::size_t(width) * height : 0;
  if (bytes.size() - line_end - 1 != pixel_bytes + mask_bytes) {
    throw ui::NoImage("its picture is cut short or damaged");
  }
  ui::DecodedPicture decoded;
  if (std::strcmp(dpi, "-") != 0) decoded.Dpi = std::atoi(dpi);
  decoded.Picture.Pixels.Resize(size.width, size.height);
  const char* from = bytes.data() + line_end + 1;
  std::memcpy(decoded.Picture.Pixels.Bytes.data(), from, pixel_bytes);
  std::vector<bool>& counted = decoded.Picture.Counted;
  for (std::size_t i = 0; i < mask_bytes; ++i) counted.push_back(from[pixel_bytes + i] != 0);
  // As from a real file: a mask only where some pixel does not count.
  if (std::find(counted.begin(), counted.end(), false) == counted.end()) counted.clear();
  return decoded;
}

}  // namespace sim
