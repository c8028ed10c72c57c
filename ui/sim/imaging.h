#pragma once

#include "ui/imaging.h"

namespace sim {

// Pictures kept in memory as they are, behind a tag that says which format was asked for, so a test
// reads back exactly the pixels that were saved.
class Imaging : public ui::Imaging {
 public:
  std::string Encode(const ui::Picture& picture, ui::ImageFormat format) override;
  ui::Picture Decode(const std::string& bytes) override;

  static constexpr char kPngTag[] = "sim-png";
  static constexpr char kBmpTag[] = "sim-bmp";
  bool encode_fails = false;
};

}  // namespace sim
