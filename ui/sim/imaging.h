#pragma once

#include "ui/imaging.h"

namespace sim {

// Pictures kept in memory as they are, behind a tag that says which format was asked for, so a test
// reads back exactly the pixels that were saved, with the DPI recorded and the pixels that count.
class Imaging : public ui::Imaging {
 public:
  std::string Encode(const ui::Picture& picture, ui::ImageFormat format,
                     std::optional<int> dpi) override;
  // Refuses a picture larger than the limit from its tag alone, before its pixels are read.
  ui::DecodedPicture Decode(const std::string& bytes, ui::Size limit) override;

  // The bytes of a file that holds the picture and its mask, as a person's picture with
  // transparent pixels does, recording the DPI given or none: a reference for a test to hand over.
  static std::string FileBytes(const ui::MaskedPicture& picture, ui::ImageFormat format,
                               std::optional<int> dpi);

  static constexpr char kPngTag[] = "sim-png";
  static constexpr char kBmpTag[] = "sim-bmp";
  bool encode_fails = false;
};

}  // namespace sim
