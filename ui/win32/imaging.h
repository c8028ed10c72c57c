// Pictures to and from a file's bytes through the Windows Imaging Component, which every Windows
// (and Wine) carries, so no encoder of our own is shipped.
#pragma once

#include <string>

#include "ui/imaging.h"

namespace win32 {

class Imaging : public ui::Imaging {
 public:
  std::string Encode(const ui::Picture& picture, ui::ImageFormat format,
                     std::optional<int> dpi) override;
  // Any PNG or BMP the component reads, in our pixels.
  ui::DecodedPicture Decode(const std::string& bytes, ui::Size limit) override;
};

}  // namespace win32
